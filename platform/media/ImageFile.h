#pragma once
// Reading pictures: the size a PNG or SVG file declares (read from its header, without
// decoding), and its pixels at a chosen size: PNG files decoded, SVG files rasterised. Every
// reader refuses pictures larger than kMaxPictureSide pixels a side before it allocates them.

#include <string>

#include "platform/media/SdlHandles.h"

namespace Mirel {

/// The longest side, in pixels, of any bitmap the game makes a texture of: the largest texture
/// every renderer the game runs on accepts (4096 is the common floor of phone GPUs; the
/// software renderer has no limit of its own). A 1080 x 1920 picture at twice its size fits.
inline constexpr int kMaxPictureSide = 4096;

enum class PictureFormat { Png, Svg };

struct PictureHeader {
  PictureFormat format = PictureFormat::Png;
  int width = 0;   // pixels of a PNG; the size an SVG declares
  int height = 0;
};

/// The format and size of the picture file at `path`, read from its first bytes; false with
/// `error` set when the file is missing, is no PNG or SVG, declares no usable size, or is
/// larger than kMaxPictureSide a side.
bool ReadPictureHeader(const std::string& path, PictureHeader& header, std::string& error);

/// The same from bytes in memory (the start of a file is enough).
bool ParsePictureHeader(const std::string& bytes, PictureHeader& header, std::string& error);

/// The picture's pixels as a 32-bit ARGB surface: a PNG as it is (refused when it is larger
/// than kMaxPictureSide a side), an SVG rasterised at `width` x `height`. Null with `error`
/// set on failure. Safe to call from any thread.
SurfacePtr DecodePicture(const std::string& path, const PictureHeader& header, int width, int height,
                         std::string& error);

/// Every pixel of an ARGB8888 surface is fully opaque.
bool IsOpaque(const SDL_Surface& surface);

/// Writes a surface as a PNG; false with `error` set on failure.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace Mirel
