// The affection gauge and number of the game scene.

#include "GameScene.h"
#include "platform/UI.h"

namespace {

using GameTesting::GameScene;
using TesselEngine::Language;

// Looks the gauge up by its scene path on each call instead of caching it, so the helpers keep
// working after a test swaps the engine. Neither checks for a missing object, so call them only
// once the scene is loaded.
class LovePointDisplayTest : public GameScene {
 protected:
  const Mirel::Text& Number() const {
    return *engine->CurrentScene().Find("Canvas/HUD/LoveGauge/Number")->GetComponent<Mirel::Text>();
  }
  float Gauge() const {
    return engine->CurrentScene().Find("Canvas/HUD/LoveGauge")->GetComponent<Mirel::Slider>()->Value();
  }
};

TEST_F(LovePointDisplayTest, TheStoredAffectionIsShownOnTheFirstFrame) {
  // Stored before loading, so the 321 checked below comes from the preferences and not from a
  // setter call.
  Mirel::Preferences::SetInt("LovePoint", 321);
  LoadGame();
  Start();
  EXPECT_EQ(Number().GetText(), "321");
  EXPECT_EQ(Gauge(), 321);
  // No frame is run before the checks: number and gauge must both change within this call.
  LovePointContainer::Instance()->LovePoint(333);
  EXPECT_EQ(Number().GetText(), "333");
  EXPECT_EQ(Gauge(), 333);
}

TEST_F(LovePointDisplayTest, ASideStoryShowsItsNoticeInTheInterfaceLanguageAndKeepsTheAffectionInView) {
  for (Language edition : {Language::KOR, Language::JPN}) {
    NewEngine();
    // Otherwise the Japanese pass would start with the Korean pass's leftover preferences.
    Mirel::Preferences::DeleteAll();
    LoadGame(edition);
    Start();
    Mirel::SceneObject* notice = engine->CurrentScene().Find("Canvas/HUD/LoveGauge/SideStory");
    ASSERT_NE(notice, nullptr);
    LovePointContainer::Instance()->LovePoint(410);
    EXPECT_FALSE(notice->ActiveSelf());
    Mirel::Preferences::SetInt("dlc_dress_progress", 1);
    // A new value at each step (410, 415, 420) makes a stale display fail.
    LovePointContainer::Instance()->LovePoint(415);
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(notice->GetComponentInChildren<Mirel::Text>()->GetText(),
              edition == Language::JPN ? "サイドストーリー進行中" : "사이드 스토리 진행 중");
    EXPECT_EQ(Number().GetText(), "415");
    EXPECT_EQ(Gauge(), 415);
    Mirel::Preferences::SetInt("dlc_dress_progress", 0);
    LovePointContainer::Instance()->LovePoint(420);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_EQ(Number().GetText(), "420");
    EXPECT_EQ(Gauge(), 420);
  }
}

}  // namespace
