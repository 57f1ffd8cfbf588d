/*
 * Shows one message popup at a time and holds the story while it is up. ShowPopup must come first,
 * because AddPopupButton refuses to work until isActive is set. Each added button is a copy of the
 * template whose handler list ends with a closing step, and the row is laid out again after every
 * addition. ShowPopup and ClosePopup share Clear(), and shown_ lets an old button recognise that
 * its popup has been replaced.
 */
#include "screens/UIPopupDisplayer.h"

#include "engine/AudioManager.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "platform/BackPanel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/SoundPlayer.h"
#include "platform/UI.h"

namespace MirelGame {

using namespace Mirel;

void UIPopupButton::Setup(const std::string& newButtonText, std::function<void()> newAction) {
  // Inserted at the front so that it runs before handlers already in the list; AddPopupButton
  // appends the closing step after this call.
  if (newAction) OnClick.insert(OnClick.begin(), std::move(newAction));
  if (buttonText) buttonText->SetText(newButtonText);
}

void UIPopupButton::OnPopupButtonClicked() {
  // The handlers may destroy this button (the popup closes): run a copy.
  const auto handlers = OnClick;
  for (const auto& handler : handlers)
    if (handler) handler();
}

UIPopupDisplayer* UIPopupDisplayer::Instance() {
  return instance.GetOrFind();
}

void UIPopupDisplayer::OnCreate() {
  instance.Claim(this);
  // storyHeld_ starts false, so this hides the popup without resuming a voice that was never held
  // here.
  ClosePopup();
}

void UIPopupDisplayer::OnDestroy() {
  instance.Release(this);
}

void UIPopupDisplayer::ShowPopup(const std::string& message) {
  // Clear() rather than ClosePopup(): the story stays held while one popup replaces another.
  Clear();
  ++shown_;
  if (messageText) messageText->SetText(message);
  // A popup always opens where it is seen: a panel drawn over it closes first.
  if (popupRoot) Mirel::BackPanel::CloseThoseAbove(*popupRoot);
  if (popupRoot) popupRoot->SetActive(true);
  isActive = true;
  HoldStory(true);
}

void UIPopupDisplayer::AddPopupButton(const std::string& buttonMessage, std::function<void()> onButtonClick) {
  if (!isActive) {
    Log::Error("Can't Add Popup Button when it's deactiaved");
    return;
  }
  if (!popupButtonTemplate || !popupButtonsHolder) {
    Log::Error("UIPopupDisplayer: the button template or the buttons holder is not set");
    return;
  }
  SceneObject* copy = Engine::Current().Instantiate(popupButtonTemplate->Owner(), popupButtonsHolder.Get());
  copy->SetActive(true);
  auto* button = copy->GetComponent<UIPopupButton>();
  popupButtons.emplace_back(button);
  if (RectTransform* rect = copy->GetRectTransform()) rect->localScale = {1, 1, 1};
  button->Setup(buttonMessage, std::move(onButtonClick));
  ObjectRef<UIPopupDisplayer> self = this;
  // A button of popup 3 keeps 3; if its handler calls ShowPopup, shown_ becomes 4 and the closing
  // step does nothing.
  const unsigned long popup = shown_;
  button->OnClick.push_back([self, popup] {
    // A handler that showed the next popup keeps it open.
    if (self && self->shown_ == popup) self->ClosePopup();
  });
  ArrangeButtons();
}

void UIPopupDisplayer::ArrangeButtons() {
  float total = 0;
  for (const auto& b : popupButtons)
    if (b && b->Owner().GetRectTransform()) total += b->Owner().GetRectTransform()->SizeDelta().x;
  // One gap fewer than buttons; the empty case is tested because size() - 1 would wrap around.
  total += buttonSpacing * float(popupButtons.empty() ? 0 : popupButtons.size() - 1);
  // Two buttons 200 wide with a spacing of 40 total 440, so left starts at -220; with pivots of
  // 0.5 they land at -120 and 120.
  float left = -total / 2;
  for (const auto& b : popupButtons) {
    RectTransform* rect = b ? b->Owner().GetRectTransform() : nullptr;
    if (!rect) continue;
    const float width = rect->SizeDelta().x;
    rect->layout.anchorMin = rect->layout.anchorMax = {0.5f, 0.5f};
    rect->layout.anchoredPosition.x = left + width * rect->layout.pivot.x;
    left += width + buttonSpacing;
  }
}

void UIPopupDisplayer::ClosePopup() {
  Clear();
  HoldStory(false);
}

void UIPopupDisplayer::Clear() {
  while (!popupButtons.empty()) {
    // A reference that no longer yields a button is just dropped from the list.
    if (UIPopupButton* button = popupButtons.front().Get()) Engine::Current().Destroy(&button->Owner());
    popupButtons.erase(popupButtons.begin());
  }
  if (popupRoot) popupRoot->SetActive(false);
  isActive = false;
}

void UIPopupDisplayer::HoldStory(bool hold) {
  if (storyHeld_ == hold) return;
  storyHeld_ = hold;
  if (TesselEngine::TextDisplayer* box = TesselEngine::VNController::textDisplayer()) box->SetPaused(hold);
  const TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager();
  if (SoundPlayer* voice = audio ? audio->voicePlayer.Get() : nullptr) {
    if (hold)
      voice->Pause();
    else
      voice->UnPause();
  }
}

void UIPopupDisplayer::ShowPortionPopup() {
  // Leaves isActive and the story hold as they are, so this window alone does not make
  // AddPopupButton usable.
  if (portionSelectionWindow) portionSelectionWindow->SetActive(true);
}

}  // namespace MirelGame
