// When the story moves on: after dissolves when the last one ends, never on a tap while a
// layer draws, a line types or a menu shows, at once after a sound, twice after a placement.
#include "StoryScene.h"

namespace PresentationTesting {
namespace {

// Pins down which events advance the story and how often. Each test plays a label of the small
// test story after init, steps frames, and takes the line last given to the dialogue box as the
// sign of progress. Frame counts tell when the story moved, and in several tests a wait afterwards
// shows that no second advance follows. Some tests also call the displayers directly, to overlap
// work that the script would run in sequence.
TEST_F(StoryScene, ShowingAnImageMovesOnOnceWhenItsDissolvesEnd) {
  PlayAfterInit("show_then_lines");
  EXPECT_TRUE(characters->isDrawing());
  EXPECT_EQ(characters->currentDrawingRoutine.size(), 4u) << "pivot, anchor, position and the fade-in";
  const int frames = FramesUntilLine("L1");
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 33) << "half a second at 60 frames per second";
  EXPECT_FALSE(characters->isDrawing());
  Frames(60);
  EXPECT_EQ(Line(), "L1") << "four dissolves ending together advance once";
  Tap();
  EXPECT_EQ(Line(), "L2");
}

TEST_F(StoryScene, TapsAreIgnoredWhileTheLayerDraws) {
  PlayAfterInit("show_then_lines");
  Frames(5);
  // A tap takes two frames, so both fall well inside the roughly 30 frames of the dissolve.
  Tap();
  Tap();
  EXPECT_TRUE(characters->isDrawing());
  EXPECT_NE(FramesUntilLine("L1"), -1);
  Frames(30);
  EXPECT_EQ(Line(), "L1") << "the taps during the dissolve were not kept for later";
}

TEST_F(StoryScene, TheLaterOfTwoDissolvesMovesTheStoryOn) {
  PlayAfterInit("show_then_lines");
  Frames(15);
  characters->Show(Get("face"));  // a second image, starting half-way through the first
  // That makes 35 frames: the first image ended near 30 and the second ends near 45, which leaves
  // the 8 to 13 expected below.
  Frames(20);
  EXPECT_TRUE(characters->isDrawing());
  EXPECT_NE(Line(), "L1") << "the first image's dissolves have ended, the second's run";
  const int frames = FramesUntilLine("L1");
  EXPECT_GE(frames, 8);
  EXPECT_LE(frames, 13);
}

TEST_F(StoryScene, APlacementMovesTheStoryOnAtOnceAndAgainWhenItsDissolveEnds) {
  PlayAfterInit("placement");
  ASSERT_NE(FramesUntilLine("P1"), -1);
  // The function ran inside the advance that ended the show, so its own advance was void and
  // the line came right away; the dissolve it started moves on once more, untapped.
  EXPECT_TRUE(characters->isDrawing());
  // The rect is at its target while the dissolve still runs, so a placement does not slide there.
  // Images are keyed by the third argument of defineDisplayable.
  EXPECT_EQ(characters->displayableImages.Find("prop")->imageRect()->AnchoredPosition(), Mirel::Vector2(100, 200));
  const int frames = FramesUntilLine("P2");
  EXPECT_GE(frames, 28);
  EXPECT_LE(frames, 33);
  Frames(60);
  EXPECT_EQ(Line(), "P2");
}

TEST_F(StoryScene, ASoundMovesTheStoryOnAtOnce) {
  PlayAfterInit("sound_line");
  const int frames = FramesUntilLine("after sound");
  EXPECT_GE(frames, 0);
  EXPECT_LE(frames, 2) << "no tap and no wait";
  Frames(30);
  EXPECT_EQ(Line(), "after sound") << "and only once";
}

TEST_F(StoryScene, ATapCompletesATypingLineFirstThenAdvances) {
  text->timeBetUpdateLetters = 0.05f;
  PlayAfterInit("typing");
  Frames(30);  // ten waits of 0.05 s after the first letter
  ASSERT_TRUE(text->isTyping());
  EXPECT_EQ(Said(), "abcdefghijk");
  Tap();
  EXPECT_FALSE(text->isTyping());
  EXPECT_EQ(Said(), "abcdefghijklmnopqrst") << "the whole line, not what was typed so far";
  EXPECT_EQ(Line(), "abcdefghijklmnopqrst");
  Tap();
  EXPECT_EQ(Line(), "after");
}

// Taps that come faster than frames (queued while a window slept) never move past a line that
// was not drawn whole: the second tap of a frame that completed the line does nothing.
TEST_F(StoryScene, TwoTapsWithinOneFrameCompleteTheLineAndMoveNoFurther) {
  text->timeBetUpdateLetters = 0.05f;
  PlayAfterInit("typing");
  Frames(5);
  ASSERT_TRUE(text->isTyping());
  auto& input = engine->GetInput();
  for (int i = 0; i < 2; ++i) {
    input.FeedPointer(Mirel::PointerEventType::Pressed, {540, 500});
    input.FeedPointer(Mirel::PointerEventType::Released, {540, 500});
  }
  Frame();
  EXPECT_EQ(Said(), "abcdefghijklmnopqrst");
  EXPECT_EQ(Line(), "abcdefghijklmnopqrst");
  Tap();
  EXPECT_EQ(Line(), "after") << "the next tap, in a later frame, moves on";
}

TEST_F(StoryScene, ATapWhileTypingCompletesTheLineEvenWhileALayerDraws) {
  text->timeBetUpdateLetters = 0.05f;
  PlayAfterInit("typing");
  characters->Show(Get("cup"));
  Frames(3);
  ASSERT_TRUE(characters->isDrawing());
  ASSERT_TRUE(text->isTyping());
  // Called directly, since Tap would let two frames pass each time. The first call finishes the
  // text although the layer draws; the second finds nothing typing and is held back by the
  // dissolve.
  tap->MoveNext();
  EXPECT_FALSE(text->isTyping());
  EXPECT_EQ(Said(), "abcdefghijklmnopqrst");
  tap->MoveNext();
  EXPECT_EQ(Line(), "abcdefghijklmnopqrst") << "the layer still draws";
}

TEST_F(StoryScene, ASceneChangeClearsTheStageAndMovesOnAtTheEndOfTheFadeIn) {
  PlayAfterInit("scene_change");
  ASSERT_NE(FramesUntilLine("S1"), -1);
  Settle();
  ASSERT_EQ(characters->displayableImages.size(), 2u);
  Mirel::SceneObject* holder = characters->displayablesHolder.Get();
  ASSERT_EQ(holder->ChildCount(), 2u);
  EXPECT_TRUE(DialogueShown());

  Tap();
  EXPECT_FALSE(DialogueShown()) << "hidden at once";
  // The images leave the lookup at once, but their objects stay under the holder until they have
  // faded.
  EXPECT_TRUE(characters->displayableImages.empty());
  EXPECT_TRUE(background->IsDrawing());
  Mirel::SceneObject* backgroundElement = &background->Owner();
  ASSERT_EQ(backgroundElement->ChildCount(), 1u);
  EXPECT_EQ(backgroundElement->Child(0)->Name(), "Background_prev");
  EXPECT_EQ(background->CurrentSprite()->name, "bg_room_evening");
  Frames(10);
  // Both layers fade together.
  const float imageAlpha = holder->Child(0)->GetComponent<TesselEngine::DisplayableImage>()->alpha();
  EXPECT_LT(imageAlpha, 0.8f);
  EXPECT_GT(imageAlpha, 0.5f);
  // The new picture fades in as the old images fade out; the tolerance covers a little more than
  // one frame's step of about 1/30.
  EXPECT_NEAR(background->m_backgroundDisplayer->color.a, 1 - imageAlpha, 0.05f);
  Tap();
  EXPECT_NE(Line(), "S2") << "taps during the cross-fade are ignored";

  // The two taps and ten frames took 14, so the whole change lasts 29 to 36 frames, again about
  // half a second.
  const int frames = FramesUntilLine("S2");
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 22);
  Frame();
  EXPECT_EQ(backgroundElement->ChildCount(), 0u) << "the old picture is gone";
  EXPECT_EQ(holder->ChildCount(), 0u);
  EXPECT_FLOAT_EQ(background->m_backgroundDisplayer->color.a, 1);
}

TEST_F(StoryScene, ABackgroundChangeWithoutAnEndActionDoesNotMoveTheStory) {
  PlayAfterInit("show_then_lines");
  ASSERT_NE(FramesUntilLine("L1"), -1);
  // A value the copy must not take over: its alpha is read before any frame passes and has to be
  // near 1 already.
  background->m_backgroundDisplayer->color.a = 0.4f;
  // The empty second argument is the end action; without one the cross-fade finishes but L2 does
  // not come.
  background->UpdateBackgroundSprite(Get("evening")->spriteMappers[0]->sprite, {});
  Mirel::Image* copy = background->Owner().Child(0)->GetComponent<Mirel::Image>();
  EXPECT_GT(copy->color.a, 0.95f) << "the old picture fades from opaque whatever its alpha was";
  Frames(60);
  EXPECT_FALSE(background->IsDrawing());
  EXPECT_EQ(Line(), "L1");
}

}  // namespace
}  // namespace PresentationTesting
