// The demo story in the engine scene as the game ships it: scene data, both compiled
// editions, taps through the pointer input, a fixed 60 fps step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/MenuDisplayer.h"
#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/RegisterDriverComponents.h"
#include "engine/RegisterPresentationComponents.h"
#include "engine/SelectionButton.h"
#include "engine/TextDisplayer.h"
#include "engine/VNParser.h"
#include "platform/SceneData.h"
#include "platform/SoundOutput.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"

namespace {

namespace fs = std::filesystem;
using TesselEngine::Language;
using TesselEngine::VNController;

class DemoSceneTest : public StoryTesting::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Mirel::SoundOutput::SetCurrent(&recorder);
    const fs::path content(MIREL_CONTENT_SOURCE_DIR);
    for (const char* kind : {"sprites", "audio"})
      for (const auto& entry : fs::directory_iterator(content / kind)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".svg") assets.AddSprite(name, {400, 600});
        if (entry.path().extension() == ".wav") assets.AddAudioClip(name, 1.5);
      }
    // Both editions, compiled into the test's own content folder.
    for (const char* edition : {"DEMO_KOR", "DEMO_JPN"}) {
      fs::create_directories(folder / edition);
      for (const auto& entry : fs::directory_iterator(content / edition))
        if (entry.path().extension() == ".rpy") fs::copy_file(entry.path(), folder / edition / entry.path().filename());
    }
    TesselEngine::EditionLoader compiler;  // the sample story's edition folders
    compiler.editorRpyScriptsPathKOR = "/DEMO_KOR";
    compiler.editorRpyScriptsPathJPN = "/DEMO_JPN";
    for (Language language : {Language::KOR, Language::JPN}) {
      TesselEngine::LocalizationManager::currentLanguage = language;
      compiler.SerializeScript(folder.string());
    }
    registry = Mirel::ComponentRegistry::WithEngineClasses();
    Mirel::RegisterSoundPlayer(registry);
    TesselEngine::RegisterPresentationComponents(registry);
    TesselEngine::RegisterDriverComponents(registry, folder.string());
    engine->SetRegistry(&registry);
    engine->SetScenes({{"engine", (content / "scenes" / "engine.json").string(), ""}});
  }
  void TearDown() override {
    EngineTest::TearDown();
    Mirel::SoundOutput::SetCurrent(nullptr);
  }

  TesselEngine::VNParser* Start(Language language) {
    TesselEngine::LocalizationManager::currentLanguage = language;
    if (!engine->LoadSceneNow("engine")) return nullptr;
    engine->StepFrame();
    return VNController::parser();
  }
  /// A tap on the upper left of the screen, where only the tap surface takes touches.
  void TapScreen() {
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {60, 150});
    engine->StepFrame();
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {60, 150});
    engine->StepFrame();
  }
  /// Plays `label` to its end: taps whenever the story waits, picks the first (or last)
  /// offered choice of every menu. Returns the spoken lines in order; `returned` tells whether
  /// the run ended.
  std::vector<std::string> PlayThrough(TesselEngine::VNParser* driver, const std::string& label, bool& returned,
                                       bool lastChoice = false) {
    returned = false;
    const int handler = driver->onReturn.AddListener([&] { returned = true; });
    std::vector<std::string> lines;
    auto* text = VNController::textDisplayer();
    auto* menu = VNController::menuDisplayer();
    const Mirel::ObjectRef<TesselEngine::VNParser> alive(driver);
    driver->Play(label);
    for (int step = 0; step < 4000 && !returned; ++step) {
      if (lines.empty() || lines.back() != text->m_currentTypingDialgoue)
        if (!text->m_currentTypingDialgoue.empty()) lines.push_back(text->m_currentTypingDialgoue);
      if (menu->isSelecting()) {
        (lastChoice ? menu->selectionButtons.back() : menu->selectionButtons.front())->OnSelect();
        engine->StepFrame();
      } else if (VNController::displayableDisplayer()->isDrawing() || VNController::backgroundDisplayer()->IsDrawing()) {
        engine->StepFrame();
      } else {
        TapScreen();
      }
    }
    if (alive) driver->onReturn.RemoveListener(handler);  // a stage reload may have replaced it
    return lines;
  }

  Mirel::SoundRecorder recorder;
  Mirel::ComponentRegistry registry;
};

TEST_F(DemoSceneTest, BothEditionsPlayTheIntroToItsEnd) {
  std::vector<std::string> korean;
  for (Language language : {Language::KOR, Language::JPN}) {
    SCOPED_TRACE(language == Language::KOR ? "KOR" : "JPN");
    TesselEngine::VNParser* driver = Start(language);
    ASSERT_NE(driver, nullptr);
    bool returned = false;
    PlayThrough(driver, "init", returned);
    ASSERT_TRUE(returned);
    const auto lines = PlayThrough(driver, "intro", returned);
    ASSERT_TRUE(returned) << "stopped at: " << (lines.empty() ? "" : lines.back());
    EXPECT_FALSE(driver->isPlaying());
    EXPECT_FALSE(VNController::textDisplayer()->dialougeWindowHolder->ActiveSelf());
    ASSERT_GE(lines.size(), 8u);
    if (language == Language::KOR) {
      EXPECT_EQ(lines.front(), "창문 너머로 아침 햇살이 가득 쏟아진다.");
      EXPECT_EQ(lines.back(), "앞으로 자주 놀러 와. 약속이야!");
      korean = lines;
    } else {
      EXPECT_EQ(lines.size(), korean.size());  // the same story in the other language
      EXPECT_NE(lines.front(), korean.front());
    }
    EXPECT_EQ(Mirel::Preferences::GetInt("intro"), 1);  // saveInt in the story
    Mirel::Preferences::DeleteAll();
  }
}

TEST_F(DemoSceneTest, EveryLabelOfTheDemoRunsToItsEnd) {
  TesselEngine::VNParser* driver = Start(Language::KOR);
  ASSERT_NE(driver, nullptr);
  std::vector<std::string> labels;
  for (const auto& entry : driver->loadedScript()->Blocks)
    // The game's picture definitions may sit beside the demo's labels; they name sprites only
    // the game scene's catalogue carries, so the demo scene does not play them.
    if (entry.first != "init" && entry.first != "init_art") labels.push_back(entry.first);
  ASSERT_GE(labels.size(), 6u);
  Mirel::LogCapture log;
  std::vector<std::string> reloadedBy;
  bool returned = false;
  PlayThrough(driver, "init", returned);  // the definitions, once per stage
  ASSERT_TRUE(returned);
  for (const std::string& label : labels) {
    SCOPED_TRACE(label);
    const Mirel::ObjectRef<TesselEngine::VNParser> alive(driver);
    const auto lines = PlayThrough(driver, label, returned, /*lastChoice=*/true);
    EXPECT_TRUE(returned) << "stopped at: " << (lines.empty() ? "" : lines.back());
    engine->StepFrame();
    if (!alive) {  // the story reloaded the stage: a new scene with a new driver
      reloadedBy.push_back(label);
      engine->StepFrame();
      driver = VNController::parser();
      ASSERT_NE(driver, nullptr);
      PlayThrough(driver, "init", returned);
      ASSERT_TRUE(returned);
    }
  }
  EXPECT_EQ(reloadedBy, (std::vector<std::string>{"event_1", "stage_reload"}));
  for (const auto& line : log.Lines())
    EXPECT_NE(line.level, Mirel::LogLevel::Error) << line.message;
}

}  // namespace
