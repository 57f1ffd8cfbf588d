#pragma once
// Comparing screenshots with a tolerance: a pixel differs when any channel differs by more than
// `threshold`; two images match when the share of differing pixels is at most `maxShare`.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/media/SdlHandles.h"

namespace Mirel::Testing {

struct ImageDiff {
  bool sameSize = false;
  double differingShare = 1.0;  // 0..1
  int largestDelta = 255;
};

inline SurfacePtr LoadArgb(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

inline ImageDiff CompareImages(SDL_Surface* a, SDL_Surface* b, int threshold) {
  ImageDiff diff;
  if (!a || !b || a->w != b->w || a->h != b->h) return diff;
  diff.sameSize = true;
  diff.largestDelta = 0;
  long differing = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = reinterpret_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = reinterpret_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int delta = 0;
      for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(int(pa[x + c]) - int(pb[x + c])));
      diff.largestDelta = std::max(diff.largestDelta, delta);
      if (delta > threshold) ++differing;
    }
  }
  diff.differingShare = double(differing) / (double(a->w) * a->h);
  return diff;
}

/// The tolerance of the screenshot tests: small anti-aliasing and rounding differences pass.
inline bool ImagesMatch(const ImageDiff& d) { return d.sameSize && d.differingShare <= 0.002; }
inline constexpr int kPixelThreshold = 24;

/// The colour of one pixel as 0xAARRGGBB.
inline Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

}  // namespace Mirel::Testing
