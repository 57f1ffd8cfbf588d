#pragma once
// Reading pictures: PNG files, and SVG files rasterised at the size their root element gives.

#include <string>

#include "platform/media/SdlHandles.h"

namespace Mirel {

/// SVG pictures are rasterised at this multiple of the size they declare, so that they stay
/// sharp on screens up to twice the reference resolution.
inline constexpr int kSvgOversampling = 2;

/// The picture at `path` as a 32-bit ARGB surface; null with `error` set when the file is
/// missing or not a picture SDL_image can read. `naturalWidth`/`naturalHeight` receive the
/// picture's own size (for an SVG the size it declares, smaller than the surface).
SurfacePtr LoadImageFile(const std::string& path, std::string& error, int* naturalWidth = nullptr,
                         int* naturalHeight = nullptr);

/// Writes a surface as a PNG; false with `error` set on failure.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace Mirel
