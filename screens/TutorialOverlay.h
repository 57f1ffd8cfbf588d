#pragma once
// The one-time tutorial overlay. At creation it moves its targets down out of the screen's top
// unsafe area and hides itself; Show() opens it only when it was never shown for the saved
// progress ("AlreadyShown"); a tap on the page (a press on it and its release) closes it, so
// the tap that closes a popup over it leaves it open.

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SingleInstance.h"
#include "platform/RectTransform.h"

namespace MirelGame {

class TutorialOverlay : public Mirel::Component {
  MIREL_COMPONENT(TutorialOverlay)
 public:
  static constexpr char alreadyShownKey[] = "AlreadyShown";
  static inline Mirel::SingleInstance<TutorialOverlay> instance;
  /// The overlay of the scene (shown or hidden), found when unset.
  static TutorialOverlay* Instance();

  std::vector<Mirel::ObjectRef<Mirel::RectTransform>> shiftingTargets;

  static bool AlreadyShown();
  static void AlreadyShown(bool shown);

  void Show();
  /// Closes the page (the back key does too).
  void Hide();
  /// The page is on screen.
  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool pressedOnPage_ = false;
};

}  // namespace MirelGame
