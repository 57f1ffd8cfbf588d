/*
 * Shows a choice menu as a centred column of pooled buttons, with the line being asked about above
 * it. The first button added starts the selection delay and copies the question from the dialogue
 * box, which is then hidden; each further one re-centres the column. RemoveAllSelections empties
 * the list and returns the buttons to the pool, so selectedButton has to be read before it.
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
  if (questionHolder) questionHolder->SetActive(false);
  Pool();
}

// Built on first use and kept. The template is handed over only at that moment, so a later change
// of `selectionButtonPrefab` does not reach an existing pool.
SimpleObjectPool* MenuDisplayer::Pool() {
  if (!m_buttonPool) {
    Mirel::SceneObject* holder = Mirel::Engine::Current().CreateObject(poolObjectName);
    m_buttonPool = holder->AddComponent<SimpleObjectPool>();
    m_buttonPool->prefab = selectionButtonPrefab;
  }
  return m_buttonPool.Get();
}

SelectionButton* MenuDisplayer::selectedButton() const {
  for (const auto& button : selectionButtons)
    if (button && button->isSelected) return button.Get();
  return nullptr;
}

// Counted from the first button: with a delay of 0.5, a menu begun at time 10 accepts from 10.5.
bool MenuDisplayer::AcceptsSelection() const {
  return isSelecting() && Mirel::Engine::Current().Time() - shownAt_ >= selectionDelay;
}

void MenuDisplayer::ShowQuestion() {
  if (!questionHolder) return;
  const TextDisplayer* text = VNController::textDisplayer();
  const bool onScreen = text && text->dialougeWindowHolder && text->dialougeWindowHolder->ActiveSelf() &&
                        !text->m_currentTypingDialgoue.empty();
  if (onScreen && questionText) questionText->SetText(text->m_currentTypingDialgoue);
  questionHolder->SetActive(onScreen && questionText);
}

void MenuDisplayer::AddNewSelection(const std::string& choiceName, std::int32_t index) {
  if (selectionButtons.empty()) {
    shownAt_ = Mirel::Engine::Current().Time();
    // Has to run before HideDialogueHolder() below, because it takes the text only while the
    // dialogue window is active.
    ShowQuestion();
  }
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
  // Set after parenting, so a reused element shows at scale 1 whatever it had before.
  if (Mirel::RectTransform* rect = element->GetRectTransform()) rect->localScale = {1, 1, 1};
  ArrangeButtons();
}

void MenuDisplayer::ArrangeButtons() {
  // Three buttons give middle 1 and heights of +1, 0 and -1 spacings; two give +0.5 and -0.5.
  const float middle = (static_cast<float>(selectionButtons.size()) - 1) / 2;
  for (size_t i = 0; i < selectionButtons.size(); ++i) {
    SelectionButton* button = selectionButtons[i].Get();
    Mirel::RectTransform* rect = button ? button->Owner().GetRectTransform() : nullptr;
    // A skipped button still counts, so its place stays empty.
    if (!rect) continue;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, (middle - static_cast<float>(i)) * buttonSpacing});
  }
  // The question above the top button, a gap of half the spacing between them.
  if (Mirel::RectTransform* q = questionHolder ? questionHolder->GetRectTransform() : nullptr) {
    q->SetAnchorMin({0.5f, 0.5f});
    q->SetAnchorMax({0.5f, 0.5f});
    q->SetPivot({0.5f, 0});
    // The pivot is the bottom edge, which lands one spacing above the top button's centre: 2
    // spacings for three buttons.
    q->SetAnchoredPosition({0, (middle + 1) * buttonSpacing});
  }
}

void MenuDisplayer::RemoveAllSelections() {
  if (rayBlocker) rayBlocker->SetEnabled(false);
  if (questionHolder) questionHolder->SetActive(false);
  while (!selectionButtons.empty()) {
    SelectionButton* button = selectionButtons.front().Get();
    // Taken off the list before it goes back to the pool, so a returned button is no longer
    // listed.
    selectionButtons.erase(selectionButtons.begin());
    if (button) Pool()->ReturnObject(&button->Owner());
  }
}

}  // namespace TesselEngine
