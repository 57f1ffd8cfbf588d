#pragma once
// A wardrobe card: puts its costume on or takes it off, lights its indicator while the costume
// is worn, and carries the side-story button of its costume (or the potion stories'). The
// everyday card puts her own clothes back on; the potion card lights while a potion story runs.

#include "game/DLCStoryLoadButton.h"
#include "game/GameFacts.h"
#include "game/MirelGirlDataContainer.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelRules {

class CostumeButton : public Mirel::Component {
  MIREL_COMPONENT(CostumeButton)

 public:
  CostumeButton() = default;
  /// A copy has no subscription of its own yet.
  CostumeButton(const CostumeButton& other);
  ~CostumeButton() override;

  /// Raised to make every card refresh itself.
  static inline Mirel::Event<> OnUpdateUiButtonTogether;

  // Scene data.
  CostumeCardTarget cardTarget = CostumeCardTarget::SkinDoggy;
  /// Shown while the card's costume is worn (optional).
  Mirel::ObjectRef<Mirel::SceneObject> activatedIndicator;
  /// The card's side-story button, carrying a DLCStoryLoadButton (optional).
  Mirel::ObjectRef<Mirel::Button> sideStoryButton;

  /// The costume of a card target (its row of GameFacts::cards); false for the potion card.
  static bool CostumeOf(CostumeCardTarget target, Skin& skin);
  /// The side-story type of a card target; false for a card without a story button.
  static bool StoryTypeOf(CostumeCardTarget target, DLCStoryLoadButton::StoryType& type);
  /// The target named as in code ("SkinDoggy", ...); false for any other name.
  static bool TargetNamed(const std::string& name, CostumeCardTarget& target);

  /// For a costume card, its costume is worn; for the potion card, a potion story is in progress.
  bool IsItemActivated() const;
  /// The card stands for a costume (any target but the potions).
  bool IsCloth() const { return cardTarget != CostumeCardTarget::Portions; }
  /// The indicator follows IsItemActivated.
  void UpdateUI();
  /// Bound to the card: the UI sound, then the costume on or off (refused with a popup during
  /// a side story), then every card refreshes.
  void OnCostumeButtonClick();

 protected:
  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }
  void OnDestroy() override;

 private:
  int updateHandler_ = 0;
};

}  // namespace MirelRules
