#pragma once
// Tweens: a 2D or 3D value of an element moved from a start to an end value over a duration
// along an easing curve, reported to a progress action once per frame.
//
// Rules:
//  - a tween started on a frame first reports on the next frame; each report gives the value
//    at the frame's game time; the last report is exactly the end value, on the first frame
//    at or after start + duration, followed by the completion action;
//  - a duration of 0 or less reports the end value and completes on the next frame;
//  - starting a tween under a key that is already running on the same element cancels the
//    running one without its completion action (the new one takes over from the frame after);
//  - destroying the element cancels its tweens without completion; an inactive element's
//    tweens keep running.

#include <cstdint>
#include <functional>
#include <string>
#include <deque>

#include "platform/Math.h"

namespace Mirel {

class SceneObject;

/// Easing curves over the normalised time t in [0, 1].
enum class Easing { Linear = 0, CubicInOut = 1, CubicIn = 2, CubicOut = 3 };

/// f(t) of the curve; t is clamped to [0, 1].
float Ease(Easing easing, float t);

struct TweenHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class TweenRunner {
 public:
  using Progress = std::function<void(Vector3)>;
  using Completion = std::function<void()>;

  TweenHandle Start(SceneObject* element, const std::string& key, Vector3 from, Vector3 to,
                    double duration, Easing easing, Progress onProgress,
                    Completion onComplete = {});
  /// 2D form: the progress action receives x and y.
  TweenHandle Start(SceneObject* element, const std::string& key, Vector2 from, Vector2 to,
                    double duration, Easing easing, std::function<void(Vector2)> onProgress,
                    Completion onComplete = {});
  /// Cancels without completion; false when nothing ran under that key.
  bool Cancel(const SceneObject* element, const std::string& key);
  void CancelAll(const SceneObject* element);
  bool IsRunning(const SceneObject* element, const std::string& key) const;
  size_t RunningCount() const;

  /// Reports every running tween for game time `now` (called by the engine once per frame).
  void Advance(double now);
  /// Game time at which tweens started from now begin (set by the engine each frame).
  void SetNow(double now) { now_ = now; }

 private:
  struct Entry {
    uint64_t id = 0;
    const SceneObject* element = nullptr;
    std::string key;
    Vector3 from, to;
    double start = 0, duration = 0;
    Easing easing = Easing::Linear;
    Progress onProgress;
    Completion onComplete;
    enum class State { Free, Live, Dead } state = State::Free;  // Dead: freed after Advance
  };
  Entry& NewEntry();
  // A deque keeps entries in place while actions start new tweens during Advance.
  std::deque<Entry> entries_;
  uint64_t nextId_ = 1;
  double now_ = 0;
  bool advancing_ = false;
};

}  // namespace Mirel
