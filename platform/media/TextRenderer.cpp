/*
 * Breaks text into lines, renders each distinct line to a texture, and draws the block aligned and
 * tinted. Draw picks a size through FittedSize when fitting is on, then asks GetLayout for the
 * lines, which GetLine renders or finds in its cache. Fonts, layouts, lines and fitted sizes are
 * stamped with the frame_ counter, and EndFrame advances it and sweeps out old entries. Since
 * sweeping happens only there, font pointers and layout references stay valid while a frame is
 * being drawn.
 */
#include "platform/media/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace Mirel {

namespace {
constexpr std::uint64_t kKeepFrames = 180;   // entries unused this long are released
// Sweeps fall on multiples of this, so release can come later than the limit above. An entry last
// used at frame 100 survives the sweep at 240, being 140 old, and goes at 300, being 200 old.
constexpr std::uint64_t kSweepEvery = 60;
}  // namespace

// One rendered line, shared between the line cache and the layouts that contain it. Both textures
// have the same size, so one destination rectangle serves them both.
struct TextRenderer::LineTexture {
  TexturePtr texture;  // null for an empty line
  TexturePtr emoji;    // the line's emoji in their own colours, over the text; usually null
  int width = 0;
  int height = 0;
  std::uint64_t lastUsed = 0;
};

// Colour, alignment and line spacing are applied in Draw and are not part of the cache key, so one
// layout serves styles that differ only in those.
struct TextRenderer::Layout {
  std::vector<std::shared_ptr<LineTexture>> lines;
  std::vector<std::string> texts;
  // The font's own line distance in pixels, before the style's lineSpacing multiplies it.
  int lineSkip = 0;
  std::uint64_t lastUsed = 0;
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFace face)
    : renderer_(renderer), face_(std::move(face)) {}

// Defined here because destroying the caches needs the full LineTexture and Layout types, which
// the header only declares.
TextRenderer::~TextRenderer() = default;

// Opens each size on first use and stamps it on later lookups. One failed open clears the file
// name, after which this returns null for every size, those already open included.
TTF_Font* TextRenderer::Font(int pixelSize) {
  if (face_.file.empty()) return nullptr;
  auto found = fonts_.find(pixelSize);
  if (found != fonts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.font.get();
  }
  FontPtr font(TTF_OpenFontIndex(face_.file.c_str(), pixelSize, face_.index));
  if (!font) {
    Log::Error("Font: cannot open \"" + face_.file + "\": " + SdlError());
    face_.file.clear();  // do not retry every frame
    return nullptr;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return fonts_.emplace(pixelSize, SizedFont{std::move(font), frame_}).first->second.font.get();
}

TTF_Font* TextRenderer::EmojiFont() {
  // The search runs once, whether or not it finds a font, so a system without one is not searched
  // again for each unusual character.
  if (!emojiLooked_) {
    emojiLooked_ = true;
    const FontFace face = FindEmojiFont();
    // A colour emoji font has one fixed size: the size asked for picks it whatever it is.
    if (!face.file.empty()) emojiFont_.reset(TTF_OpenFontIndex(face.file.c_str(), 109, face.index));
    if (!face.file.empty() && !emojiFont_) Log::Error("Font: cannot open \"" + face.file + "\": " + SdlError());
  }
  return emojiFont_.get();
}

// Splits a line into the fewest pieces that each use one font. "Hi", an emoji and "!" give three
// runs. The runs are views into `line` and must not outlive it.
std::vector<TextRenderer::Run> TextRenderer::Runs(std::string_view line, TTF_Font* font) {
  std::vector<Run> runs;
  for (std::size_t pos = 0; pos < line.size();) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(line, pos);
    // Joiners and variation selectors stay with what they follow.
    const bool joins = cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
    bool emoji = !runs.empty() && joins ? runs.back().emoji : false;
    if (!joins && cp >= 0x80 && !TTF_GlyphIsProvided32(font, cp)) {
      TTF_Font* fallback = EmojiFont();
      emoji = fallback && TTF_GlyphIsProvided32(fallback, cp);
    }
    // Runs follow each other without gaps, so a run grows by stretching its view from its own
    // start to the current position.
    if (!runs.empty() && runs.back().emoji == emoji)
      runs.back().text = std::string_view(runs.back().text.data(), line.data() + pos - runs.back().text.data());
    else
      runs.push_back({line.substr(start, pos - start), emoji});
  }
  return runs;
}

float TextRenderer::Measure(std::string_view line, TTF_Font* font) {
  float width = 0;
  for (const Run& run : Runs(line, font)) {
    TTF_Font* f = run.emoji ? EmojiFont() : font;
    // SDL_ttf needs a terminated string, which a view into a longer line is not. The shared buffer
    // avoids a new allocation for each piece.
    scratch_.assign(run.text);
    int w = 0, h = 0;
    // An emoji glyph 136 x 128 beside a text font 40 high counts as 136 * 40 / 128 = 42.5 wide.
    TTF_SizeUTF8(f, scratch_.c_str(), &w, &h);
    // Emoji are drawn at the text font's height.
    width += run.emoji && h > 0 ? static_cast<float>(w) * TTF_FontHeight(font) / h : static_cast<float>(w);
  }
  return width;
}

// Draws text and emoji side by side on two surfaces of equal size, so that Draw can tint the first
// and leave the second its own colours. If a surface cannot be made, the entry keeps no texture
// and GetLine logs it.
void TextRenderer::RenderWithEmoji(LineTexture& entry, std::string_view line, TTF_Font* font) {
  const std::vector<Run> runs = Runs(line, font);
  const int height = TTF_FontHeight(font);
  const int width = static_cast<int>(std::ceil(Measure(line, font)));
  // A surface needs some width, so a line that measures zero still gets one pixel.
  SurfacePtr text(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888));
  SurfacePtr emoji(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!text || !emoji) return;
  SDL_FillRect(text.get(), nullptr, 0);
  SDL_FillRect(emoji.get(), nullptr, 0);
  int x = 0;
  for (const Run& run : runs) {
    scratch_.assign(run.text);
    SurfacePtr piece(TTF_RenderUTF8_Blended(run.emoji ? EmojiFont() : font, scratch_.c_str(),
                                            SDL_Color{255, 255, 255, 255}));
    if (!piece) continue;
    // Copies the piece's pixels with their alpha. Blending them onto the empty surface would apply
    // the alpha here and again when the texture is drawn.
    SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{x, 0, piece->w, piece->h};
    if (run.emoji) {
      at.w = piece->h > 0 ? piece->w * height / piece->h : 0;
      at.h = height;
      SDL_BlitScaled(piece.get(), nullptr, emoji.get(), &at);
    } else {
      SDL_BlitSurface(piece.get(), nullptr, text.get(), &at);
    }
    // Moves past the piece as drawn, so an emoji advances by its scaled width and the next run
    // starts right after it.
    x += at.w;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, text.get()));
  entry.emoji.reset(SDL_CreateTextureFromSurface(renderer_, emoji.get()));
  entry.width = width;
  entry.height = height;
}

// The wrap part of the key is always 0 here, so layouts with different wrap widths share the same
// line textures. The font must be the one for pixelSize, since the key records only the size.
std::shared_ptr<TextRenderer::LineTexture> TextRenderer::GetLine(std::string_view line,
                                                                 int pixelSize, TTF_Font* font) {
  // Looking up by view avoids building a string on a hit.
  auto found = lines_.find(KeyView{line, pixelSize, 0});
  if (found != lines_.end()) return found->second;
  auto entry = std::make_shared<LineTexture>();
  Key key{std::string(line), pixelSize, 0};
  const std::vector<Run> runs = line.empty() ? std::vector<Run>() : Runs(line, font);
  if (runs.size() > 1 || (runs.size() == 1 && runs.front().emoji)) {
    RenderWithEmoji(*entry, line, font);
    ++texturesRendered_;
    if (!entry->texture) Log::Error("Text: cannot render a line: " + SdlError());
  } else if (!line.empty()) {
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (surface) {
      entry->texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      entry->width = surface->w;
      entry->height = surface->h;
      ++texturesRendered_;
    }
    if (!entry->texture) Log::Error("Text: cannot render a line: " + SdlError());
  }
  // A line that failed to render is stored too, so the error is logged once and not on every frame
  // while the entry lives.
  lines_.emplace(std::move(key), entry);
  return entry;
}

// Layouts sit behind pointers, so the returned reference survives later insertions into the map.
// The caller stamps lastUsed; a lookup alone does not.
TextRenderer::Layout& TextRenderer::GetLayout(std::string_view text, const TextStyle& style) {
  // Wrap widths are cut to whole pixels, so 300.2 and 300.9 share one layout.
  const int wrap = style.wrapWidth > 0 ? static_cast<int>(std::floor(style.wrapWidth)) : 0;
  auto found = layouts_.find(KeyView{text, style.pixelSize, wrap});
  if (found != layouts_.end()) return *found->second;
  auto layout = std::make_unique<Layout>();
  if (TTF_Font* font = Font(style.pixelSize)) {
    layout->lineSkip = TTF_FontLineSkip(font);
    const MeasureText measure = [&](std::string_view piece) { return Measure(piece, font); };
    for (const LineSpan& span : BreakLines(text, static_cast<float>(wrap), measure)) {
      const std::string_view line = text.substr(span.begin, span.end - span.begin);
      layout->texts.emplace_back(line);
      layout->lines.push_back(GetLine(line, style.pixelSize, font));
    }
  }
  Key key{std::string(text), style.pixelSize, wrap};
  return *layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

// Measures without rendering or caching a layout. Three lines with a line skip of 40 and a spacing
// of 1.5 give 40 * 1.5 * 2 + 40 = 160.
float TextRenderer::BlockHeight(std::string_view text, const TextStyle& style) {
  TTF_Font* font = Font(style.pixelSize);
  if (!font) return -1;
  const MeasureText measure = [&](std::string_view piece) { return LineWidth(piece, style.pixelSize); };
  const std::vector<LineSpan> lines =
      BreakLines(text, style.wrapWidth > 0 ? std::floor(style.wrapWidth) : 0, measure);
  const float skip = TTF_FontLineSkip(font);
  return lines.empty() ? 0 : skip * style.lineSpacing * float(lines.size() - 1) + skip;
}

float TextRenderer::LineWidth(std::string_view line, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  return font ? Measure(line, font) : -1;
}

int TextRenderer::FittedSize(std::string_view text, const TextStyle& style, float width, float height) {
  // Keeps the smallest size between 1 and the style's own size, so the search range is never
  // upside down.
  const int least = std::clamp(style.minPixelSize, 1, std::max(1, style.pixelSize));
  // Here wrapWidth only says whether to wrap. The lines are broken at `width`, which is why the
  // key holds that and not the wrap width.
  const bool wraps = style.wrapWidth > 0;
  std::string key(text);
  // The key must name whatever `fits` depends on, or a stale size would be returned. Spacing goes
  // in as thousandths, so 1.25 becomes 1250.
  key += '\x1f' + std::to_string(style.pixelSize) + ',' + std::to_string(least) + ',' +
         std::to_string(int(width)) + ',' + std::to_string(int(height)) + ',' +
         std::to_string(int(style.lineSpacing * 1000)) + (wraps ? ",w" : ",n");
  if (auto found = fits_.find(key); found != fits_.end()) {
    found->second.lastUsed = frame_;
    return found->second.size;
  }
  const auto fits = [&](int size) {
    TTF_Font* font = Font(size);
    // Without a font no size can be judged, so the search ends at once with the size it was given.
    if (!font) return true;
    const MeasureText measure = [&](std::string_view piece) { return LineWidth(piece, size); };
    const std::vector<LineSpan> lines = BreakLines(text, wraps ? std::floor(width) : 0, measure);
    const float skip = TTF_FontLineSkip(font);
    const float blockHeight = lines.empty() ? 0 : skip * style.lineSpacing * (lines.size() - 1) + skip;
    if (blockHeight > height) return false;
    // Wrapped lines were already broken to the width, so only unwrapped ones need their widths
    // checked.
    if (wraps) return true;
    for (const LineSpan& span : lines)
      if (measure(text.substr(span.begin, span.end - span.begin)) > width) return false;
    return true;
  };
  // Larger sizes take more room: the largest size that fits is found by halving.
  int size = style.pixelSize;
  if (!fits(size)) {
    int low = least, high = style.pixelSize - 1;
    while (low < high) {
      // Rounding up keeps the search moving: with low 27 and high 28 it tries 28, where rounding
      // down would try 27 again and never finish. From 20 to 31, with 27 the largest that fits, it
      // tries 26, 29, 27 and 28. If nothing fits, the result is the smallest size, untested.
      const int mid = (low + high + 1) / 2;
      if (fits(mid))
        low = mid;
      else
        high = mid - 1;
    }
    size = low;
  }
  fits_.emplace(std::move(key), Fit{size, frame_});
  return size;
}

std::vector<std::string> TextRenderer::Lines(std::string_view text, const TextStyle& style) {
  return GetLayout(text, style).texts;
}

void TextRenderer::Draw(std::string_view text, const TextStyle& style, const SDL_FRect& rect,
                        SDL_Color colour) {
  if (text.empty() || colour.a == 0) return;
  if (style.minPixelSize > 0) {
    TextStyle fitted = style;
    // Clearing this sends the nested Draw call down the plain path below instead of fitting again.
    fitted.minPixelSize = 0;
    // A text that appears bit by bit can pass its full wording as sizingText, so its size stays
    // the same while it grows.
    fitted.pixelSize = FittedSize(style.sizingText.empty() ? text : style.sizingText, style, rect.w, rect.h);
    // Whatever still does not fit is cut off at the rectangle (within the clip already set).
    SDL_Rect outer{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &outer);
    SDL_Rect box{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                 static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
    SDL_Rect clip = box;
    // With no overlap between the two clips nothing could show, and the clip in force has not been
    // touched yet.
    if (clipped && !SDL_IntersectRect(&outer, &box, &clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    Draw(text, fitted, rect, colour);
    // The caller's clip is put back, or clipping is switched off again if there was none.
    SDL_RenderSetClipRect(renderer_, clipped ? &outer : nullptr);
    return;
  }
  Layout& layout = GetLayout(text, style);
  layout.lastUsed = frame_;
  // A cached layout no longer asks for its font, so the font is stamped here to keep it open while
  // its size is still on screen.
  if (auto font = fonts_.find(style.pixelSize); font != fonts_.end()) font->second.lastUsed = frame_;
  const float skip = layout.lineSkip * style.lineSpacing;
  const float blockHeight = layout.lines.empty()
                                ? 0
                                : skip * (layout.lines.size() - 1) + layout.lineSkip;
  float y = rect.y;
  if (style.vAlign == TextVAlign::Middle) y += (rect.h - blockHeight) / 2;
  if (style.vAlign == TextVAlign::Bottom) y += rect.h - blockHeight;
  for (const auto& line : layout.lines) {
    line->lastUsed = frame_;
    if (line->texture) {
      float x = rect.x;
      if (style.hAlign == TextHAlign::Center) x += (rect.w - line->width) / 2;
      if (style.hAlign == TextHAlign::Right) x += rect.w - line->width;
      // Whole pixel positions keep the glyphs sharp. Only the drawn position is rounded, not y
      // itself, so rounding does not add up from line to line.
      SDL_FRect dst{std::round(x), std::round(y), float(line->width), float(line->height)};
      // Set on each draw because the texture is shared and may last have been drawn in another
      // colour. The texture is white, so multiplying gives exactly the tint.
      SDL_SetTextureColorMod(line->texture.get(), colour.r, colour.g, colour.b);
      SDL_SetTextureAlphaMod(line->texture.get(), colour.a);
      SDL_RenderCopyF(renderer_, line->texture.get(), nullptr, &dst);
      if (line->emoji) {
        SDL_SetTextureAlphaMod(line->emoji.get(), colour.a);
        SDL_RenderCopyF(renderer_, line->emoji.get(), nullptr, &dst);
      }
    }
    // Empty lines have no texture but still take up their height.
    y += skip;
  }
}

// Call once per frame after drawing. The counter is the caches' only clock, so without it nothing
// is ever released.
void TextRenderer::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery == 0) Sweep();
}

void TextRenderer::Sweep() {
  const auto stale = [&](std::uint64_t lastUsed) { return frame_ - lastUsed > kKeepFrames; };
  // Layouts go first because they hold references to their lines. A line is dropped only when the
  // cache is its last owner, so lines freed here can go in the same sweep.
  std::erase_if(layouts_, [&](const auto& entry) { return stale(entry.second->lastUsed); });
  std::erase_if(lines_, [&](const auto& entry) {
    return entry.second.use_count() == 1 && stale(entry.second->lastUsed);
  });
  std::erase_if(fits_, [&](const auto& entry) { return stale(entry.second.lastUsed); });
  // Closing a font leaves its rendered lines usable, since they are textures of their own; Font
  // opens the size again when it is next needed.
  std::erase_if(fonts_, [&](const auto& entry) { return stale(entry.second.lastUsed); });
}

}  // namespace Mirel
