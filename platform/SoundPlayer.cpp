/*
 * Turns a player's settings and calls into requests on one voice of the installed sound output.
 * Calls that act on the voice go through EnsureVoice, which opens it lazily and opens a new one
 * when the installed output has changed. Volume and mute are kept in the player, so they survive a
 * missing or replaced output. Closing happens in OnDestroy, or in the destructor if that did not
 * run.
 */
#include "platform/SoundPlayer.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/SceneData.h"
#include "platform/SceneObject.h"
#include "platform/SoundOutput.h"

namespace Mirel {

namespace {
SoundOutput* currentOutput = nullptr;
}

SoundOutput* SoundOutput::Current() { return currentOutput; }
void SoundOutput::SetCurrent(SoundOutput* output) { currentOutput = output; }

SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      stream(other.stream),
      playOnStart(other.playOnStart),
      volume_(other.volume_),
      mute_(other.mute_) {}

// The voice id means something only to the output that opened it, so output_ is compared with the
// installed one before it is used; a replaced output is not called again.
SoundPlayer::~SoundPlayer() {
  if (output_ != nullptr && output_ == SoundOutput::Current()) output_->CloseVoice(voice_);
}

std::string SoundPlayer::PlayerName() const {
  return OwnerPtr() ? OwnerPtr()->Path() : std::string("(detached)");
}

bool SoundPlayer::EnsureVoice() {
  if (OwnerPtr() == nullptr) return false;  // settings made before the player is placed
  SoundOutput* output = SoundOutput::Current();
  if (output != output_) {  // first use, or the back end changed
    output_ = output;
    voice_ = output ? output->OpenVoice(PlayerName()) : -1;
    // A new voice knows nothing of settings made while there was none, so they are sent at once.
    // The clip is not restarted.
    if (output) output->SetVolume(voice_, volume_, mute_);
  }
  return output_ != nullptr;
}

void SoundPlayer::OnCreate() { EnsureVoice(); }

void SoundPlayer::OnStart() {
  if (playOnStart && clip) Play();
}

void SoundPlayer::OnDestroy() {
  if (output_ != nullptr && output_ == SoundOutput::Current()) {
    output_->Stop(voice_);
    output_->CloseVoice(voice_);
  }
  // Clearing output_ keeps the destructor from closing the same voice twice.
  output_ = nullptr;
  voice_ = -1;
}

void SoundPlayer::Play() {
  if (clip == nullptr) {
    Log::Warning("SoundPlayer " + PlayerName() + ": Play without a clip");
    return;
  }
  if (EnsureVoice()) output_->Play(voice_, *clip, loop, stream);
}

void SoundPlayer::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (oneShot == nullptr) {
    Log::Warning("SoundPlayer " + PlayerName() + ": PlayOneShot without a clip");
    return;
  }
  if (EnsureVoice()) output_->PlayOneShot(voice_, *oneShot, std::clamp(volumeScale, 0.0f, 1.0f));
}

void SoundPlayer::Stop() {
  if (EnsureVoice()) output_->Stop(voice_);
}

void SoundPlayer::Pause() {
  if (EnsureVoice()) output_->SetPaused(voice_, true);
}

void SoundPlayer::UnPause() {
  if (EnsureVoice()) output_->SetPaused(voice_, false);
}

// Asks without opening a voice: a player that has none on the installed output is not playing.
bool SoundPlayer::IsPlaying() const {
  return output_ != nullptr && output_ == SoundOutput::Current() && output_->IsPlaying(voice_);
}

void SoundPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (EnsureVoice()) output_->SetVolume(voice_, volume_, mute_);
}

void SoundPlayer::SetMute(bool mute) {
  mute_ = mute;
  if (EnsureVoice()) output_->SetVolume(voice_, volume_, mute_);
}

void RegisterSoundPlayer(ComponentRegistry& registry) {
  // Volume and mute go through their setters, so a volume of 1.5 in scene data is clamped to 1 and
  // an open voice hears of it.
  registry.Register<SoundPlayer>("SoundPlayer")
      .Field("clip", &SoundPlayer::clip)
      .Field("loop", &SoundPlayer::loop)
      .Field("stream", &SoundPlayer::stream)
      .Field("playOnStart", &SoundPlayer::playOnStart)
      .Property("volume", &SoundPlayer::SetVolume)
      .Property("mute", &SoundPlayer::SetMute)
      .Method("Play", &SoundPlayer::Play)
      .Method("Stop", &SoundPlayer::Stop);
}

}  // namespace Mirel
