// The dialogue scheduler in the game scene: start-up, affection events, the choice of the next
// dialogue, the gain after a return, side stories, the ending, refused labels and restarts.

#include <regex>
#include <set>

#include "GameScene.h"

namespace {

using GameTesting::GameScene;
using GameTesting::GameTest;
namespace fs = std::filesystem;

// Each scene test first fills the preference store, then calls LoadGame and Start. Start plays
// "init", whose return makes the scheduler pick the first dialogue or go idle. PlayToReturn runs
// the current label to its end, where the scheduler draws the affection gain and starts an event
// that has become due. The tests read the outcome from the parser's current label, the store, the
// log and the start button and touch state. The gain table needs no scene, so that test sets up a
// bare engine and an in-memory store.
class SchedulerTest : public GameScene {};

TEST_F(SchedulerTest, AFreshStorePlaysInitThenTheIntroduction) {
  LoadGame();
  int loadDone = 0;
  // The listener has to be in place before Start, because the load is reported during that call.
  // The count is checked again after the introduction to show that a later return does not report
  // it twice.
  scheduler->OnLoadDone.AddListener([&] { ++loadDone; });
  Start();
  EXPECT_EQ(returnedLabels, std::vector<std::string>{"init"});
  EXPECT_EQ(loadDone, 1);
  EXPECT_EQ(parser->currentLabel(), "intro");
  EXPECT_TRUE(parser->isPlaying());
  EXPECT_FALSE(StartButtonShown());
  EXPECT_FALSE(TouchOn());

  ASSERT_TRUE(PlayToReturn());
  EXPECT_EQ(Mirel::Preferences::GetInt("intro", 0), 1);
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_TRUE(TouchOn());
  EXPECT_TRUE(scheduler->IsIdle());
  // The gain at affection 0 is 1 to 5, so this range also shows that the return of "init" added
  // nothing before the introduction's own gain.
  EXPECT_GE(Affection(), 1);
  EXPECT_LE(Affection(), 5);
  EXPECT_EQ(loadDone, 1);
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
  // The scene's sprite catalogue is every picture of the content's sprites folder.
  size_t pictures = 0;
  // The comparison yields 0 or 1, so the sum counts the .svg files and passes over other entries
  // in the folder.
  for (const auto& entry : fs::directory_iterator(fs::path(MIREL_CONTENT_SOURCE_DIR) / "sprites"))
    pictures += entry.path().extension() == ".svg";
  EXPECT_EQ(data->allSpritesForUse.size(), pictures);
  EXPECT_NE(data->GetSprite("ui_heart"), nullptr);
}

TEST_F(SchedulerTest, TheHighestUnseenEventReachedIsDue) {
  LoadGame();
  // An unseen "intro" comes before every event, even at 1300. Otherwise the search goes down from
  // the highest event reached: at 520 with events 4 and 5 seen, the skipped event_3 is due. The
  // pair 49 and 50 pins the first threshold as inclusive. In the last row a running side story
  // holds back even event_10.
  const struct {
    int lovePoint;
    std::vector<std::pair<const char*, int>> keys;
    const char* due;
  } cases[] = {
      {1300, {}, "intro"},
      {520, {{"intro", 1}, {"event4", 1}}, "event_5"},
      {520, {{"intro", 1}, {"event1", 1}, {"event2", 1}, {"event3", 1}, {"event4", 1}, {"event5", 1}}, ""},
      {520, {{"intro", 1}, {"event4", 1}, {"event5", 1}}, "event_3"},
      {1250, {{"intro", 1}}, "event_10"},
      {1100, {{"intro", 1}}, "event_9"},
      {1100, {{"intro", 1}, {"event9", 1}, {"event8", 1}}, "event_7"},
      {49, {{"intro", 1}}, ""},
      {50, {{"intro", 1}}, "event_1"},
      {1250, {{"intro", 1}, {"dlc_sister_progress", 1}}, ""},
  };
  for (const auto& c : cases) {
    // The wipe keeps one row's seen-keys from hiding events in the next. The affection is set
    // after it, because "LovePoint" is itself a key of this store.
    Mirel::Preferences::DeleteAll();
    for (const auto& [key, value] : c.keys) Mirel::Preferences::SetInt(key, value);
    LovePointContainer::Instance()->LovePoint(c.lovePoint);
    EXPECT_EQ(MirelMoveNext::DueEventLabel(), c.due) << c.lovePoint << " " << c.keys.size();
  }
}

TEST_F(SchedulerTest, TheNextDialogueComesFromTheAffectionGroupOrTheExtras) {
  LoadGame();
  const struct {
    int lovePoint;
    const char* everyday;  // pattern of the everyday label
    int extraFrom, extraTo;
  } cases[] = {{520, "dialogue_5_([0-9]+)", 27, 36},
               {10, "dialogue_0_([0-9]+)", 20, 26},
               {1150, "dialogue_9_([0-9]+)", 37, 41},
               {1250, "intro", 37, 41}};
  // Highest label number of each affection group, inclusive and indexed by group. In the 520 case
  // the labels are dialogue_5_n, and entry 5 allows n up to 27.
  const int lastOf[] = {18, 19, 30, 29, 25, 27, 22, 27, 16, 24};
  for (const auto& c : cases) {
    LovePointContainer::Instance()->LovePoint(c.lovePoint);
    std::set<std::string> seen;
    int extras = 0;
    for (int draw = 0; draw < 400; ++draw) {
      const std::string label = MirelMoveNext::DrawDialogueLabel();
      std::smatch match;
      if (std::regex_match(label, match, std::regex(c.everyday))) {
        // The "intro" pattern of the 1250 case has no capture, so its match holds one element and
        // there is no number to check against the table.
        if (match.size() > 1) {
          const int group = LovePointContainer::GroupOf(c.lovePoint);
          EXPECT_LE(std::stoi(match[1]), lastOf[group]) << label;
        }
      } else if (std::regex_match(label, match, std::regex("extra_dialogue_([0-9]+)"))) {
        const int n = std::stoi(match[1]);
        // Extras 0 to 19 may come at every affection level; the rest depend on the level. At 520
        // extra_dialogue_30 passes, while extra_dialogue_22 would fail.
        EXPECT_TRUE(n <= 19 || (n >= c.extraFrom && n <= c.extraTo)) << label << " at " << c.lovePoint;
        ++extras;
      } else {
        ADD_FAILURE() << label << " at " << c.lovePoint;
      }
      seen.insert(label);
    }
    // Of 400 draws about 73 should be extras, with a standard deviation near 8, so the limits 30
    // and 130 leave wide room for chance.
    EXPECT_GT(extras, 30) << c.lovePoint;   // about 2 draws in 11
    EXPECT_LT(extras, 130) << c.lovePoint;
    // At 1250 the everyday label is just "intro", so there the variety has to come from the
    // extras.
    EXPECT_GT(seen.size(), 10u) << c.lovePoint;
  }
  Mirel::Preferences::SetInt("dlc_doggy_progress", 2);
  EXPECT_EQ(MirelMoveNext::DrawDialogueLabel(), "dlc_doggy_2");
  // The doggy key still holds 2 here, so this also fixes the order between two running side
  // stories: bikini is taken before doggy.
  Mirel::Preferences::SetInt("dlc_bikini_progress", 4);
  EXPECT_EQ(MirelMoveNext::DrawDialogueLabel(), "dlc_bikini_4");
}

TEST(SchedulerGain, EachBandGainsWithinItsRange) {
  Mirel::Engine engine;
  // A fixed seed makes the draws repeatable, which matters because the test expects exact
  // extremes.
  engine.Rng().Seed(99);
  auto store = Mirel::PreferenceStore::Open(":memory:");
  Mirel::Preferences::SetStore(store.get());
  // The rows sit on both sides of each band's edge: 349 still gives at most 5 and 350 up to 6.
  // "Complete" raises the upper end by 4 and leaves the lower end alone, as at 1200, where 1 to 4
  // becomes 1 to 8.
  const struct {
    int lovePoint;
    bool complete;
    int least, most;
  } cases[] = {{0, false, 1, 5},     {349, false, 1, 5},    {350, false, 1, 6},   {699, false, 1, 6},
               {700, false, 2, 6},   {999, false, 2, 6},    {1000, false, 2, 7},  {1099, false, 2, 7},
               {1100, false, 3, 7},  {1199, false, 3, 7},   {1200, false, 1, 4},  {100, true, 1, 9},
               {1200, true, 1, 8}};
  for (const auto& c : cases) {
    Mirel::Preferences::SetInt("Complete", c.complete ? 1 : 0);
    // Both start values lie outside every band, so the first draw replaces them.
    int least = 1000, most = -1;
    for (int draw = 0; draw < 3000; ++draw) {
      const int gain = MirelMoveNext::DrawGain(c.lovePoint);
      least = std::min(least, gain);
      most = std::max(most, gain);
    }
    // Equality asks for two things: no draw left the band, and both of its ends were really drawn.
    EXPECT_EQ(least, c.least) << c.lovePoint << (c.complete ? " complete" : "");
    EXPECT_EQ(most, c.most) << c.lovePoint << (c.complete ? " complete" : "");
  }
  // Preferences holds a raw pointer to the store, which is destroyed when this test ends. Without
  // the reset, later tests could reach a dead store.
  Mirel::Preferences::SetStore(nullptr);
}

TEST_F(SchedulerTest, AReturnGainsAndStartsADueEventAtOnce) {
  SetInts({{"intro", 1}, {"event1", 1}, {"event2", 1}, {"event3", 1}, {"event4", 1}});
  // One point below event 5. A gain at 499 is 1 to 6, so any draw lands between 500 and 505 and
  // makes the event due.
  Mirel::Preferences::SetInt("LovePoint", 499);
  LoadGame();
  Start();
  EXPECT_TRUE(scheduler->IsIdle());  // nothing due at 499
  scheduler->LoadNewDialogueMannually("dialogue_0_3");
  ASSERT_TRUE(PlayToReturn());
  EXPECT_GE(Affection(), 500);
  EXPECT_LE(Affection(), 505);
  // The event is already playing when the dialogue's return has been handled; the scheduler does
  // not go idle in between or wait for the start button.
  EXPECT_EQ(parser->currentLabel(), "event_5");
  EXPECT_TRUE(parser->isPlaying());
  EXPECT_FALSE(StartButtonShown());
  EXPECT_FALSE(TouchOn());
  // The event's own gain leaves the affection far below the next threshold, so this return ends in
  // idle.
  ASSERT_TRUE(PlayToReturn());
  EXPECT_EQ(Mirel::Preferences::GetInt("event5", 0), 1);
  EXPECT_TRUE(scheduler->IsIdle());
}

TEST_F(SchedulerTest, TheEndingPlaysAtTheTopAndIsRecorded) {
  // Events 1 to 9 are unseen here, yet the ending starts, because the highest event reached is
  // chosen.
  SetInts({{"intro", 1}, {"LovePoint", 1250}});
  LoadGame();
  Start();
  EXPECT_EQ(parser->currentLabel(), "event_10");
  EXPECT_TRUE(MirelMoveNext::IsOnEnding);
  EXPECT_TRUE(data->IsSkinLock());
  engine->RunFrames(5);
  EXPECT_TRUE(MirelMoveNext::IsOnEnding);
  // The gain is written inside the return handler, after the ending has been left.
  std::vector<bool> endingAtGain;
  // The flag has to be sampled at the moment of the gain: the ending starts again right afterwards
  // and sets it back to true.
  LovePointContainer::Instance()->AddListener([&](int) { endingAtGain.push_back(MirelMoveNext::IsOnEnding); });
  ASSERT_TRUE(PlayToReturn());
  // "The End" and the new round's page come first; the gain waits for them.
  EXPECT_TRUE(endingAtGain.empty());
  EXPECT_FALSE(parser->isPlaying());
  ASSERT_TRUE(PassEndingScreen());
  // One entry means one gain, and false means the ending had been left by then.
  EXPECT_EQ(endingAtGain, std::vector<bool>{false});
  EXPECT_EQ(Mirel::Preferences::GetInt("Ending-1", 0), 1);
  EXPECT_EQ(Mirel::Preferences::GetInt("Complete", 0), 1);
  engine->RunFrames(10);  // the service answers some frames later
  EXPECT_EQ(services.unlocked, std::vector<std::string>{"achievement_end_1"});
  // The ending starts again once its screens are passed (it has no seen-key).
  EXPECT_EQ(parser->currentLabel(), "event_10");
  EXPECT_TRUE(MirelMoveNext::IsOnEnding);
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
}

TEST_F(SchedulerTest, ASideStoryChapterGainsNoAffection) {
  AllEventsSeen();
  SetInts({{"LovePoint", 300}, {"dlc_doggy_progress", 1}});
  LoadGame();
  Start();
  EXPECT_EQ(parser->currentLabel(), "dlc_doggy_1");  // no event while a side story runs
  ASSERT_TRUE(PlayToReturn());
  // The affection must be exactly unchanged, since even the smallest gain would be 1.
  EXPECT_EQ(Affection(), 300);
  EXPECT_EQ(Mirel::Preferences::GetInt("dlc_doggy_progress", 0), 2);
  // The next chapter does not follow by itself; it waits for the LoadNewDialogue call below.
  EXPECT_TRUE(scheduler->IsIdle());
  scheduler->LoadNewDialogue();
  EXPECT_EQ(parser->currentLabel(), "dlc_doggy_2");
}

// A side-story key at a chapter the story does not have would fail every dialogue and stop the
// affection: the side story counts as finished, with a log line, and the game goes on.
TEST_F(SchedulerTest, ASideStoryAtAChapterTheStoryLacksCountsAsFinished) {
  AllEventsSeen();
  SetInts({{"LovePoint", 10}, {"dlc_doggy_progress", 4}});
  LoadGame();
  Start();
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error,
                           "The side story dlc_doggy_progress is at chapter 4, which the story does not have "
                           "(dlc_doggy_4); it counts as finished"));
  // The default of -1 tells a stored 0 from a missing key: the progress is written back as 0, not
  // erased.
  EXPECT_EQ(Mirel::Preferences::GetInt("dlc_doggy_progress", -1), 0);
  EXPECT_TRUE(parser->isPlaying());
  // Searching backwards from position 0 can match at the very start alone, so npos means the label
  // does not begin with "dlc_".
  EXPECT_EQ(parser->currentLabel().rfind("dlc_", 0), std::string::npos) << parser->currentLabel();
  ASSERT_TRUE(PlayToReturn());
  EXPECT_GT(Affection(), 10);
  EXPECT_TRUE(scheduler->IsIdle());
}

// A side-story chapter that fails while it plays counts as finished too: otherwise every
// dialogue from then on would be that chapter failing again.
TEST_F(SchedulerTest, ASideStoryChapterThatFailsCountsAsFinished) {
  AllEventsSeen();
  SetInts({{"LovePoint", 10}, {"dlc_dress_progress", 1}});
  LoadGame();
  Start();
  // The chapter fails inside Start, so no PlayToReturn is needed before these checks.
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "Error while playing dlc_dress_1: More than"));
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error,
                           "The side story dlc_dress_progress failed at chapter 1 (dlc_dress_1); it counts as finished"));
  EXPECT_EQ(Mirel::Preferences::GetInt("dlc_dress_progress", -1), 0);
  EXPECT_EQ(Affection(), 10);  // a side story gains no affection, failed or not
  EXPECT_TRUE(scheduler->IsIdle());
  scheduler->LoadNewDialogue();
  EXPECT_EQ(parser->currentLabel().rfind("dlc_", 0), std::string::npos) << parser->currentLabel();
  ASSERT_TRUE(PlayToReturn());
  EXPECT_GT(Affection(), 10);
}

TEST_F(SchedulerTest, ALabelTheStoryLacksBringsTheSchedulerBackToIdle) {
  AllEventsSeen();
  LoadGame();
  Start();  // "init" returns, and the first dialogue starts at once
  ASSERT_TRUE(PlayToReturn());
  ASSERT_TRUE(scheduler->IsIdle());
  // The count is taken while idle. A listener left behind by the refused label would answer the
  // next return as well, and that return would be handled twice.
  const size_t listeners = parser->onReturn.ListenerCount();
  scheduler->LoadNewDialogueMannually("no_such_label");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "Can't Load Label : no_such_label\nInvalid label!"));
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_TRUE(TouchOn());
  EXPECT_EQ(parser->onReturn.ListenerCount(), listeners);
  // The player can go on.
  scheduler->LoadNewDialogueMannually("dialogue_0_1");
  EXPECT_TRUE(parser->isPlaying());
  ASSERT_TRUE(PlayToReturn());
  EXPECT_TRUE(scheduler->IsIdle());
}

// A label that fails while it plays (here a jump cycle) ends with its error logged, and the
// game waits for the player again: the button, touches and the affection gain all work.
TEST_F(SchedulerTest, AStoryErrorWhilePlayingBringsTheGameBackToIdle) {
  AllEventsSeen();
  LoadGame();
  Start();
  ASSERT_TRUE(PlayToReturn());
  ASSERT_TRUE(scheduler->IsIdle());
  const int before = Affection();
  scheduler->LoadNewDialogueMannually("broken_cycle");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "Error while playing broken_cycle: More than"));
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_TRUE(TouchOn());
  EXPECT_TRUE(scheduler->IsIdle());
  EXPECT_GT(Affection(), before);  // the label ended: its gain is drawn as for any other
  scheduler->LoadNewDialogue();
  EXPECT_TRUE(parser->isPlaying());
  ASSERT_TRUE(PlayToReturn());
  EXPECT_TRUE(scheduler->IsIdle());
}

TEST_F(SchedulerTest, TheStartButtonChangesNothingWhileALabelPlays) {
  AllEventsSeen();
  LoadGame();
  Start();
  ASSERT_TRUE(PlayToReturn());
  ASSERT_TRUE(scheduler->IsIdle());
  scheduler->LoadNewDialogueMannually("dialogue_0_2");
  // Taken while the label plays, so it includes whatever is waiting for this return; a second
  // request must not add to it.
  const size_t listeners = parser->onReturn.ListenerCount();
  scheduler->LoadNewDialogue();
  EXPECT_EQ(parser->currentLabel(), "dialogue_0_2");
  EXPECT_EQ(parser->onReturn.ListenerCount(), listeners);
  ASSERT_TRUE(PlayToReturn());
  EXPECT_EQ(returnedLabels.back(), "dialogue_0_2");
  EXPECT_TRUE(scheduler->IsIdle());
}

TEST_F(SchedulerTest, ASecondSchedulerRemovesItself) {
  LoadGame();
  Mirel::SceneObject* other = engine->CreateObject("Second");
  // The second scheduler joins before Start, so both are present when the scene starts up, and the
  // one LoadGame made has to win.
  other->AddComponent<MirelMoveNext>();
  Start();
  // The removal is checked after a full frame has run.
  engine->StepFrame();
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "This object is not singleton"));
  EXPECT_EQ(other->GetComponent<MirelMoveNext>(), nullptr);
  EXPECT_EQ(MirelMoveNext::Instance(), scheduler);
  EXPECT_EQ(parser->currentLabel(), "intro");
}

TEST_F(SchedulerTest, ARestartKeepsProgressAndClearsTheChecklists) {
  AllEventsSeen();
  Mirel::Preferences::SetInt("LovePoint", 640);
  LoadGame();
  Start();
  data->CurrentSkin(Skin::Hanbok);
  data->currentVoiceLanguage(MirelGirlDataContainer::VoiceLanguage::KOR);
  // Two kinds of state are set up here. The question and the confession belong to the current run
  // and must be gone after the restart, while the finished game must survive it.
  parser->DoneQ(4);
  parser->CompleteConfession(2);
  parser->EndGame(2);

  Restart();
  Start();
  // Exactly 640 also shows that neither start-up drew a gain when "init" returned.
  EXPECT_EQ(Affection(), 640);
  EXPECT_EQ(data->CurrentSkin(), Skin::Hanbok);
  EXPECT_EQ(data->currentVoiceLanguage(), MirelGirlDataContainer::VoiceLanguage::KOR);
  EXPECT_EQ(Mirel::Preferences::GetInt("event6", 0), 1);
  EXPECT_TRUE(parser->progressInfo[2]);
  // The conditions are stored as callables, so the trailing call evaluates each one against the
  // parser's state after the restart.
  EXPECT_TRUE(parser->conditions->at("completed")());
  EXPECT_FALSE(parser->conditions->at("DoneQ4")());
  EXPECT_FALSE(parser->conditions->at("WasCompleteConfession2")());
}

}  // namespace
