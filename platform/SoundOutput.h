#pragma once
// Where sound players send their sound: the SDL back end's mixer, or the headless recorder.
// Each player opens one voice: the clip it plays (replaced by each Play), plus any number of
// overlapping one-shots that follow the voice's volume.

#include <string>

#include "platform/Assets.h"

namespace Mirel {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// A new voice for the player called `playerName`; the id stays valid until CloseVoice.
  virtual int OpenVoice(const std::string& playerName) = 0;
  virtual void CloseVoice(int voice) = 0;

  /// Plays `clip` from its beginning, cutting off what the voice played. `stream` asks for the
  /// single music stream instead of a channel.
  virtual void Play(int voice, const AudioClip& clip, bool loop, bool stream) = 0;
  /// Fires `clip` once over whatever the voice plays, at `scale` times the voice's volume.
  virtual void PlayOneShot(int voice, const AudioClip& clip, float scale) = 0;
  virtual void Stop(int voice) = 0;
  /// Holds the voice's clip where it is, or lets it go on from there; a clip that was not
  /// playing is left as it is, and Play or Stop ends the pause.
  virtual void SetPaused(int voice, bool paused) = 0;
  /// The voice's volume 0..1 and mute flag; they apply to its clip and its one-shots.
  virtual void SetVolume(int voice, float volume, bool mute) = 0;
  /// True while the voice's clip (not its one-shots) is sounding.
  virtual bool IsPlaying(int voice) const = 0;
  /// Stops every voice's clip and one-shots (the app is ending); the voices stay open.
  virtual void StopAll() {}

  /// The output players use; null means silence (players still keep their state).
  static SoundOutput* Current();
  /// Installs `output` (or null) for players opened from now on.
  static void SetCurrent(SoundOutput* output);
};

}  // namespace Mirel
