#pragma once
// Assets by name from the files of a content folder: pictures (.png, .svg), audio clips (.wav,
// .ogg) and text assets (.txt, .json) anywhere below the root, named by their file name
// without the extension. Bitmaps of one picture at other densities sit beside it as
// NAME@2x.png, NAME@0.5x.png (any number before the "x"). Files are read on first request
// and kept; a picture's request reads only the headers of its files, its pixels are decoded
// when it is drawn (see Pictures.h). A missing name or a file that cannot be read gives one
// logged error and nullptr, never a crash.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Assets.h"
#include "platform/media/Pictures.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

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
  /// Indexes the files below `folder` of the root that arrived after the start (the browser
  /// build's sounds); names already known keep their files.
  void IndexFolder(const std::string& folder);
  ~FileAssetSource() override;

  const Sprite* GetSprite(const std::string& name) override;
  const AudioClip* GetAudioClip(const std::string& name) override;
  const TextAsset* GetTextAsset(const std::string& name) override;
  /// The clips of a folder below the root, read on first request and kept.
  std::vector<const AudioClip*> GetAudioClipsInFolder(const std::string& folder) override;
  /// The pictures whose files lie directly in a folder below the root.
  std::vector<const Sprite*> GetSpritesInFolder(const std::string& folder) override;

  const std::string& Root() const { return root_; }

 private:
  enum class Kind { Sprite, Audio, Text };
  void Index(const std::filesystem::path& dir);
  using Paths = std::vector<std::string>;  // a picture's bitmaps of every density; else one
  template <typename T>
  struct Slot {
    Paths paths;
    bool tried = false;
    std::unique_ptr<T> asset;
  };
  template <typename T>
  const T* Get(std::map<std::string, Slot<T>>& slots, const std::string& name, const char* what,
               std::unique_ptr<T> (FileAssetSource::*load)(const std::string&, const Paths&));

  std::unique_ptr<Sprite> LoadSprite(const std::string& name, const Paths& paths);
  std::unique_ptr<AudioClip> LoadClip(const std::string& name, const Paths& paths);
  std::unique_ptr<TextAsset> LoadText(const std::string& name, const Paths& paths);

  std::string root_;
  std::map<std::string, Slot<Sprite>> sprites_;
  std::map<std::string, Slot<AudioClip>> clips_;
  std::map<std::string, Slot<TextAsset>> texts_;
  // Clips of folders by file path: those GetAudioClip does not serve under their name.
  std::map<std::string, std::unique_ptr<AudioClip>> folderClips_;
};

}  // namespace Mirel
