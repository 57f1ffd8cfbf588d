#pragma once
// SoundPlayer: a scene component that plays one clip at a time with a volume (0..1) and a mute
// flag, can loop it, and fires overlapping one-shots. The sound itself goes to the installed
// SoundOutput; without one the player is silent but keeps its clip, volume and mute state.

#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"

namespace Mirel {

class SoundOutput;
class ComponentRegistry;

class SoundPlayer : public Component {
  MIREL_COMPONENT(SoundPlayer)

 public:
  SoundPlayer() = default;
  /// A copy shares the settings, not the voice (it opens its own when created).
  SoundPlayer(const SoundPlayer& other);
  ~SoundPlayer() override;

  const AudioClip* clip = nullptr;  // the clip Play starts
  bool loop = false;
  bool stream = false;              // music: played on the single streamed channel
  bool playOnStart = false;

  const AudioClip* GetClip() const { return clip; }
  void SetClip(const AudioClip* newClip) { clip = newClip; }

  /// Plays the clip from its beginning; a clip still playing is cut off. Without a clip: a
  /// logged warning and nothing plays.
  void Play();
  /// Fires `oneShot` over what is playing, at `volumeScale` times the player's volume.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  void Stop();
  /// Holds the clip where it is (it still counts as playing) until UnPause, Play or Stop.
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  float GetVolume() const { return volume_; }
  /// Clamped to 0..1.
  void SetVolume(float volume);
  bool GetMute() const { return mute_; }
  void SetMute(bool mute);

  std::string PlayerName() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool EnsureVoice();

  float volume_ = 1.0f;
  bool mute_ = false;
  SoundOutput* output_ = nullptr;
  int voice_ = -1;
};

/// Makes SoundPlayer known to scene data: fields "clip", "loop", "stream", "playOnStart",
/// "volume", "mute"; methods "Play" and "Stop".
void RegisterSoundPlayer(ComponentRegistry& registry);

}  // namespace Mirel
