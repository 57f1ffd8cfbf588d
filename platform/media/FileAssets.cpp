#include "platform/media/FileAssets.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "platform/Log.h"
#include "platform/media/ImageFile.h"

namespace fs = std::filesystem;

namespace Mirel {

namespace {

std::unordered_set<const void*>& LiveImages() {
  static std::unordered_set<const void*> images;
  return images;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Seconds of sound in a file, read without an audio device where the format allows.
double ClipLength(const std::string& path, const std::string& extension, std::string& error) {
  if (extension == ".wav") {
    SDL_AudioSpec wavSpec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wavSpec, &buffer, &length) == nullptr) {
      error = SdlError();
      return -1;
    }
    SDL_FreeWAV(buffer);
    const double bytesPerSecond =
        double(wavSpec.freq) * wavSpec.channels * (SDL_AUDIO_BITSIZE(wavSpec.format) / 8);
    return bytesPerSecond > 0 ? length / bytesPerSecond : 0;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;  // no mixer: length unknown
  MusicPtr music(Mix_LoadMUS(path.c_str()));
  if (!music) {
    error = SdlError();
    return -1;
  }
  const double seconds = Mix_MusicDuration(music.get());
  return seconds > 0 ? seconds : 0;
}

bool IsAudio(const std::string& extension) { return extension == ".wav" || extension == ".ogg"; }

}  // namespace

SpriteImage::SpriteImage(SurfacePtr surface)
    : surface_(std::move(surface)), width_(surface_->w), height_(surface_->h) {
  LiveImages().insert(this);
  // Surfaces here are ARGB8888 (see LoadImageFile): alpha is the top byte.
  opaque_ = surface_->format->format == SDL_PIXELFORMAT_ARGB8888;
  for (int y = 0; opaque_ && y < height_; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                      y * surface_->pitch);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque_ = false;
        break;
      }
    }
  }
}

SpriteImage::~SpriteImage() { LiveImages().erase(this); }

SDL_Texture* SpriteImage::TextureFor(SDL_Renderer* renderer) {
  if (texture_ && renderer_ == renderer) return texture_.get();
  texture_.reset(SDL_CreateTextureFromSurface(renderer, surface_.get()));
  renderer_ = renderer;
  if (!texture_) Log::Error("Resources: cannot make a texture: " + SdlError());
  else SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
  return texture_.get();
}

SpriteImage* SpriteImage::Of(const Sprite& sprite) {
  void* raw = sprite.texture.get();
  return LiveImages().count(raw) ? static_cast<SpriteImage*>(raw) : nullptr;
}

FileAssetSource::FileAssetSource(std::string root) : root_(std::move(root)) {
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) {
    Log::Error("Resources: the content folder \"" + root_ + "\" does not exist");
    return;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string extension = Lower(file.extension().string());
    const std::string name = file.stem().string();
    auto add = [&](auto& slots) {
      auto [slot, added] = slots.try_emplace(name);
      if (added) slot->second.path = file.string();
      else if (!IsAudio(extension))  // clips of one name in several folders are read by folder
        Log::Warning("Resources: \"" + file.string() + "\" has the same name as \"" +
                     slot->second.path + "\" and is ignored");
    };
    if (extension == ".png" || extension == ".svg") add(sprites_);
    else if (IsAudio(extension)) add(clips_);
    else if (extension == ".txt" || extension == ".json") add(texts_);
  }
}

FileAssetSource::~FileAssetSource() = default;

template <typename T>
const T* FileAssetSource::Get(std::map<std::string, Slot<T>>& slots, const std::string& name,
                              const char* what,
                              std::unique_ptr<T> (FileAssetSource::*load)(const std::string&,
                                                                          const std::string&)) {
  auto found = slots.find(name);
  if (found == slots.end()) {
    // Remember the miss so the error is logged once.
    Slot<T>& slot = slots[name];
    slot.tried = true;
    Log::Error(std::string("Resources: no ") + what + " named \"" + name + "\" in \"" + root_ + "\"");
    return nullptr;
  }
  Slot<T>& slot = found->second;
  if (!slot.tried) {
    slot.tried = true;
    if (!slot.path.empty()) slot.asset = (this->*load)(name, slot.path);
  }
  return slot.asset.get();
}

const Sprite* FileAssetSource::GetSprite(const std::string& name) {
  return Get(sprites_, name, "sprite", &FileAssetSource::LoadSprite);
}
const AudioClip* FileAssetSource::GetAudioClip(const std::string& name) {
  return Get(clips_, name, "audio clip", &FileAssetSource::LoadClip);
}
const TextAsset* FileAssetSource::GetTextAsset(const std::string& name) {
  return Get(texts_, name, "text asset", &FileAssetSource::LoadText);
}

std::vector<const AudioClip*> FileAssetSource::GetAudioClipsInFolder(const std::string& folder) {
  std::vector<const AudioClip*> clips;
  const fs::path dir = fs::path(root_) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return clips;
  std::vector<fs::path> files;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec))
    if (it->is_regular_file(ec) && IsAudio(Lower(it->path().extension().string()))) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    // The clip that its name finds is shared, so one file is one clip.
    if (auto named = clips_.find(name); named != clips_.end() && fs::path(named->second.path) == file) {
      if (const AudioClip* clip = GetAudioClip(name)) clips.push_back(clip);
      continue;
    }
    auto [slot, added] = folderClips_.try_emplace(file.string());
    if (added) slot->second = LoadClip(name, file.string());
    if (slot->second) clips.push_back(slot->second.get());
  }
  return clips;
}

std::unique_ptr<Sprite> FileAssetSource::LoadSprite(const std::string& name, const std::string& path) {
  std::string error;
  int naturalWidth = 0, naturalHeight = 0;
  SurfacePtr surface = LoadImageFile(path, error, &naturalWidth, &naturalHeight);
  if (!surface) {
    Log::Error("Resources: cannot read the picture \"" + path + "\": " + error);
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->pixelRect = Rect{0, 0, float(surface->w), float(surface->h)};
  sprite->size = Vector2{float(naturalWidth), float(naturalHeight)};
  sprite->texture = std::make_shared<SpriteImage>(std::move(surface));
  return sprite;
}

std::unique_ptr<AudioClip> FileAssetSource::LoadClip(const std::string& name, const std::string& path) {
  std::string error;
  const double length = ClipLength(path, Lower(fs::path(path).extension().string()), error);
  if (length < 0) {
    Log::Error("Resources: cannot read the audio clip \"" + path + "\": " + error);
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->name = name;
  clip->length = length;
  auto data = std::make_shared<AudioData>();
  data->path = path;
  clip->data = data;
  return clip;
}

std::unique_ptr<TextAsset> FileAssetSource::LoadText(const std::string& name, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    Log::Error("Resources: cannot read the text asset \"" + path + "\"");
    return nullptr;
  }
  auto asset = std::make_unique<TextAsset>();
  asset->name = name;
  asset->text = text.str();
  return asset;
}

}  // namespace Mirel
