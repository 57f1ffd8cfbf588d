// Whole labels played headless: the advance rules, menus, the end of a run and the failure
// rows of the story driver.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Stage.h"
#include "engine/VNController.h"

namespace {

using Mirel::LogCapture;
using Mirel::LogLevel;
using StoryTesting::Stage;
using TesselEngine::VNParser;

// Plays short compiled stories through a driver on the shared stage and checks what the player
// would see, hear or find in the log. A story string is compiled and loaded by a driver, Play
// starts one of its labels, and taps, frames or button picks carry it forward while the tests read
// the spoken text, clips and buttons. The displayers, the story folder and the VNController cache
// belong to the stage, not to a driver. A test that makes several drivers in turn therefore has to
// destroy the old one and clear the cache between passes.
constexpr char kTwoLabels[] = R"(label first:
    "only line"

label second:
    speaker "second label's line"
    "second label's last line"
)";

using DriverTest = Stage;

// The "init" label has to run before "intro": it fills the data controller with displayables such
// as mirel_surprised, which later lines look up by name. It holds nothing that waits, so it has
// already ended when Play returns.
TEST_F(DriverTest, DemoIntroBackgroundMusicSoundAndCharacter) {
  VNParser* driver = DemoDriver();
  driver->Play("init");  // the definitions
  ASSERT_FALSE(driver->isPlaying());
  ASSERT_TRUE(data->Displayables().contains("mirel_surprised"));

  driver->Play("intro");
  EXPECT_TRUE(background->IsDrawing());
  EXPECT_EQ(Said(), "");  // the background fades in first
  Settle();
  ASSERT_NE(background->CurrentSprite(), nullptr);
  EXPECT_EQ(background->CurrentSprite()->name, "bg_room_day");
  // The music line moved on at once, straight to the first spoken line.
  ASSERT_NE(music->GetClip(), nullptr);
  EXPECT_EQ(music->GetClip()->name, "music_room_day");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Said(), "창문 너머로 아침 햇살이 가득 쏟아진다.");

  Tap();  // a sound line, then the next spoken line within the same tap
  ASSERT_NE(sfx->GetClip(), nullptr);
  EXPECT_EQ(sfx->GetClip()->name, "sfx_knock");
  EXPECT_EQ(Said(), "똑똑. 문을 두드리자 안에서 콩콩 발소리가 다가온다.");

  Tap();  // show: the character dissolves in, taps are ignored meanwhile
  EXPECT_TRUE(characters->isDrawing());
  // Five frames leave the dissolve unfinished, so the tap that follows falls inside it and must
  // not change the spoken line.
  Frames(5);
  Tap();
  EXPECT_EQ(Said(), "똑똑. 문을 두드리자 안에서 콩콩 발소리가 다가온다.");
  Settle();  // the end of the dissolve moves on: a voice, then the heroine's line
  ASSERT_NE(characters->displayableImages.Find("mirel"), nullptr);
  ASSERT_NE(voice->GetClip(), nullptr);
  EXPECT_EQ(voice->GetClip()->name, "mirel_v_surprise");
  EXPECT_EQ(Speaker(), "미렐");
  EXPECT_EQ(Said(), "어? 벌써 왔어? 아직 머리도 다 못 말렸는데!");
}

// Fixes the order at the end of a run: the driver stops playing, the dialogue box is hidden, and
// then onReturn is raised. A handler therefore sees a finished driver and may start the next label
// from inside the event.
TEST_F(DriverTest, EndOfRunHidesTheBoxThenRaisesOnReturnWhichMayPlayAtOnce) {
  VNParser* driver = DriverFor(kTwoLabels);
  EXPECT_EQ(driver->onReturn.ListenerCount(), 1u);  // the do-nothing handler

  driver->Play("first");
  EXPECT_TRUE(driver->isPlaying());
  EXPECT_EQ(Said(), "only line");
  EXPECT_TRUE(DialogueShown());

  // The flags start as the opposite of what is expected, so a handler that never ran could not
  // pass the checks below.
  struct Seen {
    int calls = 0;
    bool playing = true;
    bool boxShown = true;
  } seen;
  // Declared ahead of the lambda because the handler removes itself by this number, which
  // AddListener hands back only after the lambda has been built. Capturing it by reference lets
  // the handler read the final value.
  int handler = 0;
  handler = driver->onReturn.AddListener([&] {
    ++seen.calls;
    seen.playing = driver->isPlaying();
    seen.boxShown = DialogueShown();
    // Without the removal, the end of "second" would call this handler again and play "second"
    // once more. The listener count is back to 1 afterwards.
    driver->onReturn.RemoveListener(handler);
    driver->Play("second");
  });
  Tap();
  EXPECT_EQ(seen.calls, 1);
  EXPECT_FALSE(seen.playing);
  EXPECT_FALSE(seen.boxShown);
  // The handler's Play started the next label at once.
  EXPECT_TRUE(driver->isPlaying());
  EXPECT_EQ(Speaker(), "speaker");
  EXPECT_EQ(Said(), "second label's line");
  EXPECT_EQ(driver->onReturn.ListenerCount(), 1u);
}

// Play shows the first of the two lines, the first tap shows the last one and the second tap ends
// the run, so onReturn is raised once. After that neither a tap nor a direct MoveNext raises it
// again, and the last text stays readable in the displayer.
TEST_F(DriverTest, MoveNextAfterTheEndDoesNothing) {
  VNParser* driver = DriverFor(kTwoLabels);
  int returns = 0;
  driver->onReturn.AddListener([&] { ++returns; });
  driver->Play("second");
  Tap();
  EXPECT_EQ(Said(), "second label's last line");
  Tap();
  EXPECT_EQ(returns, 1);
  EXPECT_FALSE(driver->isPlaying());
  Frames(3);
  Tap();
  driver->MoveNext();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(Said(), "second label's last line");
}

// A failed Play clears isPlaying but does not discard the run that was under way: the next tap
// still takes "first" to its end and raises onReturn.
TEST_F(DriverTest, MissingLabelIsLoggedAndLeavesThePreviousRunInPlace) {
  VNParser* driver = DriverFor(kTwoLabels);
  int returns = 0;
  driver->onReturn.AddListener([&] { ++returns; });
  driver->Play("first");
  {
    LogCapture log;
    driver->Play("nowhere");
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Lines().back().message, "Can't Load Label : nowhere\nInvalid label!");
  }
  EXPECT_FALSE(driver->isPlaying());
  Tap();  // the enumerators of the earlier run are still there
  EXPECT_EQ(returns, 1);
}

// A voice, music or play line whose clip is not found logs the name and finishes at once, so
// "after" is already spoken when Play returns, without a tap.
TEST_F(DriverTest, MissingClipsAreNamedAndTheStoryMovesOn) {
  struct Case {
    const char* tag;
  };
  for (const Case& c : {Case{"voice"}, Case{"music"}, Case{"play"}}) {
    SCOPED_TRACE(c.tag);
    VNParser* driver = DriverFor(std::string("label start:\n    ") + c.tag + " \"nope\"\n    \"after\"\n");
    LogCapture log;
    driver->Play("start");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no nope clip"));
    EXPECT_EQ(Said(), "after");
    // The next pass puts another driver on the same stage. This one is switched off, dropped from
    // the locator's cache and destroyed, and a frame runs before its successor is made.
    driver->Owner().SetActive(false);
    TesselEngine::VNController::ClearCache();
    engine->Destroy(&driver->Owner());
    Frames(1);
  }
}

// Reports the music and effects as not loaded, whatever clips the stage holds.
class SoundPackMissing : public VNParser {
  MIREL_COMPONENT(SoundPackMissing)
 public:
  bool IsMusicAndSFXLoaded() override { return false; }
};

// Both clips are named correctly here, so only the override can keep them from the players. Unlike
// a missing clip, a missing sound pack is passed over without any error or warning.
TEST_F(DriverTest, MusicAndSoundLinesArePassedOverWhileTheSoundPackIsMissing) {
  auto* driver = MakeDriver<SoundPackMissing>(StoryTesting::CompileKoreanEdition(
      folder / "story", "label start:\n    music \"music_room_day\"\n    play \"sfx_knock\"\n    \"after\"\n"));
  LogCapture log;
  driver->Play("start");
  EXPECT_EQ(Said(), "after");
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  EXPECT_EQ(music->GetClip(), nullptr);
  EXPECT_EQ(sfx->GetClip(), nullptr);
}

// Unlike a missing clip, an unknown displayable does not let the story run on. The line logs its
// error, shows no text, and the run stays on it until a tap.
TEST_F(DriverTest, UnknownDisplayableEndsItsLineAndTheStoryWaitsForATap) {
  for (const char* tag : {"show", "scene"}) {
    SCOPED_TRACE(tag);
    // The text displayer outlives each driver. Without this, "after ghost" from the "show" pass
    // would still be there in the "scene" pass and break the checks for empty text.
    text->m_currentTypingDialgoue.clear();
    VNParser* driver = DriverFor(std::string("label start:\n    ") + tag + " \"ghost\"\n    \"after ghost\"\n");
    LogCapture log;
    driver->Play("start");
    EXPECT_TRUE(log.Contains(LogLevel::Error, " : ghost displayble wasn't imported"));
    EXPECT_TRUE(driver->isPlaying());
    EXPECT_EQ(Said(), "");
    Frames(2);
    EXPECT_EQ(Said(), "");
    Tap();
    EXPECT_EQ(Said(), "after ghost");
    engine->Destroy(&driver->Owner());
    Frames(1);
    TesselEngine::VNController::ClearCache();
  }
}

class FailingWords : public VNParser {
  MIREL_COMPONENT(FailingWords)
 public:
  void InitSyntax() override {
    VNParser::InitSyntax();
    (*actions)["fail"] = [] { throw std::runtime_error("the action failed"); };
    (*conditions)["loop_on"] = [] { return true; };
  }
};

// A story that fails while it plays (a failing call, a jump cycle, a call chain past the nesting
// bound, a while loop past its limit) ends that label with the error logged, as its last line
// would: the box goes, onReturn is raised once, and the next Play works.
TEST_F(DriverTest, AnErrorInsideAnAdvanceEndsTheLabelAndRaisesOnReturn) {
  struct Case {
    const char* name;
    const char* body;     // the lines of "start" after its first line
    const char* extra;    // further labels
    const char* message;  // part of the logged error
  };
  const Case cases[] = {
      {"failing call", "    fail\n    \"never\"\n", "", "Error while playing start: the action failed"},
      {"jump cycle", "    jump cyc_a\n", "label cyc_a:\n    jump cyc_b\n\nlabel cyc_b:\n    jump cyc_a\n",
       "lines ran without a line to show"},
      {"call too deep", "    call deep\n", "label deep:\n    call deep\n", "Error while playing start: "},
      {"while limit", "    while loop_on:\n        pass\n", "", "While loop exceed the maximum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source = std::string("label start:\n    \"before\"\n") + c.body + "\n" + c.extra +
                               "\nlabel again:\n    \"again\"\n";
    auto* driver = MakeDriver<FailingWords>(StoryTesting::CompileKoreanEdition(folder / c.name, source));
    int returns = 0;
    driver->onReturn.AddListener([&] { ++returns; });
    driver->Play("start");
    EXPECT_EQ(Said(), "before");
    LogCapture log;
    Tap();
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(driver->isPlaying());
    EXPECT_FALSE(DialogueShown());
    Tap();
    Frames(2);
    EXPECT_EQ(returns, 1);
    driver->Play("again");
    EXPECT_TRUE(driver->isPlaying());
    EXPECT_EQ(Said(), "again");
    engine->Destroy(&driver->Owner());
    Frames(1);
  }
}

// A label with a call the driver cannot make (a literal too large for Int32, a wrong number of
// arguments) keeps none of the others from playing: the load names it once, and playing it is
// refused like a missing label.
TEST_F(DriverTest, ALabelWithACallTheDriverCannotMakeIsNamedAndTheOthersPlay) {
  LogCapture log;
  VNParser* driver = DriverFor(
      "label good:\n    \"fine\"\n\n"
      "label big:\n    saveInt(\"big\", 2147483648)\n\n"
      "label few:\n    setScale(\"x\", 1.0)\n");
  const std::string bigError = "saveInt: Expected argument types <String, Int32>, got <String, Double>!";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The label big cannot be played and is passed over: " + bigError));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The label few cannot be played and is passed over: setScale: "));
  driver->Play("good");
  EXPECT_TRUE(driver->isPlaying());
  EXPECT_EQ(Said(), "fine");
  const size_t errors = log.Count(LogLevel::Error);
  driver->Play("big");
  EXPECT_FALSE(driver->isPlaying());
  EXPECT_EQ(log.Lines().back().message, "Can't Load Label : big\n" + bigError);
  EXPECT_EQ(log.Count(LogLevel::Error), errors + 1);  // loading again names nothing twice
  driver->Play("good");
  EXPECT_EQ(Said(), "fine");
}

TEST_F(DriverTest, EffectLineShowsNothingAndWaitsForATap) {
  VNParser* driver = DriverFor("label start:\n    effect \"flash\"\n    \"after\"\n");
  driver->Play("start");
  // Frames alone must not carry the story past the effect line; the text stays empty until the
  // tap.
  Frames(3);
  EXPECT_EQ(Said(), "");
  Tap();
  EXPECT_EQ(Said(), "after");
}

// The first choice has a false condition, so it is not offered, yet it still takes up index 0 in
// the script.
constexpr char kMenu[] = R"(label start:
    "before"
    menu:
        "hidden" if False:
            "took hidden"
        "second":
            "took second"
        "third":
            "took third"
    "after menu"

label other:
    "other line"
)";

TEST_F(DriverTest, MenuOffersTrueChoicesAndThePickedIndexFlowsBack) {
  VNParser* driver = DriverFor(kMenu);
  driver->Play("start");
  Tap();
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->m_text->GetText(), "second");
  EXPECT_EQ(buttons[0]->index, 1);
  EXPECT_EQ(buttons[1]->m_text->GetText(), "third");
  EXPECT_EQ(buttons[1]->index, 2);
  Frames(20);  // a choice is taken once the menu has shown for a moment
  Tap();  // ignored while the menu shows
  EXPECT_EQ(Buttons().size(), 2u);

  buttons[1]->OnSelect();
  Frames(2);
  EXPECT_FALSE(menu->isSelecting());
  EXPECT_EQ(Said(), "took third");
  Tap();
  EXPECT_EQ(Said(), "after menu");
}

TEST_F(DriverTest, PlayDuringAMenuLeavesTheOldRunHarmless) {
  VNParser* driver = DriverFor(kMenu);
  driver->Play("start");
  Tap();
  ASSERT_EQ(Buttons().size(), 2u);
  driver->Play("other");  // the menu's sequence still refers to the replaced script
  EXPECT_EQ(Said(), "other line");
  Frames(20);  // a choice is taken once the menu has shown for a moment
  Buttons()[0]->OnSelect();
  Frames(3);
  EXPECT_FALSE(menu->isSelecting());
  EXPECT_TRUE(driver->loadedScript() != nullptr);
}

TEST_F(DriverTest, EveryPlayStartsFromTheCompiledFilesAsTheyAreNow) {
  VNParser* driver = DriverFor("label start:\n    \"first edition\"\n");
  driver->Play("start");
  EXPECT_EQ(Said(), "first edition");
  // Playing again with unchanged files must give the same text, whether or not they are read
  // again.
  driver->Play("start");
  EXPECT_EQ(Said(), "first edition");
  StoryTesting::CompileKoreanEdition(folder / "story", "label start:\n    \"rewritten edition\"\n");
  driver->Play("start");
  EXPECT_EQ(Said(), "rewritten edition");

  // A file system whose times cannot tell the new text table from the old one: the rewritten
  // script file alone is enough for both to be read again.
  const std::filesystem::path table = folder / "story" / "RPY" / "string.bytes";
  const auto before = std::filesystem::last_write_time(table);
  StoryTesting::CompileKoreanEdition(folder / "story", "label start:\n    \"third edition\"\n");
  std::filesystem::last_write_time(table, before);
  driver->Play("start");
  EXPECT_EQ(Said(), "third edition");
}

// The authoring loop in the running game: a line rewritten and compiled while its label plays
// shows once the replay key plays the label again, also from a menu; the key does nothing
// until it is enabled.
TEST_F(DriverTest, TheReplayKeyPlaysTheLabelAgainAsLastCompiled) {
  struct KeyOff {
    ~KeyOff() { VNParser::EnableReplayKey(false); }
  } keyOff;
  VNParser* driver = DriverFor(kMenu);
  driver->Play("start");
  Tap();
  ASSERT_EQ(Buttons().size(), 2u);
  std::string rewritten = kMenu;
  rewritten.replace(rewritten.find("\"before\""), 8, "\"rewritten before\"");
  StoryTesting::CompileKoreanEdition(folder / "story", rewritten);

  VNParser::EnableReplayKey(false);
  engine->GetInput().FeedKey(Mirel::Key::Replay, true);
  Frames(2);
  EXPECT_EQ(Buttons().size(), 2u);  // still the menu

  VNParser::EnableReplayKey(true);
  engine->GetInput().FeedKey(Mirel::Key::Replay, false);
  Frames(1);
  engine->GetInput().FeedKey(Mirel::Key::Replay, true);
  Frames(2);
  EXPECT_EQ(Said(), "rewritten before");
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(driver->currentLabel(), "start");
  Tap();
  ASSERT_EQ(Buttons().size(), 2u);  // the label goes on as written
  Frames(24);                       // past the moment a new menu ignores choices
  Buttons()[1]->OnSelect();
  Frames(3);
  EXPECT_EQ(Said(), "took third");
}

// ---------------------------------------------------------------------------- the locator

TEST_F(DriverTest, LocatorCachesAndLooksAgainOnceTheObjectIsDestroyed) {
  EXPECT_EQ(TesselEngine::VNController::dataController(), data);
  // Made while the first controller is still cached, so that the lookup after the destruction has
  // another one to find.
  auto* second = engine->CreateObject("Data2")->AddComponent<TesselEngine::VNDataController>();
  EXPECT_EQ(TesselEngine::VNController::dataController(), data);  // cached
  engine->Destroy(&data->Owner());
  Frames(1);
  EXPECT_EQ(TesselEngine::VNController::dataController(), second);
  EXPECT_EQ(TesselEngine::VNController::textDisplayer(), text);
  EXPECT_EQ(TesselEngine::VNController::menuDisplayer(), menu);
  EXPECT_EQ(TesselEngine::VNController::audioManager(), audio);
  // No driver is created in this test, so the locator has no parser to return.
  EXPECT_EQ(TesselEngine::VNController::parser(), nullptr);
}

// If every line that finishes at once started the next one from inside its own call, the stack
// would grow with the length of the story. Ten thousand such lines in a single Play show that the
// advance does not nest.
TEST_F(DriverTest, LongRunsOfLinesThatMoveOnAtOnceAdvanceWithoutDeepening) {
  std::string source = "label start:\n";
  constexpr int kLines = 10000;
  // Even numbers give the missing clip and odd ones the knock, so the run logs 5000 errors and
  // plays 5000 sounds.
  for (int i = 0; i < kLines; ++i) source += i % 2 ? "    play \"sfx_knock\"\n" : "    play \"nope\"\n";
  source += "    music \"music_room_day\"\n    \"after\"\n";
  VNParser* driver = DriverFor(source);
  LogCapture log;
  driver->Play("start");
  EXPECT_EQ(Said(), "after");
  EXPECT_EQ(log.Count(LogLevel::Error), static_cast<size_t>(kLines / 2));
  int plays = 0;
  for (const auto& e : recorder.EventsOf(sfx->PlayerName())) plays += e.kind == Mirel::SoundEvent::Kind::Play;
  EXPECT_EQ(plays, kLines / 2);
  EXPECT_TRUE(music->IsPlaying());
  Frames(2);
  // Lines that finished at once must leave no sequence running behind them.
  EXPECT_EQ(engine->RunningSequenceCount(), 0u);
}

// Show and setPosition start dissolves that are still under way when the menu opens.
constexpr char kPlacementBeforeMenu[] = R"(label start:
    defineDisplayable("mirel_body", "body", "mirel")
    show "body"
    setPosition("mirel", 10, 0)
    menu:
        "one":
            "took one"
        "two":
            "took two"
    "after menu"
)";

// The end of a dissolve normally moves the story on like a tap. While a menu waits, neither that
// nor a direct MoveNext may advance it, or the run would pass the menu with no choice made.
TEST_F(DriverTest, OnlyAChoiceEndsAWaitingMenu) {
  VNParser* driver = DriverFor(kPlacementBeforeMenu);
  LogCapture log;
  driver->Play("start");
  ASSERT_TRUE(FramesUntil([&] { return Buttons().size() == 2u; }));
  Settle();  // the placement's dissolves end while the menu waits
  driver->MoveNext();
  Frames(2);
  ASSERT_EQ(Buttons().size(), 2u);
  Buttons()[1]->OnSelect();
  Frames(2);
  EXPECT_EQ(Said(), "took two");
  Tap();
  EXPECT_EQ(Said(), "after menu");
  Tap();
  Frames(2);
  EXPECT_FALSE(driver->isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Throws from the clip lookup, so the error arises inside a line's own work and not in an action.
class BrokenClipShelf : public VNParser {
  MIREL_COMPONENT(BrokenClipShelf)
 public:
  const Mirel::AudioClip* GetAudioClip(const std::string&) override {
    throw std::runtime_error("the clip shelf fell");
  }
};

// An error inside a line is logged once under the label's name and ends only that line: the next
// tap goes on to "after". An error thrown by an action, by contrast, ends the whole run.
TEST_F(DriverTest, AnErrorInsideALineNamesTheLabel) {
  auto* driver = MakeDriver<BrokenClipShelf>(
      StoryTesting::CompileKoreanEdition(folder / "story", "label shelf:\n    play \"x\"\n    \"after\"\n"));
  LogCapture log;
  driver->Play("shelf");
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_EQ(log.Lines().back().message, "Error while playing shelf: the clip shelf fell");
  Tap();
  EXPECT_EQ(Said(), "after");
}

}  // namespace
