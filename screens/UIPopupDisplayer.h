#pragma once
// The message popup of a scene: a text and a row of buttons, used by every confirmation and
// notice of the game. A popup is built by ShowPopup(text) and then one AddPopupButton per
// button; a click on a button runs its own handler and then closes the popup. Showing a popup
// replaces the one shown (its buttons go). While a popup is up the story waits under it: the
// line being typed and its voice hold where they are and go on when the popup closes (the
// reading controls and the idle line also wait while it is up).

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SingleInstance.h"

namespace Mirel {
class Text;
class SceneObject;
}  // namespace Mirel

namespace MirelGame {

/// One button of the popup: its label and the handlers its click runs, in order.
class UIPopupButton : public Mirel::Component {
  MIREL_COMPONENT(UIPopupButton)
 public:
  Mirel::ObjectRef<Mirel::Text> buttonText;
  std::vector<std::function<void()>> OnClick;

  /// Sets the label; the handler (when given) becomes the first click handler.
  void Setup(const std::string& newButtonText, std::function<void()> newAction);
  /// Bound to the button: runs the click handlers in order.
  void OnPopupButtonClicked();
};

class UIPopupDisplayer : public Mirel::Component {
  MIREL_COMPONENT(UIPopupDisplayer)
 public:
  UIPopupDisplayer() = default;
  UIPopupDisplayer(const UIPopupDisplayer&) = default;

  /// The popup of the scene, set at its creation; found in the scene when unset.
  static UIPopupDisplayer* Instance();
  static inline Mirel::SingleInstance<UIPopupDisplayer> instance;

  // Scene data.
  Mirel::ObjectRef<Mirel::Text> messageText;
  Mirel::ObjectRef<UIPopupButton> popupButtonTemplate;  // an inactive template, copied per button
  Mirel::ObjectRef<Mirel::SceneObject> popupButtonsHolder;
  Mirel::ObjectRef<Mirel::SceneObject> popupRoot;
  Mirel::ObjectRef<Mirel::SceneObject> portionSelectionWindow;
  /// Gap between buttons of the row, which is centred in the holder.
  float buttonSpacing = 40;

  std::vector<Mirel::ObjectRef<UIPopupButton>> popupButtons;
  bool isActive = false;

  /// Replaces any popup shown by one with this message and no buttons yet.
  void ShowPopup(const std::string& message);
  /// Adds a button (refused with a logged error while no popup is shown). Its handler, when
  /// given, runs first, then the popup closes, unless the handler itself showed a new popup.
  void AddPopupButton(const std::string& buttonMessage, std::function<void()> onButtonClick = {});
  void ClosePopup();
  /// Opens the potion side-story window (a separate window, not the message popup).
  void ShowPortionPopup();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ArrangeButtons();
  /// Takes the buttons off and hides the popup.
  void Clear();
  /// Holds the story's typing and voice, or lets them go on (only on a change).
  void HoldStory(bool hold);
  bool storyHeld_ = false;
  unsigned long shown_ = 0;  // counts ShowPopup calls: tells a replaced popup from the current one
};

}  // namespace MirelGame
