// Menus: the records handed to the host, the selection sequence, entering the picked body.

#include <gtest/gtest.h>

#include <functional>

#include "ErrorOf.h"
#include "test_iteration_story.h"

namespace Vellum::story {
namespace {

using test_util::ErrorOf;

// menu: "A" / "B" if hidden / "C", each with one line, then "after".
void BuildABC(Story& s) {
  // With the condition false, B is untrue but keeps its slot, so C stays at index 2.
  s.Cond("hidden", false);
  auto& start = s.Label("start");
  auto& menu = s.Menu(start);
  s.Say(s.Choice(menu, "A"), "picked A");
  s.Say(s.Choice(menu, "B", "hidden"), "picked B");
  s.Say(s.Choice(menu, "C"), "picked C");
  s.Say(start, "after");
}

TEST(Menu, HiddenChoicesKeepTheirIndex) {
  Story s;
  BuildABC(s);
  ASSERT_TRUE(s.Ready());
  // Contents is an optional list of owning pointers, hence the two dereferences. The cast holds
  // because BuildABC adds the menu as the first line of "start".
  auto& menu = static_cast<S::VelMenu&>(*(*s.script->GetLabel("start").Contents)[0]);
  const Menu m = std::get<Menu>(menu.ToWrapper(*s.script));
  ASSERT_EQ(m.Choices.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.Choices[i].Index, i);
  EXPECT_FALSE(m.Choices[1].IsTrue);
  EXPECT_EQ(m.TrueCount(), 2);
  const auto offered = m.TrueChoices();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].Text, "A");
  EXPECT_EQ(offered[1].Text, "C");
  // C is second among the offered choices but keeps 2, its place in the full list. A host must
  // therefore send back Index, not the position within TrueChoices.
  EXPECT_EQ(offered[1].Index, 2);
  EXPECT_EQ(Menu().TrueCount(), 0);
  EXPECT_EQ(menu.GetContent(), nullptr) << "the host picks, not the menu";
}

TEST(Menu, SelectingAChoiceEntersItsBodyThenTheLinesAfterTheMenu) {
  struct Case {
    std::optional<int> pick;
    const char* body;
  };
  // The empty pick expects the same body as index 0. Index 1 is left out because B is untrue in
  // this story.
  const Case cases[] = {{0, "picked A"}, {2, "picked C"}, {std::nullopt, "picked A"}};
  for (const Case& c : cases) {
    Story s;
    BuildABC(s);
    ASSERT_TRUE(s.Ready());
    s.picks = {c.pick};
    EXPECT_EQ(s.Play("start"), (Lines{"MENU: [0] A, [1] B, [2] C", std::string("<Anonymous>: ") + c.body,
                                      "<Anonymous>: after", "RETURN"}))
        << (c.pick ? *c.pick : -1);
    EXPECT_FALSE(s.script->CurrentChoiceIndex.has_value()) << "consumed when the body was entered";
  }
}

TEST(Menu, EmptyValuesWaitOneStepEach) {
  Story s;
  BuildABC(s);
  ASSERT_TRUE(s.Ready());
  s.picks = {2};
  s.waits_before_pick = 3;
  s.Play("start");
  EXPECT_EQ(s.frames, 3 + 1) << "three waits while choosing, one frame after the choice";
}

TEST(Menu, AnIndexThatNamesNoChoiceFails) {
  // Three choices make 0 to 2 the valid range, so 3 is the first index past the end and -1 tests
  // the lower bound.
  for (int pick : {3, -1, 99}) {
    Story s;
    BuildABC(s);
    ASSERT_TRUE(s.Ready());
    s.picks = {pick};
    // Start stays outside ErrorOf because the failure is expected from advancing the story, not
    // from starting it.
    s.Start("start");
    EXPECT_EQ(ErrorOf([&] { s.MoveNext(); }), "Invalid choice index!") << pick;
  }
}

TEST(Menu, AdvancingPastAMenuWithoutAChoiceFails) {
  Story s;
  BuildABC(s);
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  ASSERT_TRUE(s.steps.MoveNext());  // the menu's step, which the host does not run
  EXPECT_EQ(ErrorOf([&] { s.steps.MoveNext(); }), "Choice not selected!");
  // The error ends the sequence: a further MoveNext reports that nothing is left instead of
  // throwing a second time.
  EXPECT_FALSE(s.steps.MoveNext());
}

TEST(Menu, AStoredIndexBeyondTheChoicesFails) {
  Story s;
  BuildABC(s);
  ASSERT_TRUE(s.Ready());
  s.Start("start");
  ASSERT_TRUE(s.steps.MoveNext());
  // Writing the field directly skips the menu's own step, so this reaches the range check made
  // when the body is entered, apart from the check on the host's pick.
  s.script->CurrentChoiceIndex = 7;
  EXPECT_EQ(ErrorOf([&] { s.steps.MoveNext(); }), "Invalid choice index!");
}

TEST(Menu, NamedChoicesCarryTheirName) {
  Story s;
  auto& start = s.Label("start");
  auto& menu = s.Menu(start);
  // The empty third argument leaves the choice without a condition; the fourth is its name, which
  // the wrapper carries as Tag.
  s.Say(s.Choice(menu, "Follow her", "", "who"), "followed");
  ASSERT_TRUE(s.Ready());
  const Menu m = std::get<Menu>(menu.ToWrapper(*s.script));
  EXPECT_EQ(m.Choices[0].Tag, "who");
  EXPECT_EQ(m.Choices[0].ToString(), "who: Follow her");
  EXPECT_EQ(m.ToString(), "MENU: [0] who: Follow her");
}

TEST(Menu, ConditionsAreAskedAtEachVisit) {
  Story s;
  // The flag is shared by the condition and the action. Each lambda holds a shared_ptr copy, so
  // the flag lives as long as either of them does.
  auto open = std::make_shared<bool>(false);
  (*s.conditions)["open"] = [open] { return *open; };
  (*s.actions)["unlock"] = [open] { *open = true; };
  auto& start = s.Label("start");
  s.CallLabel(start, "ask");
  s.Do(start, "unlock");
  s.CallLabel(start, "ask");
  auto& ask = s.Label("ask");
  auto& menu = s.Menu(ask);
  s.Say(s.Choice(menu, "Leave"), "left");
  s.Say(s.Choice(menu, "Enter", "open"), "entered");
  ASSERT_TRUE(s.Ready());
  // Picks are used up in order: 0 takes "Leave" on the first visit, 1 takes "Enter" after "unlock"
  // has set the flag.
  s.picks = {0, 1};
  EXPECT_EQ(s.Play("start"), (Lines{"MENU: [0] Leave, [1] Enter", "<Anonymous>: left", "MENU: [0] Leave, [1] Enter",
                                    "<Anonymous>: entered", "RETURN"}));
  // The menu's records tell the two visits apart.
  Story t;
  // The counter makes the answer alternate: call 0 gives false, call 1 gives true. The two
  // expectations hold only if Ready does not disturb that order and each ToWrapper asks the
  // condition afresh.
  auto calls = std::make_shared<int>(0);
  (*t.conditions)["flip"] = [calls] { return (*calls)++ % 2 == 1; };
  auto& m = t.Menu(t.Label("start"));
  t.Say(t.Choice(m, "X", "flip"), "x");
  ASSERT_TRUE(t.Ready());
  EXPECT_FALSE(std::get<Menu>(m.ToWrapper(*t.script)).Choices[0].IsTrue);
  EXPECT_TRUE(std::get<Menu>(m.ToWrapper(*t.script)).Choices[0].IsTrue);
}

TEST(Menu, TheStepSequenceStoresTheIndexBeforeOnChoiceSelected) {
  Story s;
  BuildABC(s);
  ASSERT_TRUE(s.Ready());
  auto& start = s.script->GetLabel("start");
  std::optional<std::uint32_t> stored;
  int selected_index = -1;
  // The menu lists indices 0 and 2 with nothing at 1, so the yielded 2 has to be matched against
  // Choice::Index; used as a position in this list of two it would be out of range.
  StepSequence sequence = start.OnMenu(
      Menu({Choice(0, "A", true), Choice(2, "C", true)}),
      [](const Menu&) -> Enumerator<std::optional<std::int32_t>> { co_yield std::optional<std::int32_t>(2); },
      [&](const Menu&, const Choice& c) {
        stored = s.script->CurrentChoiceIndex;
        selected_index = c.Index;
        return StepSequence{};
      });
  // A stale 1 is planted first, so reading 2 inside the callback proves that the new index was
  // stored before the callback ran.
  s.script->CurrentChoiceIndex = 1;
  ASSERT_TRUE(sequence.MoveNext());
  // The sequence returned by the callback is handed out as one Nested step, even though it is
  // empty here.
  EXPECT_EQ(sequence.Current().kind, Step::Kind::Nested);
  EXPECT_FALSE(sequence.MoveNext());
  EXPECT_EQ(stored, 2u);
  EXPECT_EQ(selected_index, 2);
}

}  // namespace
}  // namespace Vellum::story
