/*
 * Samples keyframe tracks and writes the results to the owner's transform, graphic or canvas
 * group. Play stamps the engine time and applies the opening pose, then each update works out the
 * position from the time elapsed since that stamp, so no error builds up from adding deltas. A
 * state that does not loop clears the playing flag at its end, after which nothing here writes to
 * the element.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace Mirel {

// Keys are in time order, so the last key of a track is its end. Tracks ending at 0.5 and 1.2 give
// 1.2; a state without keys gives 0.
float AnimationState::Length() const {
  float length = 0;
  for (const AnimationTrack& t : tracks)
    if (!t.keys.empty()) length = std::max(length, t.keys.back().time);
  return length;
}

const AnimationState* Animator::FindState(const std::string& name) const {
  for (const AnimationState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::Play(const std::string& stateName) {
  const AnimationState* state = FindState(stateName);
  if (!state) {
    Log::Warning("Animator on " + Owner().Path() + " has no state '" + stateName + "'");
    return false;
  }
  // An index stays right when `states` reallocates and in a clone, which has its own copy of the
  // vector. OnUpdate still checks it against the size.
  stateIndex_ = static_cast<int>(state - states.data());
  current_ = stateName;
  startTime_ = Engine::Current().Time();
  playing_ = true;
  // Shows the opening pose at once instead of leaving the old one until the next update.
  Apply(*state, 0);
  return true;
}

void Animator::OnUpdate() {
  if (!playing_ || stateIndex_ < 0 || static_cast<size_t>(stateIndex_) >= states.size()) return;
  const AnimationState& state = states[static_cast<size_t>(stateIndex_)];
  const float length = state.Length();
  float t = static_cast<float>(Engine::Current().Time() - startTime_);
  // A length of 2 and 5 seconds elapsed give 1. A looping state of length 0 takes the other
  // branch, since fmod by zero yields no number, and so ends after one more pose.
  if (state.loop && length > 0) {
    t = std::fmod(t, length);
  } else if (t >= length) {
    // A late frame overshoots the end, say 0.52 of 0.5; clamping makes the last pose exactly the
    // final keys.
    t = length;
    playing_ = false;
  }
  Apply(state, t);
}

namespace {
// Value of a track at time t: linear between the keyframes around t, held outside them.
template <typename V, typename Get>
V Sample(const std::vector<Keyframe>& keys, float t, Get get) {
  // Needs at least one key, which Apply ensures by skipping empty tracks.
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key at or after t. Of two keys sharing a time, the earlier holds at that
    // time and the later takes over just after it, which makes a jump.
    if (t > keys[i].time) continue;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float span = b.time - a.time;
    // Values 10 at time 0 and 20 at time 2, sampled at 0.5, give f = 0.25 and a result of 12.5.
    const float f = span > 0 ? (t - a.time) / span : 1;
    const V va = get(a), vb = get(b);
    return va + (vb - va) * f;
  }
  return get(keys.back());
}

// Gives Color the three operators Sample needs; channels, alpha included, are not clamped.
struct ColorMath {
  Color c;
  friend ColorMath operator+(ColorMath a, ColorMath b) {
    return {{a.c.r + b.c.r, a.c.g + b.c.g, a.c.b + b.c.b, a.c.a + b.c.a}};
  }
  friend ColorMath operator-(ColorMath a, ColorMath b) {
    return {{a.c.r - b.c.r, a.c.g - b.c.g, a.c.b - b.c.b, a.c.a - b.c.a}};
  }
  friend ColorMath operator*(ColorMath a, float s) { return {{a.c.r * s, a.c.g * s, a.c.b * s, a.c.a * s}}; }
};
}  // namespace

void Animator::Apply(const AnimationState& state, float t) {
  SceneObject& o = Owner();
  // Tracks apply in list order. A colour track also writes alpha, so a later alpha track on the
  // same graphic overrides it.
  for (const AnimationTrack& track : state.tracks) {
    if (track.keys.empty()) continue;
    switch (track.property) {
      case AnimatedProperty::Position:
        if (RectTransform* r = o.GetRectTransform())
          r->layout.anchoredPosition = Sample<Vector3>(track.keys, t, [](const Keyframe& k) { return k.value; }).XY();
        break;
      case AnimatedProperty::Scale:
        if (RectTransform* r = o.GetRectTransform())
          r->localScale = Sample<Vector3>(track.keys, t, [](const Keyframe& k) { return k.value; });
        break;
      case AnimatedProperty::Color:
        if (Graphic* g = o.GetComponent<Graphic>())
          g->color = Sample<ColorMath>(track.keys, t, [](const Keyframe& k) { return ColorMath{k.color}; }).c;
        break;
      case AnimatedProperty::Alpha: {
        // Alpha travels in the x of the value. A canvas group takes it if there is one, otherwise
        // the graphic does.
        const float a = Sample<Vector3>(track.keys, t, [](const Keyframe& k) { return k.value; }).x;
        if (CanvasGroup* g = o.GetComponent<CanvasGroup>())
          g->alpha = a;
        else if (Graphic* gr = o.GetComponent<Graphic>())
          gr->color.a = a;
        break;
      }
    }
  }
}

}  // namespace Mirel
