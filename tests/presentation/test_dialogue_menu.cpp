// The dialogue box's typing and the choice menu with its button pool.
#include "StoryScene.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/RectTransform.h"
#include "tests/render/ImageCompare.h"

namespace PresentationTesting {
namespace {

// Types lines through the text displayer and works the choice menu, stepping the engine by hand so
// that elapsed time is a count of frames at 60 per second. The scene's setup leaves the letter
// wait at zero, so a test that needs typing sets it to 0.05 s, three frames, before it gives the
// line. Menu tests play the "menus" label up to its first choice, read the live buttons from the
// menu, click them through the pointer input and wait for the chosen line. The last test compares
// two screenshots pixel by pixel.
class DialogueBox : public StoryScene {};

TEST_F(DialogueBox, TypesOneUnitPerWaitAndStaysTypingForOneMoreWait) {
  text->timeBetUpdateLetters = 0.05f;
  text->SetSay("Mirel", "abcdefghijklmnopqrst");
  EXPECT_EQ(Said(), "a") << "the first letter shows in the same frame";
  EXPECT_EQ(Speaker(), "Mirel");
  EXPECT_TRUE(text->isTyping());
  int complete = -1, idle = -1;
  // Stops at the first idle frame; 90 frames leave half as much again as the 60 expected, and a
  // state never reached stays -1 and fails below.
  for (int frame = 1; frame <= 90 && idle < 0; ++frame) {
    Frame();
    if (complete < 0 && Said() == "abcdefghijklmnopqrst") complete = frame;
    if (!text->isTyping()) idle = frame;
  }
  EXPECT_NEAR(complete, 57, 1) << "19 waits of 0.05 s";
  EXPECT_NEAR(idle, 60, 1) << "20 waits";
}

TEST_F(DialogueBox, TheTapIndicatorShowsOnlyWhenTheLineIsComplete) {
  text->timeBetUpdateLetters = 0.05f;
  text->SetSay("Mirel", "0123456789");
  Frame();
  EXPECT_FALSE(text->tapIndicator->ActiveSelf());
  text->SkipTypingLetter();
  Frame();
  EXPECT_TRUE(text->tapIndicator->ActiveSelf());
}

TEST_F(DialogueBox, ACharacterOutsideTheBasicPlaneTakesTwoStepsAndNeverShowsHalf) {
  // The literal is split because a hex escape takes every hex digit after it, so an unsplit "b"
  // would become part of the last byte. The length is 4 units: one for a, two for the emoji's
  // surrogate pair, one for b.
  const std::string line = "a\xF0\x9F\x8D\xB5" "b";  // a, a teacup emoji, b
  EXPECT_EQ(TesselEngine::TextDisplayer::Utf16Length(line), 4u);
  EXPECT_EQ(TesselEngine::TextDisplayer::Utf16Length("미렐"), 2u);
  text->timeBetUpdateLetters = 0.05f;
  text->SetSay(line);
  // SetSay has already shown the first letter, so the list starts with it. Only changed texts are
  // added, which is why the step that reaches half of the emoji leaves no entry and four units
  // give three texts.
  std::vector<std::string> shown{Said()};
  while (text->isTyping() && shown.size() < 100) {
    Frame();
    if (Said() != shown.back()) shown.push_back(Said());
  }
  const std::vector<std::string> expected{"a", "a\xF0\x9F\x8D\xB5", line};
  EXPECT_EQ(shown, expected) << "every text shown is whole UTF-8";
}

TEST_F(DialogueBox, MalformedBytesTypeAsReplacementCharacters) {
  text->timeBetUpdateLetters = 0.05f;
  text->SetSay(std::string("x\xFF" "y"));
  Frames(20);
  // The byte FF cannot occur in valid UTF-8; EF BF BD is the encoding of U+FFFD, the replacement
  // character. Three units need about nine frames, well within the twenty.
  EXPECT_EQ(Said(), "x\xEF\xBF\xBDy");
}

TEST_F(DialogueBox, ANewLineStopsTheOlderTypingFirst) {
  text->timeBetUpdateLetters = 0.05f;
  text->SetSay("A", "first line that is long");
  Frames(6);
  text->SetSay("second");
  // The first line has 23 letters and would need 66 frames to type, so a typing routine left
  // running would still be writing over "second" during most of this wait.
  Frames(60);
  EXPECT_EQ(Said(), "second") << "no letters of the first line in between";
  EXPECT_EQ(Speaker(), "A") << "the one-argument form keeps the name";
  EXPECT_FALSE(text->isTyping());
  text->SetSay("", "narration");
  EXPECT_EQ(Speaker(), "");
  EXPECT_FALSE(text->namePlate->ActiveSelf()) << "no empty plate";
}

TEST_F(DialogueBox, WithoutTypingALineShowsAtOnceAndTheFirstTapAdvances) {
  PlayAfterInit("typing");
  EXPECT_EQ(Said(), "abcdefghijklmnopqrst");
  EXPECT_FALSE(text->isTyping());
  Tap();
  EXPECT_EQ(Line(), "after");
}

TEST_F(DialogueBox, SkippingShowsTheWholeLineAndEndsTyping) {
  text->timeBetUpdateLetters = 0.05f;
  text->SetSay("Mirel", "0123456789");
  // Nine frames are three waits of 0.05 s, so three letters join the one shown at once: "0123".
  Frames(9);
  EXPECT_EQ(Said(), "0123");
  text->SkipTypingLetter();
  EXPECT_FALSE(text->isTyping());
  EXPECT_EQ(Said(), "0123456789");
  Frames(60);
  EXPECT_EQ(Said(), "0123456789") << "the stopped typing adds nothing";
}

TEST_F(DialogueBox, ALineGivenWhileTheBoxCannotTypeShowsWhole) {
  text->timeBetUpdateLetters = 0.05f;
  text->Owner().SetActive(false);
  // Capturing starts before SetSay so that the error logged by that call is counted.
  Mirel::LogCapture log;
  text->SetSay("Mirel", "no typing now");
  EXPECT_EQ(Said(), "no typing now");
  EXPECT_FALSE(text->isTyping()) << "no tap is spent on a line that cannot finish typing";
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 1u);
}

class ChoiceMenu : public StoryScene {
 protected:
  // A snapshot of the buttons now in the menu. Take it before a click if the same instances must
  // be recognised later, because the menu's own list changes when they go back to the pool.
  std::vector<SelectionButton*> Buttons() const {
    std::vector<SelectionButton*> buttons;
    for (const auto& b : menu->selectionButtons) buttons.push_back(b.Get());
    return buttons;
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (SelectionButton* b : Buttons()) labels.push_back(b->m_text->GetText());
    return labels;
  }
  /// Lets the menu show long enough to take a choice.
  void WaitUntilChoosable() {
    // Gives up quietly after 60 frames; a menu that never accepts shows up as a failure in the
    // caller's own checks.
    for (int i = 0; i < 60 && !menu->AcceptsSelection(); ++i) Frames(1);
  }
  /// Clicks a button where it is drawn, through the pointer input, once the menu takes choices.
  void Click(SelectionButton* button) {
    WaitUntilChoosable();
    ClickNow(button);
  }
  void ClickNow(SelectionButton* button) {
    const Mirel::Rect r = button->Owner().GetRectTransform()->CanvasRect();
    const Mirel::Rect canvas = engine->CanvasRect();
    // Canvas rectangles measure y upwards from the bottom while TapAt measures down from the top,
    // so the centre is flipped: on a canvas 1920 high, a button at y 600 with height 100 is tapped
    // at 1920 - 650 = 1270.
    TapAt(r.x + r.width / 2, canvas.height - (r.y + r.height / 2));
  }
  void ReachFirstMenu() {
    PlayAfterInit("menus");
    ASSERT_EQ(Line(), "before");
    // One tap is enough because the line is shown whole at once with the letter wait at zero.
    Tap();
    ASSERT_TRUE(menu->isSelecting());
  }
};

TEST_F(ChoiceMenu, ShowsOneButtonPerTrueChoiceInOrderAndHidesTheDialogue) {
  ReachFirstMenu();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "C", "D"}));
  // "B" is false and gets no button but still uses up its number, so A, C and D carry 0, 2 and 3.
  EXPECT_EQ(Buttons()[1]->index, 2) << "indices are the script's, not the positions";
  EXPECT_FALSE(DialogueShown());
  EXPECT_TRUE(menu->rayBlocker->IsEnabled());
  const float top = Buttons()[0]->Owner().GetRectTransform()->CanvasRect().y;
  const float bottom = Buttons()[2]->Owner().GetRectTransform()->CanvasRect().y;
  EXPECT_GT(top, bottom) << "buttons stand in the order they were added";
}

TEST_F(ChoiceMenu, TapsAreIgnoredWhileChoosingAndTheChosenIndexFlowsBack) {
  ReachFirstMenu();
  // The direct call bypasses the ray cast and the ray blocker, while the tap goes through both;
  // neither may advance the story.
  tap->MoveNext();
  Tap();
  Frames(5);
  EXPECT_TRUE(menu->isSelecting());
  EXPECT_EQ(Line(), "before");

  Click(Buttons()[1]);
  EXPECT_NE(FramesUntilLine("chose C", 10), -1);
  EXPECT_FALSE(menu->rayBlocker->IsEnabled());
  EXPECT_TRUE(DialogueShown());
  Tap();
  ASSERT_TRUE(menu->isSelecting());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"E", "F"}));
}

TEST_F(ChoiceMenu, ButtonsAreReusedFromThePoolLastReturnedFirst) {
  ReachFirstMenu();
  const std::vector<SelectionButton*> first = Buttons();
  Click(first[0]);
  ASSERT_NE(FramesUntilLine("chose A", 10), -1);
  EXPECT_EQ(menu->m_buttonPool->inactiveInstances.size(), 3u);
  EXPECT_FALSE(first[2]->Owner().ActiveSelf()) << "returned buttons are deactivated";
  Tap();
  ASSERT_TRUE(menu->isSelecting());
  EXPECT_EQ(menu->m_buttonPool->CreatedCount(), 3) << "no new instance for the second menu";
  // The pool hands out the last returned first: the buttons came back in the order 0, 1, 2, so "E"
  // gets the third and "F" the second, and the first stays in the pool.
  EXPECT_EQ(Buttons(), (std::vector<SelectionButton*>{first[2], first[1]}));
  EXPECT_FALSE(Buttons()[0]->isSelected) << "Init clears the earlier click";
  Click(Buttons()[1]);
  EXPECT_NE(FramesUntilLine("chose F", 10), -1);
}

// A tap meant for the story that lands on a button as the menu appears chooses nothing; the
// same click a moment later (0.3 s at 60 frames a second) chooses.
TEST_F(ChoiceMenu, AClickAsTheMenuAppearsChoosesNothing) {
  ReachFirstMenu();
  Frames(14);  // 0.25 s
  ClickNow(Buttons()[0]);
  Frames(5);
  EXPECT_TRUE(menu->isSelecting());
  EXPECT_EQ(menu->selectedButton(), nullptr);
  Frames(1);
  // The early click took two frames and the waits six, so this one begins 22 frames, about 0.37 s,
  // after the menu was reached, past the 0.3 s limit.
  ClickNow(Buttons()[0]);
  EXPECT_NE(FramesUntilLine("chose A", 10), -1);
}

TEST_F(ChoiceMenu, TheEarlierOfTwoClickedButtonsWins) {
  menu->AddNewSelection("one", 0);
  menu->AddNewSelection("two", 1);
  WaitUntilChoosable();
  EXPECT_EQ(menu->selectedButton(), nullptr);
  // Clicked in reverse order with no frame between, to show that the place in the list decides and
  // not the time of the click.
  Buttons()[1]->OnSelect();
  Buttons()[0]->OnSelect();
  ASSERT_NE(menu->selectedButton(), nullptr);
  EXPECT_EQ(menu->selectedButton()->index, 0);
  menu->RemoveAllSelections();
  EXPECT_FALSE(menu->isSelecting());
  EXPECT_EQ(menu->selectedButton(), nullptr);
}

TEST_F(ChoiceMenu, AnElementFromElsewhereIsDestroyedWithAWarning) {
  SimpleObjectPool* pool = menu->m_buttonPool.Get();
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->Owner().Name(), "Button Pool");
  // The reference tests false once its object is destroyed, which a raw pointer could not tell.
  Mirel::ObjectRef<Mirel::SceneObject> stranger = engine->CreateObject("Stranger");
  Mirel::LogCapture log;
  pool->ReturnObject(stranger.Get());
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Warning,
                           "Stranger was returned to a pool it wasn't spawned from! Destroying."));
  Frame();
  EXPECT_FALSE(stranger) << "destroyed";
  EXPECT_TRUE(pool->inactiveInstances.empty());
}

// Pixels that differ between two shots outside `keep` (output pixels, origin top-left).
int DifferingOutside(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& keep) {
  int differing = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const SDL_Point p{x, y};
      if (SDL_PointInRect(&p, &keep)) continue;
      // Rows are found by pitch, since they may be padded, and pixels are taken as four bytes, so
      // both surfaces must be 32-bit and b at least as large as a. Any differing byte counts;
      // there is no tolerance.
      const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      differing += std::memcmp(pa, pb, 4) != 0;
    }
  return differing;
}

TEST_F(DialogueBox, ALongNameWidensItsPlateAndALongLineStaysInsideTheBox) {
  Mirel::RectTransform* plate = text->namePlate->GetRectTransform();
  const float plateWidth = plate->Size().x;
  const std::string name = "엘리자베스 크리스티나 폰 라인하르트 공작 부인";
  std::string line;
  for (int i = 0; i < 12; ++i) line += "오늘은 날씨가 참 좋아서 정원을 천천히 걸어 보기로 했어요 \xF0\x9F\x8C\xB7 ";
  text->SetSay(name, line);
  Frame();
  const float nameWidth = Mirel::TextMeasure::Current()->LineWidth(name, text->nameDisplayer->FontSize());
  EXPECT_GT(plate->Size().x, plateWidth);
  EXPECT_GE(text->nameDisplayer->Owner().GetRectTransform()->Size().x, nameWidth);
  // A short name gets the plate's own width back.
  text->SetSay("미렐", "짧은 줄");
  // No frame has run since SetSay, so the plate must be resized within that call.
  EXPECT_EQ(plate->Size().x, plateWidth);

  // The long line, and then no line: nothing outside the text's rectangle differs.
  text->SetSay(name, line);
  Frame();
  const auto withLine = Mirel::Testing::LoadArgb(Shot("long_line").string());
  // Clearing the text directly keeps the name and its plate, and no frame runs between the shots,
  // so only the line's own pixels may change.
  text->sayDisplayer->SetText("");
  const auto without = Mirel::Testing::LoadArgb(Shot("no_line").string());
  ASSERT_TRUE(withLine && without);
  const Mirel::Rect canvas = engine->CanvasRect();
  const Mirel::Rect say = text->sayDisplayer->Owner().GetRectTransform()->CanvasRect();
  const float scale = kWidth / canvas.width;
  // Converts the text's rectangle to output pixels, with y flipped to the top. Rounding down the
  // origin can lose part of a pixel at the far edge, hence the extra one: at scale 0.5, x 101 and
  // width 300 span 50.5 to 200.5; the origin becomes 50 and the width 151, reaching 201.
  const SDL_Rect keep{int(std::floor((say.x - canvas.x) * scale)),
                      int(std::floor((canvas.y + canvas.height - say.y - say.height) * scale)),
                      int(std::ceil(say.width * scale)) + 1, int(std::ceil(say.height * scale)) + 1};
  EXPECT_EQ(DifferingOutside(withLine.get(), without.get(), keep), 0);
}

}  // namespace
}  // namespace PresentationTesting
