/*
 * Runs the loading screen as a step sequence and sets up the run's shared services. DataDownloader
 * and InitSettings each claim a static instance when they come up; the one that gets it is kept
 * across scenes, and a later copy destroys its own object before doing any other work. The
 * missing-audio button goes through a popup callback to the same DownloadStart that OnStart uses.
 */
#include "screens/DataDownloader.h"

#include "engine/LocalizationManager.h"
#include "platform/ContentArrival.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/LocalGameServices.h"
#include "platform/Log.h"
#include "platform/UI.h"
#include "screens/Achievements.h"
#include "screens/ByLanguage.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelGame {

using Mirel::Engine;
using Mirel::Log;
using Vellum::Step;

namespace {
// Owns the fallback for the rest of the run: GameServices is given only a raw pointer, which must
// stay valid after InitSettings itself is destroyed.
std::unique_ptr<Mirel::LocalGameServices>& Fallback() {
  static std::unique_ptr<Mirel::LocalGameServices> services;
  return services;
}
}  // namespace

// ---- DataDownloader ----

void DataDownloader::OnStart() {
  if (!instance.ClaimIfFirst(this)) {
    Engine::Current().Destroy(&Owner());
    return;
  }
  Engine::Current().KeepAcrossScenes(&Owner());
  DownloadStart();
}

void DataDownloader::OnDestroy() {
  instance.Release(this);
}

void DataDownloader::DownloadStart() {
  if (downloadPopup) downloadPopup->SetActive(false);
  if (dataDownloadScreen) dataDownloadScreen->SetActive(true);
  StartSequence(Loading());
}

Vellum::StepSequence DataDownloader::Loading() {
  // Content still on its way (the browser build's sounds) is waited for, its progress shown.
  for (float arrived; (arrived = Mirel::ContentArrival::Arrived()) < 1.0f;) {
    if (downloadProgressSlider) downloadProgressSlider->SetValue(arrived);
    co_yield Step::NextFrame();
  }
  if (downloadProgressSlider) downloadProgressSlider->SetValue(1);
  if (downloadInfoText) downloadInfoText->SetText("Done...");
  // Gives the full bar and the text a frame on screen before the next step hides them.
  co_yield Step::NextFrame();
  if (dataDownloadScreen) dataDownloadScreen->SetActive(false);
  Engine& engine = Engine::Current();
  // In the start scene 0 <= 0 holds and the game scene is loaded; a run started by the
  // missing-audio button in scene 1 leaves that scene in place.
  if (engine.CurrentScene().BuildIndex() <= startupSceneIndex) engine.LoadScene(gameSceneIndex);
}

// ---- AudioManualDownload ----

void AudioManualDownload::HandleClick() {
  UIPopupDisplayer* popup = UIPopupDisplayer::Instance();
  if (!popup) {
    Log::Error("AudioManualDownload: the scene has no popup");
    return;
  }
  popup->ShowPopup(ByLanguage("누락된 오디오를 다운로드 받습니다.", "不足しているオーディオをダウンロードします。"));
  // The loader is looked up when the button is pressed, and the callback captures nothing, so no
  // pointer to it can go stale while the popup waits.
  popup->AddPopupButton(ByLanguage("확인", "はい"), [] {
    if (auto* loader = Engine::Current().FindObjectOfType<DataDownloader>()) {
      loader->DownloadStart();
    } else {
      Log::Error("AudioManualDownload: the scene has no loading screen");
    }
  });
}

// ---- InitSettings ----

InitSettings* InitSettings::Instance() {
  if (!instance.GetOrFind()) Log::Error("instance == null after FindObjectOfType");
  return instance.Get();
}

void InitSettings::OnCreate() {
  if (!instance.ClaimIfFirst(this)) {
    Engine::Current().Destroy(&Owner());
    return;
  }
  Engine& engine = Engine::Current();
  engine.KeepAcrossScenes(&Owner());

  using TesselEngine::LocalizationManager;
  if (localizationFallBack) LocalizationManager::localizationFallBack = localizationFallBack->text;
  // The hooks are static and are filled only where empty, so one installed earlier stays.
  if (!LocalizationManager::logError) LocalizationManager::logError = [](const std::string& m) { Log::Error(m); };
  if (!LocalizationManager::logInfo) LocalizationManager::logInfo = [](const std::string& m) { Log::Info(m); };
  if (!LocalizationManager::resourceLoader) {
    // Packed text resources are the engine's text assets.
    LocalizationManager::resourceLoader = [](const std::string& name) -> std::optional<std::string> {
      // The hook outlives this method, so the engine is looked up on each call; no engine, no
      // assets or no such asset gives nullopt.
      Engine* current = Engine::CurrentOrNull();
      const Mirel::TextAsset* asset = current && current->Assets() ? current->Assets()->GetTextAsset(name) : nullptr;
      if (!asset) return std::nullopt;
      return asset->text;
    };
  }

  if (!Mirel::GameServices::Current()) {
    Log::Error("The game-services settings were missing; using the fallback settings (a local service without records)");
    Fallback() = std::make_unique<Mirel::LocalGameServices>(EndingAchievementsConfig());
    Mirel::GameServices::SetCurrent(Fallback().get());
  }
  engine.SetTargetFrameRate(targetFrameRate);
}

void InitSettings::OnDestroy() {
  instance.Release(this);
}

}  // namespace MirelGame
