// The reading controls in the game scene, driven by scripted input as `mirel --input` feeds
// it: the history, automatic reading, skipping of lines already read, hiding the box, the keys,
// the reading settings, the affection feedback and the ending's screens.

#include <algorithm>
#include <string>

#include "GameScene.h"
#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/ReadingSettings.h"
#include "game/EndingScreen.h"
#include "game/LoveGainFeedback.h"
#include "game/LovePointContainer.h"
#include "game/SettingScreen.h"
#include "game/UI_LovePointDisplayer.h"
#include "platform/RectTransform.h"
#include "platform/media/InputScript.h"
#include "screens/BacklogScreen.h"
#include "screens/ReadingControls.h"
#include "screens/ReadingSettingsControls.h"
#include "screens/UIPopupDisplayer.h"

using namespace MirelRules;

namespace {

using GameTesting::GameScene;
using TesselEngine::Backlog;
using TesselEngine::Language;
using TesselEngine::ReadingSettings;

// Where the box's pills and the history's controls are, reference pixels from the top-left.
constexpr const char* kHistoryPill = "504 1450";
constexpr const char* kAutoPill = "650 1450";
constexpr const char* kSkipPill = "796 1450";
constexpr const char* kHidePill = "942 1450";
constexpr const char* kFirstRowVoice = "909 450";
constexpr const char* kHistoryClose = "920 245";
constexpr const char* kStage = "540 900";

class ReadingControlsTest : public GameScene, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    // The test label's voice, one second long, in both voice collections.
    for (const char* folder : {"audio/voice/KOR", "audio/voice/JPN"})
      assets.AddAudioClipInFolder(folder, "intro_01", 1.0);
    Backlog::Clear();
    Backlog::ReloadReadMemory();  // each test's store starts with nothing read
  }
  /// The game idle with every event seen, then the test label started as the scheduler would.
  /// `loaded`: the scene is loaded already (a restart).
  void StartReading(bool loaded = false) {
    if (!loaded) {
      AllEventsSeen();
      LoadGame(GetParam());
    }
    Start();
    // After "init" the game plays a first dialogue by itself; the test label follows it.
    ASSERT_TRUE(PlayToReturn());
    ASSERT_TRUE(FramesUntil([&] { return scheduler->IsIdle(); }));
    Backlog::Clear();
    box = TesselEngine::VNController::textDisplayer();
    controls = MirelGame::ReadingControls::Instance();
    ASSERT_NE(controls, nullptr);
    history = controls->history.Get();
    ASSERT_NE(history, nullptr);
    scheduler->LoadNewDialogueMannually("reading_test");
    ASSERT_TRUE(parser->isPlaying());
  }
  /// Feeds a script whose frames count from the next frame, then runs `frames` frames.
  void Run(const std::string& script, int frames) {
    Mirel::ScriptedInput input(Mirel::ParseInputScript(script, "test"));
    for (int frame = 1; frame <= frames; ++frame) {
      input.FeedUpTo(engine->GetInput(), frame);
      engine->StepFrame();
    }
  }
  void Tap(const std::string& at, int frames = 3) { Run("1 tap " + at, frames); }
  /// Lines shown since the test label started.
  static std::size_t Lines() { return Backlog::Entries().size(); }
  bool LineDone() { return FramesUntil([&] { return !box->isTyping(); }); }
  std::string Line() const { return box->m_currentTypingDialgoue; }
  std::string Heroine() const { return GetParam() == Language::JPN ? "エリン" : "엘린"; }
  bool Menu() const { return TesselEngine::VNController::menuDisplayer()->isSelecting(); }
  void Choose(int index) {
    auto* menu = TesselEngine::VNController::menuDisplayer();
    // A menu takes a choice once it has shown for a moment.
    for (int i = 0; i < 60 && !menu->AcceptsSelection(); ++i) engine->RunFrames(1);
    menu->selectionButtons.at(static_cast<std::size_t>(index))->OnSelect();
    engine->RunFrames(3);
  }

  TesselEngine::TextDisplayer* box = nullptr;
  MirelGame::ReadingControls* controls = nullptr;
  MirelGame::BacklogScreen* history = nullptr;
};

TEST_P(ReadingControlsTest, TheHistoryOpensByWheelSwipeAndButtonAndPlaysAVoiceAgain) {
  StartReading();
  ASSERT_TRUE(LineDone());
  Tap("180 1225");
  ASSERT_TRUE(LineDone());
  const auto lines = Lines();

  Run("1 wheel 1", 3);
  ASSERT_TRUE(history->IsOpen());
  const MirelGame::BacklogRow* first = history->rows.at(0).Get();
  const MirelGame::BacklogRow* second = history->rows.at(1).Get();
  EXPECT_EQ(first->nameText->GetText(), Heroine());
  EXPECT_EQ(second->nameText->GetText(), "");  // narration has no speaker
  EXPECT_FALSE(second->lineText->GetText().empty());
  EXPECT_TRUE(first->voiceButton->ActiveSelf());
  EXPECT_FALSE(second->voiceButton->ActiveSelf());

  // The voiced line's button plays its voice again.
  const auto voicesBefore = recorder.EventsOf("Audio/Voice").size();
  Tap(kFirstRowVoice);
  const auto voices = recorder.EventsOf("Audio/Voice");
  ASSERT_GT(voices.size(), voicesBefore);
  EXPECT_EQ(voices.back().clip, "intro_01");

  Run("1 wheel -1", 3);  // on past the newest line: closed
  EXPECT_FALSE(history->IsOpen());

  // A downward swipe over the stage opens it and does not move the story on.
  Run("1 press 540 700\n2 move 540 800\n3 move 540 950\n4 release 540 950", 6);
  EXPECT_TRUE(history->IsOpen());
  Tap(kHistoryClose);
  EXPECT_FALSE(history->IsOpen());
  Tap(kHistoryPill);
  EXPECT_TRUE(history->IsOpen());
  Run("1 rightclick", 3);
  EXPECT_FALSE(history->IsOpen());
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
}

// Two fingers in one frame, on her head and at the left edge, in either order: the first tap
// moves the story on by one line and the second is not heard; no swipe is made of the press
// of one and the release of the other, so the history stays shut.
TEST_P(ReadingControlsTest, TwoTapsInOneFrameAreOneTapAndOpenNothing) {
  StartReading();
  for (const char* taps : {"1 tap 540 560\n1 tap 180 1225", "1 tap 180 1225\n1 tap 540 560"}) {
    SCOPED_TRACE(taps);
    ASSERT_TRUE(LineDone());
    const auto lines = Lines();
    Run(taps, 3);
    EXPECT_FALSE(history->IsOpen());
    EXPECT_EQ(Lines(), lines + 1);
  }
}

TEST_P(ReadingControlsTest, TheHistoryScrollsThroughMoreLinesThanItsRows) {
  StartReading();
  for (int i = 0; i < 20; ++i) Backlog::NoteLine("", "", "line " + std::to_string(i));
  Tap(kHistoryPill);
  ASSERT_TRUE(history->IsOpen());
  EXPECT_EQ(history->rows.back()->lineText->GetText(), "line 19");
  // A line shown while the newest are in view comes into view; scrolled back, the view stays.
  Backlog::NoteLine("", "", "line 20");
  engine->RunFrames(1);
  EXPECT_EQ(history->rows.back()->lineText->GetText(), "line 20");
  const std::size_t newest = history->FirstShown();
  Run("1 wheel 2", 3);
  EXPECT_EQ(history->FirstShown(), newest - 2);
  Backlog::NoteLine("", "", "line 21");
  engine->RunFrames(1);
  EXPECT_EQ(history->FirstShown(), newest - 2);
  // A finger dragged down pulls older lines in: one line per 90 pixels.
  Run("1 press 540 700\n2 move 540 880\n3 release 540 880", 4);
  EXPECT_EQ(history->FirstShown(), newest - 4);
  Run("1 wheel 100", 3);
  EXPECT_EQ(history->FirstShown(), 0u);
}

TEST_P(ReadingControlsTest, AutoReadsOnAfterTheVoiceAndWaitsAtTheMenu) {
  ReadingSettings::AutoDelay(0.5f);
  StartReading();
  Tap(kAutoPill);
  EXPECT_TRUE(controls->IsAuto());
  EXPECT_TRUE(controls->autoIndicator->ActiveSelf());
  // The voiced first line goes on only once its voice (one second long here) has ended and
  // the line's wait has passed.
  const double started = engine->Time();
  ASSERT_TRUE(FramesUntil([&] { return Lines() > 1; }, 600));
  EXPECT_GE(engine->Time() - started, 1.0 + 0.5);
  ASSERT_TRUE(FramesUntil([&] { return Menu(); }, 900));
  const auto atMenu = Lines();
  engine->RunFrames(300);
  EXPECT_TRUE(Menu());
  EXPECT_EQ(Lines(), atMenu);
  Choose(0);
  // On after the choice, by itself; then off by the pill: the last line waits for a tap.
  ASSERT_TRUE(FramesUntil([&] { return Lines() == atMenu + 2; }, 900));
  Tap(kAutoPill);
  EXPECT_FALSE(controls->IsAuto());
  engine->RunFrames(300);
  EXPECT_TRUE(parser->isPlaying());
  EXPECT_EQ(Lines(), atMenu + 2);
}

TEST_P(ReadingControlsTest, SkipHurriesThroughLinesReadBeforeEvenAfterARestart) {
  StartReading();
  // Nothing read yet: skipping goes off at the first line and the line stays.
  Tap(kSkipPill, 30);
  EXPECT_FALSE(controls->IsSkipping());
  EXPECT_EQ(Lines(), 1u);
  ASSERT_TRUE(PlayToReturn());  // reads every line of the first choice

  Restart();
  Backlog::Clear();
  StartReading(true);
  Tap(kSkipPill, 3);
  EXPECT_TRUE(controls->IsSkipping());
  ASSERT_TRUE(FramesUntil([&] { return Menu(); }, 60));  // three read lines in a moment
  engine->RunFrames(2);
  EXPECT_FALSE(controls->IsSkipping());  // the choice is the player's
  Choose(1);                                             // a branch never read
  Tap(kSkipPill, 30);
  EXPECT_FALSE(controls->IsSkipping());
  EXPECT_TRUE(parser->isPlaying());
  EXPECT_EQ(Lines(), 4u);  // still on the unread line

  // Holding Ctrl does the same on a desktop, and stops with the key.
  Restart();
  Backlog::Clear();
  StartReading(true);
  Run("1 hold ctrl", 60);
  EXPECT_TRUE(Menu());
  Run("1 letgo ctrl", 2);
  Choose(0);  // a branch read before, now read at the player's pace
  const auto lines = Lines();
  engine->RunFrames(60);
  EXPECT_EQ(Lines(), lines);
  EXPECT_TRUE(parser->isPlaying());
}

TEST_P(ReadingControlsTest, HidingTheBoxShowsThePictureAndATapBringsItBack) {
  StartReading();
  ASSERT_TRUE(LineDone());
  const auto lines = Lines();
  const std::string line = Line();
  Mirel::Text* say = box->sayDisplayer.Get();
  const UI_LovePointDisplayer* gauge = engine->FindObjectOfType<UI_LovePointDisplayer>();
  ASSERT_NE(gauge, nullptr);
  const Mirel::Text* gaugeNumber = gauge->lovePointText.Get();
  ASSERT_GT(say->EffectiveAlpha(), 0);

  // Her figure, drawn down to where the box begins, ends softly while the box is away.
  const auto* edge = TesselEngine::VNController::displayableDisplayer()->Owner().GetComponent<Mirel::SoftBottomEdge>();
  ASSERT_NE(edge, nullptr);
  EXPECT_FALSE(edge->IsEnabled());

  Run("1 rightclick", 3);
  EXPECT_TRUE(controls->IsBoxHidden());
  EXPECT_EQ(say->EffectiveAlpha(), 0);
  EXPECT_EQ(gaugeNumber->EffectiveAlpha(), 0);
  EXPECT_TRUE(edge->IsEnabled());
  Tap(kStage);  // brings the box back and does not move the story on
  EXPECT_FALSE(controls->IsBoxHidden());
  EXPECT_FALSE(edge->IsEnabled());
  EXPECT_GT(say->EffectiveAlpha(), 0);
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(Line(), line);

  Tap(kHidePill);
  EXPECT_TRUE(controls->IsBoxHidden());
  Run("1 key space", 3);  // a key brings it back too, without moving on
  EXPECT_FALSE(controls->IsBoxHidden());
  EXPECT_EQ(Lines(), lines);

  Tap(kHidePill);
  ASSERT_TRUE(controls->IsBoxHidden());
  Run("1 key escape", 3);  // Back brings the box back before it would offer to quit
  EXPECT_FALSE(controls->IsBoxHidden());
  EXPECT_FALSE(MirelGame::UIPopupDisplayer::Instance()->isActive);
  EXPECT_EQ(Lines(), lines);
}

TEST_P(ReadingControlsTest, SpaceAndEnterMoveTheStoryOnButNotUnderAPopup) {
  StartReading();
  ASSERT_TRUE(LineDone());
  Run("1 key space", 3);
  EXPECT_EQ(Lines(), 2u);
  ASSERT_TRUE(LineDone());
  MirelGame::UIPopupDisplayer::Instance()->ShowPopup("?");
  Run("1 key enter", 3);
  EXPECT_EQ(Lines(), 2u);
  MirelGame::UIPopupDisplayer::Instance()->ClosePopup();
  Run("1 key enter", 3);
  EXPECT_EQ(Lines(), 3u);
}

// The exit popup over a line being typed with its voice: both hold where they are while it is
// up and go on from there when it closes; the voice still plays its whole second.
TEST_P(ReadingControlsTest, TheStoryWaitsUnderThePopupAndGoesOnWhereItWas) {
  StartReading();
  engine->RunFrames(5);
  ASSERT_TRUE(box->isTyping());
  const Mirel::SoundPlayer* voice = TesselEngine::VNController::audioManager()->voicePlayer.Get();
  ASSERT_TRUE(voice->IsPlaying());
  const double voiceStarted = recorder.EventsOf("Audio/Voice").back().time;

  Run("1 key escape", 2);  // nothing else is open: Back offers to quit
  auto* popup = MirelGame::UIPopupDisplayer::Instance();
  ASSERT_TRUE(popup->isActive);
  const std::string shown = box->sayDisplayer->GetText();
  engine->RunFrames(120);  // two seconds: longer than the voice and the whole line
  EXPECT_EQ(box->sayDisplayer->GetText(), shown);
  EXPECT_TRUE(box->isTyping());
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_EQ(Lines(), 1u);

  popup->ClosePopup();
  engine->RunFrames(1);
  EXPECT_GT(box->sayDisplayer->GetText().size(), shown.size());
  ASSERT_TRUE(FramesUntil([&] { return !voice->IsPlaying(); }, 120));
  const auto events = recorder.EventsOf("Audio/Voice");
  const auto at = [&](Mirel::SoundEvent::Kind kind) {
    auto e = std::find_if(events.begin(), events.end(), [&](const auto& event) { return event.kind == kind; });
    return e == events.end() ? -1.0 : e->time;
  };
  const double held = at(Mirel::SoundEvent::Kind::Pause), resumed = at(Mirel::SoundEvent::Kind::Resume);
  ASSERT_GE(held, voiceStarted);
  ASSERT_GE(resumed - held, 2.0);
  // It sounded for one second in all, the time under the popup left out.
  EXPECT_NEAR((held - voiceStarted) + (engine->Time() - resumed), 1.0, 0.03);
  ASSERT_TRUE(LineDone());
  EXPECT_EQ(box->sayDisplayer->GetText(), Line());
  EXPECT_EQ(Lines(), 1u);
}

// Automatic reading's wait holds under a popup: once it closes the line goes on after what was
// left of the wait, not after a whole wait again.
TEST_P(ReadingControlsTest, AutoReadingsWaitHoldsUnderAPopup) {
  ReadingSettings::AutoDelay(2.0f);
  StartReading();
  ASSERT_TRUE(LineDone());
  Tap("180 1225");  // the narration after the voiced line
  ASSERT_TRUE(LineDone());
  const Mirel::SoundPlayer* voice = TesselEngine::VNController::audioManager()->voicePlayer.Get();
  ASSERT_TRUE(FramesUntil([&] { return !voice->IsPlaying(); }, 120));
  const auto lines = Lines();
  const double wait = ReadingSettings::AutoWaitFor(TesselEngine::TextDisplayer::Utf16Length(Line()), 2.0f);
  controls->SetAuto(true);
  engine->RunFrames(static_cast<int>(wait * 60 / 2));  // half of it
  auto* popup = MirelGame::UIPopupDisplayer::Instance();
  popup->ShowPopup("?");
  engine->RunFrames(static_cast<int>(wait * 60 * 2));
  EXPECT_EQ(Lines(), lines);
  popup->ClosePopup();
  const double closed = engine->Time();
  ASSERT_TRUE(FramesUntil([&] { return Lines() > lines; }, 600));
  EXPECT_GT(engine->Time() - closed, wait * 0.25);
  EXPECT_LT(engine->Time() - closed, wait * 0.75);
}

TEST_P(ReadingControlsTest, TheSettingsSetSpeedAndSizeAtOnceAndTheyAreStored) {
  StartReading();
  auto* settings = engine->FindObjectOfType<MirelGame::SettingsOpenButton>();
  ASSERT_NE(settings, nullptr);
  settings->OpenSettingsPannel();
  engine->RunFrames(2);
  auto* panel = engine->FindObjectOfType<MirelGame::ReadingSettingsControls>();
  ASSERT_NE(panel, nullptr);
  const float medium = box->sayDisplayer->FontSize();
  // Both drop-downs open a framed list with the current choice marked.
  const auto* voiceLanguage = engine->FindObjectOfType<MirelGame::ToggleVoiceLanguage>();
  ASSERT_NE(voiceLanguage, nullptr);
  for (Mirel::Dropdown* dropdown : {panel->textSizeDropdown.Get(), voiceLanguage->voiceDropDown.Get()}) {
    dropdown->Show();
    const Mirel::SceneObject* list = dropdown->ListObject();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetComponent<Mirel::Image>(), nullptr);
    EXPECT_NE(list->GetComponent<Mirel::Image>()->sprite, nullptr);
    ASSERT_EQ(list->ChildCount(), dropdown->options.size());
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
      const Mirel::SceneObject* mark = list->Child(i)->Find("Mark");
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->ActiveInHierarchy(), static_cast<int>(i) == dropdown->Value()) << i;
    }
    dropdown->Hide();
  }
  panel->textSizeDropdown->SetValue(2);
  EXPECT_GT(box->sayDisplayer->FontSize(), medium);
  panel->textSpeedSlider->SetValue(1);  // the far end: lines show at once
  EXPECT_EQ(box->timeBetUpdateLetters, 0);
  panel->autoDelaySlider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(store->GetFloat(ReadingSettings::autoDelayKey, 0), 2.5f);
  EXPECT_EQ(store->GetInt(ReadingSettings::textSizeKey, -1), 2);

  // A new launch gives the box the stored values.
  Restart();
  engine->RunFrames(2);
  box = TesselEngine::VNController::textDisplayer();
  EXPECT_EQ(box->timeBetUpdateLetters, 0);
  EXPECT_GT(box->sayDisplayer->FontSize(), medium);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ReadingControlsTest, testing::Values(Language::KOR, Language::JPN),
                         [](const auto& info) { return info.param == Language::JPN ? "JPN" : "KOR"; });

class ProgressResetTest : public GameScene {};

// The settings reset and "resetData" keep the volumes and now the reading settings too; the new
// round after an ending also keeps the player's voice language, sound effects, reading memory
// and the tutorial as seen.
TEST_F(ProgressResetTest, TheNewRoundKeepsWhatTheResetErases) {
  LoadGame();
  Start();
  struct Step {
    const char* name;
    void (MirelGirlDataContainer::*run)();
    bool keepsChoices;
  };
  for (const Step& step : {Step{"reset", &MirelGirlDataContainer::ResetData, false},
                           Step{"new round", &MirelGirlDataContainer::StartNewRound, true}}) {
    SCOPED_TRACE(step.name);
    ReadingSettings::TextSpeed(0.9f);
    ReadingSettings::TextSize(0);
    ReadingSettings::AutoDelay(2.0f);
    Mirel::Preferences::SetString("Current Voice", "KOR");
    Mirel::Preferences::SetInt("AlreadyShown", 1);
    Mirel::Preferences::SetInt("SFX Mute", 1);
    Mirel::Preferences::SetInt("event3", 1);
    Mirel::Preferences::SetInt("LovePoint", 400);
    Backlog::NoteLine("엘린", "엘린", "한 번 읽은 대사");
    (data->*step.run)();
    EXPECT_FLOAT_EQ(ReadingSettings::TextSpeed(), 0.9f);
    EXPECT_EQ(ReadingSettings::TextSize(), 0);
    EXPECT_FLOAT_EQ(ReadingSettings::AutoDelay(), 2.0f);
    EXPECT_FALSE(Mirel::Preferences::HasKey("event3"));
    EXPECT_EQ(LovePointContainer::Instance()->LovePoint(), 0);
    EXPECT_EQ(Mirel::Preferences::GetString("Current Voice", ""), step.keepsChoices ? "KOR" : "");
    EXPECT_EQ(Mirel::Preferences::GetInt("AlreadyShown", 0), step.keepsChoices ? 1 : 0);
    EXPECT_EQ(Mirel::Preferences::GetInt("SFX Mute", 0), step.keepsChoices ? 1 : 0);
    EXPECT_EQ(Backlog::WasRead("엘린", "한 번 읽은 대사"), step.keepsChoices);
  }
}

class FeedbackTest : public GameScene {};

TEST_F(FeedbackTest, AGainShowsBesideTheGaugeAndAnEventIsAnnounced) {
  SetInts({{"intro", 1}, {"event1", 1}, {"event2", 1}, {"event3", 1}, {"LovePoint", 349}});
  LoadGame();
  Start();
  ASSERT_TRUE(FramesUntil([&] { return scheduler->IsIdle(); }));
  auto* feedback = LoveGainFeedback::Instance();
  ASSERT_NE(feedback, nullptr);
  EXPECT_FALSE(feedback->gainText->Owner().ActiveSelf());  // the starting value is no gain
  scheduler->LoadNewDialogueMannually("dialogue_0_0");
  ASSERT_TRUE(PlayToReturn());
  const int gain = Affection() - 349;
  ASSERT_GT(gain, 0);
  EXPECT_TRUE(feedback->gainText->Owner().ActiveSelf());
  EXPECT_EQ(feedback->gainText->GetText(), LoveGainFeedback::GainText(gain));
  EXPECT_EQ(LoveGainFeedback::GainText(3), "+3 \u2665");
  // The heart pulses and the gain fades away again.
  float largest = 1;
  for (int i = 0; i < 120; ++i) {
    engine->StepFrame();
    largest = std::max(largest, feedback->heart->GetRectTransform()->localScale.x);
  }
  EXPECT_GT(largest, 1.2f);
  EXPECT_FLOAT_EQ(feedback->heart->GetRectTransform()->localScale.x, 1);
  EXPECT_FALSE(feedback->gainText->Owner().ActiveSelf());
  // 350 reached: the fourth event plays at once, and the player is told.
  EXPECT_EQ(parser->currentLabel(), "event_4");
  EXPECT_EQ(feedback->noticeText->GetText(), TesselEngine::LocalizationManager::GetLocalizedValue("love_event_notice"));
}

class EndingPresentationTest : public GameScene, public testing::WithParamInterface<Language> {};

TEST_P(EndingPresentationTest, ThePictureIsSeenWholeThenTheEndThenTheNewRoundsPage) {
  SetInts({{"intro", 1}, {"LovePoint", 1250}});
  LoadGame(GetParam());
  Start();
  ASSERT_EQ(parser->currentLabel(), "event_10");
  auto* controls = MirelGame::ReadingControls::Instance();
  auto* text = TesselEngine::VNController::textDisplayer();
  // The first line, then the picture: the box goes for a moment and a quick tap keeps it away.
  ASSERT_TRUE(FramesUntil([&] { return !text->isTyping(); }));
  scheduler->MoveNext();
  ASSERT_TRUE(FramesUntil([&] { return controls->IsBoxHidden(); }, 10));
  Mirel::ScriptedInput tap(Mirel::ParseInputScript("20 tap 540 900", "test"));
  for (int frame = 1; frame <= 30; ++frame) {
    tap.FeedUpTo(engine->GetInput(), frame);
    engine->StepFrame();
  }
  EXPECT_TRUE(controls->IsBoxHidden());
  ASSERT_TRUE(FramesUntil([&] { return !controls->IsBoxHidden(); }, 180));  // back by itself

  auto* screen = EndingScreen::Instance();
  ASSERT_NE(screen, nullptr);
  const int before = Affection();
  ASSERT_TRUE(PlayToReturn());
  ASSERT_TRUE(screen->IsShown());
  EXPECT_EQ(screen->endingNameText->GetText(), GetParam() == Language::JPN ? "ツタの家の春" : "담쟁이 집의 봄");
  const std::string unlocked = TesselEngine::LocalizationManager::GetLocalizedValue("ending_achievement_notice");
  EXPECT_NE(screen->noticeText->GetText().find(unlocked), std::string::npos);
  engine->RunFrames(10);
  EXPECT_FALSE(parser->isPlaying());      // nothing goes on behind it
  EXPECT_FALSE(scheduler->IsIdle());
  EXPECT_EQ(Affection(), before);         // the round's gain waits for the screens
  screen->Next();                         // too early: a tap meant for the last line
  EXPECT_FALSE(screen->OnNewRoundPage());
  PassEndingScreen();
  EXPECT_FALSE(screen->IsShown());
  EXPECT_TRUE(parser->isPlaying());  // the test story has no reset: its ending is due again
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, EndingPresentationTest, testing::Values(Language::KOR, Language::JPN),
                         [](const auto& info) { return info.param == Language::JPN ? "JPN" : "KOR"; });

}  // namespace
