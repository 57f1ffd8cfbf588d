/*
 * Tests the table that keeps script texts per label under an MD5 key, fills in variables on
 * delivery and saves everything as rows of three fields. AddText returns the hash that GetText and
 * GetRawText need together with the same label; variables share the file under the label "$". The
 * store holds raw text, since substitution and unescaping happen on delivery. ToCSV and FromCSV
 * are checked as a pair, along with malformed rows and labels whose texts are built on first use.
 */
#include "script/TextManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "script/Utils.h"

namespace {

using Vellum::KeyNotFoundError;
using Vellum::ScriptError;
using Vellum::TextManager;
using Vellum::Utils;
namespace fs = std::filesystem;

// "<prefix><n>", appended rather than concatenated: g++ 12 wrongly warns on a literal plus a
// temporary string (-Wrestrict).
std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

// Returns the message of a ScriptError, or a fixed text when nothing was thrown, so that a missing
// error shows up as a readable mismatch. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "(no error)";
}

// Each add is expected to succeed, so a name listed twice by mistake is reported here;
// TryAddDefinition returns false for a repeat.
TextManager WithGlobals(const std::vector<std::pair<std::string, std::string>>& globals) {
  TextManager tm;
  for (const auto& [k, v] : globals) EXPECT_TRUE(tm.TryAddDefinition(k, v));
  return tm;
}

// Binary mode keeps line ends as stored, so the comparison is byte for byte.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TextManagerHash, LowercaseHexMd5OfTheUtf8Bytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"안녕하세요", "209bebae3eb7363d9b080a66f9e306ef"},
      {"こんにちは", "c0e89a293bd36c7a768e4e9d2c5475a8"},
  };
  TextManager tm;
  // One manager hashes the whole list in turn, so state left over from an earlier text would spoil
  // a later digest.
  for (const auto& [text, hash] : cases) EXPECT_EQ(tm.GetHash(text), hash) << text;
  // A copy has a digest of its own and agrees.
  const TextManager copy = tm;
  EXPECT_EQ(copy.GetHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(TextManagerStore, EqualTextsOncePerLabelKeepingFirstPosition) {
  TextManager tm;
  const std::string h1 = tm.AddText("start", "Hello");
  tm.AddText("start", "Bye");
  // Adding an equal text returns the same hash and leaves its row in place. Under another label,
  // as on the next line, the text gets a row of its own.
  EXPECT_EQ(tm.AddText("start", "Hello"), h1);
  EXPECT_EQ(tm.AddText("other", "Hello"), h1);
  EXPECT_EQ(tm.ToCSVText(), "start;" + h1 + ";Hello\nstart;" + tm.GetHash("Bye") + ";Bye\nother;" + h1 + ";Hello\n");
  EXPECT_EQ(tm.GetRawText("other", h1), "Hello");

  EXPECT_TRUE(tm.TryAddDefinition("name", "Mirel"));
  // The first definition wins: a repeat is refused and "Mirel" stays.
  EXPECT_FALSE(tm.TryAddDefinition("name", "Other"));
  EXPECT_EQ(*tm.Globals().Find("name"), "Mirel");
}

TEST(TextManagerStore, MissingLabelOrHashIsAKeyError) {
  TextManager tm;
  const std::string h = tm.AddText("start", "Hello");
  EXPECT_THROW(tm.GetRawText("nowhere", h), KeyNotFoundError);
  // This hash is well formed but belongs to a text that was not added, so it is the hash lookup
  // that fails, not the label.
  EXPECT_THROW(tm.GetText("start", tm.GetHash("Other"), false), KeyNotFoundError);
  EXPECT_EQ(ErrorOf([&] { tm.GetRawText("nowhere", h); }), "The text table holds no label 'nowhere'!");
  EXPECT_EQ(ErrorOf([&] { tm.GetRawText("start", "abc"); }), "The text table holds no text 'abc' under label 'start'!");
}

struct DeliveryCase {
  const char* name;
  const char* raw;
  // The caller passes this flag; it is not derived from the text, which is why a text with a
  // reference can be delivered unsubstituted.
  bool to_interpolate;
  const char* delivered;
};

TEST(TextManagerDelivery, SubstitutesOnlyFlaggedTextsThenUnescapesBrackets) {
  // The value of "title" holds a reference of its own, which is expanded in turn. The value of
  // "esc" holds an escaped bracket that is unescaped after substitution has finished, so [esc]
  // ends as the text [name] and is not looked up again.
  const TextManager tm =
      WithGlobals({{"name", "Mirel"}, {"title", "[name] the Brave"}, {"이름", "미렐"}, {"esc", R"(\[name])"}});
  // Unescaping removes the one backslash directly before an opening bracket, flagged or not. In
  // the unflagged case, two backslashes and a bracket therefore come out as one backslash and a
  // bracket.
  const DeliveryCase cases[] = {
      {"plain", "Hello", false, "Hello"},
      {"one reference", "Hi [name]!", true, "Hi Mirel!"},
      {"same reference twice", "[name], [name]", true, "Mirel, Mirel"},
      {"value with its own reference", "I am [title].", true, "I am Mirel the Brave."},
      {"korean name", "안녕 [이름]", true, "안녕 미렐"},
      {"escaped reference kept without backslash", R"(\[name] and [name])", true, "[name] and Mirel"},
      {"escaped unknown name is never looked up", R"(\[nobody])", true, "[nobody]"},
      {"unflagged text keeps its brackets", "Hi [name]", false, "Hi [name]"},
      {"unflagged text is unescaped", R"(a \[b] \\[c])", false, R"(a [b] \[c])"},
      {"flagged text without references", "nothing here", true, "nothing here"},
      {"escape inside a value is shown as a bracket", "[esc]", true, "[name]"},
      {"inner bracket of a nested pair", "[[name]]", true, "[Mirel]"},
      {"not a word run", "[two words] [] [a-b]", true, "[two words] [] [a-b]"},
  };
  for (const DeliveryCase& c : cases) EXPECT_EQ(tm.GetAnyText(c.raw, c.to_interpolate), c.delivered) << c.name;
  EXPECT_TRUE(TextManager::IsToInterpolate("a [b]"));
  EXPECT_FALSE(TextManager::IsToInterpolate(R"(a \[b])"));
  EXPECT_FALSE(TextManager::IsToInterpolate("a [b c]"));
}

TEST(TextManagerDelivery, GetTextDeliversTheStoredText) {
  TextManager tm = WithGlobals({{"name", "Mirel"}});
  const std::string h = tm.AddText("start", "Hi [name]");
  EXPECT_EQ(tm.GetText("start", h, true), "Hi Mirel");
  EXPECT_EQ(tm.GetText("start", h, false), "Hi [name]");
}

TEST(TextManagerDelivery, SubstitutionFailures) {
  const TextManager undefined = WithGlobals({{"a", "[missing]"}});
  EXPECT_EQ(ErrorOf([&] { undefined.InterpolateText("[b]"); }), "Undefined variable 'b'!");
  // The error names the variable that is missing, not the one whose value led to it.
  EXPECT_EQ(ErrorOf([&] { undefined.InterpolateText("[a]"); }), "Undefined variable 'missing'!");

  const TextManager self = WithGlobals({{"loop", "again [loop]"}});
  EXPECT_EQ(ErrorOf([&] { self.InterpolateText("x [loop]"); }), "Variable 'loop' refers to itself through its own value!");
  // From b the values lead to c, then a, then b again. The message names the variable that is met
  // a second time.
  const TextManager pair = WithGlobals({{"a", "[b]"}, {"b", "[c]"}, {"c", "[a]"}});
  EXPECT_EQ(ErrorOf([&] { pair.InterpolateText("[b]"); }), "Variable 'b' refers to itself through its own value!");

  std::vector<std::pair<std::string, std::string>> chain;
  // v0 to v199 each refer to the next one and v200 ends the chain. Starting at v0, the variables
  // up to v63 fill the 64 levels, so v64 is the first one too deep. Starting at v140, 61 variables
  // are involved and the text is delivered.
  for (int i = 0; i < 200; ++i) chain.emplace_back(Numbered("v", i), Numbered("[v", i + 1).append("]"));
  chain.emplace_back("v200", "end");
  const TextManager deep = WithGlobals(chain);
  EXPECT_EQ(ErrorOf([&] { deep.InterpolateText("[v0]"); }), "Variable 'v64' is nested more than 64 variables deep!");
  EXPECT_EQ(deep.InterpolateText("[v140]"), "end");
}

TEST(TextManagerDelivery, DoublingValuesAreExpandedOnceAndBounded) {
  // Each value uses the next one twice: 40 levels would deliver 2^40 copies.
  std::vector<std::pair<std::string, std::string>> grow, vanish;
  for (int i = 0; i < 40; ++i) {
    const std::string next = Numbered("[d", i + 1).append("]");
    grow.emplace_back(Numbered("d", i), next + next);
    vanish.emplace_back(Numbered("d", i), next + next);
  }
  // With two bytes in d40 the size doubles at each level up: d21 reaches exactly 1048576 bytes and
  // d20 would be the first to exceed the limit.
  grow.emplace_back("d40", "xy");
  vanish.emplace_back("d40", "");
  // The result is empty, so the size limit cannot stop this one. It finishes in reasonable time
  // only if each value is expanded once and then reused.
  EXPECT_EQ(WithGlobals(vanish).InterpolateText("<[d0]>"), "<>");
  EXPECT_EQ(ErrorOf([&] { WithGlobals(grow).InterpolateText("[d0]"); }),
            "Substituting variables makes a text longer than 1048576 bytes!");
}

TEST(TextManagerFile, RoundTripKeepsOrderSemicolonsAndUnicode) {
  TextManager tm;
  // A row is split at its first two separators only, so later semicolons belong to the value or
  // text.
  tm.TryAddDefinition("name", "Mi;rel");
  tm.TryAddDefinition("empty", "");
  const std::string h1 = tm.AddText("start", "a; b;; c;");
  const std::string h2 = tm.AddText("start", "안녕 [name]");
  const std::string h3 = tm.AddText("end", R"(\[x] "q")");
  const std::string csv = tm.ToCSVText();
  EXPECT_EQ(csv, "$;name;Mi;rel\n$;empty;\nstart;" + h1 + ";a; b;; c;\nstart;" + h2 + ";안녕 [name]\nend;" + h3 +
                     ";\\[x] \"q\"\n");

  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("vellum_tm_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "string.bytes";
  // The temporary stream is closed at the end of this statement, before ToCSV opens the same path.
  std::ofstream(file) << "stale content that is longer than the table, to prove it is replaced entirely";
  tm.ToCSV(file);
  EXPECT_EQ(ReadFile(file), csv);
  EXPECT_FALSE(fs::exists(dir / "string.bytes.partial"));

  TextManager back;
  // This entry must be gone after loading: FromCSV replaces the content and does not merge with
  // it.
  back.AddText("old", "gone");
  back.FromCSV(Utils::SplitRows(ReadFile(file)));
  EXPECT_EQ(back.ToCSVText(), csv);
  EXPECT_EQ(back.GetText("start", h2, true), "안녕 Mi;rel");
  EXPECT_THROW(back.GetRawText("old", back.GetHash("gone")), KeyNotFoundError);

  // The same table saved with CR LF line ends delivers the same texts.
  std::string crlf;
  for (char c : csv) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  TextManager windows;
  windows.FromCSV(Utils::SplitRows(crlf));
  // A carriage return kept by the row splitter would end up at the end of each text and make the
  // tables differ.
  EXPECT_EQ(windows.ToCSVText(), csv);
  fs::remove_all(dir);
}

TEST(TextManagerFile, FailedWriteLeavesNoFile) {
  TextManager tm;
  tm.AddText("start", "x");
  // The parent directory does not exist, and ToCSV is expected to fail instead of creating it.
  const fs::path missing = fs::temp_directory_path() / "vellum_no_such_dir_xyz" / "string.bytes";
  const std::string error = ErrorOf([&] { tm.ToCSV(missing); });
  // rfind with position 0 tests for a prefix, leaving the rest of the message open.
  EXPECT_EQ(error.rfind("Could not write the text table file '" + missing.string() + "'", 0), 0u) << error;
  EXPECT_FALSE(fs::exists(missing));
}

TEST(TextManagerFile, ReadingRowsSkipsEmptyAndKeepsLastRepeat) {
  TextManager tm;
  // The second "l;h" row replaces the first text but keeps its place ahead of "l;g". The row
  // "l;g;;" holds a text that is a single semicolon.
  tm.FromCSV({"", "$;a;1", "", "l;h;first", "l;h;second", "l;g;;", "m;h;x;y;z", ""});
  EXPECT_EQ(tm.ToCSVText(), "$;a;1\nl;h;second\nl;g;;\nm;h;x;y;z\n");
  EXPECT_EQ(tm.GetRawText("l", "g"), ";");
  EXPECT_EQ(tm.GetRawText("m", "h"), "x;y;z");
}

TEST(TextManagerFile, MalformedRowsFailNamingTheRowAndKeepTheOldContent) {
  // Row numbers start at 1 and count empty rows, so the bad row after two empty ones is row 3.
  // Defining a variable twice is an error, although repeating a text row is not.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"$;a;1", "no separator"}, "Malformed text table row 2: expected three fields separated by ';'!"},
      {{"", "", "label;hash"}, "Malformed text table row 3: expected three fields separated by ';'!"},
      {{"$;a;1", "l;h;t", "$;a;2"}, "Malformed text table row 3: variable 'a' is defined twice!"},
  };
  for (const auto& c : cases) {
    TextManager tm;
    tm.TryAddDefinition("kept", "yes");
    EXPECT_EQ(ErrorOf([&] { tm.FromCSV(c.first); }), c.second);
    // A failed load must leave the table untouched: the valid "$;a;1" read before the bad row may
    // not show up either.
    EXPECT_EQ(tm.ToCSVText(), "$;kept;yes\n");
  }
}

// Loading only indexes the rows; each label's texts are built when the label is first used.
// Whatever the order of use, the content is the loaded one plus the changes made since.
TEST(TextManagerFile, LoadedLabelsBuiltOnUseMixWithLaterChangesAndCopies) {
  TextManager source;
  source.TryAddDefinition("v", "x");
  const std::string one = source.AddText("a", "one");
  const std::string two = source.AddText("b", "two");
  const std::string three = source.AddText("a", "three");
  source.AddText("c", "four");
  const std::string loaded = source.ToCSVText();

  TextManager tm;
  tm.AddText("a", "replaced by the load");  // "a" is the label last added to before loading
  {
    std::string buffer = loaded;
    tm.FromCSV(Utils::SplitRowViews(buffer));
    buffer.assign(buffer.size(), '#');  // the rows' own bytes are gone after loading
  }
  const TextManager copy = tm;  // copied while every label still waits
  EXPECT_EQ(tm.GetRawText("b", two), "two");
  EXPECT_EQ(tm.AddText("a", "one"), one) << "an equal text keeps its loaded place";
  const std::string five = tm.AddText("a", "five");
  EXPECT_EQ(tm.GetRawText("a", three), "three");
  // "five" was added under "a" alone. Label "c" is first used here, so it must be built from its
  // own loaded row and still lack that hash.
  EXPECT_THROW(tm.GetRawText("c", five), KeyNotFoundError);
  // Rows are grouped by label in order of first use, so "five" follows the other texts of "a" and
  // comes before "b", although it was added last.
  EXPECT_EQ(tm.ToCSVText(), "$;v;x\na;" + one + ";one\na;" + three + ";three\na;" + five + ";five\nb;" + two +
                                ";two\nc;" + source.GetHash("four") + ";four\n");
  EXPECT_EQ(copy.ToCSVText(), loaded) << "the copy keeps the loaded content";
  TextManager assigned;
  // Assigning to an existing object takes the copy assignment path, which the earlier copy by
  // construction does not test.
  assigned = copy;
  // The size is 2 because "five" went into tm after the copy was made; the two tables share no
  // later changes.
  EXPECT_EQ(assigned.DialogueStrings().At("a").size(), 2u);
  EXPECT_EQ(assigned.ToCSVText(), loaded);
}

TEST(TextManagerPattern, SharedPatternIsOneObject) {
  // Equal addresses show that callers share one compiled pattern, so it is not built again on each
  // call.
  EXPECT_EQ(&TextManager::InterpolationPattern(), &TextManager::InterpolationPattern());
  EXPECT_EQ(TextManager::InterpolationPattern().Pattern(), R"((?<=(?<!\\)\[)\w+(?=\]))");
  // Only a backslash before an opening bracket is dropped. The one before the closing bracket and
  // the lone one at the end both stay.
  EXPECT_EQ(TextManager::CustomUnescapeString(R"(\[a\[\]\)"), R"([a[\]\)");
}

}  // namespace
