// Compile errors name the file and line they stem from, with the message as the compiler words
// it; the checks a tool asks for (jump and call targets, the host's names) fail the same way.
#include <gtest/gtest.h>

#include "CompilerTestUtil.h"
#include "script/HostNames.h"

namespace Vellum {
namespace {

using Parser = Script::Parser;

// `where` must match exactly and `message` only as a prefix. `name` becomes part of the test's
// name, so it must be unique and made of letters, digits and underscores.
struct LocatedCase {
  const char* name;
  std::string source;
  std::string where;    // "test.rpy:LINE" (1-based)
  std::string message;  // the start of the message
};

const HostNames& Vocabulary() {
  // Built on first use and kept for the rest of the run, so the address that Compile hands to the
  // parser stays valid.
  static const HostNames names =
      HostNames::Parse("# what the host binds\ncondition sunny\naction wave\nfunction saveInt\n", "vocabulary.txt");
  return names;
}

// Every check on: the labels and the vocabulary above.
void Compile(const std::string& source) {
  const std::vector<RawLine> lines = Parser::ReadLinesFromBytes(source, "test.rpy", false);
  Parser::ParseLines(lines, IndentChar::Auto, false, CompileChecks{true, &Vocabulary()});
}

// The instances run as suite Table/Located, apart from the plain tests of suite Located below,
// which is why those can do without this fixture.
class Located : public ::testing::TestWithParam<LocatedCase> {};

TEST_P(Located, NamesFileAndLine) {
  const LocatedCase& c = GetParam();
  try {
    Compile(c.source);
    FAIL() << "compiled";
  } catch (const SourceError& e) {
    EXPECT_EQ(e.Where(), c.where) << e.what();
    // rfind with position 0 can match only at the very start, so the result is 0 exactly when the
    // message begins with the expected text.
    EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Located,
    ::testing::Values(
        LocatedCase{"two_if_chains_in_a_row",
                    "label a:\n    if sunny:\n        \"x\"\n    else:\n        \"y\"\n    else:\n        \"z\"\n",
                    "test.rpy:6", "The IfElse block is finalized already!"},
        LocatedCase{"undefined_variable", "label a:\n    \"one\"\n    \"Hi [nobody]\"\n", "test.rpy:3",
                    "Undefined variable 'nobody' in dialogue line"},
        LocatedCase{"jump_to_a_missing_label", "label a:\n    \"one\"\n\nlabel b:\n    jump nowhere\n", "test.rpy:5",
                    "Jump to a missing label 'nowhere' in 'test.rpy' at line 5: jump nowhere!"},
        LocatedCase{"call_of_a_missing_label", "label a:\n    menu:\n        \"go\":\n            call nowhere\n",
                    "test.rpy:4", "Call of a missing label 'nowhere'"},
        LocatedCase{"unknown_function", "label a:\n    setScal(\"x\", 1)\n", "test.rpy:2",
                    "Unknown function 'setScal' in 'test.rpy' at line 2: setScal(\"x\", 1)!"},
        LocatedCase{"unknown_action", "label a:\n    \"one\"\n    wavee\n", "test.rpy:3", "Unknown action 'wavee'"},
        LocatedCase{"unknown_condition", "label a:\n    while rainy:\n        \"x\"\n", "test.rpy:2",
                    "Unknown condition 'rainy'"},
        LocatedCase{"unknown_choice_condition", "label a:\n    menu:\n        \"go\" if rainy:\n            pass\n",
                    "test.rpy:3", "Unknown condition 'rainy'"},
        LocatedCase{"duplicate_label", "label a:\n    \"one\"\nlabel a:\n    \"two\"\n", "test.rpy:3",
                    "Duplicate labels!"},
        LocatedCase{"irregular_indentation", "label a:\n    \"one\"\n      \"two\"\n", "test.rpy:3",
                    "Irregular indentation!"},
        LocatedCase{"unexpected_indentation", "label a:\n    \"one\"\n            \"two\"\n", "test.rpy:3",
                    "Unexpected indentation"},
        LocatedCase{"top_level_statement", "label a:\n    \"one\"\nwhat\n", "test.rpy:3",
                    "Invalid top-level statement"},
        LocatedCase{"missing_colon_deep_inside", "label a:\n    if sunny:\n        menu\n            \"x\":\n                pass\n",
                    "test.rpy:3", "Expected ending colon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Located, NamesThatAreKnownAndLabelsThatExistCompile) {
  // Each host name here is in the vocabulary, and label b is called and jumped to before it
  // appears, so the check needs the labels of the whole source.
  EXPECT_NO_THROW(Compile(
      "label a:\n    if sunny:\n        wave\n    saveInt(\"seen\", 1)\n    call b\n    jump b\nlabel b:\n    return\n"));
}

TEST(Located, WithoutTheChecksTheLibraryCompilesWhatItAlwaysDid) {
  // CompileError passes no CompileChecks, so the missing label and the unknown function go
  // unnoticed.
  EXPECT_EQ(testing::CompileError("label a:\n    jump nowhere\n    setScal(\"x\", 1)\n"), "compiled");
}

// A message quotes at most 200 bytes of a hostile line, whatever its length.
TEST(Located, MessagesQuoteAShortPieceOfAHugeLine) {
  // 1 << 20 is 1,048,576 characters. One source carries them as a broken statement, the other as
  // the name of an undefined variable.
  const std::string huge(1 << 20, 'x');
  for (const std::string& source : {"label a:\n    " + huge + "(\n", "label a:\n    \"[" + huge + "]\"\n"}) {
    try {
      Compile(source);
      ADD_FAILURE() << "compiled";
    } catch (const SourceError& e) {
      const std::string message = e.what();
      // 700 leaves room for the wording and more than one shortened quote, while still failing if
      // the line is copied whole.
      EXPECT_LT(message.size(), 700u);
      EXPECT_NE(message.find(std::string(200, 'x') + "..."), std::string::npos) << message.substr(0, 300);
    }
  }
}

TEST(HostNamesFile, RoundTripsAndNamesABadLine) {
  EXPECT_EQ(HostNames::Parse(Vocabulary().ToText(), "again").ToText(), Vocabulary().ToText());
  try {
    HostNames::Parse("condition a\n\nverb b\n", "names.txt");
    FAIL() << "parsed";
  } catch (const SourceError& e) {
    EXPECT_EQ(e.Where(), "names.txt:3");
  }
}

}  // namespace
}  // namespace Vellum
