#pragma once
// Assets by name from the files of a content folder: pictures (.png, .svg), audio clips (.wav,
// .ogg) and text assets (.txt, .json) anywhere below the root, named by their file name
// without the extension. Files are read on first request and kept; a missing name or a file
// that cannot be read gives one logged error and nullptr, never a crash.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Assets.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

/// What the media layer keeps behind Sprite::texture: the pixels, and their texture once a
/// renderer asked for it.
class SpriteImage {
 public:
  explicit SpriteImage(SurfacePtr surface);
  ~SpriteImage();
  SpriteImage(const SpriteImage&) = delete;
  SpriteImage& operator=(const SpriteImage&) = delete;

  /// The texture for `renderer`, made on the first call (and again if the renderer changes).
  SDL_Texture* TextureFor(SDL_Renderer* renderer);
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Every pixel is fully opaque: drawn at full alpha it needs no blending.
  bool Opaque() const { return opaque_; }

  /// The image behind a sprite loaded by the media layer; nullptr for other sprites.
  static SpriteImage* Of(const Sprite& sprite);

 private:
  SurfacePtr surface_;
  TexturePtr texture_;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
};

/// What the media layer keeps behind AudioClip::data.
struct AudioData {
  std::string path;
  ChunkPtr chunk;   // decoded on first play by the mixer
  MusicPtr music;   // opened on first play as a stream
  bool failed = false;
};

class FileAssetSource : public AssetSource {
 public:
  /// Indexes the files below `root`. A name found twice keeps the first path (in sorted order)
  /// and logs a warning.
  explicit FileAssetSource(std::string root);
  ~FileAssetSource() override;

  const Sprite* GetSprite(const std::string& name) override;
  const AudioClip* GetAudioClip(const std::string& name) override;
  const TextAsset* GetTextAsset(const std::string& name) override;
  /// The clips of a folder below the root, read on first request and kept.
  std::vector<const AudioClip*> GetAudioClipsInFolder(const std::string& folder) override;

  const std::string& Root() const { return root_; }

 private:
  enum class Kind { Sprite, Audio, Text };
  template <typename T>
  struct Slot {
    std::string path;
    bool tried = false;
    std::unique_ptr<T> asset;
  };
  template <typename T>
  const T* Get(std::map<std::string, Slot<T>>& slots, const std::string& name, const char* what,
               std::unique_ptr<T> (FileAssetSource::*load)(const std::string&, const std::string&));

  std::unique_ptr<Sprite> LoadSprite(const std::string& name, const std::string& path);
  std::unique_ptr<AudioClip> LoadClip(const std::string& name, const std::string& path);
  std::unique_ptr<TextAsset> LoadText(const std::string& name, const std::string& path);

  std::string root_;
  std::map<std::string, Slot<Sprite>> sprites_;
  std::map<std::string, Slot<AudioClip>> clips_;
  std::map<std::string, Slot<TextAsset>> texts_;
  // Clips of folders by file path: those GetAudioClip does not serve under their name.
  std::map<std::string, std::unique_ptr<AudioClip>> folderClips_;
};

}  // namespace Mirel
