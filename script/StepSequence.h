#pragma once
// Step sequences: resumable routines that the engine advances once per frame. Each item a
// sequence yields tells its runner what to do before resuming it.

#include "script/Enumerator.h"

namespace Vellum {

struct Step;
using StepSequence = Enumerator<Step>;

struct Step {
  enum class Kind { NextFrame, Seconds, Nested };

  Kind kind = Kind::NextFrame;
  double seconds = 0.0;  // Kind::Seconds: game time to wait
  StepSequence nested;   // Kind::Nested: run this sequence to its end first

  /// Resume on the next frame.
  static Step NextFrame() { return Step{}; }
  /// Resume once `s` seconds of game time have passed.
  static Step Wait(double s) {
    Step step;
    step.kind = Kind::Seconds;
    step.seconds = s;
    return step;
  }
  /// Run `sequence` to its end, then resume.
  static Step Run(StepSequence sequence) {
    Step step;
    step.kind = Kind::Nested;
    step.nested = std::move(sequence);
    return step;
  }
};

}  // namespace Vellum
