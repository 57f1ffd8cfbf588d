// The simulated player in the game scene: it plays through the pointer input only.

#include <set>

#include "GameScene.h"
#include "game/AutoPlayer.h"

using namespace MirelRules;

namespace {

using GameTesting::GameScene;

class AutoPlayerTest : public GameScene {};

TEST_F(AutoPlayerTest, ItPlaysTheIntroductionAndStartsTheNextDialogueWithTheButton) {
  LoadGame();
  AutoPlayer* player = engine->CreateObject("Player")->AddComponent<AutoPlayer>();
  int presses = 0;
  engine->CurrentScene().Find("Canvas/HUD/StartButton")->GetComponent<Mirel::Button>()->onClick.AddListener(
      [&] { ++presses; });
  ASSERT_TRUE(FramesUntil([&] { return returnedLabels.size() >= 3; }, 3000));
  EXPECT_EQ(returnedLabels[0], "init");
  EXPECT_EQ(returnedLabels[1], "intro");
  EXPECT_EQ(presses, 1);  // the label after the introduction was started by the button
  EXPECT_TRUE(returnedLabels[2].rfind("dialogue_0_", 0) == 0 || returnedLabels[2].rfind("extra_dialogue_", 0) == 0)
      << returnedLabels[2];
  EXPECT_GT(player->TapCount(), 3);
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
}

TEST_F(AutoPlayerTest, ChoicesAreDrawnFromTheSeededSource) {
  // The line the introduction's menu leads to, with the engine seeded with `seed`.
  auto lineAfterChoice = [&](std::uint64_t seed) {
    NewEngine();
    engine->Rng().Seed(seed);
    Mirel::Preferences::DeleteAll();
    LoadGame();
    engine->CreateObject("Player")->AddComponent<AutoPlayer>();
    auto* text = TesselEngine::VNController::textDisplayer();
    auto* menu = TesselEngine::VNController::menuDisplayer();
    bool chose = false;
    std::string line;
    FramesUntil([&] {
      if (menu->isSelecting()) chose = true;
      if (chose && !menu->isSelecting()) line = text->m_currentTypingDialgoue;
      return !line.empty();
    });
    return line;
  };
  std::set<std::string> lines;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) lines.insert(lineAfterChoice(seed));
  EXPECT_EQ(lines.size(), 2u);  // both choices of the menu are taken, by seed
  EXPECT_EQ(lineAfterChoice(3), lineAfterChoice(3));
}

}  // namespace
