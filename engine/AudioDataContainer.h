#pragma once
// A named collection of audio clips, looked up by clip name once its map is built.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets.h"

class AudioDataContainer {
 public:
  std::string name;
  std::vector<const Mirel::AudioClip*> audioClips;

  /// Builds the map from `audioClips` in order. A repeated clip name fails with
  /// std::invalid_argument and leaves no map.
  void SetupDictionary();
  /// The clip named `clipName`; none (logged) when absent or when the map was never built.
  const Mirel::AudioClip* GetAudioClip(const std::string& clipName) const;
  bool IsSetUp() const { return _audioClipDict.has_value(); }

 private:
  std::optional<std::unordered_map<std::string, const Mirel::AudioClip*>> _audioClipDict;
};
