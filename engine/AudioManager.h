#pragma once
// The scene's three sound players (music, voice, sound effects), the two click sounds and the
// six persisted audio settings. Reading a setting re-applies it to its player.

#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SoundPlayer.h"

namespace TesselEngine {

class AudioManager : public Mirel::Component {
  MIREL_COMPONENT(AudioManager)

 public:
  static constexpr char musicVolumeKey[] = "Music Volume";
  static constexpr char voiceVolumeKey[] = "Voice Volume";
  static constexpr char sfxVolumeKey[] = "SFX Volume";
  static constexpr char musicMuteKey[] = "Music Mute";
  static constexpr char voiceMuteKey[] = "Voice Mute";
  static constexpr char sfxMuteKey[] = "SFX Mute";
  static constexpr char dummyVoiceName[] = "dummyVoice";

  AudioManager() = default;
  AudioManager(const AudioManager&) = default;

  // Scene data.
  Mirel::ObjectRef<Mirel::SoundPlayer> musicPlayer;
  Mirel::ObjectRef<Mirel::SoundPlayer> sfxPlayer;
  Mirel::ObjectRef<Mirel::SoundPlayer> voicePlayer;
  const Mirel::AudioClip* uiButtonSound = nullptr;
  const Mirel::AudioClip* vnSelectionButtonSound = nullptr;
  /// Loaded by name on first use.
  const Mirel::AudioClip* dummyVoiceAudio = nullptr;

  // Settings: reading gives the stored value (volume 1.0 and not muted when absent) and
  // applies it to the player; writing stores it and applies it.
  float musicVolume();
  void musicVolume(float value);
  float voiceVolume();
  void voiceVolume(float value);
  float sfxVolume();
  void sfxVolume(float value);
  bool musicMute();
  void musicMute(bool value);
  bool voiceMute();
  void voiceMute(bool value);
  bool sfxMute();
  void sfxMute(bool value);

  /// Keeps the same music running; another clip starts from its beginning.
  void PlayMusic(const Mirel::AudioClip* music);
  void StopMusic();
  /// Starts the voice from its beginning, cutting off a voice still playing.
  void PlayVoice(const Mirel::AudioClip* voice);
  void PlayeSoundEffect(const Mirel::AudioClip* sfx);
  /// One-shots on the sound-effect player; they do not stop its clip.
  void PlayUIButtonSound();
  void PlayVNSelectionButtonSound();
  /// The placeholder voice "dummyVoice" from the game's assets, loaded once.
  const Mirel::AudioClip* GetDummyVoiceAudio();

 protected:
  /// Applies the stored settings to the three players, or warns when one is missing.
  void OnCreate() override;
};

}  // namespace TesselEngine
