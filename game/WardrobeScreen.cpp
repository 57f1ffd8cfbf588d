#include "game/WardrobeScreen.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace MirelRules {

namespace {
// The newest screen is the scene's; found in the scene when asked for before any was created.
Mirel::SingleInstance<WardrobeScreen> known;

bool StoryPlaying() {
  const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  return parser && parser->isPlaying();
}

void PlayButtonSound() {
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager()) audio->PlayUIButtonSound();
}
}  // namespace

WardrobeScreen* WardrobeScreen::instance() {
  return known.GetOrFind();
}

void WardrobeScreen::OnCreate() { known.Claim(this); }

void WardrobeScreen::OnUpdate() {
  // Between scenes only, and not while open: its caption would show beside the screen's panel.
  const bool openable = !StoryPlaying() && !Covered();
  if (openButton && openButton->ActiveSelf() != openable) openButton->SetActive(openable);
  // However the screen or the potion window opened or closed (their buttons, a side story
  // starting from a card).
  if (Covered() != shownOpen_) {
    shownOpen_ = Covered();
    for (const auto& object : hiddenWhileOpen)
      if (object) object->SetActive(!shownOpen_);
  }
}

void WardrobeScreen::ShowScreen() {
  if (screen) screen->SetActive(true);
}

void WardrobeScreen::CloseScreen() {
  if (screen) screen->SetActive(false);
}

void WardrobeScreen::OnOpenButtonClick() {
  if (StoryPlaying()) return;
  PlayButtonSound();
  ShowScreen();
}

void WardrobeScreen::OnCloseButtonClick() {
  PlayButtonSound();
  CloseScreen();
}

}  // namespace MirelRules
