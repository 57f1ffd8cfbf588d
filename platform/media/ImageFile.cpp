#include "platform/media/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace Mirel {

namespace {

bool IsSvg(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  return ext == ".svg" || ext == ".SVG";
}

// The SVG again at kSvgOversampling times its declared size (at most 4096 pixels a side).
SurfacePtr Oversampled(const std::string& path, int w, int h) {
  const int scale = std::min(kSvgOversampling, 4096 / std::max({w, h, 1}));
  if (scale <= 1) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  SurfacePtr large(IMG_LoadSizedSVG_RW(file, w * scale, h * scale));
  SDL_RWclose(file);
  return large;
}

}  // namespace

SurfacePtr LoadImageFile(const std::string& path, std::string& error, int* naturalWidth,
                         int* naturalHeight) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return nullptr;
  }
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    error = SdlError();
    return nullptr;
  }
  if (naturalWidth) *naturalWidth = loaded->w;
  if (naturalHeight) *naturalHeight = loaded->h;
  if (IsSvg(path)) {
    if (SurfacePtr large = Oversampled(path, loaded->w, loaded->h)) loaded = std::move(large);
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) {
    error = SdlError();
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_BLEND);
  return converted;
}

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    error = SdlError();
    return false;
  }
  return true;
}

}  // namespace Mirel
