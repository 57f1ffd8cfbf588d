#pragma once
// The hidden developer panel: a hidden button that shows it after enough presses made while
// three configured conditions hold, a label jump, an affection bonus, and a log line with the
// call stack.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace Mirel {
class SceneObject;
}

namespace MirelGame {

class DebugActivateButton : public Mirel::Component {
  MIREL_COMPONENT(DebugActivateButton)
 public:
  // Scene data: the panel and the three conditions under which presses count.
  Mirel::ObjectRef<Mirel::SceneObject> debugPannel;
  int requiredSkin = 4;                // the costume worn (Skin number; 4 = witch)
  std::string requiredVoice = "KOR";   // the voice language chosen
  float voiceVolumeBelow = 0.15f;      // the voice volume is below this
  int pressesNeeded = 7;               // the panel opens once the count exceeds this

  /// Presses counted so far.
  int count = 0;

  /// Bound to the hidden button.
  void OnDebugButtonClick();
  /// Bound to the panel's close button.
  void HidePanel();
  /// Whether a press now would count.
  bool ConditionsHold() const;
};

class Debug_LabelJump : public Mirel::Component {
  MIREL_COMPONENT(Debug_LabelJump)
 public:
  std::string jumpTarget = "intro";
  /// Labels offered by the panel's list (scene data), picked by SelectJumpTarget.
  std::vector<std::string> jumpTargets;

  void UpdateJumpTarget(const std::string& labelName) { jumpTarget = labelName; }
  /// Bound to the label list: the entry at `index` becomes the target.
  void SelectJumpTarget(int index);
  /// Starts jumpTarget as a scheduled play when the story driver is idle.
  void Jump();
};

class Debug_UtilButton : public Mirel::Component {
  MIREL_COMPONENT(Debug_UtilButton)
 public:
  /// What a bound press adds (scene data).
  int amount = 100;
  void LovePlus(int newLovePoint);
  /// Bound to the button: LovePlus(amount).
  void LovePlusConfigured() { LovePlus(amount); }
};

struct DebugX {
  /// Logs the current call stack, " : " and the message.
  static void Log(const std::string& msg);
  /// The call stack of the caller, one frame a line.
  static std::string CallStack();
};

}  // namespace MirelGame
