// The game's script vocabulary on the game scene's driver: affection conditions, the two
// checklists, endings with their achievements, the progress reset and the tutorial page.

#include "GameScene.h"
#include "screens/TutorialOverlay.h"

namespace {

using GameTesting::GameScene;

// The tests call the words directly through the driver's tables, without a script, so each word
// can be checked by itself.
class VocabularyTest : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    LoadGame();
  }
  // `at` throws for an unknown name, so a misspelt or unregistered word fails the test instead of
  // reading as false. The condition is evaluated anew at each call.
  bool Condition(const std::string& name) { return parser->conditions->at(name)(); }
  void Action(const std::string& name) { parser->actions->at(name)(); }
  void Function(const std::string& name, int argument) {
    // The literal has to hold a 32-bit integer. The span only points at this local value, which
    // lives until the call has returned.
    const Vellum::Literal literal = std::int32_t{argument};
    parser->functions->at(name).Invoke(nullptr, std::span<const Vellum::Literal>(&literal, 1));
  }
};

TEST_F(VocabularyTest, TheDriversOwnWordsComeFirstAndNothingIsRegisteredTwice) {
  for (const char* name : {"True", "False"}) EXPECT_TRUE(parser->conditions->contains(name)) << name;
  for (const char* name : {"saveInt", "composite4", "endGame", "DoneQ", "CompleteConfession"})
    EXPECT_TRUE(parser->functions->contains(name)) << name;
  for (const char* name : {"stop", "resetData", "showAds", "InvokeTutorialPage", "ResetQ", "ResetConfessions"})
    EXPECT_TRUE(parser->actions->contains(name)) << name;
  // The names carry their numbers, and the two lists count differently: questions run from 1 to
  // 12, confessions from 0 to 4.
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(parser->conditions->contains("DoneQ" + std::to_string(n))) << n;
  for (int n = 0; n <= 4; ++n)
    EXPECT_TRUE(parser->conditions->contains("WasCompleteConfession" + std::to_string(n))) << n;
  EXPECT_FALSE(log.Contains(Mirel::LogLevel::Error, "is already registered"));
}

TEST_F(VocabularyTest, AffectionBandsAreReadWhenTheConditionIsAsked) {
  // The cases lie on both sides of the edges at 350 and 750. The bands exclude each other, so at
  // 750 loveMid is false again, and a negative value belongs to neither.
  const struct {
    int lovePoint;
    bool high, mid;
  } cases[] = {{349, false, false}, {350, false, true}, {749, false, true}, {750, true, false}, {-3, false, false}};
  for (const auto& c : cases) {
    LovePointContainer::Instance()->LovePoint(c.lovePoint);
    EXPECT_EQ(Condition("loveHigh"), c.high) << c.lovePoint;
    EXPECT_EQ(Condition("loveMid"), c.mid) << c.lovePoint;
  }
}

// The first six questions make up doneAllQ1 and the last six doneAllQ2, while doneAllQ needs both
// halves.
TEST_F(VocabularyTest, QuestionsAreNumberedFromOne) {
  for (int n = 1; n <= 6; ++n) Function("DoneQ", n);
  EXPECT_TRUE(Condition("doneAllQ1"));
  EXPECT_FALSE(Condition("doneAllQ2"));
  EXPECT_FALSE(Condition("doneAllQ"));
  EXPECT_TRUE(Condition("DoneQ1"));
  EXPECT_FALSE(Condition("DoneQ7"));
  for (int n = 7; n <= 12; ++n) Function("DoneQ", n);
  EXPECT_TRUE(Condition("doneAllQ2"));
  EXPECT_TRUE(Condition("doneAllQ"));
  Action("ResetQ");
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(Condition("DoneQ" + std::to_string(n))) << n;
  // These are the numbers just outside 1 to 12 and a negative one. The log is cleared each time so
  // that a message from the previous number cannot satisfy the check.
  for (int outside : {0, 13, -1}) {
    log.Clear();
    Function("DoneQ", outside);
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "there is no question " + std::to_string(outside))) << outside;
  }
  // The list was reset before the wrong numbers, so an all-false array shows that none of them
  // marked a question.
  EXPECT_EQ(parser->questions, (std::array<bool, 12>{}));
}

// Here 0 is a valid number and 5 is the first one outside, one lower at both ends than a count
// from 1 would give.
TEST_F(VocabularyTest, ConfessionsAreNumberedFromZero) {
  Function("CompleteConfession", 0);
  EXPECT_TRUE(Condition("WasCompleteConfession0"));
  EXPECT_FALSE(Condition("WasCompleteAllConfessions"));
  for (int n = 1; n <= 4; ++n) Function("CompleteConfession", n);
  EXPECT_TRUE(Condition("WasCompleteAllConfessions"));
  Action("ResetConfessions");
  EXPECT_FALSE(Condition("WasCompleteAllConfessions"));
  for (int n = 0; n <= 4; ++n) EXPECT_FALSE(Condition("WasCompleteConfession" + std::to_string(n))) << n;
  for (int outside : {5, -1}) {
    log.Clear();
    Function("CompleteConfession", outside);
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "there is no confession " + std::to_string(outside)))
        << outside;
  }
  EXPECT_EQ(parser->confessions, (std::array<bool, 5>{}));
}

TEST_F(VocabularyTest, AStoredAnswerIsReadBackAsItsTraceCondition) {
  EXPECT_FALSE(Condition("trace_q3_1"));
  // The condition's name ends in the answer it asks for: with 2 stored under trace_q3, trace_q3_2
  // is true and trace_q3_1 false. It has to match exactly, and other questions are not affected.
  Mirel::Preferences::SetInt("trace_q3", 2);
  EXPECT_FALSE(Condition("trace_q3_1"));
  EXPECT_TRUE(Condition("trace_q3_2"));
  EXPECT_FALSE(Condition("trace_q4_2"));
  Mirel::Preferences::SetInt("trace_ev9", 3);
  EXPECT_TRUE(Condition("trace_ev9_3"));
  Mirel::Preferences::SetInt("trace_talk24", 1);
  EXPECT_TRUE(Condition("trace_talk24_1"));
  // Looked up with `contains`, because asking a condition that is not registered would throw.
  // Answers 0 and 4 have no word, nor do question 13, event 10 and talk 25.
  for (const char* outside : {"trace_q13_1", "trace_ev10_1", "trace_talk25_1", "trace_q1_4", "trace_q1_0"})
    EXPECT_FALSE(parser->conditions->contains(outside)) << outside;
}

TEST_F(VocabularyTest, AnEndingIsRecordedAndItsAchievementAskedFor) {
  EXPECT_FALSE(Condition("completed"));
  Function("endGame", 3);
  EXPECT_EQ(Mirel::Preferences::GetInt("Ending-3", 0), 1);
  EXPECT_EQ(Mirel::Preferences::GetInt("Complete", 0), 1);
  EXPECT_TRUE(parser->progressInfo[3]);
  EXPECT_FALSE(parser->progressInfo[4]);
  EXPECT_TRUE(Condition("completed"));
  // Frames are run before the list of unlocked achievements is read, so the request has time to
  // arrive.
  engine->RunFrames(10);
  EXPECT_EQ(services.unlocked, std::vector<std::string>{"achievement_end_3"});

  // Ending 12 is still stored under its key, but it logs an error and asks for no achievement, so
  // the list keeps its single entry.
  Function("endGame", 12);
  EXPECT_EQ(Mirel::Preferences::GetInt("Ending-12", 0), 1);
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "Undefined Ending! : 12"));
  engine->RunFrames(10);
  EXPECT_EQ(services.unlocked, std::vector<std::string>{"achievement_end_3"});
}

TEST_F(VocabularyTest, TheScriptsResetKeepsCompleteAndTheAudioSettings) {
  Mirel::Preferences::SetInt("Complete", 1);
  Mirel::Preferences::SetInt("Skin", 4);
  Mirel::Preferences::SetFloat("Voice Volume", 0.4f);
  // Affection is raised first so that the reset has something to undo; both the live value and the
  // stored one must be 0 afterwards.
  LovePointContainer::Instance()->LovePoint(800);
  Action("resetData");
  EXPECT_EQ(Affection(), 0);
  EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint", 0), 0);
  EXPECT_EQ(Mirel::Preferences::GetInt("Complete", 0), 1);
  EXPECT_FALSE(Mirel::Preferences::HasKey("Skin"));
  EXPECT_FLOAT_EQ(Mirel::Preferences::GetFloat("Voice Volume", 1), 0.4f);
}

TEST_F(VocabularyTest, TheTutorialPageOpensOnlyTheFirstTime) {
  Mirel::SceneObject* holder = engine->CreateObject("Tutorial");
  holder->AddComponent<MirelGame::TutorialOverlay>();
  // The overlay hides its own object when it is added, so a visible page later on can only come
  // from the action.
  ASSERT_FALSE(holder->ActiveSelf());
  Action("InvokeTutorialPage");
  EXPECT_TRUE(holder->ActiveSelf());
  EXPECT_EQ(Mirel::Preferences::GetInt("AlreadyShown", 0), 1);
  // The page is closed by hand and the action repeated; AlreadyShown is now 1, so it has to stay
  // closed.
  holder->SetActive(false);
  Action("InvokeTutorialPage");
  EXPECT_FALSE(holder->ActiveSelf());
}

// The game scene brings its own overlay, hidden under the screens; only a scene without one
// logs the error.
TEST_F(VocabularyTest, TheGameScenesTutorialShowsAndOnlyAMissingOneIsAnError) {
  MirelGame::TutorialOverlay* overlay = MirelGame::TutorialOverlay::Instance();
  ASSERT_NE(overlay, nullptr);
  Mirel::SceneObject* holder = &overlay->Owner();
  EXPECT_EQ(holder->Name(), "Tutorial");
  EXPECT_FALSE(holder->ActiveSelf());
  Action("InvokeTutorialPage");
  EXPECT_TRUE(holder->ActiveInHierarchy());
  EXPECT_FALSE(log.Contains(Mirel::LogLevel::Error, "no tutorial overlay"));

  // A frame is stepped after the destruction so that the overlay is gone before the action looks
  // for it.
  engine->Destroy(holder);
  engine->StepFrame();
  // The first call set this key to 1, which would keep the page closed as already shown; back at
  // 0, the action has to look for the overlay again and report that there is none.
  Mirel::Preferences::SetInt("AlreadyShown", 0);
  Action("InvokeTutorialPage");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "InvokeTutorialPage: there is no tutorial overlay in the scene"));
}

}  // namespace
