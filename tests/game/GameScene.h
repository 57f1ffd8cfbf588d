#pragma once
// The game scene of the content folder, loaded from its scene data with the test story of
// tests/game/fixtures (compiled by the build), played in memory at a fixed 60 fps step with a
// seeded random source. The game-services platform is a recorder of the achievements asked for.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GameTesting.h"
#include "engine/LocalizationManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/SelectionButton.h"
#include "engine/TextDisplayer.h"
#include "engine/VNParser.h"
#include "game/BodyTouchPannel.h"
#include "game/EndingScreen.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelGirlParser.h"
#include "platform/GameServices.h"
#include "platform/SceneData.h"
#include "platform/SoundOutput.h"
#include "platform/SoundRecorder.h"

using namespace MirelRules;

namespace GameTesting {

/// Signed in, answers at once, records every achievement reported complete.
class RecordingServices : public Mirel::GameServices {
 public:
  bool IsAvailable() const override { return true; }
  bool IsSignedIn() const override { return true; }
  void Authenticate(SignInHandler done) override { done(true, ""); }
  void LoadAchievements(AchievementsHandler done) override { done(std::vector<Mirel::PlatformAchievement>{}, ""); }
  void ReportProgress(const std::string& id, double percent, ReportHandler done) override {
    if (percent >= 100) unlocked.push_back(id);
    done(true, "");
  }
  void ShowAchievementsView(ViewClosedHandler closed) override { closed(""); }
  std::vector<std::string> unlocked;
};

class GameScene : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Mirel::SoundOutput::SetCurrent(&recorder);
    Mirel::GameServices::SetCurrent(&services);
    const fs::path content(MIREL_CONTENT_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
      const std::string name = entry.path().stem().string();
      if (entry.path().extension() == ".svg")
        assets.AddSprite(name, {200, 200}, entry.path().parent_path().filename().string());
      if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg") assets.AddAudioClip(name, 1.0);
      if (entry.path().extension() == ".json" && entry.path().parent_path() == content) {
        std::ifstream file(entry.path(), std::ios::binary);
        assets.AddTextAsset(name, std::string(std::istreambuf_iterator<char>(file), {}));
      }
    }
    // The screens' static texts come from the localization table.
    std::ifstream table(content / "localizationData.json", std::ios::binary);
    assets.AddTextAsset("localizationData", std::string(std::istreambuf_iterator<char>(table), {}));
    registry = GameRegistry(MIREL_GAME_FIXTURE_ROOT);
  }

  /// Loads the game scene in the given edition (the scheduler starts on the first frame).
  void LoadGame(TesselEngine::Language edition = TesselEngine::Language::KOR) {
    TesselEngine::LocalizationManager::currentLanguage = edition;
    engine->SetRegistry(&registry);
    engine->SetScenes({{"game", (fs::path(MIREL_CONTENT_SOURCE_DIR) / "scenes" / "game.json").string(), ""}});
    const bool loaded = engine->LoadSceneNow("game");
    if (!loaded)
      for (const auto& line : log.Lines()) ADD_FAILURE() << line.message;
    ASSERT_TRUE(loaded);
    scheduler = MirelMoveNext::Instance();
    parser = dynamic_cast<MirelGirlParser*>(TesselEngine::VNController::parser());
    data = MirelGirlDataContainer::instance();
    ASSERT_NE(scheduler, nullptr);
    ASSERT_NE(parser, nullptr);
    ASSERT_NE(data, nullptr);
    parser->onReturn.AddListener([this] {
      ++returns;
      returnedLabels.push_back(parser->currentLabel());
    });
  }
  /// A restart: the same store in a new engine, the scene loaded anew.
  void Restart() {
    NewEngine();
    OpenStore();
    LoadGame(TesselEngine::LocalizationManager::currentLanguage);
  }
  void OpenStore() { RestartStore(); }

  /// Frames until `done` holds (at most `limit`); true when it did.
  template <typename F>
  bool FramesUntil(F done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i) engine->StepFrame();
    return done();
  }
  /// Plays the current label to its end as the tap surface and the menu let a player: taps
  /// whenever the story waits, picks the first offered choice.
  bool PlayToReturn(int limit = 3000) {
    auto* text = TesselEngine::VNController::textDisplayer();
    auto* menu = TesselEngine::VNController::menuDisplayer();
    const int before = returns;
    for (int i = 0; i < limit && returns == before; ++i) {
      engine->StepFrame();
      if (menu->isSelecting()) {
        if (SelectionButton* first = menu->selectionButtons.front().Get()) first->OnSelect();
      } else if (!text->isTyping()) {
        scheduler->MoveNext();
      }
    }
    return returns > before;
  }
  /// Turns the two pages that follow an ending ("The End", then the new round's), each once
  /// its guard time has passed; true when they were shown.
  bool PassEndingScreen() {
    EndingScreen* screen = EndingScreen::Instance();
    if (!screen || !screen->IsShown()) return false;
    for (int page = 0; page < 2; ++page) {
      engine->RunFrames(60);
      screen->Next();
    }
    return !screen->IsShown();
  }
  /// Runs the first frame: the scheduler plays "init", then what is due.
  void Start() {
    engine->StepFrame();
  }
  bool StartButtonShown() const { return scheduler->startButtonRenderer->ActiveSelf(); }
  bool TouchOn() const { return BodyTouchPannel::instnace()->IsTouchEnabled(); }
  int Affection() const { return LovePointContainer::Instance()->LovePoint(); }
  static void SetInts(std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [key, value] : values) Mirel::Preferences::SetInt(key, value);
  }
  /// Every event seen and the introduction too: no event is due below 1200.
  static void AllEventsSeen() {
    SetInts({{"intro", 1}});
    for (int n = 1; n <= 9; ++n) Mirel::Preferences::SetInt("event" + std::to_string(n), 1);
  }

  Mirel::SoundRecorder recorder;
  RecordingServices services;
  Mirel::ComponentRegistry registry;
  MirelMoveNext* scheduler = nullptr;
  MirelGirlParser* parser = nullptr;
  MirelGirlDataContainer* data = nullptr;
  int returns = 0;
  std::vector<std::string> returnedLabels;
};

}  // namespace GameTesting
