// Control statements: if/elif/else chains, while loops, jumps, calls, return and pass.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "ErrorOf.h"
#include "test_iteration_story.h"

namespace Vellum::story {
namespace {

using test_util::ErrorOf;

// Builds control statements in small in-memory stories, plays them, and compares the outcome with
// full transcripts or error texts. A test adds labels and lines through the Story kit, calls Ready
// to prime and validate them, then uses Play to run to the end, or Start and MoveNext for one
// advance at a time. Bound actions and dialogue callbacks append to the story's transcript, so its
// order is the order of execution. Table-driven tests that play a story build a fresh one per
// case, because counting conditions and transcripts keep their state.
TEST(Control, ChainsAcceptIfThenElseIfsThenOneElse) {
  using Make = std::function<std::unique_ptr<S::Conditional>(S::VelBlock*)>;
  const Make kIf = [](S::VelBlock* p) { return std::make_unique<S::Conditional::If>("a", p); };
  const Make kElseIf = [](S::VelBlock* p) { return std::make_unique<S::Conditional::ElseIf>("b", p); };
  const Make kElse = [](S::VelBlock* p) { return std::make_unique<S::Conditional::Else>(p); };
  struct Case {
    std::vector<Make> branches;
    const char* message;  // of the last AddCondition; "" when every one is accepted
  };
  const Case cases[] = {
      {{kIf, kElseIf, kElseIf, kElse}, ""},
      {{kIf, kElse}, ""},
      {{kIf, kIf}, "Invalid If block position!"},
      {{kElseIf}, "Invalid ElseIf block position!"},
      {{kElse}, "Invalid Else block position!"},
      {{kIf, kElse, kElseIf}, "The IfElse block is finalized already!"},
      {{kIf, kElse, kElse}, "The IfElse block is finalized already!"},
      {{kIf, kElse, kIf}, "The IfElse block is finalized already!"},
  };
  for (const Case& c : cases) {
    S::VelBlock top("start");
    S::VelIfElse chain(&top);
    std::string error;
    // Each call overwrites error: with {kIf, kElse, kElseIf} the first two leave "(no error)" and
    // the third leaves the message that is compared.
    for (const Make& make : c.branches) error = ErrorOf([&] { chain.AddCondition(make(&top)); });
    EXPECT_EQ(error, *c.message ? c.message : "(no error)");
  }
  S::VelBlock top("start");
  S::VelIfElse chain(&top);
  EXPECT_FALSE(chain.IsClosed());
  chain.AddCondition(nullptr);  // anything else is appended unchecked
  chain.AddCondition(std::make_unique<S::Conditional>("x", &top));
  EXPECT_EQ(chain.Contents->size(), 2u);
  chain.AddCondition(std::make_unique<S::Conditional::Else>(&top));
  EXPECT_TRUE(chain.IsClosed());
}

TEST(Control, TheFirstTrueBranchRunsAndLaterConditionsAreNotAsked) {
  struct Case {
    bool a, b;
    bool with_else;
    Lines expected;
  };
  const Case cases[] = {
      {true, true, true, {"<Anonymous>: if", "<Anonymous>: after", "RETURN"}},
      {false, true, true, {"<Anonymous>: elif", "<Anonymous>: after", "RETURN"}},
      {false, false, true, {"<Anonymous>: else", "<Anonymous>: after", "RETURN"}},
      {false, false, false, {"<Anonymous>: after", "RETURN"}},
  };
  for (const Case& c : cases) {
    Story s;
    Lines asked;
    (*s.conditions)["a"] = [&] { asked.push_back("a"); return c.a; };
    (*s.conditions)["b"] = [&] { asked.push_back("b"); return c.b; };
    (*s.conditions)["True"] = [&] { asked.push_back("True"); return true; };
    auto& start = s.Label("start");
    auto& chain = s.IfElse(start);
    s.Say(s.If(chain, "a"), "if");
    s.Say(s.ElseIf(chain, "b"), "elif");
    if (c.with_else) s.Say(s.Else(chain), "else");
    s.Say(start, "after");
    ASSERT_TRUE(s.Ready());
    EXPECT_EQ(s.Play("start"), c.expected);
    Lines expected_asked{"a"};
    if (!c.a) expected_asked.push_back("b");
    // An Else is asked through the binding named True, which is replaced above to record the call.
    if (!c.a && !c.b && c.with_else) expected_asked.push_back("True");
    // asked is not cleared between Ready and Play, so this also requires that priming and
    // validating call no condition.
    EXPECT_EQ(asked, expected_asked);
  }
}

TEST(Control, AChainIsValidatedEachTimeItIsReached) {
  Story s;
  s.Cond("a", true);
  auto& start = s.Label("start");
  auto& chain = s.IfElse(start);
  auto& branch = s.If(chain, "a");
  s.Say(branch, "x");
  ASSERT_TRUE(s.Ready());
  branch.Contents->clear();  // emptied after validation
  s.Start("start");
  EXPECT_EQ(ErrorOf([&] { s.MoveNext(); }), "Empty container 'If'!");
  branch._condition = nullptr;
  // Filled again, the branch is no longer empty, so the missing condition is what remains for
  // GetContent to report.
  s.Say(branch, "y");
  EXPECT_EQ(ErrorOf([&] { chain.GetContent(); }), "Invalid 'If'!");
}

TEST(Control, LoopsRunTheirBodyFirstAndCountPasses) {
  struct Case {
    int holds;  // passes after which the condition still holds
    int passes;
  };
  // The condition is asked after a pass, so passes are holds + 1: 0 still gives one pass, and 99
  // gives 100, as many as a loop can make and still end.
  const Case cases[] = {{0, 1}, {1, 2}, {5, 6}, {99, 100}};
  for (const Case& c : cases) {
    Story s;
    s.CondTimes("again", c.holds);
    auto& start = s.Label("start");
    auto& loop = s.While(start, "again");
    s.Act("tick");
    s.Do(loop, "tick");
    s.Say(start, "done");
    ASSERT_TRUE(s.Ready());
    const Lines t = s.Play("start");
    EXPECT_EQ(std::count(t.begin(), t.end(), "tick()"), c.passes) << c.holds;
    EXPECT_EQ(t.back(), "RETURN");
    EXPECT_EQ(loop.Iterations, 0u) << "reset when the condition was found false";
  }
}

TEST(Control, ALoopThatNeverEndsFailsAfterItsHundredthPass) {
  Story s;
  s.Cond("forever", true);
  s.Act("tick");
  auto& start = s.Label("start");
  auto& loop = s.While(start, "forever");
  s.Do(loop, "tick");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  EXPECT_EQ(ErrorOf([&] { s.MoveNext(); }), "While loop exceed the maximum of iterations allowed!");
  // tick is the one thing that writes here, so 100 entries mean 100 passes and no start of
  // another.
  EXPECT_EQ(s.transcript.size(), 100u);
  EXPECT_EQ(loop.Iterations, S::VelWhile::MaxIterations);
}

// A jump ends the innermost container around it, runs the target, and then lets the enclosing
// container go on with its next line. In the branch case the If is left, target is shown, and
// start continues with "after chain".
TEST(Control, AJumpLeavesOnlyTheContainerItIsWrittenIn) {
  struct Case {
    const char* where;
    void (*build)(Story&);
    Lines expected;
  };
  const Case cases[] = {
      {"block",
       [](Story& s) {
         auto& start = s.Label("start");
         s.Say(start, "a");
         s.Jump(start, "target");
         s.Say(start, "not run");
       },
       {"a", "target"}},
      {"branch",
       [](Story& s) {
         s.Cond("yes", true);
         auto& start = s.Label("start");
         auto& branch = s.If(s.IfElse(start), "yes");
         s.Jump(branch, "target");
         s.Say(branch, "not run");
         s.Say(start, "after chain");
       },
       {"target", "after chain"}},
      {"menu choice",
       [](Story& s) {
         auto& start = s.Label("start");
         auto& choice = s.Choice(s.Menu(start), "go");
         s.Jump(choice, "target");
         s.Say(choice, "not run");
         s.Say(start, "after menu");
         s.picks = {0};
       },
       {"target", "after menu"}},
      {"loop body",
       [](Story& s) {
         // One true answer gives two passes: the jump ends the pass and not the loop, so the
         // condition is asked after each target, true and then false.
         s.CondTimes("again", 1);
         auto& start = s.Label("start");
         auto& loop = s.While(start, "again");
         s.Say(loop, "pass");
         s.Jump(loop, "target");
         s.Say(loop, "not run");
         s.Say(start, "after loop");
       },
       {"pass", "target", "pass", "target", "after loop"}},
  };
  for (const Case& c : cases) {
    Story s;
    c.build(s);
    s.Say(s.Label("target"), "target");
    ASSERT_TRUE(s.Ready()) << c.where;
    Lines lines;
    for (const std::string& t : s.Play("start"))
      if (t.rfind("<Anonymous>: ", 0) == 0) lines.push_back(t.substr(13));
    EXPECT_EQ(lines, c.expected) << c.where;
  }
}

TEST(Control, AJumpRegistersTheInstanceThatLeft) {
  Story s;
  auto& start = s.Label("start");
  s.Say(start, "a");
  s.Jump(start, "target");
  s.Say(s.Label("target"), "t");
  ASSERT_TRUE(s.Ready());
  s.Play("start");
  EXPECT_EQ(start.FromInstanceIDs, (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(s.script->GetLabel("target").FromInstanceIDs.empty());
}

TEST(Control, AReturnDeepInACalledBlockEndsTheWholeRun) {
  Story s;
  s.Cond("yes", true);
  auto& start = s.Label("start");
  s.CallLabel(start, "sub");
  s.Say(start, "not run");
  auto& sub = s.Label("sub");
  auto& loop = s.While(sub, "yes");
  s.Say(loop, "in loop");
  // The return sits in a branch, in a loop, in a called label. Since yes stays true, leaving just
  // the branch would show "not run either", and leaving just the called label would show "not
  // run".
  s.Return(s.If(s.IfElse(loop), "yes"));
  s.Say(loop, "not run either");
  ASSERT_TRUE(s.Ready());
  EXPECT_EQ(s.Play("start"), (Lines{"<Anonymous>: in loop", "RETURN"}));
  EXPECT_TRUE(s.script->HasReturned);
}

TEST(Control, ALabelThatCallsItselfWithoutEndFailsCleanly) {
  Story s;
  auto depth = std::make_shared<int>(0);
  (*s.actions)["down"] = [depth] { ++*depth; };
  auto& start = s.Label("start");
  s.Do(start, "down");
  s.CallLabel(start, "start");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  EXPECT_EQ(ErrorOf([&] { s.MoveNext(); }), "Nesting exceeds the maximum of 4000 running blocks!");
  // down runs before the call at each level, so with a limit of 4000 it has run 4001 times when
  // the call from the last level is refused.
  EXPECT_EQ(*depth, S::IterableContainer::MaxNesting + 1);
  // The failed advance ends the run: the next one reports no step instead of throwing again.
  EXPECT_FALSE(s.MoveNext());
}

// A story that loops by jumps (and passes) alone never gives the host a line: the advance fails
// with a clear error instead of freezing the game.
TEST(Control, AJumpLoopWithNothingToShowFailsCleanly) {
  for (bool with_pass : {false, true}) {
    SCOPED_TRACE(with_pass ? "pass and jump" : "jump alone");
    Story s;
    auto& start = s.Label("start");
    if (with_pass) s.Pass(start);
    s.Jump(start, "start");
    ASSERT_TRUE(s.Ready());
    s.Start("start");
    // Jumping back does not deepen the nesting, so the limit of 4000 running blocks is not what
    // stops this story; the count of lines is.
    EXPECT_EQ(ErrorOf([&] { s.MoveNext(); }),
              "More than 1000000 lines ran without a line to show or a menu to offer!");
    EXPECT_FALSE(s.MoveNext());
  }
}

TEST(Control, DeepButFiniteCallsUnwindInOrder) {
  Story s;
  // 300 true answers and then false: the first entry plus 300 calls make 301 levels.
  auto left = std::make_shared<int>(300);
  (*s.conditions)["deeper"] = [left] { return (*left)-- > 0; };
  s.Act("down");
  s.Act("up");
  auto& start = s.Label("start");
  s.Do(start, "down");
  s.CallLabel(s.If(s.IfElse(start), "deeper"), "start");
  s.Do(start, "up");
  ASSERT_TRUE(s.Ready());
  const Lines t = s.Play("start");
  // One down and one up per level, plus RETURN. The size is asserted first because fixed indexes
  // are read below: 0 to 300 are the downs, 301 to 601 the ups.
  ASSERT_EQ(t.size(), 301u + 301u + 1u);
  EXPECT_EQ(t[300], "down()");
  EXPECT_EQ(t[301], "up()");
  EXPECT_EQ(t[601], "up()");
}

// The bound of one advance is a count of lines, not a time: however slow the bound calls, an
// advance passes exactly the bound's number of lines before it fails with the clear error, and
// one that stays below it plays through. (The bound is lowered here so that the test stays quick.)
TEST(Control, AnAdvanceIsBoundedByACountOfLinesNotByTime) {
  // The limit is static and outlives this test, so the destructor puts it back even when an ASSERT
  // returns early; otherwise a test that expects 1000000 in its message could fail after this one.
  // saved is initialised before the constructor body lowers the limit.
  struct Bound {
    std::uint32_t saved = S::IterableContainer::MaxLinesPerAdvance;
    Bound() { S::IterableContainer::MaxLinesPerAdvance = 60; }
    ~Bound() { S::IterableContainer::MaxLinesPerAdvance = saved; }
  } bound;
  // 10 true answers give 11 rounds, about 55 counted lines and below 60; 40 would need 41 rounds,
  // which is far over it.
  for (const int rounds : {10, 40}) {
    SCOPED_TRACE(rounds);
    Story s;
    auto calls = std::make_shared<int>(0);
    (*s.actions)["slow"] = [calls] {
      ++*calls;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    s.CondTimes("more", rounds);
    auto& start = s.Label("start");
    s.Do(start, "slow");
    s.Jump(s.If(s.IfElse(start), "more"), "start");
    s.Say(start, "done");
    ASSERT_TRUE(s.Ready());
    s.Start("start");
    if (rounds == 10) {
      EXPECT_TRUE(s.MoveNext());
      EXPECT_EQ(*calls, 11);
      continue;
    }
    EXPECT_EQ(ErrorOf([&] { s.MoveNext(); }), "More than 60 lines ran without a line to show or a menu to offer!");
    // 12 rounds use up the 60 lines, so the 13th fails before its action is called.
    EXPECT_EQ(*calls, 12);  // rounds of five counted lines each: the same on every machine
    EXPECT_FALSE(s.MoveNext());
  }
}

// Lines deep in a call chain run in the same order, with the same results, as near the top:
// each is handed up in one step (the runner keeps the entered containers on one stack).
TEST(Control, LinesDeepInACallChainRunInOrder) {
  Story s;
  // 1501 levels with two containers each come to about 3000 of the 4000 allowed.
  auto left = std::make_shared<int>(1500);  // two running containers a level: near the bound
  (*s.conditions)["deeper"] = [left] { return (*left)-- > 0; };
  s.CondTimes("again", 3);
  s.Act("tick");
  auto& start = s.Label("start");
  s.CallLabel(s.If(s.IfElse(start), "deeper"), "start");
  auto& loop = s.If(s.IfElse(start), "again");
  s.Pass(loop);
  s.Do(loop, "tick");
  ASSERT_TRUE(s.Ready());
  const Lines t = s.Play("start");
  // The three innermost levels tick once each, as the calls unwind; the others find "again" used up.
  EXPECT_EQ(t, (Lines{"tick()", "tick()", "tick()", "RETURN"}));
}

TEST(Control, PassDoesNothing) {
  Story s;
  auto& start = s.Label("start");
  s.Pass(start);
  s.Pass(start);
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  // One advance goes past both passes to the end step, whose callback writes RETURN.
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(s.transcript, (Lines{"RETURN"}));
}

}  // namespace
}  // namespace Vellum::story
