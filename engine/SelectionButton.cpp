#include "engine/SelectionButton.h"

#include "engine/AudioManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/VNController.h"

void SelectionButton::Init(const std::string& selectionText, std::int32_t index_) {
  if (m_text) m_text->SetText(selectionText);
  index = index_;
  isSelected = false;
}

void SelectionButton::OnSelect() {
  // A tap that lands on a button as the menu appears was meant for the story.
  if (const TesselEngine::MenuDisplayer* menu = TesselEngine::VNController::menuDisplayer();
      menu && !menu->AcceptsSelection())
    return;
  isSelected = true;
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager())
    audio->PlayVNSelectionButtonSound();
}
