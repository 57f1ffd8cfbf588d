// Reading sources: comment stripping, filtering, numbering, encodings, line ends, escapes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "tests/compiler/CompilerTestUtil.h"
#include "script/Utils.h"

namespace Vellum::testing {
namespace {

struct StripCase {
  std::string line;
  std::string kept;
};

// Stripping leaves the blanks before the hash; trimming is left to the reader. A comment line with
// quotes in it can come back unchanged, yet ReadLinesFromBytes still drops it, as the next test
// shows.
TEST(CommentStripping, CutsAtTheFirstHashWithTwoQuotesBeforeItOrAtTheFirstHashWithoutQuotes) {
  const StripCase cases[] = {
      {"e \"Track #1\"", "e \"Track #1\""},                          // one quote before the #
      {"e \"Hello\"  # says hi", "e \"Hello\"  "},                   // comment after the text
      {"e \"a\" \"b #c\"", "e \"a\" \"b "},                          // second quoted part cut
      {"# \"quoted\" \"words\"", "# \"quoted\" \"words\""},          // comment line: no # after two quotes
      {"jump end # leave", "jump end "},                             // no quotes: first #
      {"#", ""},
      {"e \"x\" # one # two", "e \"x\" "},                           // the first qualifying #
      {"e \"#a\" \"#b\"", "e \"#a\" \""},                            // # inside the second text qualifies
      {"no comment", "no comment"},
      {"\"\"#", "\"\""},
  };
  for (const StripCase& c : cases) EXPECT_EQ(Parser::StripComment(c.line), c.kept) << c.line;
}

// Copies each text into a string of its own, since RawLine::Text is only a view; callers may
// therefore pass a temporary list.
std::vector<std::string> Texts(const std::vector<RawLine>& lines) {
  std::vector<std::string> t;
  for (const RawLine& l : lines) t.emplace_back(l.Text);
  return t;
}
std::vector<int> Indices(const std::vector<RawLine>& lines) {
  std::vector<int> t;
  for (const RawLine& l : lines) t.push_back(l.Index);
  return t;
}

TEST(ReadLines, DropsBlankAndCommentLinesButCountsThemAndTrimsTrailingSpace) {
  const std::string text =
      "\n"
      "label a:   \n"
      "    # a comment \"with\" \"quotes\"\n"
      " \t \n"
      "    e \"Hi\"   # greet\n"
      "\t\"Track #1\"\n";
  const auto lines = Parser::ReadLinesFromBytes(text, "f.rpy", false);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"label a:", "    e \"Hi\"", "\t\"Track #1\""}));
  EXPECT_EQ(Indices(lines), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(lines[0].ExceptionString(), "'f.rpy' at line 2: label a:!");
  EXPECT_EQ(lines[1].Trim().Text, "e \"Hi\"");
  EXPECT_EQ(lines[1].Trim().Index, 4);
}

TEST(ReadLines, LinesEndAtCrLfOrCrLf) {
  const auto lines = Parser::ReadLinesFromBytes("a\r\nb\rc\n\nd\r\r\ne", "f", false);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(Indices(lines), (std::vector<int>{0, 1, 2, 4, 6}));
}

TEST(ReadLines, ByteOrderMarkSelectsTheEncoding) {
  const std::string utf8 = "label \xEC\x95\x88:\n  \"\xE3\x81\x82\"\n";  // Korean label, Japanese text
  // The same text in UTF-16 LE and BE, with their marks.
  std::string le = "\xFF\xFE", be = "\xFE\xFF";
  const std::u16string u16 = u"label \uC548:\n  \"\u3042\"\n";
  // Each code unit is split into two bytes and appended in both orders: U+C548 gives 48 C5 for
  // little endian and C5 48 for big endian. The braces append exactly two characters, which
  // matters because the high byte of an ASCII letter is zero.
  for (char16_t c : u16) {
    const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
    le += {low, high};
    be += {high, low};
  }
  const auto plain = Texts(Parser::ReadLinesFromBytes(utf8, "f", false));
  EXPECT_EQ(Texts(Parser::ReadLinesFromBytes("\xEF\xBB\xBF" + utf8, "f", false)), plain);
  EXPECT_EQ(Texts(Parser::ReadLinesFromBytes(le, "f", false)), plain);
  EXPECT_EQ(Texts(Parser::ReadLinesFromBytes(be, "f", false)), plain);
  // A character outside the basic plane comes through a surrogate pair.
  const std::string pair("\xFF\xFE\x3D\xD8\x00\xDE", 6);  // U+1F600
  // The units are D83D and DE00, and 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The input has a
  // zero byte in it, hence the explicit length of 6.
  EXPECT_EQ(Texts(Parser::ReadLinesFromBytes(pair, "f", false)), std::vector<std::string>{"\xF0\x9F\x98\x80"});
}

TEST(ReadLines, TextInvalidInItsEncodingFailsNamingTheLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"ok\n\"\xC3\x28\"\n", "'f' at line 2: invalid UTF-8 text!"},
      {"a\nb\n\xED\xA0\x80", "'f' at line 3: invalid UTF-8 text!"},            // encoded surrogate
      {"\xC0\xAF", "'f' at line 1: invalid UTF-8 text!"},                       // overlong
      {"label\na:\n  \"x\xE3\x81\"", "'f' at line 3: invalid UTF-8 text!"},  // cut short after ASCII
      {std::string("\xFF\xFE", 2) + "a", "'f' at line 1: invalid UTF-16 text!"},  // odd length
      {std::string("\xFF\xFE" "a\0\n\0\x00\xDC", 8), "'f' at line 2: invalid UTF-16 text!"},  // lone surrogate
  };
  for (const auto& [bytes, message] : cases) {
    try {
      Parser::ReadLinesFromBytes(bytes, "f", false);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(ReadLines, AStrayByteIsFoundWhereverItStandsInARunOfAscii) {
  // The bad byte takes every position in a line of 18 bytes, past the 8th and the 16th, so a scan
  // that checks ASCII in blocks is tried at the start, the middle and the tail of a block. 0x80 is
  // a continuation byte, which is invalid without a lead byte.
  for (std::size_t offset = 0; offset <= 17; ++offset) {
    const std::string text = "x\n" + std::string(offset, 'a') + "\x80" + std::string(17 - offset, 'b') + "\n";
    try {
      Parser::ReadLinesFromBytes(text, "f", false);
      ADD_FAILURE() << "accepted with the byte at " << offset;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), "'f' at line 2: invalid UTF-8 text!") << offset;
    }
  }
}

TEST(ReadLines, UnsupportedStatementsAreDroppedAndLoggedOnlyOnRequest) {
  const std::string text =
      "label a:\n"
      "    show bg room\n"
      "    show \"bg room\"\n"
      "    $ x = 1\n"
      "    pause\n"
      "    scene black\n";
  std::vector<std::string> log;
  Logger& logger = Parser::GetLogger();
  const Logger saved = logger;
  logger.Enabled = true;
  logger.sink = [&log](const std::string& m) { log.push_back(m); };
  const auto kept = Texts(Parser::ReadLinesFromBytes(text, "f", false));
  // The same text is read twice into one log, so exactly three entries also prove that the reading
  // without the flag logs nothing. `show "bg room"` survives because the quoted form can be a
  // spoken line.
  const auto dropped = Texts(Parser::ReadLinesFromBytes(text, "f", true));
  logger = saved;
  EXPECT_EQ(kept.size(), 6u);
  EXPECT_EQ(dropped, (std::vector<std::string>{"label a:", "    show \"bg room\"", "    pause"}));
  EXPECT_EQ(log, (std::vector<std::string>{"[Parser] Ignoring 'show bg room'", "[Parser] Ignoring '$ x = 1'",
                                           "[Parser] Ignoring 'scene black'"}));
}

TEST(ReadLines, LoggerIsQuietByDefaultAndEchoesStrippedLinesWhenEnabled) {
  Logger& logger = Parser::GetLogger();
  // Holds only while the other tests that switch the logger on restore it afterwards.
  EXPECT_FALSE(logger.Enabled);
  EXPECT_EQ(logger.Name, "Parser");
  std::vector<std::string> log;
  const Logger saved = logger;
  logger.Enabled = true;
  logger.sink = [&log](const std::string& m) { log.push_back(m); };
  Parser::ReadLinesFromBytes("a # b\nc\n", "f", false);
  logger = saved;
  // Only the line that lost a comment is echoed, with the blank before the hash still there, so
  // the echo shows the text before trimming.
  EXPECT_EQ(log, std::vector<std::string>{"[Parser] a "});
}

TEST(Escapes, UnescapeTextAndCustomUnescape) {
  EXPECT_EQ(Parser::UnescapeTextString(R"(say \"hi\")"), "say \"hi\"");
  EXPECT_EQ(Parser::UnescapeTextString(R"(a\\b)"), R"(a\b)");
  EXPECT_EQ(Parser::UnescapeTextString(R"(\[x] \n)"), R"(\[x] \n)");
  EXPECT_EQ(Parser::UnescapeTextString(R"(\\")"), "\"");  // backslashes first, then the quote
  EXPECT_EQ(Parser::CustomUnescapeString(R"(\[x] \\[y])"), R"([x] \[y])");
}

class SourceFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("vellum_compiler_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before anything reads it.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::filesystem::path dir_;
};

TEST_F(SourceFolder, FilesAreReadInNameOrderWhateverTheCreationOrder) {
  Write("zeta.rpy", "label z:\n  \"z\"\n");
  Write("Alpha.rpy", "label A:\n  \"A\"\n");
  Write("beta.rpy", "label b:\n  \"b\"\n");
  Write("beta.txt", "label t:\n  \"t\"\n");
  Write("a/inner.rpy", "label inner:\n  \"i\"\n");
  auto script = Script::FromSource(dir_.string(), true, IndentChar::Auto, false);
  std::vector<std::string> labels;
  for (const auto& [label, block] : script->Blocks) labels.push_back(label);
  // A folder's own files come before those in its subfolders, although `a/inner.rpy` would sort
  // ahead of `beta.rpy` as a path; the .txt file is not read.
  EXPECT_EQ(labels, (std::vector<std::string>{"A", "b", "z", "inner"}));
  const auto lines = Parser::LoadRawLines(dir_.string(), false, false);
  EXPECT_EQ(lines.front().Source, (dir_ / "Alpha.rpy").string());
}

TEST_F(SourceFolder, AFolderGivesTheLinesOfItsFilesOneAfterTheOtherAndTheFirstBadFileNamesTheError) {
  // Enough files, of different lengths, that they are read on several threads at once.
  std::vector<RawLine> expected;
  for (int f = 0; f < 12; ++f) {
    std::string text = "label l" + std::to_string(f) + ":\n";
    for (int i = 0; i < 40 * (f % 5 + 1); ++i) text += "  \"line " + std::to_string(i) + "\"  # note\n\n";
    // Letters keep name order equal to creation order; with numbers f10 would sort before f2.
    const std::string name = "f" + std::string(1, static_cast<char>('a' + f)) + ".rpy";
    Write(name, text);
    for (RawLine& line : Parser::ReadLines((dir_ / name).string(), false)) expected.push_back(std::move(line));
  }
  const auto lines = Parser::LoadRawLines(dir_.string(), false, false);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Source.str(), expected[i].Source.str());
    EXPECT_EQ(lines[i].Index, expected[i].Index);
    EXPECT_EQ(lines[i].Text, expected[i].Text);
  }

  // Two bad files: the error is the one of the file first in name order, whichever thread
  // reads it.
  Write("fk.rpy", "ok\n\"\xC3\x28\"\n");
  // Both names replace files written by the loop above. fb sorts before fk, so its error must win,
  // although fk is written first.
  Write("fb.rpy", "\"ok\"\n\"\xC0\xAF\"\n");
  try {
    Parser::LoadRawLines(dir_.string(), false, false);
    ADD_FAILURE() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.what(), "'" + (dir_ / "fb.rpy").string() + "' at line 2: invalid UTF-8 text!");
  }
}

// A story of many labels is converted in parts on several threads; a logged compilation goes
// through in one pass. Both must give the same graph, the same text table and the same error.
TEST(LargeStory, ConvertedInPartsItGivesWhatOnePassGives) {
  // Each parameter is the index of the label at which one kind of error is put in, and -1 switches
  // it off. The stray line and the second definition come before that label, while a bad label
  // gets no body at all.
  const auto story = [](int bad_a, int bad_b, int deep = -1, int stray = -1, int redefined = -1) {
    std::string text = "define who = \"Ellin\"\n";
    for (int i = 0; i < 400; ++i) {
      if (i == stray) text += "jump l0\n";  // no statement of the top level
      if (i == redefined) text += "define who = \"Mina\"\n";
      text += "label l" + std::to_string(i) + ":\n";
      if (i == bad_a || i == bad_b) continue;  // a label without body
      if (i == deep) {  // nested deeper than the tree takes
        for (int level = 1; level <= Parser::MAX_NESTING_LEVEL + 1; ++level)
          text += std::string(2 * static_cast<std::size_t>(level), ' ') + "if c:\n";
        text += std::string(2 * static_cast<std::size_t>(Parser::MAX_NESTING_LEVEL + 2), ' ') + "\"deep\"\n";
      }
      text += "  \"shared line\"\n  \"line of " + std::to_string(i) + " by [who]\"\n";
      // The remainder wraps the target, so label 399 jumps to l6 and each jump has a label to go
      // to.
      text += "  menu:\n    \"stay\":\n      \"shared line\"\n    \"go\":\n      jump l" + std::to_string((i + 7) % 400) + "\n";
    }
    return text;
  };
  struct Result {
    std::vector<std::string> graph;
    std::string table;
    std::string error;
  };
  // `logged` chooses between the two ways of converting. The sink is replaced so that the log is
  // not printed, and ScriptError is caught so that the logger is restored after a compile error
  // too.
  const auto compile = [](const std::string& text, bool logged) {
    Logger& log = Parser::GetLogger();
    const bool was = log.Enabled;
    const Logger::Sink sink = log.sink;
    log.Enabled = logged;
    log.sink = [](const std::string&) {};
    Result r;
    try {
      const auto script = CompileText(text);
      r.graph = Dump(*script);
      r.table = script->GetTextManager()->ToCSVText();
    } catch (const ScriptError& e) {
      r.error = e.what();
    }
    log.Enabled = was;
    log.sink = sink;
    return r;
  };
  const Result parts = compile(story(-1, -1), false), one = compile(story(-1, -1), true);
  EXPECT_EQ(parts.error, "");
  EXPECT_EQ(parts.graph, one.graph);
  EXPECT_EQ(parts.table, one.table);
  // Guards against two equal but empty tables, and shows that the text of the last label came
  // through.
  EXPECT_NE(parts.table.find("line of 399 by [who]"), std::string::npos);

  // Two labels lack a body. Label 40 comes first in the story, so its error must be the one
  // reported, whichever part finishes first.
  const Result bad = compile(story(350, 40), false);
  EXPECT_EQ(bad.error, compile(story(350, 40), true).error);
  EXPECT_NE(bad.error.find("label l40:"), std::string::npos) << bad.error;

  // A label the tree cannot take fails before a label that cannot be converted, wherever each is.
  const Result deep = compile(story(-1, 40, 350), false);
  EXPECT_EQ(deep.error, compile(story(-1, 40, 350), true).error);
  EXPECT_EQ(deep.error.rfind("Nesting deeper than", 0), 0u) << deep.error;

  // The top-level lines are read in pieces too: the first bad one in story order gives the
  // error, a second definition of a name (checked in order) or a line of no top-level kind.
  for (const auto& [stray, redefined, expected] :
       {std::tuple{100, 300, "Invalid top-level statement"}, std::tuple{300, 100, "Variable 'who' already initialized"}}) {
    // Label 40 has no body and label 350 is too deep in each run, yet a top-level error wins even
    // though it stands after label 40. Between the two top-level errors the one at 100 beats the
    // one at 300.
    const Result top = compile(story(-1, 40, 350, stray, redefined), false);
    EXPECT_EQ(top.error, compile(story(-1, 40, 350, stray, redefined), true).error);
    EXPECT_EQ(top.error.rfind(expected, 0), 0u) << top.error;
  }
}

TEST_F(SourceFolder, ALineKeptAloneStillHasItsTextOnceItsFileAndTheOtherLinesAreGone) {
  // The lines view their file's text; a copy of one, or of its trimmed form, keeps that text.
  Write("a.rpy", "label a:\n  \"kept\"  # note\n");
  std::vector<RawLine> lines = Parser::ReadLines((dir_ / "a.rpy").string(), false);
  ASSERT_EQ(lines.size(), 2u);
  const RawLine copy = lines[1];
  const RawLine trimmed = lines[1].Trim();
  std::string_view bytes = "label a:\n  \"\xE3\x81\x82\"\n";
  // The bytes and the list are both temporaries that end with this statement, so the copied line
  // alone has to keep its text.
  const RawLine fromBytes = Parser::ReadLinesFromBytes(std::string(bytes), "b.rpy", false).at(1);
  lines.clear();
  std::filesystem::remove_all(dir_);
  EXPECT_EQ(copy.Text, "  \"kept\"");
  EXPECT_EQ(trimmed.Text, "\"kept\"");
  EXPECT_EQ(copy.ExceptionString(), "'" + (dir_ / "a.rpy").string() + "' at line 2:   \"kept\"!");
  EXPECT_EQ(fromBytes.Text, "  \"\xE3\x81\x82\"");
}

TEST_F(SourceFolder, DepthCheckRunsAcrossFileBoundaries) {
  Write("a.rpy", "label a:\n  \"a\"\n");
  // With two spaces per level, six after the two that end a.rpy go two levels deeper. The error
  // shows that the lines of both files are checked as one sequence, while the line number stays
  // that of b.rpy.
  Write("b.rpy", "      \"deep\"\nlabel b:\n  \"b\"\n");
  try {
    Script::FromSource(dir_.string(), false, IndentChar::Auto, false);
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.what(), "Unexpected indentation in '" + (dir_ / "b.rpy").string() + "' at line 1:       \"deep\"!!");
  }
}

}  // namespace
}  // namespace Vellum::testing
