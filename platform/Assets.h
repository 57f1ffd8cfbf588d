#pragma once
// Plain asset types and the interface through which the engine finds assets by name. The
// media layer implements AssetSource over files; MemoryAssetSource serves tests and tools.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Mirel {

/// A named picture: a pixel rectangle of a texture. `texture` is opaque to the core; the
/// media layer puts its own data there.
struct Sprite {
  std::string name;
  Rect pixelRect;                  // inside the texture, in pixels
  Vector2 size;                    // natural size in reference pixels (usually the rect's size)
  std::shared_ptr<void> texture;   // owned by whoever loaded it
};

struct AudioClip {
  std::string name;
  double length = 0.0;             // seconds
  std::shared_ptr<void> data;      // opaque sample data of the media layer
};

struct TextAsset {
  std::string name;
  std::string text;                // UTF-8
};

/// Finds assets by name. Returned pointers stay valid as long as the source lives; a missing
/// asset is nullptr (callers log what they were looking for).
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual const Sprite* GetSprite(const std::string& name) = 0;
  virtual const AudioClip* GetAudioClip(const std::string& name) = 0;
  virtual const TextAsset* GetTextAsset(const std::string& name) = 0;
  /// Every audio clip directly in `folder` (a '/'-separated path below the source's root), in
  /// name order, each named by its file name without the extension. Clips of the same name in
  /// different folders are distinct clips here, whatever GetAudioClip finds by name. Empty
  /// when the folder holds none or does not exist.
  virtual std::vector<const AudioClip*> GetAudioClipsInFolder(const std::string& folder) {
    (void)folder;
    return {};
  }
  /// Every picture directly in `folder`, in name order; empty when there is none.
  virtual std::vector<const Sprite*> GetSpritesInFolder(const std::string& folder) {
    (void)folder;
    return {};
  }
};

/// Assets held in memory, added by hand.
class MemoryAssetSource : public AssetSource {
 public:
  /// A sprite; with a `folder`, GetSpritesInFolder(folder) lists it too.
  Sprite& AddSprite(const std::string& name, Vector2 size, const std::string& folder = "");
  AudioClip& AddAudioClip(const std::string& name, double length);
  /// A clip that only GetAudioClipsInFolder(folder) finds.
  AudioClip& AddAudioClipInFolder(const std::string& folder, const std::string& name, double length);
  TextAsset& AddTextAsset(const std::string& name, std::string text);

  const Sprite* GetSprite(const std::string& name) override;
  const AudioClip* GetAudioClip(const std::string& name) override;
  const TextAsset* GetTextAsset(const std::string& name) override;
  std::vector<const AudioClip*> GetAudioClipsInFolder(const std::string& folder) override;
  std::vector<const Sprite*> GetSpritesInFolder(const std::string& folder) override;

 private:
  // std::map keeps element addresses stable as entries are added.
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, AudioClip> clips_;
  std::map<std::string, TextAsset> texts_;
  std::map<std::string, std::map<std::string, AudioClip>> folders_;
  std::map<std::string, std::string> spriteFolders_;  // sprite name to its folder
};

}  // namespace Mirel
