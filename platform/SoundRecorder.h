#pragma once
// The headless sound output: opens no audio device and records what every player was asked to
// do, with the time it happened. A clip counts as playing until its length has passed on the
// recorder's clock (the current engine's game time unless a clock is given), or until it is
// stopped; a looping clip plays until stopped. A clip of unknown length (0) stops counting as
// playing once any time has passed.

#include <string>
#include <vector>

#include "platform/SoundOutput.h"

namespace Mirel {

struct SoundEvent {
  enum class Kind { Play, PlayOneShot, Stop, Volume, Pause, Resume };
  double time = 0;       // recorder clock, seconds
  std::string player;    // the player's object path
  Kind kind = Kind::Play;
  std::string clip;      // Play, PlayOneShot
  bool loop = false;     // Play
  float volume = 1;      // Volume: the player's volume; PlayOneShot: the scale
  bool mute = false;     // Volume
};

class SoundRecorder : public SoundOutput {
 public:
  int OpenVoice(const std::string& playerName) override;
  void CloseVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, bool loop, bool stream) override;
  void PlayOneShot(int voice, const AudioClip& clip, float scale) override;
  void Stop(int voice) override;
  /// A paused clip stops its clock: it plays on for the length it had left.
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume, bool mute) override;
  bool IsPlaying(int voice) const override;
  /// Records a stop for every voice whose clip is playing.
  void StopAll() override;

  /// The current engine's game time in seconds; 0 without an engine.
  double Now() const;

  const std::vector<SoundEvent>& Events() const { return events_; }
  /// The events of one player, by its object path.
  std::vector<SoundEvent> EventsOf(const std::string& player) const;
  void Clear() { events_.clear(); }

 private:
  struct Voice {
    std::string name;
    bool open = false;
    bool playing = false;
    bool loop = false;
    bool paused = false;
    double startedAt = 0;
    double pausedAt = 0;
    double length = 0;
  };
  Voice* Find(int voice);
  const Voice* Find(int voice) const;
  void Record(const Voice& v, SoundEvent event);

  std::vector<Voice> voices_;
  std::vector<SoundEvent> events_;
};

}  // namespace Mirel
