/*
 * Keeps a gauge, a number and a notice in step with the affection held by LovePointContainer.
 * OnCreate subscribes UpdateUI to the container, OnStart draws the value already there, and
 * OnDestroy takes the subscription back.
 */
#include "game/UI_LovePointDisplayer.h"

#include <string>

#include "engine/LocalizationManager.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"

namespace MirelRules {

// The subscription fields keep their defaults, so destroying a copy cannot remove the original's
// listener.
UI_LovePointDisplayer::UI_LovePointDisplayer(const UI_LovePointDisplayer& other)
    : Component(other),
      lovePointSlider(other.lovePointSlider),
      lovePointText(other.lovePointText),
      sideStoryNotice(other.sideStoryNotice) {}

void UI_LovePointDisplayer::OnCreate() {
  LovePointContainer* container = LovePointContainer::Instance();
  listener_ = container->AddListener([this](int lovePoint) { UpdateUI(lovePoint); });
  container_ = container;
}

// The listener reports changes only from its registration on, so the value present at the start
// needs this draw of its own.
void UI_LovePointDisplayer::OnStart() { UpdateUI(LovePointContainer::Instance()->LovePoint()); }

void UI_LovePointDisplayer::OnDestroy() {
  // The container outlives scenes; one that went first took its listeners with it.
  if (LovePointContainer* container = container_.Get()) container->RemoveListener(listener_);
  listener_ = 0;
}

void UI_LovePointDisplayer::UpdateUI(int lovePoint) {
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (Mirel::SceneObject* notice = sideStoryNotice.Get()) {
    // Without a data container no side story is assumed, and the notice ends up hidden.
    const bool sideStory = data && data->isONDLC();
    const bool japanese = TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::JPN;
    // Every language other than JPN gets the Korean text.
    if (auto* text = notice->GetComponentInChildren<Mirel::Text>(true))
      text->SetText(japanese ? sideStoryTextJPN : sideStoryTextKOR);
    notice->SetActive(sideStory);
  }
  if (Mirel::Text* text = lovePointText.Get()) text->SetText(std::to_string(lovePoint));
  if (Mirel::Slider* slider = lovePointSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(lovePoint));
}

}  // namespace MirelRules
