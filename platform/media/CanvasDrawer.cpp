#include "platform/media/CanvasDrawer.h"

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

}  // namespace

CanvasDrawer::CanvasDrawer(Painter& painter) : painter_(painter) { TextMeasure::SetCurrent(this); }

CanvasDrawer::~CanvasDrawer() {
  if (TextMeasure::Current() == this) TextMeasure::SetCurrent(nullptr);
}

float CanvasDrawer::LineWidth(std::string_view line, float fontSize) {
  const float width = painter_.LineWidth(line, fontSize * toRefY_);
  return width < 0 ? width : width / toRefX_;
}

RefRect CanvasDrawer::ToReference(const Rect& r) const {
  // Canvas coordinates grow upward from the bottom-left; reference pixels downward from the
  // top-left.
  return RefRect{(r.x - canvas_.x) * toRefX_,
                 (canvas_.y + canvas_.height - (r.y + r.height)) * toRefY_, r.width * toRefX_,
                 r.height * toRefY_};
}

void CanvasDrawer::Draw(Engine& engine, int outputWidth, int outputHeight) {
  painter_.BeginFrame(outputWidth, outputHeight, background);
  canvas_ = engine.CanvasRect();
  toRefX_ = canvas_.width > 0 ? kReferenceWidth / canvas_.width : 1;
  toRefY_ = canvas_.height > 0 ? kReferenceHeight / canvas_.height : 1;
  for (Scene* scene : {&engine.CurrentScene(), &engine.KeptScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) DrawObject(*scene->Root(i), 1.0f);
  }
  painter_.EndFrame();
}

void CanvasDrawer::DrawObject(const SceneObject& object, float alpha) {
  if (!object.ActiveInHierarchy()) return;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const auto* group = dynamic_cast<const CanvasGroup*>(object.ComponentAt(i));
    if (group && group->IsEnabled()) alpha *= group->alpha;
  }
  if (alpha <= 0) return;
  if (const RectTransform* rect = object.GetRectTransform()) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      const Component* component = object.ComponentAt(i);
      if (!component->IsEnabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component)) {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        const SDL_Rect* sourcePtr = nullptr;
        bool opaque = false;
        if (image->sprite) {
          if (SpriteImage* pixels = SpriteImage::Of(*image->sprite)) {
            texture = pixels->TextureFor(painter_.Renderer());
            const Rect& p = image->sprite->pixelRect;
            source = SDL_Rect{int(p.x), int(pixels->Height() - (p.y + p.height)), int(p.width),
                              int(p.height)};
            sourcePtr = &source;
            opaque = pixels->Opaque();
          }
        }
        painter_.DrawImage(texture, ToReference(rect->CanvasRect()), WithAlpha(image->color, alpha),
                           sourcePtr, opaque);
      } else if (const auto* text = dynamic_cast<const Text*>(component)) {
        const Alignment align = Split(text->Alignment());
        TextStyle style;
        style.wrapWidth = text->Wrap() ? 1.0f : 0.0f;  // the painter wraps at the rectangle's width
        style.lineSpacing = text->LineSpacing();
        style.hAlign = align.h;
        style.vAlign = align.v;
        style.sizingText = text->SizingText();
        painter_.DrawText(text->GetText(), ToReference(rect->CanvasRect()), text->FontSize() * toRefY_, style,
                          WithAlpha(text->color, alpha), text->MinFontSize() * toRefY_);
      }
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) DrawObject(*object.Child(i), alpha);
}

}  // namespace Mirel
