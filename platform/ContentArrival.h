#pragma once
// Content that arrives after the game has started: the browser build fetches the sounds after
// the first frame, and the loading screen waits for them. Everywhere else everything is there
// from the start.

#include <functional>
#include <utility>

namespace Mirel {

class ContentArrival {
 public:
  /// The fraction that has arrived, 0 to 1 (1 once everything is there).
  using Probe = std::function<float()>;
  static void SetProbe(Probe probe) { Slot() = std::move(probe); }
  /// 1 when no probe is set.
  static float Arrived() { return Slot() ? Slot()() : 1.0f; }

 private:
  static Probe& Slot() {
    static Probe probe;
    return probe;
  }
};

}  // namespace Mirel
