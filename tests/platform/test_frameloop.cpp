// The frame loop: game time, step sequences, scheduled calls, frame callbacks, random source.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>

#include "platform/Log.h"
#include "tests/platform/Fixtures.h"

namespace Mirel {
namespace {

using Vellum::Step;
using Vellum::StepSequence;

// Adds no behaviour; it is there to own the sequences and scheduled calls of the tests.
class Host : public Component {
  MIREL_COMPONENT(Host)
};

struct FrameLoop : ::testing::Test {
  std::vector<std::string> log;  // outlives the engine
  Engine engine;
  // Members are initialised in the order they are declared, so the engine must stand above the
  // object and the object above its component.
  SceneObject* object = engine.CreateObject("Host");
  Host* host = object->AddComponent<Host>();

  // Adds the frame number to each entry, so one comparison checks both order and timing. Before
  // the first frame the number is 0.
  void Note(const std::string& what) {
    log.push_back(what + "@" + std::to_string(engine.FrameCount()));
  }
};

// A frame's own delta is added when the next frame begins: the three frames see 0, 0.5 and 0.75.
// These values are exact in binary, so plain equality works.
TEST_F(FrameLoop, TimeIsTheSumOfEarlierDeltas) {
  engine.RunFrame(0.5);
  EXPECT_EQ(engine.Time(), 0.0);
  EXPECT_EQ(engine.DeltaTime(), 0.5);
  engine.RunFrame(0.25);
  EXPECT_EQ(engine.Time(), 0.5);
  engine.RunFrame(0.25);
  EXPECT_EQ(engine.Time(), 0.75);
  EXPECT_EQ(engine.FrameCount(), 3u);
  EXPECT_EQ(engine.TargetFrameRate(), 60);
  EXPECT_DOUBLE_EQ(engine.FixedStep(), 1.0 / 60.0);
}

TEST_F(FrameLoop, StepsResumeOnTheFramesTheyAskFor) {
  engine.StepFrame();  // frame 1
  // The lambda has a name because its captures live in the lambda object, not in the sequence. It
  // must stay alive until the sequence has ended, so a temporary would not do.
  auto body = [this]() -> StepSequence {
    Note("first");
    co_yield Step::NextFrame();
    Note("next");
    co_yield Step::Wait(0.5);  // 30 frames of 1/60 s
    Note("waited");
  };
  // The first part runs inside this call, up to the first co_yield, which is why the log already
  // has an entry before another frame.
  host->StartSequence(body());
  EXPECT_EQ(log, (std::vector<std::string>{"first@1"}));
  engine.RunFrames(31);  // frames 2..32
  EXPECT_EQ(log, (std::vector<std::string>{"first@1", "next@2", "waited@32"}));
  EXPECT_EQ(engine.RunningSequenceCount(), 0u);
}

TEST_F(FrameLoop, NestedSequencesRunAtOnceAndResumeTheOuterInTheSameFrame) {
  auto inner = [this]() -> StepSequence {
    Note("inner-start");
    co_yield Step::NextFrame();
    Note("inner-end");
  };
  auto outer = [&, this]() -> StepSequence {
    Note("outer-start");
    // The inner sequence starts in the same frame as this line. When it ends in frame 2, the outer
    // one goes on in that frame and starts the second at once, so each nesting costs just the one
    // frame the inner asks for.
    co_yield Step::Run(inner());
    Note("outer-after");
    co_yield Step::Run(inner());
    Note("outer-end");
  };
  engine.StepFrame();
  host->StartSequence(outer());
  engine.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer-start@1", "inner-start@1", "inner-end@2",
                                           "outer-after@2", "inner-start@2", "inner-end@3",
                                           "outer-end@3"}));
}

TEST_F(FrameLoop, StopOneStopAllAndTheOwnersFate) {
  // The name is taken by value so that the sequence keeps its own copy; a reference would point to
  // a temporary that is gone by the first resume.
  auto ticker = [this](std::string name) -> StepSequence {
    for (;;) {
      Note(name);
      co_yield Step::NextFrame();
    }
  };
  engine.StepFrame();
  SequenceHandle a = host->StartSequence(ticker("a"));
  host->StartSequence(ticker("b"));
  ASSERT_TRUE(a);
  engine.StepFrame();
  // Stopped between frames 2 and 3, so a has no entry for frame 3 while b carries on.
  host->StopSequence(a);
  engine.StepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "a@2", "b@2", "b@3"}));

  // Disabling the component alone keeps its sequences; deactivating the object stops them.
  log.clear();
  host->SetEnabled(false);
  engine.StepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"b@4"}));
  object->SetActive(false);
  engine.StepFrame();
  // Frame 5 added nothing to the entry of frame 4.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(engine.RunningSequenceCount(), 0u);
  // Switching the object on again does not revive b: the final log has no further entry from it.
  object->SetActive(true);
  host->SetEnabled(true);

  // A destroyed component's sequences end with it.
  host->StartSequence(ticker("c"));
  host->StartSequence(ticker("d"));
  // Both have run their first part in frame 5, so they are logged once and never resumed.
  host->StopAllSequences();
  host->StartSequence(ticker("e"));  // runs its first part, then goes with its owner
  engine.Destroy(host);
  engine.StepFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"b@4", "c@5", "d@5", "e@5"}));
  EXPECT_EQ(engine.RunningSequenceCount(), 0u);
}

TEST_F(FrameLoop, ExceptionEndsOnlyItsOwnSequenceAndIsLogged) {
  auto failing = [this]() -> StepSequence {
    Note("f");
    co_yield Step::NextFrame();
    throw std::runtime_error("the tea went cold");
  };
  auto steady = [this]() -> StepSequence {
    for (int i = 0; i < 3; ++i) {
      Note("s");
      co_yield Step::NextFrame();
    }
  };
  LogCapture capture;
  // No frame has run yet, so both first parts are noted at frame 0. In frame 1 this one throws,
  // and the other must still get its turn in that frame and the next.
  host->StartSequence(failing());
  host->StartSequence(steady());
  engine.RunFrames(3);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "the tea went cold"));
  // A sum of two together with the last entry shows that the steady sequence missed no frame.
  EXPECT_EQ(std::count(log.begin(), log.end(), "s@1") + std::count(log.begin(), log.end(), "s@2"), 2);
  EXPECT_EQ(log.back(), "s@2");
  EXPECT_EQ(engine.RunningSequenceCount(), 0u);
}

TEST_F(FrameLoop, SequenceStartedFromAStepRunsItsFirstPartAtOnce) {
  auto child = [this]() -> StepSequence {
    Note("child");
    co_yield Step::NextFrame();
    Note("child-again");
  };
  auto parent = [&, this]() -> StepSequence {
    co_yield Step::NextFrame();
    // The child's first part runs inside this call, ahead of the parent's own note. Its second
    // part waits for frame 2 although the child was started while frame 1 was resuming sequences.
    host->StartSequence(child());
    Note("parent");
  };
  host->StartSequence(parent());
  engine.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"child@1", "parent@1", "child-again@2"}));
}

TEST_F(FrameLoop, StartingOnAnInactiveObjectFailsWithAnError) {
  object->SetActive(false);
  LogCapture capture;
  auto body = [this]() -> StepSequence {
    Note("ran");
    co_return;
  };
  // The handle is empty and the body is not entered, not even up to its first step.
  EXPECT_FALSE(host->StartSequence(body()));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Host"));
}

TEST_F(FrameLoop, ScheduledCallsRunOnTheFirstFrameAtOrAfterTheirTimeInSchedulingOrder) {
  // The calls are scheduled out of time order on purpose. Time decides first, and among equal
  // times the order of scheduling does, so late comes before late-2.
  engine.Schedule(0.1, [this] { Note("late"); });
  engine.Schedule(0.05, [this] { Note("early"); });
  engine.Schedule(0.1, [this] { Note("late-2"); });
  engine.Schedule(0.05, [this] { Note("owned"); }, host);
  // A delay of zero still waits for the next frame instead of running inside Schedule.
  engine.Schedule(0.0, [this] { Note("now"); });
  host->Destroy();  // cancels the owned call
  // One frame more than the last call needs, which would show a call that ran twice.
  engine.RunFrames(8);
  // Frame n begins at (n - 1) / 60 s: 0.05 s is reached on frame 4, 0.1 s on frame 7.
  EXPECT_EQ(log, (std::vector<std::string>{"now@1", "early@4", "late@7", "late-2@7"}));
}

TEST_F(FrameLoop, FrameCallbacksRunEveryFrameUntilRemoved) {
  int calls = 0;
  const int id = engine.AddFrameCallback([&] { ++calls; });
  engine.RunFrames(3);
  engine.RemoveFrameCallback(id);
  engine.RunFrames(2);
  EXPECT_EQ(calls, 3);
}

TEST_F(FrameLoop, NextDueTimeIsTheEarliestWaitOrNowWhenAFrameHasWork) {
  // The answer when nothing is waiting at all.
  const double never = std::numeric_limits<double>::infinity();
  engine.StepFrame();  // frame 1, time 0
  EXPECT_EQ(engine.NextDueTime(), never);

  engine.Schedule(2.0, [this] { Note("scheduled"); });
  engine.Schedule(5.0, [] {}, host);
  // Time is still 0 in frame 1, so due times equal the delays.
  EXPECT_DOUBLE_EQ(engine.NextDueTime(), 2.0);
  auto waiter = [this]() -> StepSequence {
    co_yield Step::Wait(1.5);
    Note("waited");
    co_yield Step::NextFrame();
    co_yield Step::Wait(10);
  };
  host->StartSequence(waiter());
  EXPECT_DOUBLE_EQ(engine.NextDueTime(), 1.5);

  // A tween, a pending destruction or a frame callback needs the next frame whatever waits.
  engine.Tweens().Start(object, "t", Vector3{}, Vector3{1, 0, 0}, 0.1, Easing::Linear, [](Vector3) {});
  EXPECT_EQ(engine.NextDueTime(), engine.Time());
  // The tween needs six frames of 1/60 s; the seventh leaves room for rounding. This is frame 8.
  engine.RunFrames(7);  // the tween ends (0.1 s)
  EXPECT_DOUBLE_EQ(engine.NextDueTime(), 1.5);
  const int callback = engine.AddFrameCallback([] {});
  EXPECT_EQ(engine.NextDueTime(), engine.Time());
  engine.RemoveFrameCallback(callback);
  EXPECT_DOUBLE_EQ(engine.NextDueTime(), 1.5);

  // Resumed: the sequence waits one frame, then ten seconds.
  engine.RunFrames(83);  // frame 91: time reaches 1.5
  // 1 + 7 + 83 frames make 91, and (91 - 1) / 60 = 1.5.
  ASSERT_EQ(log, (std::vector<std::string>{"waited@91"}));
  EXPECT_EQ(engine.NextDueTime(), engine.Time());
  // In frame 92 the ten-second wait begins, due at about 11.52 s, so the call at 2 s is now the
  // earliest.
  engine.StepFrame();
  EXPECT_DOUBLE_EQ(engine.NextDueTime(), 2.0);
  engine.RunFrames(30);  // the call at 2 s runs
  // Due times and frame times are sums of rounded numbers, hence the tolerance.
  EXPECT_NEAR(engine.NextDueTime(), 5.0, 1e-9);
  engine.CancelScheduled(host);  // a cancelled call waits for nothing
  // Cancelling the owner's calls leaves its sequence alone. That wait began one frame after 1.5 s
  // and lasts 10 s.
  EXPECT_NEAR(engine.NextDueTime(), 1.5 + 1.0 / 60 + 10, 1e-6);
}

TEST(RandomSource, RangesIncludeBothEndsAndSeedsRepeat) {
  Random a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.Range(-2, 2);
    ASSERT_EQ(v, b.Range(-2, 2));
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    seen.insert(v);
  }
  // All of -2, -1, 0, 1 and 2 turned up, both ends included.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(a.Range(7, 7), 7);
  EXPECT_GE(a.Range(5, 3), 3);
  double sum = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vector3 p = a.InsideUnitSphere();
    ASSERT_LT(p.Length(), 1.0f);
    sum += p.x;
  }
  // The mean of x shows that the points do not lean to one side; 0.05 is wide next to the scatter
  // of 4000 samples.
  EXPECT_NEAR(sum / 4000, 0.0, 0.05);
  Random c(43);
  // Uses a fresh source for seed 42, since a has already moved on, and so compares first values.
  EXPECT_NE(Random(42).NextBits(), c.NextBits());
}

}  // namespace
}  // namespace Mirel
