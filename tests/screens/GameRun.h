#pragma once
// The start-up and game scenes of the built content, run in process with every class the
// application registers, the game's test story, a preference store and the game-services
// records in a temporary folder, at a fixed 60 fps step without drawing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "engine/AudioManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/VNParser.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelMoveNext.h"
#include "tests/game/GameBuilder.h"
#include "platform/LocalGameServices.h"
#include "platform/media/FileAssets.h"
#include "platform/media/InputScript.h"
#include "screens/Achievements.h"

using namespace MirelRules;

namespace ScreensTesting {

class GameRun : public testing::Test {
 protected:
  void SetUp() override {
    folder = TempFolder("game");
    store = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
    Mirel::Preferences::SetStore(store.get());
    TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
    // A development build counts every achievement as completed; these tests are about the
    // platform's answers.
    MirelGame::PlayGameManager::developmentBuild = false;
    registry = GameTesting::GameRegistry(StoryRoot(), GameTesting::Panels::Without);
    assets = std::make_unique<Mirel::FileAssetSource>(MIREL_CONTENT_BUILD_DIR);
  }
  void TearDown() override {
    engine.reset();
    services.reset();
    Mirel::GameServices::SetCurrent(nullptr);
    Mirel::Preferences::SetStore(nullptr);
    store.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  /// A new run of the game: services (failing as asked) and an engine with both scenes.
  void NewRun(Mirel::LocalGameServices::FailureMode failure = Mirel::LocalGameServices::FailureMode::None) {
    engine.reset();
    TesselEngine::VNController::ClearCache();
    auto config = MirelGame::EndingAchievementsConfig();
    config.recordsPath = Mirel::LocalGameServices::RecordsPathInDataDir(folder.string());
    config.failure = failure;
    services = std::make_unique<Mirel::LocalGameServices>(config);
    Mirel::GameServices::SetCurrent(services.get());
    engine = std::make_unique<Mirel::Engine>();
    engine->SetRegistry(&registry);
    engine->SetAssets(assets.get());
    engine->Rng().Seed(7);
    const fs::path scenes = fs::path(MIREL_CONTENT_BUILD_DIR) / "scenes";
    engine->SetScenes({{"startup", (scenes / "startup.json").string(), ""}, {"game", (scenes / "game.json").string(), ""}});
  }
  /// Starts the game scene directly and lets "init" (and "intro" on a fresh store) begin.
  void StartGameScene() {
    ASSERT_TRUE(engine->LoadSceneNow("game"));
    Frames(3);
  }
  void Frames(int n) { engine->RunFrames(n); }
  /// Plays an input script as --input does, its frames counted from now, then `after` frames.
  void Input(const std::string& script, int after = 1) {
    Mirel::ScriptedInput input(Mirel::ParseInputScript(script, "test input"));
    for (long frame = 1; frame <= input.LastFrame(); ++frame) {
      input.FeedUpTo(engine->GetInput(), frame);
      Frames(1);
    }
    Frames(after);
  }
  /// A tap at a point in reference pixels from the top-left, as the input script writes it.
  void TapAt(int x, int y, int after = 1) {
    Input("1 tap " + std::to_string(x) + " " + std::to_string(y), after);
  }
  Mirel::SceneObject* Find(const std::string& path) { return engine->CurrentScene().Find(path); }
  /// Runs `action` inside a frame, as a tap's handler runs.
  void InFrame(std::function<void()> action) {
    engine->Schedule(0, std::move(action));
    Frames(1);
  }
  void PressButton(const std::string& path) {
    Mirel::SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    Mirel::Button* b = o->GetComponent<Mirel::Button>();
    ASSERT_NE(b, nullptr) << path;
    InFrame([b] { b->Press(); });
  }
  MirelGame::UIPopupDisplayer* Popup() { return MirelGame::UIPopupDisplayer::Instance(); }
  std::string PopupMessage() { return Popup()->messageText->GetText(); }
  std::vector<std::string> PopupLabels() {
    std::vector<std::string> labels;
    for (const auto& b : Popup()->popupButtons) labels.push_back(b->buttonText->GetText());
    return labels;
  }
  void ClickPopupButton(size_t index) {
    Mirel::Button* b = Popup()->popupButtons.at(index)->Owner().GetComponent<Mirel::Button>();
    InFrame([b] { b->Press(); });
  }
  TesselEngine::VNParser* Driver() { return TesselEngine::VNController::parser(); }
  TesselEngine::AudioManager* Audio() { return TesselEngine::VNController::audioManager(); }
  /// Taps the tap surface until the driver is idle with the start button shown (or gives up).
  void PlayUntilIdle(int taps = 80) {
    for (int i = 0; i < taps && !(MirelMoveNext::Instance() && MirelMoveNext::Instance()->IsIdle()); ++i) {
      if (auto* menu = TesselEngine::VNController::menuDisplayer(); menu && menu->isSelecting()) {
        Mirel::Button* choice = menu->selectionButtons.front()->Owner().GetComponent<Mirel::Button>();
        InFrame([choice] { choice->Press(); });
      } else {
        InFrame([] { MirelMoveNext::Instance()->MoveNext(); });
      }
      Frames(20);
    }
    ASSERT_TRUE(MirelMoveNext::Instance()->IsIdle());
  }

  /// Where the compiled story editions come from: the game's test story.
  virtual std::string StoryRoot() const { return MIREL_GAME_FIXTURE_ROOT; }

  static constexpr const char* kScreens = "Canvas/Screens";
  GameTesting::GameStatics statics;  // first: put back after everything below is gone
  fs::path folder;
  std::unique_ptr<Mirel::PreferenceStore> store;
  Mirel::ComponentRegistry registry;
  std::unique_ptr<Mirel::FileAssetSource> assets;
  std::unique_ptr<Mirel::LocalGameServices> services;
  std::unique_ptr<Mirel::Engine> engine;
};

}  // namespace ScreensTesting
