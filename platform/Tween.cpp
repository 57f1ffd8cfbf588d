/*
 * Runs timed values for scene elements. Start claims a slot in entries_ and stamps it with now_;
 * each Advance computes every due slot's eased value, calls its progress action and, at the end,
 * its completion. A slot goes from Free to Live to Dead and back to Free. While advancing_ is set,
 * Cancel and CancelAll only mark slots Dead, because the action being run may live in that very
 * slot; the sweep ending Advance empties them.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <string>

#include "platform/Guarded.h"

namespace Mirel {

float Ease(Easing easing, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::CubicIn: return t * t * t;
    // Here u runs from -1 to 0, so the curve starts fast and settles: t = 0.5 gives -0.125 + 1 =
    // 0.875.
    case Easing::CubicOut: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    // The halves meet at t = 0.5: 4 * 0.125 = 0.5 from the left, 4 * -0.125 + 1 = 0.5 from the
    // right.
    case Easing::CubicInOut: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = t - 1;
      return 4 * u * u * u + 1;
    }
  }
  return t;
}

// Dead slots are passed over, since one may still hold the action that is calling Start.
TweenRunner::Entry& TweenRunner::NewEntry() {
  for (Entry& e : entries_)
    if (e.state == Entry::State::Free) return e;
  return entries_.emplace_back();
}

TweenHandle TweenRunner::Start(SceneObject* element, const std::string& key, Vector3 from,
                               Vector3 to, double duration, Easing easing, Progress onProgress,
                               Completion onComplete) {
  // Cancelling first keeps at most one Live entry per element and key, which lets Cancel stop at
  // its first match.
  Cancel(element, key);
  Entry& e = NewEntry();
  e.id = nextId_++;
  e.element = element;
  e.key = key;
  e.from = from;
  e.to = to;
  e.start = now_;
  e.duration = duration;
  e.easing = easing;
  e.onProgress = std::move(onProgress);
  e.onComplete = std::move(onComplete);
  e.state = Entry::State::Live;
  return {e.id};
}

TweenHandle TweenRunner::Start(SceneObject* element, const std::string& key, Vector2 from,
                               Vector2 to, double duration, Easing easing,
                               std::function<void(Vector2)> onProgress, Completion onComplete) {
  Progress wide;
  // An empty action must stay empty: wrapped, it would look callable to Advance and throw when
  // invoked.
  if (onProgress) wide = [f = std::move(onProgress)](Vector3 v) { f(v.XY()); };
  return Start(element, key, Vector3(from), Vector3(to), duration, easing, std::move(wide),
               std::move(onComplete));
}

bool TweenRunner::Cancel(const SceneObject* element, const std::string& key) {
  for (Entry& e : entries_) {
    if (e.state != Entry::State::Live || e.element != element || e.key != key) continue;
    e.state = Entry::State::Dead;
    if (!advancing_) {
      e = Entry{};
    }
    return true;
  }
  return false;
}

void TweenRunner::CancelAll(const SceneObject* element) {
  for (Entry& e : entries_) {
    if (e.state != Entry::State::Live || e.element != element) continue;
    e.state = Entry::State::Dead;
    if (!advancing_) e = Entry{};
  }
}

bool TweenRunner::IsRunning(const SceneObject* element, const std::string& key) const {
  for (const Entry& e : entries_)
    if (e.state == Entry::State::Live && e.element == element && e.key == key) return true;
  return false;
}

size_t TweenRunner::RunningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return e.state == Entry::State::Live;
  }));
}

void TweenRunner::Advance(double now) {
  now_ = now;
  advancing_ = true;
  const size_t count = entries_.size();  // tweens started meanwhile report from next frame
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.state != Entry::State::Live || e.start >= now) continue;
    const double elapsed = now - e.start;
    // Game time is a sum of frame deltas: allow for its rounding at the end.
    const bool done = e.duration <= 0 || elapsed + 1e-7 >= e.duration;
    // Taking e.to directly makes the last value exact and keeps a zero duration away from the
    // division. Otherwise, 0.5 s into a 2 s CubicIn gives t = 0.25 and an eased 0.015625.
    const Vector3 value =
        done ? e.to : Lerp(e.from, e.to, Ease(e.easing, static_cast<float>(elapsed / e.duration)));
    const uint64_t id = e.id;
    if (e.onProgress) CallGuarded([&] { e.onProgress(value); }, [] { return std::string("A tween's progress"); });
    // The progress action may have cancelled or restarted its own tween; its completion must then
    // not run.
    if (!done || e.state != Entry::State::Live || e.id != id) continue;
    // Marked Dead before the completion runs, so that action sees the key as not running and can
    // start a follow-up under it.
    e.state = Entry::State::Dead;
    Completion completion = std::move(e.onComplete);
    if (completion) CallGuarded(completion, [] { return std::string("A tween's completion"); });
  }
  advancing_ = false;
  for (Entry& e : entries_)
    if (e.state == Entry::State::Dead) e = Entry{};
}

}  // namespace Mirel

