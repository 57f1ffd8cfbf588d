#include "game/WardrobeScreen.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "platform/Engine.h"

namespace {
Mirel::ObjectRef<WardrobeScreen>& Known() {
  static Mirel::ObjectRef<WardrobeScreen> known;
  return known;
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

void WardrobeScreen::ShowScreen() {
  if (screen) screen->SetActive(true);
}

void WardrobeScreen::CloseScreen() {
  if (screen) screen->SetActive(false);
}

void WardrobeScreen::OnOpenButtonClick() {
  PlayButtonSound();
  ShowScreen();
}

void WardrobeScreen::OnCloseButtonClick() {
  PlayButtonSound();
  CloseScreen();
}
