// Screen shakes, named effects and the fade cover, in the engine scene at 60 frames per second.
#include "EngineScene.h"

#include <cmath>

#include "platform/RectTransform.h"

namespace PresentationTesting {
namespace {

// Plays shakes, named effects and fades by frame count, so the expected numbers follow from 60
// frames per second. SetUp finds the element that shakes and runs one frame before any effect
// starts. WatchShake then steps a shake to its end and gathers which axes moved or scaled and
// whether the background still covered the screen. The named effects are followed through the
// animator's state, and the fades through the alpha of the cover and whether it blocks touches.
class Effects : public EngineScene {
 protected:
  void SetUp() override {
    EngineScene::SetUp();
    if (HasFatalFailure()) return;
    stage = shake->Owner().GetRectTransform();
    ASSERT_TRUE(stage);
    Frame();  // a first frame, so that frame deltas are those of 60 fps
  }
  // What WatchShake saw over a whole shake. "moved" stands for vertical travel alone; sideways
  // travel has its own flag.
  struct Run {
    int frames = 0;
    bool moved = false, movedSideways = false, scaled = false, scaledX = false, scaledY = false;
    bool voidShown = false;  // the background left part of the screen uncovered
  };
  /// Frames until the shake ends, with what the element did meanwhile.
  Run WatchShake() {
    Run run;
    // Samples before each frame, so the first look is at the state right after Play. The limit of
    // 1000 keeps a shake that never ends from hanging the test.
    while (shake->isRunning() && run.frames < 1000) {
      const Mirel::Vector3 p = stage->LocalPosition(), s = stage->localScale;
      run.moved |= std::abs(p.y) > 0.001f;
      run.movedSideways |= std::abs(p.x) > 0.001f;
      run.scaledX |= s.x != 1;
      run.scaledY |= s.y != 1;
      run.scaled |= s.x != 1 || s.y != 1 || s.z != 1;
      EXPECT_EQ(s.z, 1);
      Frame();
      const Mirel::Rect screen = engine->CanvasRect();
      const Mirel::Rect drawn = background->Owner().GetRectTransform()->CanvasRect();
      // Each edge may fall short by half a canvas unit, which absorbs rounding; anything beyond
      // that counts as an uncovered strip.
      run.voidShown |= drawn.x > screen.x + 0.5f || drawn.y > screen.y + 0.5f ||
                       drawn.x + drawn.width < screen.x + screen.width - 0.5f ||
                       drawn.y + drawn.height < screen.y + screen.height - 0.5f;
      ++run.frames;
    }
    return run;
  }
  Mirel::RectTransform* stage = nullptr;
};

TEST_F(Effects, Shake1MovesUpAndDownOnlyFor42Frames) {
  effects->Play("shake1");
  const Run run = WatchShake();
  // 0.02 x (59/60)^41 is about 0.01004, still above the limit, and one more step gives about
  // 0.00987, so the shake ends after frame 42.
  EXPECT_EQ(run.frames, 42) << "0.02 falling by 59/60 a frame to 0.01 or below";
  EXPECT_TRUE(run.moved);
  EXPECT_FALSE(run.movedSideways);
  EXPECT_FALSE(run.scaled);
  EXPECT_FALSE(run.voidShown);
  EXPECT_NEAR(stage->LocalPosition().Length(), 0, 0.001) << "back at rest";
}

TEST_F(Effects, Shake2ScalesBothWaysAroundOneAndNeverMoves) {
  effects->Play("shake2");
  const Run run = WatchShake();
  EXPECT_EQ(run.frames, 42);
  EXPECT_TRUE(run.scaledX);
  EXPECT_TRUE(run.scaledY);
  EXPECT_FALSE(run.moved);
  EXPECT_FALSE(run.movedSideways);
  EXPECT_FALSE(run.voidShown);
  EXPECT_EQ(stage->localScale, Mirel::Vector3(1, 1, 1));
}

TEST_F(Effects, ASecondShakeStartsFromWhatTheFirstLeft) {
  effects->Play("shake1");
  WatchShake();
  EXPECT_NEAR(shake->shakeAmount, 300, 10);
  EXPECT_NEAR(shake->shakeDuration, 0.01, 0.0005);
  effects->Play("shake1");
  // The new amount is added to what was left: about 300 + 600 = 900.
  EXPECT_NEAR(shake->startAmount, 900, 10);
  const Run second = WatchShake();
  // A higher start needs more steps down to 0.01; from 0.03, for example, it takes 66 frames
  // instead of 42.
  EXPECT_GT(second.frames, 60) << "longer than the first";
}

TEST_F(Effects, AShakeDuringAShakeOnlyChangesTheValues) {
  effects->Play("shake1");
  // Well inside the 42 frames of the first shake, so the second call meets a running one.
  Frames(10);
  const size_t sequences = engine->RunningSequenceCount();
  effects->Play("shake2");
  EXPECT_EQ(engine->RunningSequenceCount(), sequences) << "no second shake runs";
  EXPECT_TRUE(shake->zoomShake);
  const Run run = WatchShake();
  EXPECT_TRUE(run.scaled) << "the running shake took the new direction and kind";
}

TEST_F(Effects, ANamedEffectPlaysItsStateAndIdleFourSecondsLater) {
  Mirel::Animator* animator = effects->animator.Get();
  ASSERT_TRUE(animator);
  effects->Play("flash");
  EXPECT_EQ(animator->CurrentState(), "flash");
  Frames(120);
  EXPECT_EQ(animator->CurrentState(), "flash");
  // Together with the 120 above this makes 241 frames, one past the 240 of four seconds.
  Frames(121);
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(Effects, AnUnknownEffectPlaysNothingButIdleStillFollows) {
  Mirel::Animator* animator = effects->animator.Get();
  effects->Play("flash");
  // Lets the return to idle from the first effect pass, so that it cannot cut into the "dusk"
  // state checked below.
  Frames(241);
  ASSERT_EQ(animator->CurrentState(), "idle");
  effects->Play("dusk");
  Frames(30);
  {
    Mirel::LogCapture log;
    effects->Play("sparkle");
    EXPECT_EQ(animator->CurrentState(), "dusk") << "nothing new plays";
  }
  Frames(241);
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(Effects, AFadeOutDuringAFadeInStopsItAndFadesToBlack) {
  Mirel::CanvasGroup* cover = fade->fadeHolder.Get();
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->alpha, 0) << "the scene starts clear";
  fade->FadeIn();
  EXPECT_TRUE(cover->blocksRaycasts);
  // A third of the one-second fade from black to clear: 1 - 20/60 is about 0.67.
  Frames(20);
  EXPECT_GT(cover->alpha, 0.6f);
  EXPECT_LT(cover->alpha, 0.7f);
  fade->FadeOut();
  float last = cover->alpha;
  // The fade-out starts again from clear instead of going on from 0.67.
  EXPECT_LT(last, 0.05f) << "from clear";
  for (int i = 0; i < 70; ++i) {
    Frame();
    // Alpha may only rise. A fade-in still running would pull it down on some frame.
    EXPECT_GE(cover->alpha, last) << "frame " << i << ": the fade-in no longer writes";
    last = cover->alpha;
  }
  EXPECT_EQ(cover->alpha, 1);
  EXPECT_FALSE(cover->blocksRaycasts) << "black, but touches go through";
}

TEST_F(Effects, AFadeInEndsClearAndLetsTouchesThrough) {
  Mirel::CanvasGroup* cover = fade->fadeHolder.Get();
  fade->FadeIn();
  Frames(30);
  EXPECT_TRUE(cover->blocksRaycasts);
  EXPECT_NEAR(cover->alpha, 0.5f, 0.03f);
  // Seventy frames in all, ten more than the fade needs, so alpha must be exactly 0.
  Frames(40);
  EXPECT_EQ(cover->alpha, 0);
  EXPECT_FALSE(cover->blocksRaycasts);
}

}  // namespace
}  // namespace PresentationTesting
