#pragma once
// The choice menu: one button per offered choice, laid out under this component's element
// and taken from a pool; a ray blocker keeps touches off the tap surface while it shows. The
// line that asked the question stays readable above the buttons, and a choice is taken only
// once the menu has been on screen for a moment, so a tap meant for the story picks nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PooledObject.h"
#include "engine/SelectionButton.h"
#include "engine/SimpleObjectPool.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace TesselEngine {

class MenuDisplayer : public Mirel::Component {
  MIREL_COMPONENT(MenuDisplayer)

 public:
  static constexpr const char* poolObjectName = "Button Pool";

  // Scene data.
  /// A button carrying a SelectionButton, a label and a click bound to OnSelect.
  Mirel::ObjectRef<Mirel::SceneObject> selectionButtonPrefab;
  /// Catches touches while enabled.
  Mirel::ObjectRef<Mirel::Graphic> rayBlocker;
  /// Distance between the centres of two buttons, stacked top to bottom about the middle of
  /// this element in the order they were added.
  float buttonSpacing = 170;
  /// Seconds from the menu's appearance before a click chooses.
  float selectionDelay = 0.3f;
  /// Optional: a plate above the buttons and its text, which shows the line on screen when
  /// the menu appears (the dialogue window itself is hidden).
  Mirel::ObjectRef<Mirel::SceneObject> questionHolder;
  Mirel::ObjectRef<Mirel::Text> questionText;

  /// The buttons on screen, in the order they were added.
  std::vector<Mirel::ObjectRef<SelectionButton>> selectionButtons;
  Mirel::ObjectRef<SimpleObjectPool> m_buttonPool;

  /// True while buttons are shown.
  bool isSelecting() const { return !selectionButtons.empty(); }
  /// The first shown button the player clicked, or none.
  SelectionButton* selectedButton() const;
  /// A click on a button chooses: the menu has been shown for selectionDelay seconds.
  bool AcceptsSelection() const;

  /// Hides the dialogue window, blocks the tap surface and adds a button for the choice.
  virtual void AddNewSelection(const std::string& choiceName, std::int32_t index);
  /// Unblocks the tap surface and returns every button to the pool.
  virtual void RemoveAllSelections();

 protected:
  /// Turns the ray blocker off and makes the button pool.
  void OnCreate() override;

 private:
  SimpleObjectPool* Pool();
  void ArrangeButtons();
  void ShowQuestion();
  double shownAt_ = 0;
};

}  // namespace TesselEngine
