#pragma once
// Reading pictures: PNG files, and SVG files rasterised at the size their root element gives.

#include <string>

#include "platform/media/SdlHandles.h"

namespace Mirel {

/// The picture at `path` as a 32-bit ARGB surface; null with `error` set when the file is
/// missing or not a picture SDL_image can read.
SurfacePtr LoadImageFile(const std::string& path, std::string& error);

/// Writes a surface as a PNG; false with `error` set on failure.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace Mirel
