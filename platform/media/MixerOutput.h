#pragma once
// Sound through SDL2_mixer: the streamed music channel for players that ask for a stream, one
// reserved mixing channel per other player for its clip, and free channels for one-shots.

#include <memory>
#include <string>
#include <vector>

#include "platform/SoundOutput.h"

namespace Mirel {

class MixerOutput : public SoundOutput {
 public:
  /// Opens the audio device; null (with a logged warning) when there is none.
  static std::unique_ptr<MixerOutput> Open();
  ~MixerOutput() override;

  int OpenVoice(const std::string& playerName) override;
  void CloseVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, bool loop, bool stream) override;
  void PlayOneShot(int voice, const AudioClip& clip, float scale) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume, bool mute) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;

 private:
  MixerOutput() = default;
  struct Voice {
    std::string name;
    bool open = false;
    int channel = -1;       // reserved channel; -1 when every reserved one is taken
    int playing = -1;       // the channel its clip plays on (the reserved one, or a free one)
    bool streaming = false;
    const void* chunk = nullptr;  // what the channel was given, to tell it from later users
    float gain = 1;
    std::vector<std::pair<int, float>> oneShots;  // channel and volume scale
  };
  Voice* Find(int voice);
  const Voice* Find(int voice) const;
  static int ToMixVolume(float gain);

  std::vector<Voice> voices_;
  std::vector<int> freeChannels_;
  int musicOwner_ = -1;
};

}  // namespace Mirel
