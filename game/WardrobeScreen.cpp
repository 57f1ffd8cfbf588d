#include "game/WardrobeScreen.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"

namespace MirelRules {

namespace {
Mirel::ObjectRef<WardrobeScreen>& Known() {
  static Mirel::ObjectRef<WardrobeScreen> known;
  return known;
}

bool StoryPlaying() {
  const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  return parser && parser->isPlaying();
}

void PlayButtonSound() {
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager()) audio->PlayUIButtonSound();
}
}  // namespace

WardrobeScreen* WardrobeScreen::instance() {
  if (!Known())
    if (Mirel::Engine* engine = Mirel::Engine::CurrentOrNull()) Known() = engine->FindObjectOfType<WardrobeScreen>();
  return Known().Get();
}

void WardrobeScreen::OnCreate() { Known() = this; }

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
