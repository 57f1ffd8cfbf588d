#pragma once
// The one drawing path of both back ends: reference-pixel rectangles are mapped through the
// letterbox to output pixels and drawn on an SDL_Renderer (a window's accelerated renderer or a
// software renderer over an off-screen surface). Text is laid out at output pixel size so that it
// stays crisp at any window size.

#include <string_view>

#include <SDL.h>

#include "platform/Math.h"
#include "platform/media/Letterbox.h"
#include "platform/media/Pictures.h"
#include "platform/media/TextRenderer.h"

namespace Mirel {

struct RefRect {  // reference pixels from the canvas's top-left
  float x = 0, y = 0, w = 0, h = 0;
};

struct Rgba {  // 0..1 each
  float r = 1, g = 1, b = 1, a = 1;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontFace face);

  /// Starts a frame on an output of the given size: clears to the bar colour and the canvas to
  /// the background colour, and picks the density of the pictures from the output's size.
  void BeginFrame(int outputWidth, int outputHeight, Rgba background);
  /// Ends a frame (the caller presents or reads back the pixels); pictures not drawn in it
  /// may release their textures (see PictureTextures).
  void EndFrame();

  /// A texture (or the `source` part of it) stretched over `rect`, tinted and faded by
  /// `colour`; a null texture fills the rectangle with the colour. An `opaque` texture drawn
  /// at full alpha skips blending.
  void DrawImage(SDL_Texture* texture, const RefRect& rect, Rgba colour,
                 const SDL_Rect* source = nullptr, bool opaque = false);
  /// The part `pixelRect` (in the picture's own pixels, origin at its bottom-left) of a
  /// picture, at the density of this output, as DrawImage draws it. A picture that cannot be
  /// read draws nothing, nor one left out of the frame while it decodes (PictureTextures).
  /// With `fadeBottom` below `fadeTop` (reference pixels from the top) the picture fades out
  /// between the two, downward, and shows nothing below `fadeBottom`.
  void DrawPicture(SpriteImage& picture, const Rect& pixelRect, const RefRect& rect, Rgba colour,
                   float fadeTop = 0, float fadeBottom = 0);
  /// Text in `rect` at `fontSize` (reference pixels); with `minFontSize` above 0 it is fitted
  /// to the rectangle down to that size (see TextStyle).
  void DrawText(std::string_view text, const RefRect& rect, float fontSize, const TextStyle& style,
                Rgba colour, float minFontSize = 0);
  /// Width of one line of text at `fontSize`, in reference pixels.
  float LineWidth(std::string_view line, float fontSize);
  /// Height of `text` wrapped at `width` at `fontSize` and `lineSpacing`, in reference pixels
  /// (negative when it cannot be measured).
  float TextHeight(std::string_view text, float fontSize, float width, float lineSpacing);

  const Letterbox& Box() const { return box_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  TextRenderer& Text() { return text_; }
  PictureTextures& Pictures() { return pictures_; }

 private:
  SDL_FRect ToOutput(const RefRect& rect) const;
  void DrawFaded(SDL_Texture* texture, const RefRect& rect, Rgba colour, const SDL_Rect& source, float fadeTop,
                 float fadeBottom);

  SDL_Renderer* renderer_;
  TextRenderer text_;
  PictureTextures pictures_;
  Letterbox box_;
};

/// A colour of 0..1 floats as 8-bit channels.
SDL_Color ToSdlColor(Rgba colour);

}  // namespace Mirel
