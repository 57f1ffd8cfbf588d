#pragma once
// What every test of the whole game shares: the registry of every class the application
// registers, and a guard over the shared state a game run leaves behind.

#include "engine/LocalizationManager.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "engine/VNController.h"
#include "game/MirelGirlParser.h"
#include "game/MirelMoveNext.h"
#include "game/RegisterGameComponents.h"
#include "game/RegisterGamePanels.h"
#include "platform/BackendQuit.h"
#include "platform/GameServices.h"
#include "platform/Preferences.h"
#include "platform/SceneData.h"
#include "platform/SingleInstance.h"
#include "platform/SoundOutput.h"
#include "platform/SoundPlayer.h"
#include "screens/PlayGameManager.h"
#include "screens/RegisterScreenComponents.h"

namespace GameTesting {

using namespace MirelRules;

/// Whether the settings screen and the developer panel join the registry.
enum class Panels { Without, With };

/// The engine's classes, the sound player, the story driver reading the editions below
/// `storyRoot`, the presentation layers, the screens and the game's classes.
inline Mirel::ComponentRegistry GameRegistry(const std::string& storyRoot, Panels panels = Panels::With) {
  Mirel::ComponentRegistry registry = Mirel::ComponentRegistry::WithEngineClasses();
  Mirel::RegisterSoundPlayer(registry);
  TesselEngine::RegisterDriverComponents(registry, storyRoot);
  TesselEngine::RegisterPresentationComponents(registry);
  MirelGame::RegisterScreenComponents(registry);
  RegisterGameComponents(registry);
  if (panels == Panels::With) MirelGame::RegisterGamePanels(registry);
  return registry;
}

/// Saves the shared state a game run changes and puts it back when it goes: the single
/// instances of every role, the store, services and sound output in use, the ending flags,
/// the development switch and the interface language. The locator's cache, the quit
/// routine and the localization table are cleared on both sides. Declare it before the
/// engine, so that it outlives every object of the run.
class GameStatics {
 public:
  GameStatics() { ClearCaches(); }
  ~GameStatics() {
    ClearCaches();
    Mirel::Preferences::SetStore(store_);
    Mirel::GameServices::SetCurrent(services_);
    Mirel::SoundOutput::SetCurrent(sound_);
    MirelMoveNext::IsOnEnding = onEnding_;
    MirelGirlParser::lastEndingNumber = lastEnding_;
    MirelGame::PlayGameManager::developmentBuild = development_;
    TesselEngine::LocalizationManager::currentLanguage = language_;
  }
  GameStatics(const GameStatics&) = delete;
  GameStatics& operator=(const GameStatics&) = delete;

 private:
  static void ClearCaches() {
    TesselEngine::VNController::ClearCache();
    Mirel::QuitRoutine::Reset();
    TesselEngine::LocalizationManager::ResetToDefaults();
  }
  Mirel::SingleInstanceSlots::Saved instances_;
  Mirel::PreferenceStore* store_ = Mirel::Preferences::Store();
  Mirel::GameServices* services_ = Mirel::GameServices::Current();
  Mirel::SoundOutput* sound_ = Mirel::SoundOutput::Current();
  bool onEnding_ = MirelMoveNext::IsOnEnding;
  int lastEnding_ = MirelGirlParser::lastEndingNumber;
  bool development_ = MirelGame::PlayGameManager::developmentBuild;
  TesselEngine::Language language_ = TesselEngine::LocalizationManager::currentLanguage;
};

}  // namespace GameTesting
