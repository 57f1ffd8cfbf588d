// Tweens per easing curve, their key rule, and animation states.

#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"

namespace Mirel {
namespace {

// Checks how values change over time, from the bare easing function up to tweens and keyframed
// states. The easing test is driven by a table of inputs and results. The tween tests share a
// fixture that records reported values and completions, step the engine by hand and compare the
// record with what that many frames should give. The last test reads the animated components
// directly.
struct EaseCase {
  const char* name;
  Easing easing;
  float t;
  float expected;
};

class EasingCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingCurves, MatchTheirFormulas) {
  EXPECT_NEAR(Ease(GetParam().easing, GetParam().t), GetParam().expected, 1e-6);
}

// By formula, at 0.25 the in curve gives 0.25 cubed, the out curve 1 - 0.75 cubed, and the in-out
// curve 4 * 0.25 cubed = 0.0625, which its second half mirrors as 1 - 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Cases, EasingCurves,
    ::testing::Values(EaseCase{"LinearHalf", Easing::Linear, 0.5f, 0.5f},
                      EaseCase{"InQuarter", Easing::CubicIn, 0.25f, 0.015625f},
                      EaseCase{"OutQuarter", Easing::CubicOut, 0.25f, 1 - 0.421875f},
                      EaseCase{"InOutQuarter", Easing::CubicInOut, 0.25f, 0.0625f},
                      EaseCase{"InOutHalf", Easing::CubicInOut, 0.5f, 0.5f},
                      EaseCase{"InOutThreeQuarters", Easing::CubicInOut, 0.75f, 0.9375f},
                      EaseCase{"InEnd", Easing::CubicIn, 1.0f, 1.0f},
                      EaseCase{"OutStart", Easing::CubicOut, 0.0f, 0.0f},
                      EaseCase{"ClampedAbove", Easing::CubicOut, 1.5f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct Tweening : ::testing::Test {
  // Stays above element, whose initializer already calls it.
  Engine engine;
  SceneObject* element = engine.CreateObject("Element");
  std::vector<Vector3> values;
  int completions = 0;

  // Tweens started here under different keys add to the same list and counter. x rises while y
  // falls, so both directions are covered.
  void Start(const std::string& key, Easing easing, double duration = 0.5) {
    engine.Tweens().Start(element, key, Vector3{0, 100, 0}, Vector3{60, 0, 30}, duration, easing,
                          [this](Vector3 v) { values.push_back(v); }, [this] { ++completions; });
  }
};

TEST_F(Tweening, ReportsEveryFrameAlongTheCurveAndEndsExactlyAtTheEnd) {
  for (Easing easing : {Easing::Linear, Easing::CubicIn, Easing::CubicOut, Easing::CubicInOut}) {
    values.clear();
    completions = 0;
    engine.StepFrame();
    Start("move", easing);
    engine.RunFrames(40);
    ASSERT_EQ(values.size(), 30u) << "0.5 s at 60 frames per second";
    for (size_t i = 0; i + 1 < values.size(); ++i) {
      // Report i comes i + 1 frames after the start. For i = 14, t is 0.25 / 0.5 = 0.5, and the
      // linear curve gives x = 30, y = 50.
      const float t = static_cast<float>((1.0 / 60.0 * static_cast<double>(i + 1)) / 0.5);
      const float f = Ease(easing, t);
      EXPECT_NEAR(values[i].x, 60 * f, 1e-3) << "easing " << static_cast<int>(easing) << " frame " << i;
      EXPECT_NEAR(values[i].y, 100 - 100 * f, 1e-3);
    }
    EXPECT_EQ(values.back(), (Vector3{60, 0, 30}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine.Tweens().IsRunning(element, "move"));
  }
}

TEST_F(Tweening, SameKeyReplacesTheRunningTweenWithoutItsCompletion) {
  Start("move", Easing::Linear);
  engine.RunFrames(5);
  std::vector<Vector3> second;
  int secondDone = 0;
  engine.Tweens().Start(element, "move", Vector3{1, 1, 1}, Vector3{2, 2, 2}, 0.1, Easing::Linear,
                        [&](Vector3 v) { second.push_back(v); }, [&] { ++secondDone; });
  Start("other", Easing::Linear, 0.05);  // another key runs alongside
  // The replaced tween would be at frame 25 of 30 by the end, so completions could not tell
  // whether it had kept running; the number of reports does.
  const size_t before = values.size();
  engine.RunFrames(20);
  EXPECT_EQ(completions, 1) << "only the other key completed";
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(second.back(), (Vector3{2, 2, 2}));
  EXPECT_EQ(values.size() - before, 3u);  // the other key's reports only
}

TEST_F(Tweening, DestroyedElementsLoseTheirTweensAndZeroDurationEndsNextFrame) {
  Start("move", Easing::Linear);
  engine.StepFrame();
  engine.Destroy(element);
  engine.RunFrames(40);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.Tweens().RunningCount(), 0u);

  SceneObject* other = engine.CreateObject("Other");
  Vector2 last;
  bool done = false;
  engine.Tweens().Start(other, "size", Vector2{1, 2}, Vector2{3, 4}, 0.0, Easing::CubicIn,
                        [&](Vector2 v) { last = v; }, [&] { done = true; });
  EXPECT_FALSE(done);
  engine.StepFrame();
  EXPECT_TRUE(done);
  EXPECT_EQ(last, (Vector2{3, 4}));
}

// Both actions change the set of tweens while the engine is stepping it. Only the follow-up tween
// raises completions, as the first one's completion action merely starts it.
TEST_F(Tweening, ActionsMayStartAndCancelTweens) {
  // A completion that chains a new tween under the same key, and a progress action that
  // cancels its own tween.
  engine.Tweens().Start(element, "chain", Vector3{}, Vector3{1, 0, 0}, 0.02, Easing::Linear, nullptr,
                        [this] { Start("chain", Easing::Linear, 0.02); });
  // Would last 60 frames if left alone, so after 10 it can only have stopped through its own
  // Cancel.
  engine.Tweens().Start(element, "self", Vector3{}, Vector3{1, 0, 0}, 1.0, Easing::Linear,
                        [this](Vector3) { engine.Tweens().Cancel(element, "self"); });
  engine.RunFrames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(engine.Tweens().IsRunning(element, "self"));
}

TEST(AnimationStates, PlayKeyframesAndIgnoreUnknownStates) {
  Engine engine;
  SceneObject* o = engine.CreateObject("Effect");
  auto* rect = o->AddComponent<RectTransform>();
  auto* group = o->AddComponent<CanvasGroup>();
  auto* animator = o->AddComponent<Animator>();
  // The two tracks differ in length: alpha reaches 0 at 0.5 s and has to hold it while the
  // position runs on to 1 s.
  AnimationState flash{"flash", false,
                       {{AnimatedProperty::Alpha, {{0.0f, {1, 0, 0}, {}}, {0.5f, {0, 0, 0}, {}}}},
                        {AnimatedProperty::Position, {{0.0f, {0, 0, 0}, {}}, {1.0f, {100, -50, 0}, {}}}}}};
  animator->states.push_back(flash);
  animator->states.push_back({"idle", false, {}});
  engine.StepFrame();
  ASSERT_TRUE(animator->Play("flash"));
  engine.RunFrames(15);  // the last of them at 0.25 s after the start
  // A quarter second is half of the alpha track and a quarter of the position track, hence 0.5 and
  // 25.
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  EXPECT_NEAR(rect->AnchoredPosition().x, 25.0f, 1e-3);
  engine.RunFrames(60);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100, -50}));
  EXPECT_FALSE(animator->IsPlaying());

  LogCapture log;
  EXPECT_FALSE(animator->Play("sparkle"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'sparkle'"));
  // A refused Play leaves the last state's name in place, even though that state has finished.
  EXPECT_EQ(animator->CurrentState(), "flash");
  EXPECT_TRUE(animator->Play("idle"));
  EXPECT_EQ(animator->CurrentState(), "idle");
}

}  // namespace
}  // namespace Mirel
