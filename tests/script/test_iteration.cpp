// The runner as the host sees it: steps per advance, end of run, calls, returns, callbacks,
// errors, and the rule that no line is ever skipped by a position left behind elsewhere.

#include <gtest/gtest.h>

#include "test_iteration_story.h"

namespace Vellum::story {
namespace {

TEST(Iteration, BindingCallsRunInOrderWithinOneAdvance) {
  Story s;
  s.Act("a");
  s.Act("b");
  auto& start = s.Label("start");
  s.Do(start, "a");
  s.Do(start, "b");
  s.Do(start, "a");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  EXPECT_TRUE(s.transcript.empty()) << "nothing runs before the first advance";
  // Bound calls yield no step of their own, so the advance runs all three and stops only at the
  // end step.
  EXPECT_TRUE(s.MoveNext());
  EXPECT_EQ(s.transcript, (Lines{"a()", "b()", "a()", "RETURN"}));
  EXPECT_FALSE(s.MoveNext());
}

TEST(Iteration, OneAdvancePerLineThenReturnThenEnd) {
  Story s;
  auto& start = s.Label("start");
  s.Say(start, "one", "eileen");
  s.Say(start, "two");
  // The pass adds no advance: five statements and the implied end give five items, yet the host
  // needs only four advances.
  s.Pass(start);
  s.Say(start, "three");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  const Lines expected{"eileen: one", "<Anonymous>: two", "<Anonymous>: three", "RETURN"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // ASSERT rather than EXPECT, because back() below needs a transcript that is not empty.
    ASSERT_TRUE(s.MoveNext()) << "advance " << i;
    EXPECT_EQ(s.transcript.back(), expected[i]);
  }
  EXPECT_FALSE(s.MoveNext());
  EXPECT_TRUE(s.steps.HasEnded());
}

TEST(Iteration, WithoutOnReturnTheRunEndsWithoutFinalStep) {
  Story s;
  s.Say(s.Label("start"), "only");
  ASSERT_TRUE(s.Ready());
  s.Start("start", /*with_return=*/false);
  EXPECT_TRUE(s.MoveNext());
  EXPECT_FALSE(s.MoveNext());
  EXPECT_EQ(s.transcript, (Lines{"<Anonymous>: only"}));
}

TEST(Iteration, RunEnumeratorYieldsTheStepEnumeratorOnce) {
  Story s;
  s.Say(s.Label("start"), "x");
  ASSERT_TRUE(s.Ready());
  // Running is split in two levels: the outer enumerator yields a single item, and that item is
  // the enumerator the host advances step by step.
  auto run = s.script->GetLabelEnumerator(
      "start", [](const DialogueLine&) { return StepSequence{}; },
      [](const Menu&) { return Enumerator<std::optional<std::int32_t>>{}; },
      [](const Menu&, const Choice&) { return StepSequence{}; });
  ASSERT_TRUE(run.MoveNext());
  // Moved out before run is advanced again; the steps still work after run has ended.
  Script::StepEnumerator steps = std::move(run.Current());
  EXPECT_FALSE(run.MoveNext());
  EXPECT_TRUE(steps.MoveNext());
  EXPECT_FALSE(steps.MoveNext());
  EXPECT_THROW(run.Reset(), std::logic_error);
}

TEST(Iteration, CallContinuesAfterTheCallUnlessTheCalleeReturns) {
  struct Case {
    bool callee_returns;
    Lines expected;
  };
  const Case cases[] = {
      {false, {"<Anonymous>: before", "<Anonymous>: in sub", "<Anonymous>: after", "RETURN"}},
      {true, {"<Anonymous>: before", "<Anonymous>: in sub", "RETURN"}},
  };
  for (const Case& c : cases) {
    Story s;
    auto& start = s.Label("start");
    s.Say(start, "before");
    s.CallLabel(start, "sub");
    s.Say(start, "after");
    auto& sub = s.Label("sub");
    s.Say(sub, "in sub");
    if (c.callee_returns) s.Return(sub);
    ASSERT_TRUE(s.Ready());
    EXPECT_EQ(s.Play("start"), c.expected) << "callee returns: " << c.callee_returns;
    // "RETURN" in the transcript only marks the end callback and appears in both cases.
    // HasReturned tells whether a return statement was executed.
    EXPECT_EQ(s.script->HasReturned, c.callee_returns);
  }
}

TEST(Iteration, ReturnInsideABranchEndsTheWholeRun) {
  Story s;
  s.Cond("yes", true);
  auto& start = s.Label("start");
  auto& chain = s.IfElse(start);
  auto& branch = s.If(chain, "yes");
  s.Say(branch, "in branch");
  s.Return(branch);
  // A jump here would let the enclosing block continue after the chain. The return drops this line
  // and the one after the chain alike.
  s.Say(branch, "after return");
  s.Say(start, "after chain");
  ASSERT_TRUE(s.Ready());
  EXPECT_EQ(s.Play("start"), (Lines{"<Anonymous>: in branch", "RETURN"}));
}

TEST(Iteration, ASecondRunOfAReturnedScriptOnlyReturns) {
  Story s;
  auto& start = s.Label("start");
  s.Say(start, "x");
  s.Return(start);
  ASSERT_TRUE(s.Ready());
  s.Play("start");
  // Story keeps adding to one transcript across runs, so it is cleared to leave only what the
  // second run writes. That run starts on a script already marked as returned and plays no line.
  s.transcript.clear();
  EXPECT_EQ(s.Play("start"), (Lines{"RETURN"}));
}

TEST(Iteration, OnReferenceTakesOverTheBindingCall) {
  Story s;
  s.Act("wave");
  auto& start = s.Label("start");
  s.Do(start, "wave");
  s.Say(start, "hi");
  ASSERT_TRUE(s.Ready());
  // With a reference callback the bound call becomes a step of its own, so "hi" needs a second
  // advance instead of sharing the first.
  s.Start("start", true, /*with_reference=*/true);
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(s.transcript, (Lines{"REFERENCE: wave"})) << "the action itself is not called";
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(s.transcript.back(), "<Anonymous>: hi");
}

TEST(Iteration, RefusesUnprimedScriptsAndUnknownLabels) {
  Story s;
  s.Say(s.Label("start"), "x");
  auto none = [](const DialogueLine&) { return StepSequence{}; };
  try {
    // The refusal comes from this call itself, before anything is advanced, so the empty callbacks
    // are never used.
    s.script->GetLabelEnumerator("start", none, {}, {});
    ADD_FAILURE() << "an unprimed script was iterated";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Can't iterate if the script is not primed!");
  }
  // Priming removes the first reason for refusal, so that the next attempt fails on the label.
  ASSERT_TRUE(s.Ready());
  try {
    s.script->GetLabelEnumerator("nowhere", none, {}, {});
    ADD_FAILURE() << "a missing label was iterated";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Invalid label!");
  }
}

TEST(Iteration, AMissingLineFailsToWrapAndEndsTheRun) {
  Story s;
  auto& start = s.Label("start");
  s.Say(start, "first");
  // A null entry stands between two good lines: the first must still play and the last must not.
  start.Contents->push_back(nullptr);
  s.Say(start, "never");
  // Prime is called directly because Ready would also validate. Priming accepts the null entry, so
  // the runner is the one to meet it.
  s.script->Prime();
  ASSERT_TRUE(s.script->IsPrimed());
  s.Start("start");
  ASSERT_TRUE(s.MoveNext());
  try {
    s.MoveNext();
    ADD_FAILURE() << "a missing line was wrapped";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Can't wrap this line!");
  }
  EXPECT_FALSE(s.MoveNext()) << "a failed run is over";
  EXPECT_EQ(s.transcript, (Lines{"<Anonymous>: first"}));
}

TEST(Iteration, AnErrorOfABoundActionReachesTheHostAndEndsTheRun) {
  Story s;
  (*s.actions)["boom"] = [] { throw std::runtime_error("boom failed"); };
  auto& start = s.Label("start");
  s.Do(start, "boom");
  s.Say(start, "never");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  // The exception arrives with its own type, not turned into a ScriptError.
  EXPECT_THROW(s.MoveNext(), std::runtime_error);
  EXPECT_FALSE(s.MoveNext());
  EXPECT_TRUE(s.transcript.empty());
}

TEST(Iteration, AnAdvanceRequestedFromInsideAnAdvanceHasNoEffect) {
  Story s;
  // Collects what the action gets when it advances the very enumerator that is running it. The
  // request must report no step and leave the position alone, so "two" still comes on the next
  // tap.
  std::vector<bool> inner;
  (*s.actions)["advance"] = [&] { inner.push_back(s.steps.MoveNext()); };
  auto& start = s.Label("start");
  s.Do(start, "advance");
  s.Say(start, "one");
  s.Say(start, "two");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(inner, (std::vector<bool>{false}));
  EXPECT_EQ(s.transcript, (Lines{"<Anonymous>: one"})) << "the nested request skipped nothing";
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(s.transcript.back(), "<Anonymous>: two");
}

// No line is skipped after a nested container longer than the position of the line that
// holds it, and every loop pass runs its whole body.
TEST(Iteration, LinesAfterLongNestedContainersAllRun) {
  struct Case {
    const char* name;
    void (*build)(Story&);
  };
  // The nested container is entered from position 0 of the block and has six lines, at positions 0
  // to 5. The three "after" lines stand at 1 to 3. If the inner position were carried back to the
  // block, it would already be past them and they would be lost.
  const Case cases[] = {
      {"branch",
       [](Story& s) {
         s.Cond("yes", true);
         auto& start = s.Label("start");
         s.SayMany(s.If(s.IfElse(start), "yes"), "body", 6);
         s.SayMany(start, "after", 3);
       }},
      {"menu choice",
       [](Story& s) {
         auto& start = s.Label("start");
         auto& menu = s.Menu(start);
         s.SayMany(s.Choice(menu, "go"), "body", 6);
         s.SayMany(start, "after", 3);
         // Picks the only choice, so that its body is entered.
         s.picks = {0};
       }},
      {"called block",
       [](Story& s) {
         auto& start = s.Label("start");
         s.CallLabel(start, "sub");
         s.SayMany(start, "after", 3);
         s.SayMany(s.Label("sub"), "body", 6);
       }},
  };
  for (const Case& c : cases) {
    Story s;
    c.build(s);
    ASSERT_TRUE(s.Ready()) << c.name;
    Lines lines;
    for (const std::string& t : s.Play("start"))
      if (t.rfind("<Anonymous>: ", 0) == 0) lines.push_back(t.substr(13));
    EXPECT_EQ(lines, (Lines{"body 1", "body 2", "body 3", "body 4", "body 5", "body 6", "after 1", "after 2",
                            "after 3"}))
        << c.name;
  }
}

TEST(Iteration, EveryLoopPassRunsItsWholeBody) {
  Story s;
  // Holding twice gives three passes, since the body runs before the condition is first asked.
  s.CondTimes("again", 2);
  auto& start = s.Label("start");
  auto& loop = s.While(start, "again");
  s.Say(loop, "a");
  s.Say(loop, "b");
  s.Say(loop, "c");
  s.Say(start, "done");
  ASSERT_TRUE(s.Ready());
  EXPECT_EQ(s.Play("start"), (Lines{"<Anonymous>: a", "<Anonymous>: b", "<Anonymous>: c", "<Anonymous>: a",
                                    "<Anonymous>: b", "<Anonymous>: c", "<Anonymous>: a", "<Anonymous>: b",
                                    "<Anonymous>: c", "<Anonymous>: done", "RETURN"}));
}

TEST(Iteration, RecordsTheInnermostContainerAndPositionReached) {
  Story s;
  s.Cond("yes", true);
  auto& start = s.Label("start");
  s.Say(start, "zero");
  auto& branch = s.If(s.IfElse(start), "yes");
  s.Say(branch, "b0");
  s.Say(branch, "b1");
  s.Say(start, "two");
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  struct Expect {
    const Script::IterableContainer* container;
    int position;
  };
  // The chain takes position 1 in the block, so the line after it is at 2. While the branch plays,
  // the branch is recorded with its own positions from 0, and the chain itself never shows up as
  // the container.
  const Expect after[] = {{&start, 0}, {&branch, 0}, {&branch, 1}, {&start, 2}};
  for (const Expect& e : after) {
    ASSERT_TRUE(s.MoveNext());
    EXPECT_EQ(s.script->CurrentIterable, e.container) << s.transcript.back();
    EXPECT_EQ(s.script->CurrentIterableLine, e.position) << s.transcript.back();
  }
  // The offset depends on the recovery flag: 0 without it and 1 with it, at the same recorded
  // position.
  EXPECT_EQ(s.script->CurrentIterableLineOffset(), 0);
  s.script->RepeatLastLineOnRecover = true;
  EXPECT_EQ(s.script->CurrentIterableLineOffset(), 1);
}

TEST(Iteration, EveryLineEnumeratorTakesTheNextInstanceNumber) {
  Story s;
  s.Cond("yes", true);
  auto& start = s.Label("start");
  s.Say(s.If(s.IfElse(start), "yes"), "in branch");
  s.CallLabel(start, "sub");
  s.Say(s.Label("sub"), "in sub");
  ASSERT_TRUE(s.Ready());
  EXPECT_EQ(s.script->CurrentBlockID, 0);
  s.Play("start");
  // The if/else chain takes no number of its own; only the branch chosen from it does.
  EXPECT_EQ(s.script->CurrentBlockID, 3) << "block, branch, called block";
}

TEST(Iteration, AnyContainerCanBeRun) {
  Story s;
  s.Cond("yes", true);
  auto& start = s.Label("start");
  auto& branch = s.If(s.IfElse(start), "yes");
  s.Say(branch, "inside");
  s.Say(start, "outside");
  ASSERT_TRUE(s.Ready());
  // Only the branch's own lines run, and the block around it is not continued afterwards. The
  // branch holds nothing but dialogue, so the menu callbacks can stay empty.
  auto run = s.script->GetAnyEnumerator(
      branch, [&](const DialogueLine& l) { s.transcript.push_back(l.ToString()); return StepSequence{}; }, {}, {});
  ASSERT_TRUE(run.MoveNext());
  auto steps = std::move(run.Current());
  // The yielded steps need not be run, because the dialogue callback writes to the transcript as
  // soon as it is called.
  while (steps.MoveNext()) {
  }
  EXPECT_EQ(s.transcript, (Lines{"<Anonymous>: inside"}));
}

// A jump inside a branch leaves only the branch: each block that jumped continues after its
// chain once the rounds below it have ended.
TEST(Iteration, JumpFromABranchResumesAfterTheChainOnTheWayOut) {
  Story s;
  // The first round plus 200 jumps give 201 rounds. Entries 0 to 200 are "round", 201 to 401 are
  // "end" from the blocks finishing one after another, and 402 is RETURN.
  s.CondTimes("more", 200);
  auto& start = s.Label("start");
  s.Say(start, "round");
  s.Jump(s.If(s.IfElse(start), "more"), "start");
  s.Say(start, "end");
  ASSERT_TRUE(s.Ready());
  const Lines t = s.Play("start");
  ASSERT_EQ(t.size(), 201u + 201u + 1u);
  EXPECT_EQ(t[200], "<Anonymous>: round");
  EXPECT_EQ(t[201], "<Anonymous>: end");
  EXPECT_EQ(t[401], "<Anonymous>: end");
  EXPECT_EQ(t.back(), "RETURN");
}

// A story that loops by jumping back to its own label from the block itself runs as many
// rounds as it likes: the jump leaves the block, so nothing of it is kept.
TEST(Iteration, JumpLoopsAtBlockLevelRunManyRounds) {
  Story s;
  // "done" is false for the first 5000 questions and true on the next, so 5001 rounds play. That
  // is more than the 4000 containers allowed to nest, which shows that a jump in the block itself
  // does not pile up levels.
  auto rounds = std::make_shared<int>(0);
  (*s.conditions)["done"] = [rounds] { return ++*rounds > 5000; };
  auto& start = s.Label("start");
  s.Say(start, "round");
  // The return has to end the run from inside the branch; the jump below would otherwise start
  // another round.
  s.Return(s.If(s.IfElse(start), "done"));
  s.Jump(start, "start");
  s.Say(start, "never");
  ASSERT_TRUE(s.Ready());
  const Lines t = s.Play("start");
  ASSERT_EQ(t.size(), 5001u + 1u);
  EXPECT_EQ(t[5000], "<Anonymous>: round");
  EXPECT_EQ(t.back(), "RETURN");
  // Each of the 5000 jumps files one instance number with the block it left, so this list does
  // grow with the rounds even though nesting does not.
  EXPECT_EQ(start.FromInstanceIDs.size(), 5000u);
}

}  // namespace
}  // namespace Vellum::story
