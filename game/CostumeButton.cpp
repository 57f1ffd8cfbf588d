/*
 * Runs one wardrobe card: a click changes the skin held by the game data, then raises an event
 * shared by the whole class, on which each subscribed card recomputes its own indicator. No card
 * stores a worn flag; the answer is read back from the game data or the preferences each time, so
 * the cards cannot drift apart. OnCreate subscribes, and either OnDestroy or the destructor ends
 * the subscription.
 */
#include "game/CostumeButton.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "screens/ByLanguage.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelRules {

namespace {
// The potion stories are the side stories of the potion window.
bool PotionStoryInProgress() {
  // A progress value above 0 means the story is running; a key that was never saved reads as 0 and
  // does not count.
  for (const GameFacts::SideStoryRow& story : GameFacts::sideStories)
    if (story.potion && Mirel::Preferences::GetInt(story.progressKey, 0) > 0) return true;
  return false;
}
}  // namespace

// updateHandler_ is left out and stays 0, so destroying the copy cannot remove the listener of the
// original.
CostumeButton::CostumeButton(const CostumeButton& other)
    : Component(other),
      cardTarget(other.cardTarget),
      activatedIndicator(other.activatedIndicator),
      sideStoryButton(other.sideStoryButton) {}

CostumeButton::~CostumeButton() {
  if (updateHandler_ != 0) OnUpdateUiButtonTogether.RemoveListener(updateHandler_);
}

// On false `skin` is left as it was, so callers must test the result before they read it.
bool CostumeButton::CostumeOf(CostumeCardTarget target, Skin& skin) {
  const GameFacts::CardRow* row = GameFacts::CardOf(target);
  if (!row || !row->hasCostume) return false;
  skin = row->skin;
  return true;
}

bool CostumeButton::StoryTypeOf(CostumeCardTarget target, DLCStoryLoadButton::StoryType& type) {
  const GameFacts::CardRow* row = GameFacts::CardOf(target);
  if (!row || !row->hasStory) return false;
  type = row->story;
  return true;
}

bool CostumeButton::TargetNamed(const std::string& name, CostumeCardTarget& target) {
  const GameFacts::CardRow* row = GameFacts::CardNamed(name);
  if (row) target = row->target;
  return row != nullptr;
}

void CostumeButton::OnCreate() {
  Mirel::ObjectRef<CostumeButton> self(this);
  updateHandler_ = OnUpdateUiButtonTogether.AddListener([self] {
    if (self) self->UpdateUI();
  });
  DLCStoryLoadButton::StoryType type;
  // The card hands its own story type to the button's component, which would otherwise keep its
  // default type. A card without a story leaves the button alone.
  if (sideStoryButton && StoryTypeOf(cardTarget, type))
    if (auto* story = sideStoryButton->Owner().GetComponent<DLCStoryLoadButton>()) story->storyType = type;
}

void CostumeButton::OnDestroy() {
  OnUpdateUiButtonTogether.RemoveListener(updateHandler_);
  updateHandler_ = 0;
}

// Without a costume the card answers for the potion stories instead. With a costume but no game
// data it counts as not worn.
bool CostumeButton::IsItemActivated() const {
  Skin skin;
  if (!CostumeOf(cardTarget, skin)) return PotionStoryInProgress();
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  return data && data->CurrentSkin() == skin;
}

void CostumeButton::UpdateUI() {
  if (activatedIndicator) activatedIndicator->SetActive(IsItemActivated());
}

void CostumeButton::OnCostumeButtonClick() {
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager()) audio->PlayUIButtonSound();
  Skin skin;
  if (CostumeOf(cardTarget, skin)) {
    MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
    if (!data) {
      Mirel::Log::Error("CostumeButton: there is no game data to dress the heroine with");
      return;
    }
    if (data->isONDLC()) {
      if (MirelGame::UIPopupDisplayer* popup = MirelGame::UIPopupDisplayer::Instance()) {
        popup->ShowPopup(MirelGame::ByLanguage("사이드 스토리 플레이 도중에는 옷을 갈아입을 수 없습니다.",
                                               "サイドストーリープレイ中は服を着替えることができません。"));
        popup->AddPopupButton(MirelGame::ByLanguage("확인", "OK"));
      }
      return;
    }
    // Clicking the card of the worn costume takes it off by going back to Skin::Mirel; clicking
    // another card swaps directly. A card whose skin is Skin::Mirel gives that skin either way.
    const Skin worn = data->CurrentSkin() == skin ? Skin::Mirel : skin;
    Mirel::Log::Info(std::string("Wardrobe: costume ") + std::to_string(static_cast<int>(worn)));
    data->CurrentSkin(worn);
  }
  // The potion card gets here too, having changed nothing; the refusals above return earlier
  // because no indicator could have changed.
  OnUpdateUiButtonTogether.Invoke();
}

}  // namespace MirelRules
