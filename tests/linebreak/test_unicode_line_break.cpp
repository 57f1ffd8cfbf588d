// Our implementation of the Unicode line breaking algorithm: its rules on a table of cases, and
// where the build also has libunibreak, the same line-break opportunities as the library's on
// every text the game shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/LineBreaking.h"
#include "platform/media/UnicodeLineBreak.h"

namespace fs = std::filesystem;
using namespace Mirel;

namespace {

// The opportunity after each code point, written as one mark each: '/' a break is allowed,
// '-' none, '!' a mandatory break.
std::string Marks(std::u32string_view text) {
  // One slot for each code point of the UTF-32 text, so the marks line up with it: U"ab cd" has
  // five code points and gives five marks, "--/-!", the third standing for the space.
  std::vector<BreakAfter> after(text.size());
  FindLineBreaks(std::span<const char32_t>(text.data(), text.size()), after);
  std::string marks;
  // Whatever is neither Allow nor No is written as '!', so a value added to BreakAfter would show
  // up here as a mandatory break.
  for (BreakAfter a : after) marks += a == BreakAfter::Allow ? '/' : a == BreakAfter::No ? '-' : '!';
  return marks;
}

// These are the classes before rule LB1 replaces some of them: the small kana is still CJ and an
// unlisted code point still XX.
TEST(UnicodeLineBreakTest, ClassesComeFromTheCharacterDatabase) {
  EXPECT_EQ(LineBreakClass(U'a'), LB::AL);
  EXPECT_EQ(LineBreakClass(U' '), LB::SP);
  EXPECT_EQ(LineBreakClass(U'\n'), LB::LF);
  EXPECT_EQ(LineBreakClass(U'('), LB::OP);
  EXPECT_EQ(LineBreakClass(U'」'), LB::CL);
  EXPECT_EQ(LineBreakClass(U'漢'), LB::ID);
  EXPECT_EQ(LineBreakClass(U'ッ'), LB::CJ);
  // This syllable has no final consonant and the next one has, which is what separates H2 from H3.
  EXPECT_EQ(LineBreakClass(U'가'), LB::H2);
  EXPECT_EQ(LineBreakClass(U'각'), LB::H3);
  EXPECT_EQ(LineBreakClass(0x0301), LB::CM);
  EXPECT_EQ(LineBreakClass(0x200D), LB::ZWJ);
  EXPECT_EQ(LineBreakClass(0x1F466), LB::EB);
  EXPECT_EQ(LineBreakClass(0x1F3FB), LB::EM);
  EXPECT_EQ(LineBreakClass(0x10FFFF), LB::XX);  // not listed
  EXPECT_EQ(LineBreakClass(0x20000), LB::ID);   // an ideograph of plane 2
}

TEST(UnicodeLineBreakTest, RulesOnCases) {
  struct Case {
    // Marks takes this pointer as a string view, which ends at the first zero, so a case cannot
    // contain U+0000.
    const char32_t* text;
    const char* marks;
    const char* rule;
  };
  const Case cases[] = {
      {U"a", "!", "LB3: a break at the end"},
      {U"ab cd", "--/-!", "LB7, LB18: after spaces, not before"},
      {U"ab  cd", "---/-!", "LB18: after the last of several spaces"},
      {U"a\nb", "-!!", "LB6, LB5: never before a line feed, always after"},
      {U"a\r\nb", "--!!", "LB5: CR LF is one break"},
      {U"a\rb", "-!!", "LB5: a lone CR breaks"},
      {U"a\u000Bb", "-!!", "LB4: after BK"},
      {U"a\u200Bb", "-/!", "LB8: after ZW"},
      {U"a\u200B b", "--/!", "LB8: after ZW and spaces"},
      {U"a\u2060b", "--!", "LB11: WJ on either side"},
      {U"a\u00A0b", "--!", "LB12: no break at GL"},
      {U"a-b", "-/!", "LB21: after a hyphen"},
      {U"a -b", "-//!", "LB18, LB21: a hyphen after a space may begin a line"},
      {U"a )", "--!", "LB13: never before a closing mark, spaces or not"},
      {U"a !", "--!", "LB13: nor before an exclamation mark"},
      {U"( a", "--!", "LB14: an opening mark keeps what follows, over spaces"},
      {U"\"( a", "---!", "LB15, LB14: a quote before an opening mark"},
      {U") \u3005", "--!", "LB16: a closing mark keeps a nonstarter over spaces"},
      {U"\u2014 \u2014", "--!", "LB17: B2 SP* B2"},
      {U"ab\"cd", "----!", "LB19: no break at a quotation mark"},
      {U"a\u0301b", "--!", "LB9: a combining mark goes with its base"},
      {U"a \u0301b", "-/-!", "LB10: a mark after a space is a letter"},
      {U"(\u0301a", "--!", "LB9, LB14: the mark takes the class of the opening mark"},
      {U"\u05D0-b", "--!", "LB21a: no break after a Hebrew letter and a hyphen"},
      {U"a\u2026", "-!", "LB22: no break before an ellipsis"},
      {U"a1", "-!", "LB23: letters and digits"},
      {U"$1 1%", "--/-!", "LB25: prefix, digits, postfix"},
      {U"$a$", "-/!", "LB24: a prefix keeps a letter, a letter does not keep a prefix"},
      {U"1.5", "--!", "LB25: a number with its separator"},
      {U"가각", "/!", "LB31: between Korean syllables"},
      {U"\u1100\u1161\u11A8", "--!", "LB26: jamo of one syllable"},
      {U"ab", "-!", "LB28: letters"},
      {U"a(b", "--!", "LB30: a letter keeps an opening mark"},
      {U"1\u300C", "-!", "LB30: a digit keeps an East Asian opening mark too"},
      {U"\u300Ca", "-!", "LB14: an East Asian opening mark keeps what follows"},
      {U" a", "-!", "no break after spaces at the start of the text"},
      {U"漢字", "/!", "LB31: between ideographs"},
      {U"漢、字", "-/!", "LB13: an ideographic comma is a closing mark"},
      {U"\U0001F1EF\U0001F1F5\U0001F1EF\U0001F1F5", "-/-!", "LB30a: regional indicators in pairs"},
      {U"\U0001F466\U0001F3FB", "-!", "LB30b: an emoji base keeps its modifier"},
      {U"\U0001F468\u200D\U0001F469", "--!", "LB8a: no break after a zero width joiner"},
      {U"a\u200D b", "--/!", "LB9, LB18: a joiner attached, then spaces"},
  };
  for (const Case& c : cases) EXPECT_EQ(Marks(c.text), c.marks) << c.rule;
}

#if MIREL_HAS_UNIBREAK

// A file that cannot be opened gives an empty string, not an error. Callers notice it in their own
// way: a text table then has no rows, while the JSON parser throws on empty input.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Goes depth first through arrays and objects and collects values only, not keys: {"a": ["x", 1],
// "b": "y"} adds "x" and "y".
void AddJsonStrings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) out.push_back(value.get<std::string>());
  else if (value.is_structured())
    for (const auto& item : value) AddJsonStrings(item, out);
}

// Every text the game shows: the rows of both editions' text tables (their texts after the
// label and the hash), the localization table, the scene data, and the string literals of the
// screens' and the game's code.
std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  const fs::path content = MIREL_CONTENT_BUILD_DIR;
  for (const char* edition : {"RPY", "RPY_JPN", "DEMO_KOR", "DEMO_JPN"}) {
    std::istringstream rows(ReadFile(content / edition / "string.bytes"));
    for (std::string row; std::getline(rows, row);) {
      const std::size_t first = row.find(';');
      const std::size_t second = first == std::string::npos ? first : row.find(';', first + 1);
      // Cuts at the second semicolon only, so later ones stay in the text: "start;h1;Hi; you"
      // gives "Hi; you". A row with fewer than two is taken whole.
      texts.push_back(second == std::string::npos ? row : row.substr(second + 1));
    }
  }
  AddJsonStrings(nlohmann::json::parse(ReadFile(content / "localizationData.json")), texts);
  for (const auto& entry : fs::directory_iterator(content / "scenes"))
    if (entry.path().extension() == ".json") AddJsonStrings(nlohmann::json::parse(ReadFile(entry.path())), texts);
  for (const char* dir : {"screens", "game", "engine", "app"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIREL_SOURCE_DIR) / dir))
      if (entry.path().extension() == ".cpp") {
        const std::string code = ReadFile(entry.path());
        for (std::size_t open = code.find('"'); open != std::string::npos;) {
          const std::size_t close = code.find('"', open + 1);
          if (close == std::string::npos) break;
          texts.push_back(code.substr(open + 1, close - open - 1));
          // Continues behind the closing quote. Starting at that quote would pair it with the next
          // opening one and collect the code between two literals.
          open = code.find('"', close + 1);
        }
      }
  return texts;
}

TEST(UnicodeLineBreakTest, SameOpportunitiesAsTheLibraryOnEveryShownText) {
  const std::vector<std::string> texts = ShownTexts();
  // Stops the test here, because with no texts the loop below would compare nothing and pass.
  ASSERT_GT(texts.size(), 2000u) << "the texts were not found";
  int differing = 0;
  for (const std::string& text : texts) {
    const std::vector<bool> library = BreakBeforeFlags(text, BreakAlgorithm::Library);
    const std::vector<bool> own = BreakBeforeFlags(text, BreakAlgorithm::Own);
    // Vectors of unequal length also differ. The loop below goes only as far as the shorter one,
    // so such a text can be reported without a position.
    if (library == own) continue;
    std::string at;
    // Names the side that breaks there: library flags 0,1,0 against own flags 0,0,1 give "
    // 1(library) 2(own)".
    for (std::size_t i = 0; i < own.size() && i < library.size(); ++i)
      if (own[i] != library[i]) at.append(" ").append(std::to_string(i)).append(library[i] ? "(library)" : "(own)");
    // The count goes up before the comparison, so texts after the twentieth are still counted for
    // the final check but not printed.
    if (++differing <= 20) ADD_FAILURE() << "\"" << text << "\": a break before code point" << at;
  }
  EXPECT_EQ(differing, 0) << "texts broken differently";
}

#endif

}  // namespace
