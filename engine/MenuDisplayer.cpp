/*
 * Shows the offered choices as a centred column of pooled buttons. AddNewSelection takes a button
 * from the pool, records it in selectionButtons and lays out the whole column again;
 * RemoveAllSelections hands the buttons back. That list also drives isSelecting, which holds back
 * taps in MoveNextPannel until it is empty.
 */
#include "engine/MenuDisplayer.h"

#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace TesselEngine {

void MenuDisplayer::OnCreate() {
  if (rayBlocker) rayBlocker->SetEnabled(false);
  Pool();
}

// Builds the pool when the reference is empty, so callers need not rely on OnCreate having run.
SimpleObjectPool* MenuDisplayer::Pool() {
  if (!m_buttonPool) {
    Mirel::SceneObject* holder = Mirel::Engine::Current().CreateObject(poolObjectName);
    m_buttonPool = holder->AddComponent<SimpleObjectPool>();
    m_buttonPool->prefab = selectionButtonPrefab;
  }
  return m_buttonPool.Get();
}

SelectionButton* MenuDisplayer::selectedButton() const {
  // The earliest added button wins if several are selected; references to vanished buttons are
  // skipped.
  for (const auto& button : selectionButtons)
    if (button && button->isSelected) return button.Get();
  return nullptr;
}

void MenuDisplayer::AddNewSelection(const std::string& choiceName, std::int32_t index) {
  if (TextDisplayer* text = VNController::textDisplayer()) text->HideDialogueHolder();
  if (rayBlocker) rayBlocker->SetEnabled(true);
  Mirel::SceneObject* element = Pool()->GetObject();
  if (!element) return;
  auto* button = element->GetComponent<SelectionButton>();
  if (!button) {
    Mirel::Log::Error("MenuDisplayer: the button template has no SelectionButton");
    m_buttonPool->ReturnObject(element);
    return;
  }
  button->Init(choiceName, index);
  selectionButtons.emplace_back(button);
  element->SetParent(&Owner());
  if (Mirel::RectTransform* rect = element->GetRectTransform()) rect->localScale = {1, 1, 1};
  ArrangeButtons();
}

void MenuDisplayer::ArrangeButtons() {
  // Three buttons at spacing 170 give middle 1 and heights 170, 0 and -170; two give 0.5 and
  // heights 85 and -85.
  const float middle = (static_cast<float>(selectionButtons.size()) - 1) / 2;
  for (size_t i = 0; i < selectionButtons.size(); ++i) {
    SelectionButton* button = selectionButtons[i].Get();
    Mirel::RectTransform* rect = button ? button->Owner().GetRectTransform() : nullptr;
    if (!rect) continue;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, (middle - static_cast<float>(i)) * buttonSpacing});
  }
}

void MenuDisplayer::RemoveAllSelections() {
  if (rayBlocker) rayBlocker->SetEnabled(false);
  while (!selectionButtons.empty()) {
    SelectionButton* button = selectionButtons.front().Get();
    // The entry is removed even if its button no longer exists, so the loop ends.
    selectionButtons.erase(selectionButtons.begin());
    if (button) Pool()->ReturnObject(&button->Owner());
  }
}

}  // namespace TesselEngine
