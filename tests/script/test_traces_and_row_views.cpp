// Trace messages that the logger does not want, text table rows read as views, texts moved in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ErrorOf.h"
#include "script/Utils.h"
#include "test_iteration_story.h"

namespace Vellum::story {
namespace {

using test_util::ErrorOf;

// A story that binds one name of every kind while priming, plus a missing action.
void BindEveryKind(Story& s, bool with_missing) {
  auto& start = s.Label("start");
  s.Act("wave");
  s.Cond("flag", true);
  s.Do(start, "wave");
  auto& chain = s.IfElse(start);
  s.Say(s.If(chain, "flag"), "yes");
  auto& menu = s.Menu(start);
  s.Say(s.Choice(menu, "pick", "flag"), "picked");
  (*s.functions)["work"] = Function::From([](std::int32_t) {});
  s.Call(start, "work", {Literal(std::int32_t(1))});
  // No Act call binds "dance", so priming cannot resolve it and must fail.
  if (with_missing) s.Do(start, "dance");
}

TEST(Traces, BindingTracesFollowTheTracesFlagAndOtherMessagesStay) {
  // The condition line is expected twice because one name guards both the If branch and the menu
  // choice: a trace is written per use, not per distinct name.
  const std::vector<std::string> traces{"[Logger] Action 'wave' bound", "[Logger] Condition 'flag' bound",
                                        "[Logger] Condition 'flag' bound", "[Logger] Function 'work' bound"};
  {
    Story s;
    BindEveryKind(s, false);
    s.script->Prime();
    ASSERT_TRUE(s.script->IsPrimed());
    EXPECT_EQ(s.log, traces) << "traces are on by default";
  }
  {
    Story s;
    BindEveryKind(s, true);
    // Has to be set before Prime, since the binding lines are written while priming.
    s.script->GetLogger().Traces = false;
    EXPECT_FALSE(s.script->WantsTraces());
    s.script->Prime();
    EXPECT_FALSE(s.script->IsPrimed());
    // One missing name gives two lines: the lookup reports the tag, then the text of the key error
    // is logged as well. Prime does not throw here, it leaves the script unprimed.
    EXPECT_EQ(s.log, (std::vector<std::string>{"[Logger] Tag not found: 'dance'",
                                                "[Logger] The given key 'dance' was not present in the dictionary."}))
        << "only the trace lines go";
  }
  {
    Story s;
    BindEveryKind(s, false);
    // A disabled logger turns WantsTraces off too, although Traces keeps its default. Priming must
    // still succeed without it.
    s.script->GetLogger().Enabled = false;
    EXPECT_FALSE(s.script->WantsTraces());
    s.script->Prime();
    EXPECT_TRUE(s.script->IsPrimed());
    EXPECT_TRUE(s.log.empty());
  }
}

TEST(RowViews, SplitRowViewsMatchesSplitRows) {
  for (const std::string text : {"a;b;c\n$;x;1\n", "a;b;c\r\n$;x;1\r\n", "a\r\nb\nc", "a\r\r\nb", "a\rb\n", "",
                                 "\n\r\n"}) {
    const std::vector<std::string_view> views = Utils::SplitRowViews(text);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), Utils::SplitRows(text)) << text;
    for (std::string_view v : views) {
      // An empty view skips the pointer check because its data pointer need not lie in the text.
      // For the others the end may equal the end of the text, as for a last row without a line
      // feed.
      EXPECT_TRUE(v.empty() || (v.data() >= text.data() && v.data() + v.size() <= text.data() + text.size()))
          << "views point into the text";
    }
  }
}

TEST(RowViews, ViewRowsLoadLikeStringRowsWithTheSameErrors) {
  TextManager source;
  // The value contains the column separator, so the round trip also covers a semicolon inside a
  // field.
  ASSERT_TRUE(source.TryAddDefinition("name", "Mi;rel"));
  source.AddText("start", "hello [name]");
  source.AddText("start", "again");
  source.AddText("end", "bye");
  const std::string csv = source.ToCSVText();

  TextManager from_views;
  from_views.FromCSV(Utils::SplitRowViews(csv));
  EXPECT_EQ(from_views.ToCSVText(), csv);
  TextManager from_rows;
  from_rows.FromCSV(Utils::SplitRows(csv));
  EXPECT_EQ(from_rows.ToCSVText(), csv);

  // A label that comes back after another keeps its first place; a repeated hash keeps the last text.
  const std::string regrouped = "a;h1;one\nb;h2;two\na;h3;three\na;h1;uno\n";
  // Rows 1 and 2 open a and b, row 3 appends h3 to the existing a, and row 4 overwrites h1 in
  // place, so a holds uno and three and is still written before b.
  TextManager tm;
  tm.FromCSV(Utils::SplitRowViews(regrouped));
  EXPECT_EQ(tm.ToCSVText(), "a;h1;uno\na;h3;three\nb;h2;two\n");

  // Row 2 has too few columns in the first text and repeats x in the second. Both fail after a
  // good first row, which must not leak into the manager.
  for (const std::string bad : {"a;b;c\nbroken\n", "$;x;1\n$;x;2\n"}) {
    TextManager keep = from_views;
    const std::string by_view = ErrorOf([&] { keep.FromCSV(Utils::SplitRowViews(bad)); });
    const std::string by_row = ErrorOf([&] { keep.FromCSV(Utils::SplitRows(bad)); });
    EXPECT_EQ(by_view, by_row);
    EXPECT_NE(by_view.find("row 2"), std::string::npos) << by_view;
    EXPECT_EQ(keep.ToCSVText(), csv) << "a failed load keeps the content";
  }

  Script script;
  script.LoadStrings(Utils::SplitRowViews(csv));
  EXPECT_EQ(script.GetTextManager()->ToCSVText(), csv);
}

TEST(RowViews, MovedTextsAreStoredLikeCopiedOnes) {
  TextManager copied, moved;
  for (const std::string text : {"one", "a text long enough to live outside the string object", "one"}) {
    // A separate string is moved from, so text is still intact for the copying call, whichever
    // side is evaluated first.
    std::string owned = text;
    EXPECT_EQ(moved.AddText("start", std::move(owned)), copied.AddText("start", text));
  }
  EXPECT_EQ(moved.ToCSVText(), copied.ToCSVText());
  EXPECT_EQ(moved.DialogueStrings().At("start").size(), 2u) << "an equal text keeps its first place";
}

}  // namespace
}  // namespace Vellum::story
