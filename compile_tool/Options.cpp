/*
 * Turns the arguments of vellum-compile into an Options value or the reason they are refused, and
 * builds the --help text. ParseOptions looks each argument up in one static table, whose entries
 * check their value and store it in a Parsed. After the last argument CheckCombination refuses
 * options that do not fit together, and the mode is chosen from what is left. HelpText walks the
 * same table, so an entry added there is both accepted and listed. Errors travel as strings, and
 * an empty one means success.
 */
#include "compile_tool/Options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

namespace VellumCompile {

// A const at namespace scope has internal linkage by default. The extern declaration in Options.h,
// included above, makes this one visible to other source files.
const char* const kUsage =
    "usage: vellum-compile [options] [--watch] SOURCE [--out DIR] | --check SOURCE | --coverage FILE SOURCE | --play LABEL [--set NAME=true|false ...] "
    "[--choose I,J,...] [--trace-unbound] [--coverage FILE] SOURCE";

namespace {

// The forms of the command, above the option list in --help.
const char* const kForms =
    "vellum-compile: compiles story sources (.rpy) into script.bytes and string.bytes, checks them, or plays a label.\n"
    "\n"
    "  vellum-compile [options] SOURCE [--out DIR]\n"
    "      Compiles SOURCE (a .rpy file or a folder of them) and writes script.bytes and string.bytes into\n"
    "      DIR, or else into SOURCE's folder (the folder itself, or the folder holding the file). Nothing is\n"
    "      written when compiling fails.\n"
    "  vellum-compile [options] --watch SOURCE [--out DIR]\n"
    "      Writes the pair as above, then again each time a .rpy file of the folder SOURCE is saved, added or\n"
    "      removed, printing \"Wrote ... (N ms)\" or the compile error; an error leaves the previous pair.\n"
    "  vellum-compile [options] --coverage FILE SOURCE\n"
    "      Compiles SOURCE and lists, as FILE:LINE, the first label, choice, branch or line of each place that\n"
    "      the runs recorded in FILE (mirel --autoplay --coverage FILE) never reached, then a summary per file.\n"
    "  vellum-compile [options] --check SOURCE\n"
    "      Compiles SOURCE without writing anything. Exit status 0 when it compiles, 1 with the compiler's\n"
    "      message on standard error when it does not.\n"
    "  vellum-compile [options] --play LABEL [--set NAME=true|false ...] [--choose I,J,...] [--trace-unbound] SOURCE\n"
    "      Plays LABEL in the terminal: prints each dialogue line and each menu, one per line, then RETURN.\n"
    "      SOURCE is a source file or folder, or a folder holding script.bytes and string.bytes and no .rpy\n"
    "      file, which is then played from those two files. A run that has not ended after 10000 lines and\n"
    "      menus stops with an error.\n"
    "\n"
    "Options:\n";
const char* const kExitStatus =
    "\nEvery jump and call must land on a label of the story. Each compile error is printed as\n"
    "FILE:LINE: MESSAGE (FILE: MESSAGE when no one line is to blame).\n"
    "\nExit status: 0 success, 1 compile or run-time error, 2 usage error.\n";


// The match is exact and case-sensitive. On false `indent` keeps its former value.
bool ParseIndent(std::string_view value, Vellum::IndentChar& indent) {
  if (value == "auto") indent = Vellum::IndentChar::Auto;
  else if (value == "space") indent = Vellum::IndentChar::Whitespace;
  else if (value == "tab") indent = Vellum::IndentChar::Tab;
  else return false;
  return true;
}

// Splits at the first '=' and appends one pair: "met=true" gives ("met", true), while "a=b=true"
// leaves the answer "b=true" and is refused. On false `sets` is unchanged.
bool ParseSet(std::string_view value, std::vector<std::pair<std::string, bool>>& sets) {
  const std::size_t eq = value.find('=');
  // The npos test must precede the eq + 1 below, which would wrap to 0: a bare "true" would then
  // pass as both the name and the answer.
  if (eq == 0 || eq == std::string_view::npos) return false;
  const std::string_view answer = value.substr(eq + 1);
  if (answer != "true" && answer != "false") return false;
  // A repeated name is appended, not merged. BindForPlay assigns the pairs in order, so the last
  // answer given for a name holds.
  sets.emplace_back(std::string(value.substr(0, eq)), answer == "true");
  return true;
}

// Appends to `choices`, so a second --choose continues the list of the first. On false the items
// before the bad one have already been added; ParseOptions then discards the whole result.
bool ParseChoices(std::string_view value, std::vector<int>& choices) {
  std::size_t start = 0;
  // The bound is <= so that an empty last item is still looked at: for "1," the second pass has
  // start 2, equal to the size, and refuses the empty item. After a proper last item start is size
  // + 1, which ends the loop.
  while (start <= value.size()) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    const std::string_view item = value.substr(start, comma - start);
    int index = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    // from_chars stops at the first character that does not fit, so "2x" yields 2 without an error
    // and is caught by comparing `end`. A number too large for int is caught through `ec`. A minus
    // sign is parsed, hence the test for a negative index.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size() || index < 0) return false;
    choices.push_back(index);
    start = comma + 1;
  }
  return true;
}

// What the options say before they are checked against each other.
struct Parsed {
  Options options;
  // Kept as separate flags, instead of setting options.mode at once, so that CheckCombination can
  // see two modes given together in either order.
  bool check = false, play = false, watch = false, help = false;
};

struct OptionEntry {
  // Compared with the whole argument, dashes included, so "--out=DIR" is an unknown option: a
  // value has to be the next argument.
  const char* name;
  const char* argument;  // nullptr: a flag without a value
  const char* help;      // lines after the first are indented under the first
  // Applies the option (with its value); returns the error, or empty when the value is usable.
  std::function<std::string(Parsed&, const std::string&)> apply;
};

// Returns the empty string that stands for success, which lets the `apply` of a plain flag be a
// single expression.
std::string Flag(bool& flag) {
  flag = true;
  return {};
}

// One entry per option, in the order --help lists them.
const std::vector<OptionEntry>& OptionTable() {
  // Built on the first call and kept until the process ends, so the pointers FindOption returns
  // into it stay valid.
  static const std::vector<OptionEntry> table = {
      {"--recursive", nullptr, "also read the .rpy files of subfolders (default: only SOURCE's own)",
       [](Parsed& p, const std::string&) { return Flag(p.options.recursive); }},
      {"--indent", "auto|space|tab", "indentation character (default auto: the first indented line decides)",
       [](Parsed& p, const std::string& v) {
         // The explicit std::string() gives the conditional, and so the lambda's result, the type
         // std::string; the literal converts to it.
         return ParseIndent(v, p.options.indent) ? std::string() : "--indent takes auto, space or tab";
       }},
      {"--ignore-unsupported-renpy", nullptr,
       "drop unsupported Ren'Py statements and blocks instead of failing on them",
       [](Parsed& p, const std::string&) { return Flag(p.options.ignore_unsupported_renpy); }},
      {"--verbose", nullptr, "show the compiler's diagnostic log on standard error",
       [](Parsed& p, const std::string&) { return Flag(p.options.verbose); }},
      {"--vocabulary", "FILE",
       "fail on any condition, action or function the story names that FILE does\nnot list (lines "
       "\"condition NAME\", \"action NAME\", \"function NAME\";\nmirel --write-vocabulary FILE writes the game's)",
       [](Parsed& p, const std::string& v) {
         // The literal is wrapped because a lambda with a deduced result needs the same type from
         // each return, here std::string.
         if (v.empty()) return std::string("--vocabulary takes a file");
         p.options.vocabulary = v;
         return std::string();
       }},
      {"--out", "DIR", "where the two compiled files go (write mode only)",
       [](Parsed& p, const std::string& v) {
         if (v.empty()) return std::string("--out takes a folder");
         p.options.out_dir = v;
         return std::string();
       }},
      {"--check", nullptr, "compile only; write nothing", [](Parsed& p, const std::string&) { return Flag(p.check); }},
      {"--watch", nullptr,
       "write the pair, then again whenever a .rpy file of the folder SOURCE\nchanges (only the changed files are read "
       "again); runs until stopped",
       [](Parsed& p, const std::string&) { return Flag(p.watch); }},
      {"--coverage", "FILE",
       "list what of SOURCE the runs recorded in FILE (mirel --coverage FILE)\nnever reached, as FILE:LINE, "
       "with a summary per file; with --play, merge\nwhat the played label reaches into FILE",
       [](Parsed& p, const std::string& v) {
         // An empty path must not get through: CheckCombination and RunPlay read an empty
         // `coverage` as the option not being given.
         if (v.empty()) return std::string("--coverage takes a file");
         p.options.coverage = v;
         return std::string();
       }},
      {"--play", "LABEL", "play one label",
       [](Parsed& p, const std::string& v) {
         if (v.empty()) return std::string("--play takes a label");
         p.options.label = v;
         return Flag(p.play);
       }},
      {"--set", "NAME=true|false",
       "bind the condition NAME to a fixed answer (repeatable; True and False are\nalways bound)",
       [](Parsed& p, const std::string& v) {
         return ParseSet(v, p.options.sets) ? std::string() : "--set takes NAME=true or NAME=false";
       }},
      {"--choose", "I,J,...",
       "the choices to pick, by choice index, one per menu in order; when the\nlist runs out the first offered "
       "choice is picked",
       [](Parsed& p, const std::string& v) {
         return ParseChoices(v, p.options.choices) ? std::string()
                                                   : "--choose takes choice indices separated by commas";
       }},
      {"--trace-unbound", nullptr,
       "bind every other action, condition and function the script names to a\ntracer that prints \"> "
       "name(args)\" (conditions answer False)",
       [](Parsed& p, const std::string&) { return Flag(p.options.trace_unbound); }},
      {"--help", nullptr, "show this text", [](Parsed& p, const std::string&) { return Flag(p.help); }},
  };
  return table;
}

// Returns null for anything that is not an option name, SOURCE included. The short form -h is
// resolved here and has no table entry, so HelpText does not list it.
const OptionEntry* FindOption(const std::string& name) {
  if (name == "-h") return FindOption("--help");
  for (const auto& entry : OptionTable())
    if (name == entry.name) return &entry;
  return nullptr;
}

// Checks that the options given belong to the chosen mode.
std::string CheckCombination(const Options& o, bool check, bool play, bool watch) {
  // The tests run in order and the first one that fails is reported, so a command with several
  // conflicts names one at a time.
  if (check && play) return "--check and --play exclude each other";
  if (watch && (check || play)) return "--watch writes the compiled files: it excludes --check and --play";
  if (!o.coverage.empty() && (check || watch)) return "--coverage excludes --check and --watch";
  // Without --play, --coverage selects a report that writes no compiled files, and none of the
  // later tests would refuse --out there.
  if (!o.coverage.empty() && o.out_dir) return "--out only applies when writing the compiled files";
  if (o.out_dir && (check || play)) return "--out only applies when writing the compiled files";
  if (!play && (!o.sets.empty() || !o.choices.empty() || o.trace_unbound))
    return "--set, --choose and --trace-unbound only apply with --play";
  // Tested last, so conflicting options are reported ahead of a missing SOURCE.
  if (o.source.empty()) return "missing SOURCE";
  return {};
}

}  // namespace

// Stops at the first error. Options and SOURCE may come in any order, since they are checked
// against each other after the loop.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const OptionEntry* entry = FindOption(a);
    if (!entry) {
      // A lone "-" is not taken for an option; it becomes SOURCE like any other plain argument.
      if (a.starts_with("-") && a != "-") return {std::nullopt, "unknown option " + a};
      if (!p.options.source.empty()) return {std::nullopt, "more than one SOURCE"};
      p.options.source = a;
      continue;
    }
    // A missing value reads as an empty one, which every option taking a value refuses.
    std::string value;
    // Advancing i consumes the value, so that it is not read again as SOURCE. It is taken whatever
    // it looks like: in "--out --check", --check is the folder.
    if (entry->argument && i + 1 < args.size()) value = args[++i];
    if (std::string error = entry->apply(p, value); !error.empty()) return {std::nullopt, error};
    // Returns before the combination checks, so --help works without a SOURCE. An error in an
    // earlier argument is still reported first.
    if (p.help) {
      p.options.mode = Mode::Help;
      return {p.options, {}};
    }
  }
  if (std::string error = CheckCombination(p.options, p.check, p.play, p.watch); !error.empty())
    return {std::nullopt, error};
  // CheckCombination has left at most one of play, check and watch set. Play has to be tested
  // before coverage, because --play with --coverage is allowed and must stay a play run.
  p.options.mode = p.play                      ? Mode::Play
                   : p.check                   ? Mode::Check
                   : p.watch                   ? Mode::Watch
                   : !p.options.coverage.empty() ? Mode::Coverage
                                               : Mode::Write;
  return {p.options, {}};
}

std::string HelpText() {
  std::string text = kForms;
  for (const auto& entry : OptionTable()) {
    std::string left = std::string("  ") + entry.name;
    if (entry.argument) left += std::string(" ") + entry.argument;
    // Help texts start at column 30, or two spaces after a longer left side. "
    // --ignore-unsupported-renpy" is 28 characters, so both rules give 30; a longer entry would
    // push its first line out of the column.
    left.resize(std::max<std::size_t>(left.size() + 2, 30), ' ');
    // Each line break in the help text is followed by 30 spaces, which puts continuation lines
    // under the first.
    for (const char* c = entry.help; *c; ++c) left += *c == '\n' ? "\n" + std::string(30, ' ') : std::string(1, *c);
    text += left + "\n";
  }
  return text + kExitStatus;
}

}  // namespace VellumCompile
