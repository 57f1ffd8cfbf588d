/*
 * Maps clip names to clips for one collection. SetupDictionary must succeed before GetAudioClip
 * can find anything, and must run again after the clip list changes.
 */
#include "engine/AudioDataContainer.h"

#include <stdexcept>

#include "platform/Log.h"

void AudioDataContainer::SetupDictionary() {
  // The old map is dropped first and the new one built aside, so a throw midway cannot leave stale
  // or partial answers behind.
  _audioClipDict.reset();
  std::unordered_map<std::string, const Mirel::AudioClip*> built;
  for (const Mirel::AudioClip* clip : audioClips) {
    if (!clip) continue;  // an empty slot of the collection names no clip
    if (!built.emplace(clip->name, clip).second)
      throw std::invalid_argument("An audio clip named " + clip->name + " is already in the collection " + name);
  }
  _audioClipDict = std::move(built);
}

const Mirel::AudioClip* AudioDataContainer::GetAudioClip(const std::string& clipName) const {
  if (!_audioClipDict) {
    Mirel::Log::Error("_audioClipDict == null");
    return nullptr;
  }
  auto found = _audioClipDict->find(clipName);
  if (found != _audioClipDict->end()) return found->second;
  Mirel::Log::Error("No audio clip named " + clipName + " in the collection " + name);
  return nullptr;
}
