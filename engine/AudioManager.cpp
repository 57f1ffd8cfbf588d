/*
 * Routes music, voice and effects to three sound players and keeps their volume and mute settings
 * in the preferences. The small helpers hold the shared logic, and the public accessors only pair
 * a key with a player. OnCreate calls the getters for their side effect, which brings the players
 * in line with the stored values. Most calls tolerate a missing player by doing nothing to it.
 */
#include "engine/AudioManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace TesselEngine {

namespace {
float ReadVolume(const char* key, Mirel::SoundPlayer* player) {
  const float stored = Mirel::Preferences::GetFloat(key, 1.0f);
  if (!player) return stored;
  player->SetVolume(stored);
  // Returns what the player reports after the change, which can differ from the stored number if
  // the player adjusts it.
  return player->GetVolume();
}

void WriteVolume(const char* key, Mirel::SoundPlayer* player, float value) {
  Mirel::Preferences::SetFloat(key, value);
  if (player) player->SetVolume(value);
}

bool ReadMute(const char* key, Mirel::SoundPlayer* player) {
  // Only a stored 1 means muted; any other number reads as not muted.
  const bool muted = Mirel::Preferences::GetInt(key, 0) == 1;
  if (player) player->SetMute(muted);
  return muted;
}

void WriteMute(const char* key, Mirel::SoundPlayer* player, bool value) {
  if (player) player->SetMute(value);
  Mirel::Preferences::SetInt(key, value ? 1 : 0);
}

// Makes `clip` the player's clip and starts it from its beginning.
void PlayFromStart(Mirel::SoundPlayer* player, const Mirel::AudioClip* clip) {
  if (!player) return;
  player->SetClip(clip);
  player->Play();
}
}  // namespace

// A getter is not a pure read. If the player was set directly to 0.2 while 0.8 is stored, calling
// musicVolume() puts it back to 0.8.
float AudioManager::musicVolume() { return ReadVolume(musicVolumeKey, musicPlayer.Get()); }
void AudioManager::musicVolume(float value) { WriteVolume(musicVolumeKey, musicPlayer.Get(), value); }
float AudioManager::voiceVolume() { return ReadVolume(voiceVolumeKey, voicePlayer.Get()); }
void AudioManager::voiceVolume(float value) { WriteVolume(voiceVolumeKey, voicePlayer.Get(), value); }
float AudioManager::sfxVolume() { return ReadVolume(sfxVolumeKey, sfxPlayer.Get()); }
void AudioManager::sfxVolume(float value) { WriteVolume(sfxVolumeKey, sfxPlayer.Get(), value); }
bool AudioManager::musicMute() { return ReadMute(musicMuteKey, musicPlayer.Get()); }
void AudioManager::musicMute(bool value) { WriteMute(musicMuteKey, musicPlayer.Get(), value); }
bool AudioManager::voiceMute() { return ReadMute(voiceMuteKey, voicePlayer.Get()); }
void AudioManager::voiceMute(bool value) { WriteMute(voiceMuteKey, voicePlayer.Get(), value); }
bool AudioManager::sfxMute() { return ReadMute(sfxMuteKey, sfxPlayer.Get()); }
void AudioManager::sfxMute(bool value) { WriteMute(sfxMuteKey, sfxPlayer.Get(), value); }

void AudioManager::OnCreate() {
  // One missing player is enough to skip all six settings here, including those of the players
  // that are present. A later getter call still applies its own setting.
  if (!musicPlayer || !voicePlayer || !sfxPlayer) {
    Mirel::Log::Warning("AudioSource for AudioManager is not assigned!");
    return;
  }
  // The getters apply what they read.
  musicMute();
  voiceMute();
  sfxMute();
  musicVolume();
  voiceVolume();
  sfxVolume();
}

void AudioManager::PlayMusic(const Mirel::AudioClip* music) {
  Mirel::SoundPlayer* player = musicPlayer.Get();
  if (!player) return;
  // Another clip starts from its beginning; the same one keeps playing, or starts again
  // once it was stopped.
  if (player->GetClip() != music) {
    player->SetClip(music);
    player->Play();
  } else if (!player->IsPlaying()) {
    player->Play();
  }
}

void AudioManager::StopMusic() {
  if (musicPlayer) musicPlayer->Stop();
}

void AudioManager::PlayVoice(const Mirel::AudioClip* voice) { PlayFromStart(voicePlayer.Get(), voice); }

void AudioManager::PlayeSoundEffect(const Mirel::AudioClip* sfx) { PlayFromStart(sfxPlayer.Get(), sfx); }

void AudioManager::PlayUIButtonSound() {
  if (sfxPlayer) sfxPlayer->PlayOneShot(uiButtonSound);
}

void AudioManager::PlayVNSelectionButtonSound() {
  if (sfxPlayer) sfxPlayer->PlayOneShot(vnSelectionButtonSound);
}

// A clip already assigned is returned without a lookup. A failed lookup is not remembered: the
// pointer stays null, so the next call searches and logs again.
const Mirel::AudioClip* AudioManager::GetDummyVoiceAudio() {
  if (dummyVoiceAudio) return dummyVoiceAudio;
  Mirel::Engine* engine = Mirel::Engine::CurrentOrNull();
  if (engine && engine->Assets()) dummyVoiceAudio = engine->Assets()->GetAudioClip(dummyVoiceName);
  if (!dummyVoiceAudio) Mirel::Log::Error(std::string("There is no ") + dummyVoiceName + " clip among the game's assets");
  return dummyVoiceAudio;
}

}  // namespace TesselEngine
