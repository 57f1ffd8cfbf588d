#pragma once
// The wardrobe: one card per costume and a card for the potion stories. The component sits on
// an object that stays active and shows or hides the screen's own object.

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"

namespace MirelRules {

class WardrobeScreen : public Mirel::Component {
  MIREL_COMPONENT(WardrobeScreen)

 public:
  /// The wardrobe of the scene, set at its creation.
  static WardrobeScreen* instance();

  // Scene data.
  /// The screen's object, holding the cards.
  Mirel::ObjectRef<Mirel::SceneObject> screen;
  /// The open button (optional): shown only between story scenes.
  Mirel::ObjectRef<Mirel::SceneObject> openButton;
  /// Objects drawn over the wardrobe (the round buttons of the other screens): hidden while
  /// the screen or the potion window is open, shown again when both are closed.
  std::vector<Mirel::ObjectRef<Mirel::SceneObject>> hiddenWhileOpen;
  /// The potion window (optional), opened from the potion card once the screen has closed.
  Mirel::ObjectRef<Mirel::SceneObject> potionWindow;

  bool IsOpen() const { return screen && screen->ActiveSelf(); }
  void ShowScreen();
  void CloseScreen();
  /// Bound to the open and close buttons: the UI button sound, then show or hide. The
  /// wardrobe does not open while a label plays.
  void OnOpenButtonClick();
  void OnCloseButtonClick();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool Covered() const { return IsOpen() || (potionWindow && potionWindow->ActiveSelf()); }

  bool shownOpen_ = false;  // the state hiddenWhileOpen was last set for
};

}  // namespace MirelRules
