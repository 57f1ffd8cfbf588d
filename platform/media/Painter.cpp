/*
 * Draws rectangles, pictures and text given in reference pixels onto an SDL renderer. BeginFrame
 * fits the letterbox to the output, chooses the picture density and clips to the canvas; the draw
 * calls convert through that box, so they depend on it having run for the current output size.
 * Pictures come from the texture cache and end in a plain copy or in faded strips. EndFrame lifts
 * the clip and lets the text and picture caches close their frame.
 */
#include "platform/media/Painter.h"

#include <algorithm>
#include <cmath>

namespace Mirel {

// Clamping comes first because a result outside 0..255 would not fit a Uint8: 1.2 becomes 255, and
// 0.5 gives 127.5, rounded to 128.
SDL_Color ToSdlColor(Rgba c) {
  const auto channel = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Painter::Painter(SDL_Renderer* renderer, FontFace face)
    : renderer_(renderer), text_(renderer, std::move(face)), pictures_(renderer) {}

// Measures at the whole pixel size DrawText would use, then divides by the unrounded scale: size
// 15 at scale 1.5 is measured at 23 pixels, and a result of 46 comes back as about 30.7.
float Painter::LineWidth(std::string_view line, float fontSize) {
  const float scale = box_.scale > 0 ? box_.scale : 1.0f;
  const float width = text_.LineWidth(line, std::max(1, static_cast<int>(std::lround(fontSize * scale))));
  return width < 0 ? width : width / scale;
}

float Painter::TextHeight(std::string_view text, float fontSize, float width, float lineSpacing) {
  const float scale = box_.scale > 0 ? box_.scale : 1.0f;
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  style.wrapWidth = width * scale;
  style.lineSpacing = lineSpacing;
  const float height = text_.BlockHeight(text, style);
  // A negative height marks a failed measurement and is passed on unscaled.
  return height < 0 ? height : height / scale;
}

void Painter::BeginFrame(int outputWidth, int outputHeight, Rgba background) {
  box_ = Letterbox::Fit(outputWidth, outputHeight);
  pictures_.SetDensity(DensityForScale(box_.scale));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // A clip left in place could cut the canvas fill below after the output has changed size.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect canvas{static_cast<int>(std::lround(box_.x)), static_cast<int>(std::lround(box_.y)),
                        static_cast<int>(std::lround(box_.width)),
                        static_cast<int>(std::lround(box_.height))};
  if (canvas.x > 0 || canvas.y > 0 || canvas.w < outputWidth || canvas.h < outputHeight) {
    SDL_RenderClear(renderer_);  // the bars
  }
  const SDL_Color bg = ToSdlColor(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &canvas);
  // Nothing of the canvas spills onto the bars.
  SDL_RenderSetClipRect(renderer_, &canvas);
}

void Painter::EndFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  pictures_.EndFrame();
}

// At scale 1.5 without offset, x 0..1 maps to 0..2 and x 1..2 to 2..3: the widths differ, but the
// edge at 2 is shared.
SDL_FRect Painter::ToOutput(const RefRect& r) const {
  // Edges are rounded, not sizes, so neighbouring rectangles meet without gaps.
  const float x0 = std::round(box_.x + r.x * box_.scale);
  const float y0 = std::round(box_.y + r.y * box_.scale);
  const float x1 = std::round(box_.x + (r.x + r.w) * box_.scale);
  const float y1 = std::round(box_.y + (r.y + r.h) * box_.scale);
  return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

void Painter::DrawImage(SDL_Texture* texture, const RefRect& rect, Rgba colour,
                        const SDL_Rect* source, bool opaque) {
  const SDL_Color c = ToSdlColor(colour);
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  const SDL_FRect dst = ToOutput(rect);
  if (texture == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  // Colour and alpha modulation stay set on a texture between draws, so both are set anew here.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, texture, source, &dst);
}

void Painter::DrawPicture(SpriteImage& picture, const Rect& p, const RefRect& rect, Rgba colour, float fadeTop,
                          float fadeBottom) {
  // Leaving before the cache is asked means an invisible picture is neither decoded nor marked as
  // drawn in this frame.
  if (ToSdlColor(colour).a == 0 || rect.w <= 0 || rect.h <= 0) return;
  const PictureTextures::Drawable drawable = pictures_.Get(picture, colour.a);
  if (!drawable.texture) return;
  const float s = drawable.scale;
  // The part counts y from the bottom, texture rows from the top: in a picture 100 high, y 10 with
  // height 30 starts at row 60, or 120 at scale 2.
  const SDL_Rect source{static_cast<int>(std::lround(p.x * s)),
                        static_cast<int>(std::lround((picture.Height() - (p.y + p.height)) * s)),
                        static_cast<int>(std::lround(p.width * s)), static_cast<int>(std::lround(p.height * s))};
  if (!(fadeBottom > fadeTop)) return DrawImage(drawable.texture, rect, colour, &source, drawable.opaque);
  DrawFaded(drawable.texture, rect, colour, source, fadeTop, fadeBottom);
}

void Painter::DrawFaded(SDL_Texture* texture, const RefRect& rect, Rgba colour, const SDL_Rect& source,
                        float fadeTop, float fadeBottom) {
  const SDL_Color c = ToSdlColor(colour);
  const SDL_FRect dst = ToOutput(rect);
  if (dst.h <= 0 || source.h <= 0) return;
  const float top = box_.y + fadeTop * box_.scale, bottom = box_.y + fadeBottom * box_.scale;
  // Texture rows and output rows of the rectangle, one from the other.
  const auto rowAt = [&](float y) { return float(source.y) + (y - dst.y) / dst.h * float(source.h); };
  const auto yAt = [&](int row) { return dst.y + float(row - source.y) / float(source.h) * dst.h; };
  const auto clampRow = [&](int row) { return std::clamp(row, source.y, source.y + source.h); };
  // Rounding outward keeps partly faded rows in the band. Clamping handles a band beyond the
  // picture: above it both limits meet at the first row and nothing is drawn, below it they meet
  // at the end and the picture is copied whole.
  const int bandFirst = clampRow(static_cast<int>(std::floor(rowAt(top))));
  const int bandEnd = clampRow(static_cast<int>(std::ceil(rowAt(bottom))));
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const auto copy = [&](int firstRow, int endRow, float alpha) {
    if (endRow <= firstRow) return;
    const SDL_Rect from{source.x, firstRow, source.w, endRow - firstRow};
    const SDL_FRect to{dst.x, yAt(firstRow), dst.w, yAt(endRow) - yAt(firstRow)};
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(float(c.a) * std::clamp(alpha, 0.0f, 1.0f))));
    SDL_RenderCopyF(renderer_, texture, &from, &to);
  };
  copy(source.y, bandFirst, 1);  // above the band: whole
  // The band in thin strips, each at the alpha of its middle; nothing below it.
  const int step = std::max(1, (bandEnd - bandFirst) / 96);
  // A band of 400 rows gives a step of 4 and 100 strips; one under 192 rows goes row by row.
  for (int row = bandFirst; row < bandEnd; row += step) {
    const int endRow = std::min(row + step, bandEnd);
    const float middle = (yAt(row) + yAt(endRow)) / 2;
    copy(row, endRow, (bottom - middle) / (bottom - top));
  }
}

void Painter::DrawText(std::string_view text, const RefRect& rect, float fontSize,
                       const TextStyle& style, Rgba colour, float minFontSize) {
  if (rect.w <= 0 || rect.h <= 0) return;
  TextStyle scaled = style;
  scaled.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * box_.scale)));
  if (minFontSize > 0) scaled.minPixelSize = std::max(1, static_cast<int>(std::lround(minFontSize * box_.scale)));
  const SDL_FRect dst = ToOutput(rect);
  // A positive wrap width acts as a switch; the rectangle's rounded output width replaces its
  // value.
  if (scaled.wrapWidth > 0) scaled.wrapWidth = dst.w;
  text_.Draw(text, scaled, dst, ToSdlColor(colour));
}

}  // namespace Mirel
