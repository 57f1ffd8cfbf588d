#pragma once
// The quit routine: code anywhere in the game asks the running back end to end the run. The
// request takes effect after the frame in which it was made (the frame is finished and drawn),
// and the application exits normally.

namespace Mirel {

class QuitRoutine {
 public:
  static void Request() { requested_ = true; }
  static bool Requested() { return requested_; }
  /// Called by the application when a run starts.
  static void Reset() { requested_ = false; }

 private:
  static inline bool requested_ = false;
};

}  // namespace Mirel
