// Every compiler message, exactly, from small sources held in memory ("test.rpy").

#include <gtest/gtest.h>

#include "tests/compiler/CompilerTestUtil.h"

namespace Vellum::testing {
namespace {

struct ErrorCase {
  const char* name;
  std::string source;
  std::string message;
  IndentChar indent = IndentChar::Auto;
  bool ignore = false;
};

const std::string kLabel = "label a:\n";
const std::string kArgs = "! Only boolean, string, integer, float and double literals are allowed.";

std::string Nested(int levels) {
  std::string text = kLabel;
  for (int i = 1; i <= levels; ++i) text += std::string(i, ' ') + "while x:\n";
  return text + std::string(levels + 1, ' ') + "pass\n";
}

// Messages that name a place end in "!!" because the quoted location closes with its own
// exclamation mark and the message adds another. Where depth and top-level errors quote a line,
// they keep its indentation, while errors about a statement inside a body quote it trimmed. Line
// numbers count from 1. The last row casts 7 to IndentChar to get a value the parser rejects, and
// the row before it uses 20000 commas to exceed what the statement matcher can take.
const ErrorCase kCases[] = {
    // indentation and top level
    {"no indented line", "label a:\n\"x\"\n", "No indentation found!"},
    {"explicit character never used", "label a:\n\"x\"\n", "No indentation!", IndentChar::Whitespace},
    {"irregular", "label a:\n    \"x\"\n      \"y\"\n", "Irregular indentation!"},
    {"two levels deeper", "label a:\n  \"x\"\n      \"y\"\n",
     "Unexpected indentation in 'test.rpy' at line 3:       \"y\"!!"},
    {"tab after spaces is top level", "label a:\n  \"x\"\n\t\"y\"\n",
     "Invalid top-level statement in 'test.rpy' at line 3: \t\"y\"!!"},
    {"stray top-level statement", "jump a\nlabel a:\n  \"x\"\n",
     "Invalid top-level statement in 'test.rpy' at line 1: jump a!!"},
    {"variable defined twice", "define x = \"a\"\nlabel a:\n  \"x\"\ndefine x = \"b\"\n",
     "Variable 'x' already initialized in 'test.rpy' at line 4: define x = \"b\"!!"},
    {"bad definition", "define x\nlabel a:\n  \"x\"\n", "Invalid definition 'define x'!"},
    {"definition refers to a later one", "define a = \"[b]\"\ndefine b = \"x\"\nlabel a:\n  \"x\"\n",
     "Undefined variable 'b' in dialogue line 'define a = \"[b]\"'!"},
    {"space before colon", "label a :\n  \"x\"\n", "Invalid label in 'test.rpy' at line 1: label a :!!"},
    {"no space after label", "labela:\n  \"x\"\n", "Invalid label in 'test.rpy' at line 1: labela:!!"},
    {"two spaces after label", "label  a:\n  \"x\"\n", "Invalid label in 'test.rpy' at line 1: label  a:!!"},
    {"duplicate labels", "label a:\n  \"x\"\nlabel a:\n  \"y\"\n", "Duplicate labels!"},
    {"label without body", "label a:\nlabel b:\n  \"x\"\n", "Label without body in 'test.rpy' at line 1: label a:!!"},
    {"last label without body", "label b:\n  \"x\"\nlabel a:\n",
     "Label without body in 'test.rpy' at line 3: label a:!!"},
    {"too deep", Nested(101), "Nesting deeper than 100 levels in 'test.rpy' at line 102: " + std::string(101, ' ') +
                                  "while x:!!"},
    // statements
    {"two spaces before the quote", kLabel + "  e  \"x\"\n", "Invalid Line 'e  \"x\"'!"},
    {"empty text", kLabel + "  \"\"\n", "Invalid Line '\"\"'!"},
    {"whole number with f", kLabel + "  f(1f)\n", "Invalid Line 'f(1f)'!"},
    {"embedded statement", kLabel + "  $ x = 1\n", "Invalid Line '$ x = 1'!"},
    {"definition in a body", kLabel + "  define x = \"a\"\n", "Invalid Line 'define x = \"a\"'!"},
    {"label in a body without body", kLabel + "  \"x\"\n  label b:\n", "Invalid Line 'label b:'!"},
    {"label in a body with body", kLabel + "  label b:\n    pass\n", "Null node from 'test.rpy' at line 2: label b:!!"},
    {"menu without body", kLabel + "  menu:\n", "Invalid Line 'menu:'!"},
    {"else without body", kLabel + "  if x:\n    pass\n  else:\n", "Invalid Line 'else:'!"},
    {"block without colon", kLabel + "  menu\n    \"x\":\n      pass\n",
     "Expected ending colon in 'test.rpy' at line 2: menu!!"},
    {"unknown block", kLabel + "  foo:\n    pass\n", "Null node from 'test.rpy' at line 2: foo:!!"},
    {"menu with a word", kLabel + "  menu x:\n    \"a\":\n      pass\n", "Null node from 'test.rpy' at line 2: menu x:!!"},
    {"menu duration too large", kLabel + "  menu 99999999999:\n    \"a\":\n      pass\n",
     "Invalid menu duration '99999999999'!"},
    {"conditional in a menu", kLabel + "  menu:\n    if x:\n      pass\n", "Invalid Choice!"},
    {"caption in a menu", kLabel + "  menu:\n    \"Pick one\"\n    \"a\":\n      pass\n",
     "Invalid menu entry in 'test.rpy' at line 3: \"Pick one\"!!"},
    {"ignored block in a menu", kLabel + "  menu:\n    init:\n      x\n", "Invalid menu entry in 'test.rpy' at line 3: init:!!",
     IndentChar::Auto, true},
    {"nested block kept", kLabel + "  init python:\n    x = 1\n", "Null node from 'test.rpy' at line 2: init python:!!"},
    {"if after else", kLabel + "  if a:\n    pass\n  else:\n    pass\n  if b:\n    pass\n",
     "The IfElse block is finalized already!"},
    {"if after if", kLabel + "  if a:\n    pass\n  if b:\n    pass\n", "Invalid If block position!"},
    {"elif without if", kLabel + "  pass\n  elif a:\n    pass\n", "Invalid ElseIf block position!"},
    {"else without if", kLabel + "  else:\n    pass\n", "Invalid Else block position!"},
    {"undefined variable", kLabel + "  \"Hi [who]\"\n", "Undefined variable 'who' in dialogue line '\"Hi [who]\"'!"},
    {"undefined variable in a choice", kLabel + "  menu:\n    \"Go [x]\":\n      pass\n",
     "Undefined variable 'x' in dialogue line '\"Go [x]\"'!"},
    {"nested interpolation", kLabel + "  \"a [b [c]]\"\n", "Nested interpolation in line '\"a [b [c]]\"'!"},
    {"unclosed nested brackets", kLabel + "  \"a [b [c\"\n", "Nested interpolation in line '\"a [b [c\"'!"},
    {"word argument", kLabel + "  f(mina)\n", "Unsupported type for argument 'mina'" + kArgs},
    {"empty argument", kLabel + "  f(1,,2)\n", "Unsupported type for argument ''" + kArgs},
    {"argument list beyond the matcher", kLabel + "  f(" + std::string(20000, ',') + ")x\n",
     "Statement too complex to read 'f(" + std::string(20000, ',') + ")x'!"},
    {"indent character", kLabel + "  pass\n", "Invalid indent character!", static_cast<IndentChar>(7)},
};

TEST(CompilerErrors, EachCaseFailsWithItsExactMessage) {
  // CompileError returns "compiled" for accepted source, so a case that compiles shows up as a
  // mismatch; the streamed name tells which row it was.
  for (const ErrorCase& c : kCases) EXPECT_EQ(CompileError(c.source, c.indent, c.ignore), c.message) << c.name;
}

// IndentSpan is a getter without an argument and a setter with one, and the value belongs to
// Parser::Node rather than to a single parse. A rejected value must therefore leave the earlier
// span in place, which the last check confirms.
TEST(CompilerErrors, IndentationSpanRejectsNoValueNegativeAndZero) {
  const auto saved = Parser::Node::IndentSpan();
  for (std::optional<std::int32_t> span : {std::optional<std::int32_t>(), std::optional<std::int32_t>(-1),
                                           std::optional<std::int32_t>(0)}) {
    try {
      Parser::Node::IndentSpan(span);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), "Invalid indentation span!");
    }
  }
  EXPECT_EQ(Parser::Node::IndentSpan(), saved);
}

// `dump` is the full expected output of Dump, one entry per line, so an extra or missing node
// fails as surely as a wrong one.
struct AcceptedCase {
  const char* name;
  std::string source;
  std::vector<std::string> dump;
  IndentChar indent = IndentChar::Auto;
  bool ignore = false;
};

// Several rows fix results that are easy to break. Words of a statement not recognised as
// something else are joined without spaces into one reference, so `return x` gives `returnx`, and
// `jump` is a jump only with exactly one target. An ignored nested block leaves a pass in its
// place, which is why that row has two. With IndentChar::Tab, spaces after the tabs add no depth.
// A second if chain needs another statement before it; kCases has the failing form.
const AcceptedCase kAccepted[] = {
    {"one-space indentation", "label a:\n menu:\n  \"x\":\n   pass\n",
     {"label a", "  menu", "    choice \"x\"", "      pass"}},
    {"tabs with spaces after them", "label a:\n\t  \"x\"\n\tif c:\n\t\t   pass\n",
     {"label a", "  line \"x\"", "  ifelse", "    If c", "      pass"}, IndentChar::Tab},
    {"back from three levels at once", "label a:\n  while x:\n    while y:\n      pass\nlabel b:\n  pass\n",
     {"label a", "  while x", "    while y", "      pass", "label b", "  pass"}},
    {"top-level Ren'Py block skipped", "init python:\n  anything at all (\nlabel a:\n  pass\n", {"label a", "  pass"}},
    {"lines outside any label", "  \"before\"\ndefine v = 12\n  stray line\nlabel a:\n  \"[v]\"\n",
     {"label a", "  line \"[v]\" interp"}},
    {"nested Ren'Py block ignored", "label a:\n  python:\n    x = 1\n  pass\n", {"label a", "  pass", "  pass"},
     IndentChar::Auto, true},
    {"chains split by another statement", "label a:\n  if a:\n    pass\n  pass\n  if b:\n    pass\n  else:\n    pass\n",
     {"label a", "  ifelse", "    If a", "      pass", "  pass", "  ifelse", "    If b", "      pass", "    Else True",
      "      pass"}},
    {"return, jump and references", "label a:\n  return x\n  jump\n  jump a b\n  jump a\n  show bg room\n  f()\n",
     {"label a", "  reference returnx", "  reference jump", "  reference jumpab", "  jump a", "  reference showbgroom",
      "  reference f"}},
    {"leaf keywords before a quote", "label a:\n  jump \"x\"\n  call 'y'\n  pass \"z\"\n",
     {"label a", "  jump \"x\"", "  call 'y'", "  line pass \"z\""}},
    {"speakers and command words", "label a:\n  \"n\"\n  mina \"say \"it\" loud\"\n  voice \"v01\"\n",
     {"label a", "  line \"n\"", "  line mina \"say \"it\" loud\"", "  line voice \"v01\""}},
    {"quoted argument loses its space", "label a:\n  f(\"a b\", 'c')\n",
     {"label a", "  function f(string:ab, string:c)"}},
    {"escaped reference needs no variable", "label a:\n  \"\\[who]\"\n", {"label a", "  line \"\\[who]\""}},
    {"choices named, conditional, anonymous", "label a:\n  menu:\n    n \"A\" if c:\n      pass\n    \"B\":\n      pass\n",
     {"label a", "  menu", "    choice n \"A\" if c", "      pass", "    choice \"B\"", "      pass"}},
};

TEST(CompilerAccepts, EdgeCasesCompileIntoTheExpectedGraph) {
  for (const AcceptedCase& c : kAccepted) {
    // The try stands inside the loop so that a row that throws is reported by name and the later
    // rows still run.
    try {
      EXPECT_EQ(Dump(*CompileText(c.source, c.indent, c.ignore)), c.dump) << c.name;
    } catch (const ScriptError& e) {
      ADD_FAILURE() << c.name << ": " << e.what();
    }
  }
}

TEST(CompilerAccepts, NumericDefinitionKeepsItsTextAndQuotedOneIsUnescaped) {
  // A number is kept as the characters written, so 1.50 does not become 1.5; a quoted value loses
  // its outer quotes and its \" becomes a plain quote. An empty quoted value is allowed here,
  // although an empty dialogue text is an error.
  auto script = CompileText("define a = 12\ndefine b = 1.50\ndefine c = \"say \\\"x\\\"\"\ndefine d = \"\"\nlabel a:\n  pass\n");
  const auto& globals = script->GetTextManager()->Globals();
  EXPECT_EQ(globals.At("a"), "12");
  EXPECT_EQ(globals.At("b"), "1.50");
  EXPECT_EQ(globals.At("c"), "say \"x\"");
  EXPECT_EQ(globals.At("d"), "");
}

TEST(CompilerAccepts, NestedContainersHaveTheTopLevelBlockAsParent) {
  auto script = CompileText("label a:\n  while x:\n    if y:\n      menu:\n        \"c\":\n          pass\n");
  Script::VelBlock& a = script->GetLabel("a");
  // The casts are unchecked and rely on the source above: the block holds the loop, the loop the
  // if chain, its first branch the menu. All of these pointers are owned by `script`, which stays
  // alive to the end of the test.
  auto* loop = static_cast<Script::VelWhile*>((*a.Contents)[0].get());
  auto* chain = static_cast<Script::VelIfElse*>((*loop->Contents)[0].get());
  Script::Conditional* branch = (*chain->Contents)[0].get();
  auto* menu = static_cast<Script::VelMenu*>((*branch->Contents)[0].get());
  // Parent() skips the containers between: at each depth it gives the label's block, not the
  // enclosing loop, branch or menu.
  EXPECT_EQ(loop->Parent(), &a);
  EXPECT_EQ(chain->Parent(), &a);
  EXPECT_EQ(branch->Parent(), &a);
  EXPECT_EQ(menu->Parent(), &a);
  EXPECT_EQ((*menu->Contents)[0]->Parent(), &a);
  EXPECT_EQ(a.GetScript(), script.get());
  EXPECT_EQ((*menu->Contents)[0]->GetScript(), script.get());
}

TEST(CompilerAccepts, LogsLabelsBlockStartsAndTreeWhenEnabled) {
  std::vector<std::string> log;
  Logger& logger = Parser::GetLogger();
  // The logger is shared by the tests of this process, so a copy is put back after the
  // compilation. The sink holds a reference to the local `log` and must not remain installed once
  // the test returns.
  const Logger saved = logger;
  logger.Enabled = true;
  logger.sink = [&log](const std::string& m) { log.push_back(m); };
  CompileText("init:\n  x\nlabel a:\n  \"x\"\n  if c:\n    pass\nlabel b:\n  pass\n");
  logger = saved;
  // Block line indices count from 0: `label a:` is the third line, index 2, and `label b:` the
  // seventh, index 6. In the tree the number in brackets is the count of direct children, so label
  // a has [2] for its text and its if.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "[Parser] Ignoring top-level Ren'Py block 'init:'",
                     "[Parser] Labels: a, b",
                     "[Parser] Block line indices: 2, 6",
                     "[Parser]  [2]: (label a: [2]: (\"x\", if c: [1]: (pass)), label b: [1]: (pass))",
                 }));
}

}  // namespace
}  // namespace Vellum::testing

namespace Vellum::testing {
namespace {

TEST(IndentationHelpers, DepthsCountOnlyTheChosenCharacterAndDiffGivesSteps) {
  // Counting stops at the first other character: two tabs and then two spaces make depth 2 for
  // tabs and 0 for spaces, and the line that starts with spaces gives the reverse.
  const std::vector<RawLine> lines = {{"f", "label a:", 0}, {"f", "\t\t  x", 1}, {"f", "  \tx", 2}, {"f", "", 3}};
  EXPECT_EQ(Parser::GetLineDepths(lines, '\t'), (std::vector<std::int32_t>{0, 2, 0, 0}));
  EXPECT_EQ(Parser::GetLineDepths(lines, ' '), (std::vector<std::int32_t>{0, 0, 2, 0}));
  EXPECT_EQ(Parser::InferIndent(lines), '\t');
  // Each entry is the next depth minus this one, 5 - 3 = 2 and 2 - 5 = -3, so n depths give n - 1
  // steps and a single depth gives none.
  EXPECT_EQ(Parser::Diff(std::vector<std::int32_t>{3, 5, 2}), (std::vector<std::int32_t>{2, -3}));
  EXPECT_TRUE(Parser::Diff(std::vector<std::int32_t>{7}).empty());
  EXPECT_EQ(Parser::GetIndentSpan(std::vector<std::int32_t>{0, 3, 6, 3}, ' '), 3);
  // With tabs the span is 1 even though these depths move in steps of 3.
  EXPECT_EQ(Parser::GetIndentSpan(std::vector<std::int32_t>{0, 3, 6, 3}, '\t'), 1);
}

}  // namespace
}  // namespace Vellum::testing
