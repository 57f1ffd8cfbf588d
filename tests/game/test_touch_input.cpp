// Tap and swipe recognition, and the dialogue box's speaker names, on small stages built in
// code and driven through the real pointer input at a fixed 60 fps step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/LocalizationManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/SelectionButton.h"
#include "engine/VNController.h"
#include "game/DragRecog.h"
#include "game/MirelTextDisplayer.h"
#include "platform/Engine.h"
#include "platform/UI.h"

using namespace MirelRules;

namespace {

using Mirel::PointerEventType;

// Every test gets an engine of its own, but the controller cache and the current language are
// reached through static members and outlive it, so they are reset by hand around each test.
class Stage : public testing::Test {
 protected:
  // The cache is cleared here as well as in TearDown, so nothing kept from an earlier engine can
  // be found by a test that has just built a new one.
  void SetUp() override {
    engine = std::make_unique<Mirel::Engine>();
    TesselEngine::VNController::ClearCache();
  }
  // The language is put back because SpeakerNameTest changes it for each of its cases; a later
  // test in the same process would otherwise start in the last one.
  void TearDown() override {
    engine.reset();
    TesselEngine::VNController::ClearCache();
    TesselEngine::LocalizationManager::ResetToDefaults();
  }
  /// `y` in device pixels from the bottom (the screen is 1080 x 1920 at scale 1).
  void Feed(PointerEventType type, float y) { engine->GetInput().FeedPointer(type, {540, 1920 - y}); }
  void Frames(int n) { engine->RunFrames(n); }
  std::unique_ptr<Mirel::Engine> engine;
};

class DragRecogTest : public Stage {
 protected:
  // The listeners only count, so a test can tell a missing event from one raised twice. One frame
  // runs before any pointer event is fed.
  void SetUp() override {
    Stage::SetUp();
    recog = engine->CreateObject("Swipe")->AddComponent<DragRecog>();
    recog->onScreenClick.AddListener([this] { ++clicks; });
    recog->onDragUp.AddListener([this] { ++swipes; });
    Frames(1);
  }
  /// A press at 300 px, a move up by `rise` of the screen height after `frames`, a move up
  /// by `further` on the next frame, a release.
  void Swipe(int frames, float rise, float further = 0) {
    // Frames run after each event so that press, moves and release fall in different frames. With
    // a rise of 0.25 the pointer goes from 300 to 300 + 480 = 780 px; `frames` alone sets how long
    // the press has lasted by then, 30 frames being 0.5 s.
    Feed(PointerEventType::Pressed, 300);
    Frames(frames);
    Feed(PointerEventType::Moved, 300 + rise * 1920);
    Frames(1);
    Feed(PointerEventType::Moved, 300 + (rise + further) * 1920);
    Frames(1);
    Feed(PointerEventType::Released, 300 + (rise + further) * 1920);
    Frames(1);
  }
  DragRecog* recog = nullptr;
  int clicks = 0, swipes = 0;
};

// The expected number of clicks is not a column, since it is one in each case.
struct SwipeCase {
  const char* name;
  int frames;  // from the press to the move, at 60 fps
  float rise;
  float further;
  int swipes;
};

// The table closes in on both limits: 35 frames (0.58 s) still count and 42 (0.7 s) do not; 480 px
// count and 384 px do not. In the fifth case the second move adds only 192 px, so the swipe shows
// that the rise is measured from the press and not from the previous move.
TEST_F(DragRecogTest, PressRaisesClickAndQuickLongRiseRaisesOneSwipe) {
  const SwipeCase cases[] = {
      {"quarter height within 0.5 s", 30, 0.25f, 0, 1},
      {"quarter height just within 0.6 s", 35, 0.25f, 0, 1},
      {"quarter height after 0.7 s", 42, 0.25f, 0, 0},
      {"a fifth of the height, quickly", 10, 0.2f, 0, 0},
      {"a fifth, then on past a quarter", 10, 0.2f, 0.1f, 1},
      {"two quarters in a row: one swipe", 10, 0.25f, 0.25f, 1},
      {"downward move", 10, -0.1f, 0, 0},
  };
  for (const SwipeCase& c : cases) {
    // One recogniser serves all the cases, so the counts start again here, and isDragging must be
    // false after each release or the next case would begin in the middle of a drag.
    clicks = swipes = 0;
    Swipe(c.frames, c.rise, c.further);
    EXPECT_EQ(clicks, 1) << c.name;
    EXPECT_EQ(swipes, c.swipes) << c.name;
    EXPECT_FALSE(recog->isDragging) << c.name;
  }
}

// Both settings are needed for this swipe: 48 frames are 0.8 s and 0.12 of the height is 230 px,
// and the table above shows 0.7 s as too slow and 384 px as too short under the defaults.
TEST_F(DragRecogTest, ThresholdsComeFromTheSceneData) {
  recog->timeThreshold = 1.0f;
  recog->verticalThreshold = 0.1f;
  Swipe(48, 0.12f);
  EXPECT_EQ(swipes, 1);
}

TEST_F(DragRecogTest, OpenOverlayWindowSwitchesRecognitionOff) {
  Mirel::SceneObject* window = engine->CreateObject("Wardrobe");
  Mirel::SceneObject* closed = engine->CreateObject("Closed");
  closed->SetActive(false);
  // A listed window that is inactive does not block; one active window among the listed ones is
  // enough to do so.
  recog->overlayUIs = {closed};
  EXPECT_TRUE(recog->isDraggable());
  recog->overlayUIs.push_back(window);
  EXPECT_FALSE(recog->isDraggable());
  Swipe(10, 0.3f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(swipes, 0);

  // The list stays as it is and only the window's active state changes, so the state has to be
  // read at the time of the press.
  window->SetActive(false);
  Swipe(10, 0.3f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(swipes, 1);
}

// One button in the menu's list makes it wait for a choice. Emptying the list ends the wait
// although the button object still exists.
TEST_F(DragRecogTest, NothingWhileTheChoiceMenuWaits) {
  Mirel::SceneObject* menuObject = engine->CreateObject("Menu");
  auto* menu = menuObject->AddComponent<TesselEngine::MenuDisplayer>();
  auto* choice = engine->CreateObject("Choice", menuObject)->AddComponent<SelectionButton>();
  menu->selectionButtons.push_back(choice);
  ASSERT_TRUE(menu->isSelecting());
  Swipe(10, 0.3f);
  EXPECT_EQ(clicks + swipes, 0);

  menu->selectionButtons.clear();
  Swipe(10, 0.3f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(swipes, 1);
}

// The later move rises 768 px one frame after the press, enough for a swipe, but the press came
// while the window blocked it and so there is no start to measure from.
TEST_F(DragRecogTest, PressTakenWhileOverlayWasOpenIsNotFollowed) {
  Mirel::SceneObject* window = engine->CreateObject("Popup");
  recog->overlayUIs = {window};
  Feed(PointerEventType::Pressed, 300);
  Frames(1);
  window->SetActive(false);
  Feed(PointerEventType::Moved, 300 + 0.4f * 1920);
  Frames(1);
  EXPECT_EQ(clicks + swipes, 0);
}

// ---------------------------------------------------------------------------- speaker names

class SpeakerNameTest : public Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    Mirel::SceneObject* box = engine->CreateObject("Dialogue");
    box->SetActive(false);  // the fields are set before the box comes to life
    displayer = box->AddComponent<MirelTextDisplayer>();
    // With no delay between letters the whole line can be compared straight after SetSay, without
    // running frames.
    displayer->timeBetUpdateLetters = 0;
    name = engine->CreateObject("Name", box)->AddComponent<Mirel::Text>();
    say = engine->CreateObject("Say", box)->AddComponent<Mirel::Text>();
    displayer->nameDisplayer = name;
    displayer->sayDisplayer = say;
    displayer->defaultColor = {0.1f, 0.1f, 0.1f, 1};
    displayer->ellinColor = {0.2f, 0.4f, 0.9f, 1};
    box->SetActive(true);
  }
  MirelTextDisplayer* displayer = nullptr;
  Mirel::Text* name = nullptr;
  Mirel::Text* say = nullptr;
};

// `ui` is the interface language, which is independent of the language `speaker` is spelt in.
struct NameCase {
  TesselEngine::Language ui;
  const char* speaker;
  const char* shown;
  bool heroineColour;
};

// The heroine is recognised in either spelling, also with a remark in brackets, and shown in the
// spelling of the interface language. XXX becomes question marks even with a suffix such as _2;
// other names, the empty one included, pass through in the default colour.
TEST_F(SpeakerNameTest, HeroineInHerColourAndSpellingUnrevealedAsQuestionMarks) {
  using TesselEngine::Language;
  const NameCase cases[] = {
      {Language::KOR, "엘린", "엘린", true},
      {Language::JPN, "엘린", "エリン", true},
      {Language::KOR, "エリン", "엘린", true},
      {Language::JPN, "エリン", "エリン", true},
      {Language::KOR, "엘린(속마음)", "엘린", true},
      {Language::KOR, "XXX", "???", false},
      {Language::JPN, "XXX_2", "???", false},
      {Language::KOR, "집사", "집사", false},
      {Language::JPN, "", "", false},
  };
  for (const NameCase& c : cases) {
    TesselEngine::LocalizationManager::currentLanguage = c.ui;
    displayer->SetSay(c.speaker, "line");
    EXPECT_EQ(name->GetText(), c.shown) << c.speaker;
    const Mirel::Color want = c.heroineColour ? displayer->ellinColor : displayer->defaultColor;
    EXPECT_TRUE(name->color == want) << c.speaker;
    EXPECT_EQ(say->GetText(), "line") << c.speaker;
  }
}

}  // namespace
