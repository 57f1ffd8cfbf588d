// The game's own story (content/RPY and content/RPY_JPN as the build compiled them) played in
// the game scene headless, in both editions: from a fresh store through the introduction and
// every event to an ending, each of the nine endings by its path, and each side story from its
// wardrobe card to its end. The preference store tells what was reached.

#if defined(MIREL_CONTENT_BUILD_DIR)

#include <algorithm>

#include "engine/MenuDisplayer.h"
#include "engine/TextDisplayer.h"
#include "game/WardrobeScreen.h"
#include "screens/Achievements.h"
#include "screens/UIPopupDisplayer.h"
#include "tests/game/TouchScene.h"

using namespace MirelRules;

namespace {

using TesselEngine::Language;
using TesselEngine::LocalizationManager;
namespace fs = std::filesystem;

int Stored(const std::string& key) { return Mirel::Preferences::GetInt(key, 0); }

class StoryPlaythrough : public TouchTesting::TouchSceneTest, public testing::WithParamInterface<Language> {
 protected:
  /// The game scene on the build's editions, every picture in its catalogue and every clip in
  /// its collections, the store holding `keys`.
  void StartGame(const std::vector<std::pair<std::string, int>>& keys) {
    const fs::path content(MIREL_CONTENT_SOURCE_DIR);
    for (const auto& entry : fs::directory_iterator(content / "sprites"))
      if (entry.path().extension() == ".svg") catalogueExtras.push_back(entry.path().stem().string());
    for (const char* folder : {"audio/voice/KOR", "audio/voice/JPN", "audio/game"})
      for (const auto& entry : fs::directory_iterator(content / folder))
        assets.AddAudioClipInFolder(folder, entry.path().stem().string(), 2.0);
    LocalizationManager::currentLanguage = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartCompiled(keys, fs::path(MIREL_CONTENT_BUILD_DIR)));
  }
  /// Plays the running label to its return as a player does: taps on while the story waits,
  /// and in the n-th menu taps the choice choices[n] (the first one when the list has run out).
  bool PlayLabel(const std::vector<int>& choices = {}, int frameLimit = 20000) {
    auto* menu = TesselEngine::VNController::menuDisplayer();
    int returned = 0;
    size_t menus = 0;
    const int id = parser->onReturn.AddListener([&returned] { ++returned; });
    for (int frame = 0; frame < frameLimit && returned == 0; ++frame) {
      Frame();
      if (menu->isSelecting()) {
        Frames(40);  // the buttons fade in
        const size_t pick = menus < choices.size() ? static_cast<size_t>(choices[menus]) : 0;
        ++menus;
        if (pick >= menu->selectionButtons.size() || !menu->selectionButtons[pick].Get()) {
          ADD_FAILURE() << "menu " << menus << " of " << parser->currentLabel() << " has no choice " << pick;
          break;
        }
        Tap(&menu->selectionButtons[pick].Get()->Owner());
      } else if (frame % 30 == 29 && parser->isPlaying()) {
        TapPoint(clearSpot);
      }
    }
    parser->onReturn.RemoveListener(id);
    Frames(2);
    return returned > 0;
  }
  /// Plays labels until `label` has returned (at most `count` labels).
  bool PlayUntilReturnOf(const std::string& label, int count = 4) {
    for (int i = 0; i < count; ++i) {
      const std::string playing = parser->currentLabel();
      if (!parser->isPlaying()) return false;
      if (!PlayLabel()) return false;
      if (playing == label) return true;
    }
    return false;
  }
  int Love() const { return LovePointContainer::Instance()->LovePoint(); }
  void SetLove(int value) { LovePointContainer::Instance()->LovePoint(value); }
  /// No error logged.
  void ExpectNoErrors() {
    std::string errors;
    for (const auto& line : log.Lines())
      if (line.level == Mirel::LogLevel::Error) errors += line.message + "\n";
    EXPECT_EQ(errors, "");
  }
};

std::string EditionName(const testing::TestParamInfo<Language>& info) {
  return info.param == Language::KOR ? "Korean" : "Japanese";
}

// Where each event becomes due.
constexpr int kEventThreshold[] = {0, 50, 100, 200, 350, 500, 700, 900, 1000, 1100};

TEST_P(StoryPlaythrough, FromAFreshStoreThroughEveryEventToAnEnding) {
  StartGame({});
  EXPECT_EQ(parser->currentLabel(), "intro");
  ASSERT_TRUE(PlayLabel());
  EXPECT_EQ(Stored("intro"), 1);
  EXPECT_EQ(Stored("AlreadyShown"), 1);  // the introduction showed the tutorial
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE("event " + std::to_string(n));
    // Just below the event: the next everyday dialogue's gain makes it due.
    SetLove(kEventThreshold[n] - 1);
    MirelMoveNext::Instance()->LoadNewDialogue();
    ASSERT_TRUE(parser->isPlaying());
    ASSERT_TRUE(PlayLabel()) << parser->currentLabel();
    ASSERT_EQ(parser->currentLabel(), "event_" + std::to_string(n));
    ASSERT_TRUE(PlayLabel());
    EXPECT_EQ(Stored("event" + std::to_string(n)), 1);
    EXPECT_EQ(Stored("trace_ev" + std::to_string(n)), 1);  // its menu's first choice, for the ending to recall
  }
  // The events told all five confessions; not every question was asked: ending 3.
  EXPECT_TRUE(std::all_of(parser->confessions.begin(), parser->confessions.end(), [](bool b) { return b; }));
  SetLove(1199);
  MirelMoveNext::Instance()->LoadNewDialogue();
  ASSERT_TRUE(PlayLabel());
  ASSERT_EQ(parser->currentLabel(), "event_10");
  ASSERT_TRUE(PlayLabel());
  ASSERT_TRUE(PassEndingScreen());
  // The ending's achievement is reported; the ending then resets the round, which erases its
  // own record but keeps "Complete", and the introduction begins the next round.
  const bool allAsked = std::all_of(parser->questions.begin(), parser->questions.end(), [](bool b) { return b; });
  EXPECT_EQ(services.unlocked, std::vector<std::string>{MirelGame::EndingAchievementId(allAsked ? 1 : 3)});
  EXPECT_EQ(Stored(allAsked ? "Ending-1" : "Ending-3"), 0);
  EXPECT_EQ(Stored("Complete"), 1);
  EXPECT_EQ(parser->currentLabel(), "intro");
  ExpectNoErrors();
}

// After an ending the next round starts from the introduction with the "completed" bonus, and
// the ending is not due again until the affection has been earned anew.
TEST_P(StoryPlaythrough, AnEndingBeginsANewRound) {
  std::vector<std::pair<std::string, int>> keys = {{"LovePoint", 1250}, {"intro", 1}, {"Skin", 3}};
  for (int n = 1; n <= 9; ++n) keys.push_back({"event" + std::to_string(n), 1});
  StartGame(keys);
  Mirel::Preferences::SetString("Current Voice", "KOR");  // the player's own voice language
  ASSERT_EQ(parser->currentLabel(), "event_10");
  ASSERT_TRUE(PlayLabel({0, 0}));
  ASSERT_TRUE(PassEndingScreen());
  EXPECT_EQ(Mirel::Preferences::GetString("Current Voice", ""), "KOR");
  ASSERT_TRUE(parser->isPlaying());
  EXPECT_EQ(parser->currentLabel(), "intro");
  EXPECT_EQ(Stored("Complete"), 1);
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(Stored("Ending-" + std::to_string(n)), 0) << n;
    EXPECT_EQ(Stored("event" + std::to_string(n)), 0) << n;
  }
  EXPECT_EQ(Stored("intro"), 0);
  EXPECT_EQ(Stored("Skin"), 0);
  // The return's gain was drawn on the reset affection: a few points, nowhere near the ending.
  EXPECT_GT(Love(), 0);
  EXPECT_LT(Love(), 20);
  ASSERT_TRUE(PlayLabel());
  EXPECT_EQ(Stored("intro"), 1);
  EXPECT_FALSE(scheduler->IsOnEnding);
  EXPECT_TRUE(scheduler->IsIdle());  // nothing is due yet: the player starts the next dialogue
  ExpectNoErrors();
}

struct EndingCase {
  int ending;
  std::vector<int> questions;    // asked, 1..12
  std::vector<int> confessions;  // told, 0..4
  bool completedBefore;
  std::vector<int> choices;
};

class EndingPlaythrough : public StoryPlaythrough {};

TEST_P(EndingPlaythrough, EveryEndingByItsPath) {
  const std::vector<int> all12 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<int> all5 = {0, 1, 2, 3, 4};
  const std::vector<EndingCase> cases = {
      {1, all12, all5, false, {0}},              {2, all12, all5, false, {1}},
      {3, {1, 2}, all5, false, {}},              {4, all12, {0, 1}, false, {}},
      {5, {1, 2, 3, 4, 5, 6}, {}, false, {}},    {6, {7, 8, 9, 10, 11, 12}, {}, false, {}},
      {7, {}, {}, true, {}},                     {8, {}, {}, false, {0}},
      {9, {3}, {4}, false, {1}},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE("ending " + std::to_string(c.ending));
    log.Clear();
    Mirel::Preferences::DeleteAll();
    std::vector<std::pair<std::string, int>> keys = {{"LovePoint", 1250}, {"intro", 1}};
    for (int n = 1; n <= 9; ++n) keys.push_back({"event" + std::to_string(n), 1});
    if (c.completedBefore) keys.push_back({"Complete", 1});
    NewEngine();
    catalogueExtras.clear();
    StartGame(keys);
    ASSERT_EQ(parser->currentLabel(), "event_10");
    for (int q : c.questions) parser->questions[q - 1] = true;
    for (int n : c.confessions) parser->confessions[n] = true;
    services.unlocked.clear();
    ASSERT_TRUE(PlayLabel(c.choices));
    // "The End" names the ending reached; the new round begins after its pages.
    ASSERT_NE(EndingScreen::Instance(), nullptr);
    EXPECT_EQ(EndingScreen::Instance()->endingNameText->GetText(),
              TesselEngine::LocalizationManager::GetLocalizedValue(EndingScreen::EndingNameKey(c.ending)));
    ASSERT_TRUE(PassEndingScreen());
    // The ending reached is the achievement reported; its record went with the round's reset.
    EXPECT_EQ(services.unlocked, std::vector<std::string>{MirelGame::EndingAchievementId(c.ending)});
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(Stored("Ending-" + std::to_string(n)), 0) << n;
    EXPECT_EQ(Stored("Complete"), 1);
    EXPECT_EQ(parser->currentLabel(), "intro");
    ExpectNoErrors();
  }
}

struct SideStory {
  const char* card;
  const char* story;
  const char* potion;
};

TEST_P(StoryPlaythrough, EverySideStoryFromItsCardToItsEnd) {
  const SideStory stories[] = {{"SkinBikini", "bikini", nullptr},  {"SkinDoggy", "doggy", nullptr},
                               {"SkinDress", "dress", nullptr},    {"SkinWitch", "witch", nullptr},
                               {"SkinSister", "sister", nullptr},  {"SkinSweater", "sweater", nullptr},
                               {"Portions", "med_pink", "Pink"},
                               {"Portions", "med_yellow", "Yellow"}, {"Portions", "med_trans", "Trans"}};
  StartGame({{"LovePoint", 120}, {"intro", 1}, {"event1", 1}, {"event2", 1}});
  ASSERT_TRUE(PlayLabel());
  for (const SideStory& s : stories) {
    SCOPED_TRACE(s.story);
    const std::string key = std::string("dlc_") + s.story + "_progress";
    Tap("Canvas/Wardrobe/OpenButton");
    ASSERT_TRUE(WardrobeScreen::instance()->IsOpen());
    Tap(std::string("Canvas/Wardrobe/Screen/Cards/") + s.card + "/Story");
    Tap(&MirelGame::UIPopupDisplayer::Instance()->popupButtons[0]->Owner());
    if (s.potion) Tap(std::string("Canvas/Wardrobe/PotionWindow/Panel/") + s.potion);
    int chapter = 1;
    while (parser->isPlaying() && chapter < 10) {
      EXPECT_EQ(parser->currentLabel(), std::string("dlc_") + s.story + "_" + std::to_string(chapter));
      const int love = Love();
      ASSERT_TRUE(PlayLabel());
      if (Stored(key) == 0) break;  // the last chapter ends the story; its return gains as usual
      EXPECT_EQ(Stored(key), chapter + 1);
      EXPECT_EQ(Love(), love);  // a chapter within the side story gains no affection
      ++chapter;
      MirelMoveNext::Instance()->LoadNewDialogue();  // the start-dialogue button
    }
    EXPECT_GE(chapter, 3);
    EXPECT_EQ(Stored(key), 0);
    EXPECT_FALSE(data->isONDLC());
  }
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, StoryPlaythrough, testing::Values(Language::KOR, Language::JPN), EditionName);
INSTANTIATE_TEST_SUITE_P(BothEditions, EndingPlaythrough, testing::Values(Language::KOR, Language::JPN), EditionName);

}  // namespace

#endif
