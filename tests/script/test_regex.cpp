/*
 * Runs the Regex wrapper over small subjects and checks the matches it gives back. A pattern is
 * compiled on construction, where a bad one throws; it is then searched, matched in full, iterated
 * or used for replacement. Results are read from a Match as text or as byte spans. The cases
 * centre on unset against empty groups, look-behind across a search offset, empty matches and
 * multi-byte or broken UTF-8.
 */
#include "script/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vellum::Match;
using Vellum::Regex;
using Vellum::RegexError;
using Vellum::Span;

std::vector<std::string> Texts(const Regex& re, std::string_view subject) {
  std::vector<std::string> out;
  for (const Match& m : re.Matches(subject)) out.emplace_back(m.Group());
  return out;
}

TEST(Regex, WordCharactersIncludeKoreanAndJapaneseLetters) {
  const Regex word(R"(^\w+$)");
  for (const char* text : {"name_1", "안녕하세요", "こんにちは", "漢字カナ"}) EXPECT_TRUE(word.IsMatch(text)) << text;
  for (const char* text : {"a b", "[x]", "", "。"}) EXPECT_FALSE(word.IsMatch(text)) << text;
}

TEST(Regex, GroupsTellUnsetFromEmpty) {
  const Regex define(R"re(^define\s+(\w+)\s+=\s+(?:"(.*)"|(\d+(?:\.\d+)?))\s*$)re");
  EXPECT_EQ(define.CaptureCount(), 3u);
  Match m;
  ASSERT_TRUE(define.Search(R"(define e = "")", m));
  // Group 0, the whole match, is counted here, so three captures make four groups.
  EXPECT_EQ(m.GroupCount(), 4u);
  EXPECT_EQ(m.Group(1), "e");
  EXPECT_TRUE(m.IsSet(2));
  EXPECT_EQ(m.Group(2), "");
  EXPECT_FALSE(m.IsSet(3));
  EXPECT_EQ(m.TryGroup(3), std::nullopt);
  EXPECT_EQ(m.GetSpan(3), std::nullopt);

  // The same Match is filled again, so group 2 from the earlier search must now read as unset.
  ASSERT_TRUE(define.Search("define n = 2.5", m));
  EXPECT_FALSE(m.IsSet(2));
  EXPECT_EQ(m.Group(3), "2.5");
  // Spans are byte offsets with an exclusive end: "define n = " takes 11 bytes and "2.5" the next
  // three.
  EXPECT_EQ(m.GetSpan(3), (Span{11, 14}));
  EXPECT_FALSE(m.IsSet(9));
}

TEST(Regex, LookBehindSeesTextBeforeTheSearchOffset) {
  const Regex ref(R"((?<=(?<!\\)\[)\w+(?=\]))");
  // y is escaped; w and ab are followed by a space and not by a closing bracket, which leaves x, z
  // and q.
  EXPECT_EQ(Texts(ref, R"(a [x] \[y] [z] [w [q] [ab c])"), (std::vector<std::string>{"x", "z", "q"}));
  Match m;
  ASSERT_TRUE(ref.Search("[name]", m, 1));
  EXPECT_EQ(m.Start(), 1u);
  EXPECT_EQ(m.End(), 5u);
  // The search starts at "n", yet the nested look-behind still sees the backslash at byte 0.
  EXPECT_FALSE(ref.Search(R"(\[name])", m, 2));
  EXPECT_FALSE(ref.Search("[name]", m, 99));
}

TEST(Regex, FullMatchNeedsTheWholeSubject) {
  const Regex integer(R"(\d+)");
  EXPECT_TRUE(integer.FullMatch("1234"));
  EXPECT_FALSE(integer.FullMatch("12a"));
  EXPECT_FALSE(integer.FullMatch("a12"));
  EXPECT_FALSE(integer.FullMatch(""));
  EXPECT_TRUE(integer.IsMatch("a12"));
  // A plain search would settle for "a", the first alternative; a full match has to go on to "ab".
  const Regex alternatives("a|ab");
  Match m;
  EXPECT_TRUE(alternatives.FullMatch("ab", m));
  EXPECT_EQ(m.Group(), "ab");
}

TEST(Regex, IterationAdvancesOverEmptyMatchesByWholeCharacters) {
  const Regex maybe("x*");
  Match m;
  std::vector<Span> spans;
  for (const Match& each : maybe.Matches("axx한")) spans.push_back(*each.GetSpan(0));
  // "한" is three bytes: the empty match after it sits at the end, never inside the character.
  EXPECT_EQ(spans, (std::vector<Span>{{0, 0}, {1, 3}, {3, 3}, {6, 6}}));
  EXPECT_EQ(maybe.FindAll("").size(), 1u);
  EXPECT_TRUE(Texts(Regex("q"), "abc").empty());
}

TEST(Regex, ReplaceIsLiteral) {
  const Regex comment(R"((\#.*?)$)");
  EXPECT_EQ(comment.Replace("say \"hi\" # note", ""), "say \"hi\" ");
  const Regex vowel("[aeiou]");
  EXPECT_EQ(vowel.Replace("banana", "$1"), "b$1n$1n$1");
  // Passing false limits the replacement to the first match.
  EXPECT_EQ(vowel.Replace("banana", "_", false), "b_nana");
}

TEST(Regex, InvalidUtf8SubjectNeverFailsTheMatch) {
  const Regex word(R"(\w+)");
  // Bytes ff and fe cannot occur in UTF-8, and the final c3 lacks its second byte. The literal is
  // split because "cd" would otherwise be read as more hex digits of the escape.
  const std::string bytes = std::string("ab\xff\xfe") + "cd\xc3";
  EXPECT_EQ(Texts(word, bytes), (std::vector<std::string>{"ab", "cd"}));
}

TEST(Regex, BadPatternCarriesTheLibraryMessage) {
  try {
    Regex bad("(unclosed");
    FAIL();
  } catch (const RegexError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("'(unclosed'"), std::string::npos) << what;
    EXPECT_NE(what.find("missing closing parenthesis"), std::string::npos) << what;
  }
}

TEST(Regex, NestedUseOfOnePatternInsideAnIteration) {
  const Regex word(R"(\w+)");
  std::vector<std::string> inner;
  for (const Match& outer : word.Matches("ab cd")) {
    // The inner loop reuses the pattern while the outer one is half-way, so match state must
    // belong to each iteration and not to the Regex.
    for (const Match& m : word.Matches(std::string_view("xy z"))) inner.emplace_back(m.Group());
    inner.emplace_back(outer.Group());
  }
  EXPECT_EQ(inner, (std::vector<std::string>{"xy", "z", "ab", "xy", "z", "cd"}));
}

TEST(Regex, MovedPatternStillMatches) {
  Regex a("b+");
  Regex b = std::move(a);
  EXPECT_EQ(Texts(b, "abbcb"), (std::vector<std::string>{"bb", "b"}));
  EXPECT_EQ(b.Pattern(), "b+");
}

}  // namespace
