#include "game/AutoPlayerTouchActions.h"

#include <vector>

#include "game/AutoPlayer.h"
#include "game/BodyTouchPannel.h"
#include "game/WardrobeScreen.h"
#include "platform/Engine.h"
#include "platform/UI.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelRules {

namespace {

bool Chance(int oneIn) { return Mirel::Engine::Current().Rng().Range(1, oneIn) == 1; }

// Buttons that a tap could work now, under `root`.
void CollectButtons(const Mirel::SceneObject& root, std::vector<const Mirel::SceneObject*>& out) {
  if (!root.ActiveInHierarchy()) return;
  if (const auto* button = root.GetComponent<Mirel::Button>(); button && button->IsInteractable()) out.push_back(&root);
  for (size_t i = 0; i < root.ChildCount(); ++i) CollectButtons(*root.Child(i), out);
}

// Taps one of the buttons under `root`, drawn at random; false when none can be tapped.
bool TapOneOf(AutoPlayer& player, const Mirel::SceneObject* root) {
  std::vector<const Mirel::SceneObject*> buttons;
  if (root) CollectButtons(*root, buttons);
  if (buttons.empty()) return false;
  const int pick = Mirel::Engine::Current().Rng().Range(0, static_cast<int>(buttons.size()) - 1);
  return player.TapElement(*buttons[pick]);
}

// A popup, the potion window and the wardrobe are answered whenever they are open; the
// wardrobe is opened about once in six idle moments.
bool UseWardrobe(AutoPlayer& player) {
  MirelGame::UIPopupDisplayer* popup = MirelGame::UIPopupDisplayer::Instance();
  if (popup && popup->isActive) return TapOneOf(player, popup->popupRoot.Get());
  if (popup && popup->portionSelectionWindow && popup->portionSelectionWindow->ActiveInHierarchy())
    return TapOneOf(player, popup->portionSelectionWindow.Get());
  WardrobeScreen* wardrobe = WardrobeScreen::instance();
  if (!wardrobe) return false;
  if (wardrobe->IsOpen()) return TapOneOf(player, wardrobe->screen.Get());
  return Chance(6) && wardrobe->openButton && player.TapElement(*wardrobe->openButton);
}

// One of the regions of the heroine's pose, about once in three idle moments.
bool TouchHeroine(AutoPlayer& player) {
  BodyTouchPannel* touch = BodyTouchPannel::instnace();
  if (!touch || !touch->IsTouchEnabled() || !Chance(3)) return false;
  return TapOneOf(player, touch->IsPoseA() ? touch->bodyPoseAHolder.Get() : touch->bodyPoseBHolder.Get());
}

}  // namespace

void AddTouchActions(AutoPlayer& player) {
  player.idleActions.push_back({"use the wardrobe", UseWardrobe});
  player.idleActions.push_back({"touch the heroine", TouchHeroine});
}

}  // namespace MirelRules
