#include "platform/media/ImageFile.h"

#include <SDL_image.h>

#include <filesystem>

namespace Mirel {

SurfacePtr LoadImageFile(const std::string& path, std::string& error) {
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
