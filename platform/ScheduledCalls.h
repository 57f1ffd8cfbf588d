#pragma once
// Calls the engine makes at set times: callbacks run once every frame, and calls scheduled for
// a game time, run on the first frame at or after it.

#include <cstdint>
#include <functional>
#include <list>
#include <utility>
#include <vector>

namespace Mirel {

class Component;

class FrameCallbacks {
 public:
  /// Returns an id for Remove.
  int Add(std::function<void()> callback);
  /// The callback is not called again; `inFrame` keeps the list intact while it is walked.
  void Remove(int id, bool inFrame);
  /// Calls every callback in the order they were added; one that throws is logged.
  void Run();
  /// Some callback is still to be called.
  bool Any() const;

 private:
  std::list<std::pair<int, std::function<void()>>> callbacks_;  // stable while calling; id 0: removed
  int nextId_ = 1;
};

class ScheduledCalls {
 public:
  /// Runs `call` on the first Run whose time is at least `due`; `owner` (may be null) is the
  /// component whose destruction cancels the call.
  void Schedule(double due, std::function<void()> call, const Component* owner);
  void Cancel(const Component* owner);
  /// Runs the calls due at game time `now` in scheduling order; calls scheduled meanwhile wait
  /// for a later Run. One that throws is logged.
  void Run(double now);
  void Clear() { calls_.clear(); }
  /// The earliest due time of a call still to run; infinity when none is.
  double NextDue() const;

 private:
  struct Call {
    double due;
    std::function<void()> call;
    const Component* owner;
  };
  std::vector<Call> calls_;  // in scheduling order
};

}  // namespace Mirel
