#pragma once
// Fitting the portrait reference canvas into an output of any size: the canvas keeps its aspect,
// is centred, and bars fill the rest. Pure arithmetic, shared by both back ends.

namespace Mirel {

inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

struct Letterbox {
  // The canvas inside the output, in output pixels.
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float scale = 1;  // output pixels per reference pixel

  /// The largest centred rectangle of the reference aspect inside an output of w x h pixels.
  static Letterbox Fit(int outputWidth, int outputHeight,
                       int referenceWidth = kReferenceWidth, int referenceHeight = kReferenceHeight);

  /// An output point mapped to reference pixels from the canvas's top-left. Points on the bars
  /// map outside 0..reference size.
  void ToReference(float outX, float outY, float& refX, float& refY) const {
    refX = (outX - x) / scale;
    refY = (outY - y) / scale;
  }
  /// A reference point mapped to output pixels.
  void ToOutput(float refX, float refY, float& outX, float& outY) const {
    outX = x + refX * scale;
    outY = y + refY * scale;
  }
};

/// A window point (in window units) mapped to reference pixels, for a window of w x h units
/// whose renderer output is ow x oh pixels (they differ on high-density displays).
inline bool WindowToReference(int x, int y, int w, int h, int ow, int oh, float& refX, float& refY) {
  if (w <= 0 || h <= 0 || ow <= 0 || oh <= 0) return false;
  const float px = static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(w);
  const float py = static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(h);
  Letterbox::Fit(ow, oh).ToReference(px, py, refX, refY);
  return true;
}

inline Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int referenceWidth,
                                int referenceHeight) {
  Letterbox box;
  if (outputWidth <= 0 || outputHeight <= 0) return box;  // a minimised window draws nothing
  const float sx = static_cast<float>(outputWidth) / static_cast<float>(referenceWidth);
  const float sy = static_cast<float>(outputHeight) / static_cast<float>(referenceHeight);
  box.scale = sx < sy ? sx : sy;
  box.width = referenceWidth * box.scale;
  box.height = referenceHeight * box.scale;
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

}  // namespace Mirel
