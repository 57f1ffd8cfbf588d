/*
 * Stores hand-added assets in maps keyed by name and answers lookups with pointers into those
 * maps. Adding a name again rewrites the same entry, so pointers handed out earlier see the new
 * values. Folder clips live apart from the plain clips, while folder sprites share the one sprite
 * map and only their folder is noted separately.
 */
#include "platform/Assets.h"

namespace Mirel {

Sprite& MemoryAssetSource::AddSprite(const std::string& name, Vector2 size, const std::string& folder) {
  // One folder per sprite: a later call with another folder moves it, and a call without one
  // leaves the earlier folder in place.
  if (!folder.empty()) spriteFolders_[name] = folder;
  // Finds or creates the entry; the texture of an existing sprite is left as it was.
  Sprite& s = sprites_[name];
  s.name = name;
  s.size = size;
  s.pixelRect = {0, 0, size.x, size.y};
  return s;
}

AudioClip& MemoryAssetSource::AddAudioClip(const std::string& name, double length) {
  AudioClip& c = clips_[name];
  c.name = name;
  c.length = length;
  return c;
}

AudioClip& MemoryAssetSource::AddAudioClipInFolder(const std::string& folder, const std::string& name,
                                                   double length) {
  AudioClip& c = folders_[folder][name];
  c.name = name;
  c.length = length;
  return c;
}

TextAsset& MemoryAssetSource::AddTextAsset(const std::string& name, std::string text) {
  TextAsset& t = texts_[name];
  t.name = name;
  t.text = std::move(text);
  return t;
}

namespace {
// Uses find, not operator[], so a failed lookup adds no empty entry.
template <typename Map>
auto* FindIn(Map& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

const Sprite* MemoryAssetSource::GetSprite(const std::string& name) { return FindIn(sprites_, name); }
const AudioClip* MemoryAssetSource::GetAudioClip(const std::string& name) { return FindIn(clips_, name); }
const TextAsset* MemoryAssetSource::GetTextAsset(const std::string& name) { return FindIn(texts_, name); }

// Walking the sprite map gives name order, at the cost of visiting every sprite.
std::vector<const Sprite*> MemoryAssetSource::GetSpritesInFolder(const std::string& folder) {
  std::vector<const Sprite*> sprites;
  for (const auto& [name, sprite] : sprites_)
    if (auto found = spriteFolders_.find(name); found != spriteFolders_.end() && found->second == folder)
      sprites.push_back(&sprite);
  return sprites;
}

std::vector<const AudioClip*> MemoryAssetSource::GetAudioClipsInFolder(const std::string& folder) {
  std::vector<const AudioClip*> clips;
  if (auto found = folders_.find(folder); found != folders_.end())
    for (const auto& [name, clip] : found->second) clips.push_back(&clip);
  return clips;
}

}  // namespace Mirel
