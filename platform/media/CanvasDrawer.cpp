/*
 * Turns the scene trees into a flat list of pictures and texts in paint order, hashes that list to
 * detect changes, and paints it. Collect sets the canvas-to-reference factors, fills the lists and
 * stores the hash; Paint reads them and records the hash as painted, so it must follow a Collect.
 * The list holds plain pointers to sprites and text elements, so these must still exist unchanged
 * when Paint runs. Text measuring uses the same factors, which stay at 1 until the first Collect.
 */
#include "platform/media/CanvasDrawer.h"

#include <algorithm>
#include <string_view>

#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"
#include "platform/media/FileAssets.h"

namespace Mirel {

namespace {

struct Alignment {
  TextHAlign h;
  TextVAlign v;
};

// The enumerator's value is the index, so the rows must keep the order of TextAlignment:
// MiddleRight is 5 and finds {Right, Middle}.
Alignment Split(TextAlignment a) {
  static constexpr Alignment table[] = {
      {TextHAlign::Left, TextVAlign::Top},      {TextHAlign::Center, TextVAlign::Top},
      {TextHAlign::Right, TextVAlign::Top},     {TextHAlign::Left, TextVAlign::Middle},
      {TextHAlign::Center, TextVAlign::Middle}, {TextHAlign::Right, TextVAlign::Middle},
      {TextHAlign::Left, TextVAlign::Bottom},   {TextHAlign::Center, TextVAlign::Bottom},
      {TextHAlign::Right, TextVAlign::Bottom}};
  return table[static_cast<int>(a)];
}

Rgba WithAlpha(const Color& c, float alpha) { return Rgba{c.r, c.g, c.b, c.a * alpha}; }

// FNV-1a over the bytes of values, for telling one frame's picture from the last one's.
struct Hasher {
  uint64_t value = 1469598103934665603ull;
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  // Hashes the bytes of the object itself: a pointer counts by its address, and a type with
  // padding could hash differently for equal values.
  template <typename T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
};

}  // namespace

std::vector<SlicePiece> SlicePieces(const Sprite& sprite, const SliceBorder& border, const RefRect& rect) {
  const Rect& p = sprite.pixelRect;
  std::vector<SlicePiece> pieces;
  if (p.width <= 0 || p.height <= 0 || rect.w <= 0 || rect.h <= 0) return pieces;
  // Reference pixels per texture pixel at the sprite's natural size.
  const float kx = sprite.size.x > 0 ? sprite.size.x / p.width : 1;
  const float ky = sprite.size.y > 0 ? sprite.size.y / p.height : 1;
  // Borders wider than the picture itself are cut to it.
  const float left = std::min(border.left, p.width), right = std::min(border.right, p.width - left);
  const float bottom = std::min(border.bottom, p.height), top = std::min(border.top, p.height - bottom);
  // One factor serves both axes, so corners keep their proportions. With kx = 1, borders of 40
  // left and right and a rectangle 60 wide, 80 > 60 gives 0.75 and each corner is drawn 30 wide.
  // The divisor is above zero whenever the test holds, because rect.w and rect.h are positive
  // here.
  float scale = 1;
  if ((left + right) * kx > rect.w) scale = std::min(scale, rect.w / ((left + right) * kx));
  if ((top + bottom) * ky > rect.h) scale = std::min(scale, rect.h / ((top + bottom) * ky));
  // Columns left to right and rows top to bottom: source spans, then the drawn ones.
  const float srcX[4] = {p.x, p.x + left, p.x + p.width - right, p.x + p.width};
  const float srcY[4] = {p.y + p.height, p.y + p.height - top, p.y + bottom, p.y};  // y grows upward
  const float dstX[4] = {rect.x, rect.x + left * kx * scale, rect.x + rect.w - right * kx * scale, rect.x + rect.w};
  const float dstY[4] = {rect.y, rect.y + top * ky * scale, rect.y + rect.h - bottom * ky * scale, rect.y + rect.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Row 0 is the top in both spans. srcY falls from row to row while dstY rises, so the
      // source's lower edge is entry row + 1 and its height is entry row minus that.
      Rect source{srcX[col], srcY[row + 1], srcX[col + 1] - srcX[col], srcY[row] - srcY[row + 1]};
      const RefRect drawn{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      // Borders that take the whole picture leave no middle for the room the rectangle has
      // between them: the pixel column or row where they meet is stretched over it, so no
      // seam opens.
      if (source.width <= 0 && drawn.w > 0) {
        // For a picture 100 wide with borders of 50 and 50, the middle source starts at 50 with
        // width 0 and becomes the column at 49, width 1. The maximum keeps it from starting left
        // of the sprite.
        source.x = std::max(p.x, source.x - 1);
        source.width = 1;
      }
      if (source.height <= 0 && drawn.h > 0) {
        source.y = std::max(p.y, source.y - 1);
        source.height = 1;
      }
      if (source.width > 0 && source.height > 0 && drawn.w > 0 && drawn.h > 0) pieces.push_back({source, drawn});
    }
  }
  return pieces;
}

// The newest drawer becomes the measurer, replacing whichever was installed. The painter is held
// by reference and must outlive the drawer.
CanvasDrawer::CanvasDrawer(Painter& painter) : painter_(painter) { TextMeasure::SetCurrent(this); }

CanvasDrawer::~CanvasDrawer() {
  // Clears the measurer only if it is still this one, so a drawer created later stays installed
  // when this one goes.
  if (TextMeasure::Current() == this) TextMeasure::SetCurrent(nullptr);
}

// The font size is scaled by the vertical factor, as Collect does for drawn text, while the
// resulting width is converted back by the horizontal one. A negative result means "not
// measurable" and is passed on unscaled.
float CanvasDrawer::LineWidth(std::string_view line, float fontSize) {
  const float width = painter_.LineWidth(line, fontSize * toRefY_);
  return width < 0 ? width : width / toRefX_;
}

float CanvasDrawer::TextHeight(std::string_view text, float fontSize, float width, float lineSpacing) {
  const float height = painter_.TextHeight(text, fontSize * toRefY_, width * toRefX_, lineSpacing);
  return height < 0 ? height : height / toRefY_;
}

RefRect CanvasDrawer::ToReference(const Rect& r) const {
  // Canvas coordinates grow upward from the bottom-left; reference pixels downward from the
  // top-left.
  return RefRect{(r.x - canvas_.x) * toRefX_,
                 (canvas_.y + canvas_.height - (r.y + r.height)) * toRefY_, r.width * toRefX_,
                 r.height * toRefY_};
}

void CanvasDrawer::Draw(Engine& engine, int outputWidth, int outputHeight) {
  Collect(engine, outputWidth, outputHeight);
  Paint();
}

bool CanvasDrawer::Collect(Engine& engine, int outputWidth, int outputHeight) {
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  canvas_ = engine.CanvasRect();
  // A canvas without width or height falls back to a factor of 1 instead of dividing by zero.
  toRefX_ = canvas_.width > 0 ? kReferenceWidth / canvas_.width : 1;
  toRefY_ = canvas_.height > 0 ? kReferenceHeight / canvas_.height : 1;
  items_.clear();
  warm_.clear();
  for (Scene* scene : {&engine.CurrentScene(), &engine.KeptScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) CollectObject(*scene->Root(i), 1.0f, Fade{});
  }
  collected_ = Fingerprint();
  return !everPainted_ || collected_ != painted_;
}

// Covers what Paint uses of each item; a property that starts to affect drawing must be added
// here, or a change to it alone would not cause a repaint. Border and fade are hashed only with a
// sprite, since plain rectangles and texts are painted without them.
uint64_t CanvasDrawer::Fingerprint() const {
  Hasher h;
  h.Add(outputWidth_);
  h.Add(outputHeight_);
  h.Add(background);
  for (const Item& item : items_) {
    h.Add(item.rect);
    h.Add(item.colour);
    h.Add(item.sprite);
    if (item.sprite) {
      h.Add(item.sprite->pixelRect);
      h.Add(item.border);
      h.Add(item.fade.top);
      h.Add(item.fade.bottom);
    }
    if (item.text) {
      const std::string& text = item.text->GetText();
      // The length goes in before the characters, so the end of one string cannot be mistaken for
      // the start of the data after it.
      h.Add(text.size());
      h.Bytes(text.data(), text.size());
      h.Add(item.fontSize);
      h.Add(item.style.wrapWidth);
      h.Add(item.style.lineSpacing);
      h.Add(item.style.hAlign);
      h.Add(item.style.vAlign);
      h.Add(item.minFontSize);
      h.Add(item.style.sizingText.size());
      h.Bytes(item.style.sizingText.data(), item.style.sizingText.size());
    }
  }
  return h.value;
}

void CanvasDrawer::Paint() {
  painter_.BeginFrame(outputWidth_, outputHeight_, background);
  // Every picture of the frame that has no texture yet starts decoding now, side by side on
  // the worker threads; drawing then waits for each in turn.
  PictureTextures& pictures = painter_.Pictures();
  for (const Item& item : items_)
    if (item.sprite)
      if (SpriteImage* image = SpriteImage::Of(*item.sprite)) pictures.Warm(*image);
  // Pictures of invisible subtrees are queued after the visible ones, which this frame needs
  // first.
  for (const Sprite* sprite : warm_)
    if (SpriteImage* image = SpriteImage::Of(*sprite)) pictures.Warm(*image);
  for (const Item& item : items_) {
    if (item.text) {
      painter_.DrawText(item.text->GetText(), item.rect, item.fontSize, item.style, item.colour, item.minFontSize);
    } else if (SpriteImage* image = item.sprite ? SpriteImage::Of(*item.sprite) : nullptr) {
      if (item.border.Any()) {
        for (const SlicePiece& piece : SlicePieces(*item.sprite, item.border, item.rect))
          painter_.DrawPicture(*image, piece.source, piece.rect, item.colour);
      } else {
        painter_.DrawPicture(*image, item.sprite->pixelRect, item.rect, item.colour, item.fade.top, item.fade.bottom);
      }
    } else {
      painter_.DrawImage(nullptr, item.rect, item.colour);
    }
  }
  // A picture left out while it decoded is drawn on the next frame, changed or not.
  const bool complete = pictures.Skipped() == 0;
  painter_.EndFrame();
  painted_ = collected_;
  // An incomplete frame leaves this false, which makes the next Collect return true even when its
  // hash equals the painted one.
  everPainted_ = complete;
}

// Walks the whole subtree without looking at alpha, because an ancestor has already made it
// invisible. Inactive objects and disabled images are still passed over.
void CanvasDrawer::CollectWarm(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const auto* image = dynamic_cast<const Image*>(object.ComponentAt(i));
    if (image && image->IsEnabled() && image->sprite) warm_.push_back(image->sprite);
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) CollectWarm(*object.Child(i));
}

void CanvasDrawer::CollectObject(const SceneObject& object, float alpha, const Fade& fade) {
  if (!object.ActiveInHierarchy()) return;
  const SoftBottomEdge* soft = nullptr;  // the first one enabled
  // Groups are gathered in a pass of their own before anything is listed, so a CanvasGroup dims
  // the images and texts of its object even when it comes after them among the components. Several
  // groups on one object multiply.
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component* component = object.ComponentAt(i);
    if (!component->IsEnabled()) continue;
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component))
      alpha *= group->alpha;
    else if (const auto* edge = dynamic_cast<const SoftBottomEdge*>(component); edge && !soft)
      soft = edge;
  }
  // Nothing below can become visible again, since alpha only multiplies downward; the subtree is
  // left out of the items and only its sprites are noted.
  if (alpha <= 0) {
    CollectWarm(object);
    return;
  }
  if (const RectTransform* rect = object.GetRectTransform()) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      const Component* component = object.ComponentAt(i);
      if (!component->IsEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component)) {
        Item item;
        item.rect = ToReference(rect->CanvasRect());
        item.colour = WithAlpha(image->color, alpha);
        item.sprite = image->sprite;
        // An image with a border gets no fade below, matching Paint, which draws the pieces
        // without one.
        item.border = image->border;
        // A picture that reaches below its figure's edge has no cut to soften.
        if (fade.Any() && !item.border.Any() && item.rect.y + item.rect.h <= fade.bottom + 0.5f) item.fade = fade;
        items_.push_back(item);
      } else if (const auto* text = dynamic_cast<const Text*>(component)) {
        const Alignment align = Split(text->Alignment());
        Item item;
        item.rect = ToReference(rect->CanvasRect());
        item.colour = WithAlpha(text->color, alpha);
        item.text = text;
        item.fontSize = text->FontSize() * toRefY_;
        item.style.wrapWidth = text->Wrap() ? 1.0f : 0.0f;  // the painter wraps at the rectangle's width
        item.style.lineSpacing = text->LineSpacing();
        item.style.hAlign = align.h;
        item.style.vAlign = align.v;
        item.style.sizingText = text->SizingText();
        item.minFontSize = text->MinFontSize() * toRefY_;
        items_.push_back(item);
      }
    }
  }
  const RectTransform* own = object.GetRectTransform();
  // The negated comparison also turns away a height that is not a number. Without a rectangle or a
  // positive height there is no band to compute, and children just inherit the fade from above.
  if (!own || !soft || !(soft->height > 0)) soft = nullptr;
  const float areaBottom = soft ? [&] {
    const RefRect area = ToReference(own->CanvasRect());
    return area.y + area.h;
  }() : 0.0f;
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    Fade childFade = fade;
    if (const RectTransform* rect = soft ? child.GetRectTransform() : nullptr) {
      // A figure whose lower edge is above the element's fades out over the band above it.
      const RefRect figure = ToReference(rect->CanvasRect());
      const float edge = figure.y + figure.h;
      // With the element's bottom at 1920, a child ending at 1800 and a height of 200, the child
      // fades from 1600 to 1800, replacing any inherited fade. The half pixel of tolerance keeps
      // rounding from giving a fade to a child that ends level with the element.
      if (edge < areaBottom - 0.5f) childFade = Fade{edge - soft->height, edge};
    }
    CollectObject(child, alpha, childFade);
  }
}

}  // namespace Mirel
