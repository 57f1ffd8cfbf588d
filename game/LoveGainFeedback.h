#pragma once
// Affection the player sees change: a short "+N ♥" rises and fades beside the gauge when a
// talk, a touch or an event adds to it, and the gauge's heart pulses; a notice under the gauge
// tells when an event begins or a side story's next chapter waits for the start button.

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "script/StepSequence.h"

namespace MirelRules {

class LovePointContainer;

class LoveGainFeedback : public Mirel::Component {
  MIREL_COMPONENT(LoveGainFeedback)

 public:
  LoveGainFeedback() = default;
  /// A copy is not subscribed.
  LoveGainFeedback(const LoveGainFeedback& other);

  // Scene data.
  Mirel::ObjectRef<Mirel::Text> gainText;
  Mirel::ObjectRef<Mirel::SceneObject> heart;
  Mirel::ObjectRef<Mirel::SceneObject> noticeHolder;
  Mirel::ObjectRef<Mirel::Text> noticeText;
  float gainSeconds = 1.6f;
  float noticeSeconds = 3.5f;

  /// The scene's feedback (found in the scene when first asked for), or none.
  static LoveGainFeedback* Instance();

  /// Shows a gain of `amount` (nothing for 0 or less).
  void ShowGain(int amount);
  /// Shows a notice under the gauge for a while.
  void ShowNotice(const std::string& text);
  /// The gain text as shown.
  static std::string GainText(int amount);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnChange(int lovePoint);
  Vellum::StepSequence RiseAndFade();
  Vellum::StepSequence Pulse();
  Vellum::StepSequence NoticeFor();
  Mirel::ObjectRef<LovePointContainer> container_;
  int listener_ = 0;
  int last_ = 0;
  bool known_ = false;
  std::uint64_t startFrame_ = 0;
  Mirel::SequenceHandle gainRun_, pulseRun_, noticeRun_;
  Mirel::Vector2 gainHome_;
};

}  // namespace MirelRules
