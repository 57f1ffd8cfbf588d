#pragma once
// The heroine's idle lines: when nobody has held the screen for a while, no label plays and
// no window is open over the stage, she speaks a line of her affection group on her own. Idle
// lines gain no affection.

#include "game/GameFacts.h"
#include "game/ReturnHook.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "script/StepSequence.h"

namespace MirelRules {

class MirelMoveNext;

class WaitingDailogueInvoke : public Mirel::Component {
  MIREL_COMPONENT(WaitingDailogueInvoke)

 public:
  static constexpr const char* idleLabelFormat = GameFacts::idleLabelFormat;

  // Scene data.
  /// Seconds without a press before an idle line may start.
  float minWaitingTime = 37;
  /// Seconds between two idle checks.
  float timeBetCheck = 11;

  /// Frame-clock time of the last held press.
  double lastInputTime = 0;
  Mirel::ObjectRef<MirelMoveNext> moveNextPannel;

  /// The check loop: runs for the life of the component.
  Vellum::StepSequence InvokeWatingDialogue();
  /// Return handler of an idle line.
  void OnReturn();
  /// A press seen by the swipe recogniser: the wait starts again (a tap shorter than a frame
  /// is never seen held).
  void OnScreenClick();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TryIdleLine();
  /// Start button and touch regions back on.
  void BackToIdle();
  ReturnHook returnHook_;
};

}  // namespace MirelRules
