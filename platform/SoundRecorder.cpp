/*
 * Simulates voices without sound: each request on an open voice updates its state and, if
 * accepted, appends a timed event to one shared log. Whether a clip is playing is not stored as
 * such but worked out on demand from its start time, length and pause state. Requests for closed
 * or unknown voices are dropped without an event.
 */
#include "platform/SoundRecorder.h"

#include "platform/Engine.h"

namespace Mirel {

double SoundRecorder::Now() const {
  const Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->Time() : 0.0;
}

// The id is the index into voices_, so entries are never erased; closing only resets one, and its
// id is not handed out again.
int SoundRecorder::OpenVoice(const std::string& playerName) {
  voices_.push_back(Voice{playerName, true});
  return static_cast<int>(voices_.size()) - 1;
}

void SoundRecorder::CloseVoice(int voice) {
  if (Voice* v = Find(voice)) *v = Voice{};
}

SoundRecorder::Voice* SoundRecorder::Find(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].open) return nullptr;
  return &voices_[voice];
}

const SoundRecorder::Voice* SoundRecorder::Find(int voice) const {
  return const_cast<SoundRecorder*>(this)->Find(voice);
}

void SoundRecorder::Record(const Voice& v, SoundEvent event) {
  event.time = Now();
  event.player = v.name;
  events_.push_back(std::move(event));
}

void SoundRecorder::Play(int voice, const AudioClip& clip, bool loop, bool /*stream*/) {
  Voice* v = Find(voice);
  if (!v) return;
  v->playing = true;
  v->paused = false;
  v->loop = loop;
  v->startedAt = Now();
  v->length = clip.length;
  SoundEvent event;
  event.kind = SoundEvent::Kind::Play;
  event.clip = clip.name;
  event.loop = loop;
  Record(*v, event);
}

void SoundRecorder::PlayOneShot(int voice, const AudioClip& clip, float scale) {
  const Voice* v = Find(voice);
  if (!v) return;
  SoundEvent event;
  event.kind = SoundEvent::Kind::PlayOneShot;
  event.clip = clip.name;
  event.volume = scale;
  Record(*v, event);
}

void SoundRecorder::Stop(int voice) {
  Voice* v = Find(voice);
  if (!v) return;
  v->playing = false;
  v->paused = false;
  SoundEvent event;
  event.kind = SoundEvent::Kind::Stop;
  Record(*v, event);
}

void SoundRecorder::SetPaused(int voice, bool paused) {
  Voice* v = Find(voice);
  // Repeating the current state, or pausing a clip that has already run out, changes nothing and
  // leaves no event.
  if (!v || v->paused == paused || (paused && !IsPlaying(voice))) return;
  // Resuming moves the start forward by the time spent paused. A clip started at 10, paused at 12
  // and resumed at 15 gets start 13, so its elapsed time is again 2.
  v->paused = paused;
  if (paused)
    v->pausedAt = Now();
  else
    v->startedAt += Now() - v->pausedAt;
  SoundEvent event;
  event.kind = paused ? SoundEvent::Kind::Pause : SoundEvent::Kind::Resume;
  Record(*v, event);
}

void SoundRecorder::StopAll() {
  for (const Voice& v : voices_)
    if (v.open && v.playing) Stop(int(&v - voices_.data()));
}

void SoundRecorder::SetVolume(int voice, float volume, bool mute) {
  const Voice* v = Find(voice);
  if (!v) return;
  SoundEvent event;
  event.kind = SoundEvent::Kind::Volume;
  event.volume = volume;
  event.mute = mute;
  Record(*v, event);
}

// While paused, elapsed time is frozen at pausedAt. A clip of length 0 passes only the last test,
// which holds until the clock moves past its start.
bool SoundRecorder::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  if (!v || !v->playing) return false;
  const double elapsed = (v->paused ? v->pausedAt : Now()) - v->startedAt;
  return v->loop || elapsed < v->length || (v->length <= 0 && elapsed <= 0);
}

std::vector<SoundEvent> SoundRecorder::EventsOf(const std::string& player) const {
  std::vector<SoundEvent> found;
  for (const auto& e : events_)
    if (e.player == player) found.push_back(e);
  return found;
}

}  // namespace Mirel
