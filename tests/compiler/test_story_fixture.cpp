// Whole source folders compiled into the expected graph and text table.

#include <gtest/gtest.h>

#include "tests/compiler/CompilerTestUtil.h"

namespace Vellum::testing {
namespace {

const std::string kStory = std::string(COMPILER_FIXTURES) + "/story";

using Lines = std::vector<std::string>;

// Dump turns the compiled script into indented text, so one comparison covers nesting, speakers,
// conditions, jumps and argument types. The mark interp appears on the lines with a variable in
// brackets; the line with the escaped bracket has none.
TEST(StoryFixture, CompilesFolderIntoExpectedGraph) {
  auto script = Script::FromSource(kStory, false, IndentChar::Auto, false);
  const Lines expected = {
      "label start",
      "  line \"It was raining.\"",
      "  line e \"[greeting]! Track #1 is on.\" interp",
      "  line show \"bg room\"",
      "  menu 5",
      "    choice \"Go out\" if can_leave",
      "      jump outside",
      "    choice stay \"Stay \"home\"\"",
      "      call chores",
      "      pass",
      "  ifelse",
      "    If sunny",
      "      line e \"Sun.\"",
      "    ElseIf cloudy",
      "      line e \"Clouds.\"",
      "    Else True",
      "      line e \"Rain.\"",
      "  while busy",
      "    function work(bool:True, string:tea, int:3, double:2.5, float:2.5)",
      "  reference wave",
      "  return",
      "label outside",
      "  line e \"Outside with [hero].\" interp",
      "  line e \"Escaped \\[bracket] and \\ slash.\"",
      "label chores",
      "  line e \"Dishes.\"",
      "  line e \"Dishes.\"",
  };
  EXPECT_EQ(Dump(*script), expected);
}

TEST(StoryFixture, TextTableHoldsVariablesThenTextsPerLabelOnce) {
  auto script = Script::FromSource(kStory, false, IndentChar::Auto, false);
  // The reference points into the script, which has to stay alive as long as it is used.
  const TextManager& tm = *script->GetTextManager();
  const std::string csv = tm.ToCSVText();
  const std::string expected_start = "$;hero;Mina\n$;greeting;Hi, [hero]\nstart;" + tm.GetHash("It was raining.") +
                                     ";It was raining.\n";
  // Variable rows start with $ and keep their values unsubstituted, as in Hi, [hero]; text rows
  // hold label, hash and text.
  EXPECT_EQ(csv.substr(0, expected_start.size()), expected_start);
  // The repeated text of "chores" is one row; every text row is filed under its label.
  EXPECT_EQ(tm.DialogueStrings().At("chores").size(), 1u);
  // Three opening lines, two choice texts and the three weather lines make eight; nested blocks do
  // not get a label of their own.
  EXPECT_EQ(tm.DialogueStrings().At("start").size(), 8u);
  // Choice texts are filed under the block that holds the menu.
  EXPECT_NO_THROW(tm.GetRawText("start", tm.GetHash("Stay \"home\"")));
  // Delivered texts: variables substituted, the escaped bracket shown.
  auto& outside = script->GetLabel("outside");
  // The casts are unchecked and rely on the first two entries of this label being dialogue lines.
  auto* first = static_cast<Script::VelDialogueLine*>((*outside.Contents)[0].get());
  auto* second = static_cast<Script::VelDialogueLine*>((*outside.Contents)[1].get());
  EXPECT_EQ(first->GetInterpolatedText(*script), "Outside with Mina.");
  EXPECT_EQ(second->GetInterpolatedText(*script), "Escaped [bracket] and \\ slash.");
}

TEST(StoryFixture, RecursiveReadsSubfoldersAfterTheFolderOwnFiles) {
  auto flat = Script::FromSource(kStory, false, IndentChar::Auto, false);
  auto deep = Script::FromSource(kStory, true, IndentChar::Auto, false);
  EXPECT_FALSE(flat->Blocks.Contains("hidden"));
  // Asserted, since the order compared below means nothing if the subfolder was not read.
  ASSERT_TRUE(deep->Blocks.Contains("hidden"));
  Lines labels;
  for (const auto& [label, block] : deep->Blocks) labels.push_back(label);
  EXPECT_EQ(labels, (Lines{"start", "outside", "chores", "hidden"}));
}

TEST(StoryFixture, SingleFileKeepsPathAsGivenAndIgnoresRecursive) {
  const std::string file = kStory + "/a_intro.rpy";
  auto script = Script::FromSource(file, true, IndentChar::Auto, false);
  Lines labels;
  for (const auto& [label, block] : script->Blocks) labels.push_back(label);
  EXPECT_EQ(labels, Lines{"start"});
  const std::vector<RawLine> lines = Parser::LoadRawLines(file, true, false);
  ASSERT_FALSE(lines.empty());
  // The path is stored exactly as passed in, so messages show what the caller wrote.
  EXPECT_EQ(lines[0].Source, file);
  EXPECT_EQ(lines[0].Index, 1);  // line 0 is a comment
  const std::vector<RawLine> read = Parser::ReadLines(file, false);
  ASSERT_EQ(read.size(), lines.size());
  // ExceptionString holds source, number and text, so one comparison per line covers all three.
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].ExceptionString(), lines[i].ExceptionString());
}

// The definition of hero stands in another file of the folder. Compiling this file alone has to
// fail instead of delivering the bracketed name as plain text.
TEST(StoryFixture, VariablesOfAnotherFileAreUndefinedWhenThatFileIsNotRead) {
  const std::string file = kStory + "/b_places.rpy";
  try {
    Script::FromSource(file, false, IndentChar::Auto, false);
    FAIL() << "compiled";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Undefined variable 'hero' in dialogue line 'e \"Outside with [hero].\"'!");
  }
}

TEST(StoryFixture, MissingPathFails) {
  EXPECT_THROW(
      {
        try {
          Parser::LoadRawLines(kStory + "/nope", false, false);
        } catch (const ScriptError& e) {
          // The message is checked here and the error thrown on, so that the outer macro can check
          // its type as well.
          EXPECT_STREQ(e.what(), "Missing source file or directory!");
          throw;
        }
      },
      ScriptError);
}

}  // namespace
}  // namespace Vellum::testing
