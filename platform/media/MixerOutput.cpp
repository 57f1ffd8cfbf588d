/*
 * Plays clips through SDL_mixer on behalf of voices, which callers name by their index in voices_.
 * A voice's main sound goes either to a mixer channel, from a fully decoded chunk, or to
 * SDL_mixer's single music stream, which musicOwner_ assigns to one voice at a time. One-shots
 * overlap on channels outside the reserved range. Channels and the stream can pass to another
 * sound, so a voice checks that it still holds one before it halts, pauses or reports on it.
 */
#include "platform/media/MixerOutput.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/media/FileAssets.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

namespace {
// Channels 0 to 23 are handed out by OpenVoice; 24 to 47 are what SDL_mixer picks from when asked
// for channel -1.
constexpr int kReservedChannels = 24;  // one per player; the rest take one-shots
constexpr int kChannels = 48;

// Decodes on first use and keeps the chunk in the clip's AudioData, so voices only borrow the
// pointer. A failure is remembered, which keeps a bad file from being read and logged on every
// play.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
  auto* data = static_cast<AudioData*>(clip.data.get());
  if (data == nullptr || data->failed) return nullptr;
  if (!data->chunk) {
    data->chunk.reset(Mix_LoadWAV(data->path.c_str()));
    if (!data->chunk) {
      data->failed = true;
      Log::Error("Sound: cannot decode \"" + data->path + "\": " + SdlError());
    }
  }
  return data->chunk.get();
}

Mix_Music* MusicOf(const AudioClip& clip) {
  auto* data = static_cast<AudioData*>(clip.data.get());
  if (data == nullptr || data->failed) return nullptr;
  if (!data->music) {
    data->music.reset(Mix_LoadMUS(data->path.c_str()));
    if (!data->music) {
      data->failed = true;
      Log::Error("Sound: cannot open \"" + data->path + "\" as a stream: " + SdlError());
    }
  }
  return data->music.get();
}
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Sound: no audio (" + SdlError() + "); carrying on silently");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  // A buffer of 1024 sample frames at 44100 Hz is about 23 ms of sound.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("Sound: cannot open an audio device (" + SdlError() + "); carrying on silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string(driver) == "dummy") {
    Log::Info("Sound: the dummy audio driver plays nothing");
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kReservedChannels);
  std::unique_ptr<MixerOutput> output(new MixerOutput());
  // Pushed in descending order because OpenVoice takes from the back: the first voice gets channel
  // 0.
  for (int c = kReservedChannels - 1; c >= 0; --c) output->freeChannels_.push_back(c);
  return output;
}

MixerOutput::~MixerOutput() {
  if (SoundOutput::Current() == this) SoundOutput::SetCurrent(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Out-of-range gains are clamped, then scaled to SDL_mixer's 0 to 128: 0.4 gives 51.2, rounded to
// 51.
int MixerOutput::ToMixVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

MixerOutput::Voice* MixerOutput::Find(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].open) return nullptr;
  return &voices_[voice];
}
const MixerOutput::Voice* MixerOutput::Find(int voice) const {
  return const_cast<MixerOutput*>(this)->Find(voice);
}

int MixerOutput::OpenVoice(const std::string& playerName) {
  Voice v;
  v.name = playerName;
  v.open = true;
  if (!freeChannels_.empty()) {
    v.channel = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    Log::Warning("Sound: more players than channels; \"" + playerName + "\" shares free channels");
  }
  // Slots are never erased, so an index stays valid as a handle while other voices open and close.
  voices_.push_back(std::move(v));
  return static_cast<int>(voices_.size()) - 1;
}

void MixerOutput::CloseVoice(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  // Must come before the channel is returned, or the next voice to take it would inherit a running
  // sound. One-shots are left to finish.
  Stop(voice);
  if (v->channel >= 0) freeChannels_.push_back(v->channel);
  *v = Voice{};
}

void MixerOutput::Play(int voice, const AudioClip& clip, bool loop, bool stream) {
  Voice* v = Find(voice);
  if (!v) return;
  Stop(voice);
  if (stream) {
    Mix_Music* music = MusicOf(clip);
    if (!music) return;
    Mix_VolumeMusic(ToMixVolume(v->gain));
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
      Log::Error("Sound: cannot play \"" + clip.name + "\": " + SdlError());
      return;
    }
    // Starting music replaces whatever was streaming. The previous owner keeps its fields, but its
    // later calls no longer match musicOwner_ and leave this stream alone.
    musicOwner_ = voice;
    v->streaming = true;
    v->chunk = music;
    return;
  }
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return;
  // A voice without a channel of its own passes -1 here and gets any free unreserved one, hence
  // the returned number is what is stored.
  const int channel = Mix_PlayChannel(v->channel, chunk, loop ? -1 : 0);
  if (channel < 0) {
    Log::Error("Sound: cannot play \"" + clip.name + "\": " + SdlError());
    return;
  }
  // Set on each play, since a channel keeps the volume of its previous sound.
  Mix_Volume(channel, ToMixVolume(v->gain));
  v->streaming = false;
  v->chunk = chunk;
  v->playing = channel;
}

void MixerOutput::PlayOneShot(int voice, const AudioClip& clip, float scale) {
  Voice* v = Find(voice);
  if (!v) return;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    Log::Warning("Sound: no free channel for \"" + clip.name + "\"");
    return;
  }
  Mix_Volume(channel, ToMixVolume(v->gain * scale));
  // Finished shots are dropped here, so the list does not grow with every shot played.
  std::erase_if(v->oneShots, [](const auto& shot) { return Mix_Playing(shot.first) == 0; });
  v->oneShots.emplace_back(channel, scale);
}

void MixerOutput::Stop(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  if (v->streaming && musicOwner_ == voice) {
    Mix_HaltMusic();
    // Ownership is released only by the owner; a voice whose stream was taken over just clears its
    // own fields below.
    musicOwner_ = -1;
  } else if (!v->streaming && v->playing >= 0 && v->chunk && Mix_GetChunk(v->playing) == v->chunk) {
    Mix_HaltChannel(v->playing);
  }
  v->playing = -1;
  v->chunk = nullptr;
  v->streaming = false;
}

void MixerOutput::SetPaused(int voice, bool paused) {
  const Voice* v = Find(voice);
  if (!v || !v->chunk) return;
  if (v->streaming) {
    if (musicOwner_ != voice) return;
    if (paused)
      Mix_PauseMusic();
    else
      Mix_ResumeMusic();
  } else if (v->playing >= 0 && Mix_GetChunk(v->playing) == v->chunk) {
    // A paused channel still counts as playing.
    if (paused)
      Mix_Pause(v->playing);
    else
      Mix_Resume(v->playing);
  }
}

void MixerOutput::StopAll() {
  for (size_t i = 0; i < voices_.size(); ++i) {
    Stop(int(i));
    voices_[i].oneShots.clear();
  }
  // Also reaches one-shots of voices already closed, which no slot lists any more.
  Mix_HaltChannel(-1);  // one-shots too
  Mix_HaltMusic();
  musicOwner_ = -1;
}

void MixerOutput::SetVolume(int voice, float volume, bool mute) {
  Voice* v = Find(voice);
  if (!v) return;
  // Kept even when nothing plays, so the next Play or PlayOneShot starts at this level.
  v->gain = mute ? 0.0f : volume;
  if (v->streaming && musicOwner_ == voice) Mix_VolumeMusic(ToMixVolume(v->gain));
  if (v->playing >= 0) Mix_Volume(v->playing, ToMixVolume(v->gain));
  for (const auto& [channel, scale] : v->oneShots) {
    if (Mix_Playing(channel)) Mix_Volume(channel, ToMixVolume(v->gain * scale));
  }
}

// Reports the main sound only, not one-shots; a paused sound still counts as playing.
bool MixerOutput::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  if (!v || !v->chunk) return false;
  if (v->streaming) return musicOwner_ == voice && Mix_PlayingMusic() != 0;
  return v->playing >= 0 && Mix_Playing(v->playing) != 0 &&
         Mix_GetChunk(v->playing) == static_cast<const Mix_Chunk*>(v->chunk);
}

}  // namespace Mirel
