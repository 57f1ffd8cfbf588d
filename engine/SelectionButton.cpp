/*
 * Prepares a choice button for reuse and records the click; OnSelect marks it before looking for
 * an AudioManager, so choosing works without sound.
 */
#include "engine/SelectionButton.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"

void SelectionButton::Init(const std::string& selectionText, std::int32_t index_) {
  if (m_text) m_text->SetText(selectionText);
  index = index_;
  isSelected = false;
}

void SelectionButton::OnSelect() {
  isSelected = true;
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager())
    audio->PlayVNSelectionButtonSound();
}
