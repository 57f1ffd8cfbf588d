/*
 * Turns the tool's arguments into an Options value, or into a message saying why they were
 * refused. One pass over the arguments fills the options and appends to the lists that repeatable
 * ones build; small parsers turn text values into enums, pairs and indices. Rules that span
 * several options are checked only after that pass, since options and SOURCE may come in any
 * order, and the mode is settled last. The usage and help texts are plain constants that the
 * parsing does not read.
 */
#include "compile_tool/Options.h"

#include <charconv>
#include <string_view>

namespace VellumCompile {

const char* const kUsage =
    "usage: vellum-compile [options] SOURCE [--out DIR] | --check SOURCE | --play LABEL [--set NAME=true|false ...] "
    "[--choose I,J,...] [--trace-unbound] SOURCE";

// Written by hand apart from the comparisons in ParseOptions, so an option added or changed there
// needs its entry changed here and in kUsage too.
const char* const kHelp =
    "vellum-compile: compiles story sources (.rpy) into script.bytes and string.bytes, checks them, or plays a label.\n"
    "\n"
    "  vellum-compile [options] SOURCE [--out DIR]\n"
    "      Compiles SOURCE (a .rpy file or a folder of them) and writes script.bytes and string.bytes into\n"
    "      DIR, or else into SOURCE's folder (the folder itself, or the folder holding the file). Nothing is\n"
    "      written when compiling fails.\n"
    "  vellum-compile [options] --check SOURCE\n"
    "      Compiles SOURCE without writing anything. Exit status 0 when it compiles, 1 with the compiler's\n"
    "      message on standard error when it does not.\n"
    "  vellum-compile [options] --play LABEL [--set NAME=true|false ...] [--choose I,J,...] [--trace-unbound] SOURCE\n"
    "      Plays LABEL in the terminal: prints each dialogue line and each menu, one per line, then RETURN.\n"
    "      SOURCE is a source file or folder, or a folder holding script.bytes and string.bytes and no .rpy\n"
    "      file, which is then played from those two files. A run that has not ended after 10000 lines and\n"
    "      menus stops with an error.\n"
    "\n"
    "Options:\n"
    "  --recursive                 also read the .rpy files of subfolders (default: only SOURCE's own)\n"
    "  --indent auto|space|tab     indentation character (default auto: the first indented line decides)\n"
    "  --ignore-unsupported-renpy  drop unsupported Ren'Py statements and blocks instead of failing on them\n"
    "  --verbose                   show the compiler's diagnostic log on standard error\n"
    "  --vocabulary FILE           fail on any condition, action or function the story names that FILE does\n"
    "                              not list (lines \"condition NAME\", \"action NAME\", \"function NAME\";\n"
    "                              mirel --write-vocabulary FILE writes the game's)\n"
    "  --out DIR                   where the two compiled files go (write mode only)\n"
    "  --check                     compile only; write nothing\n"
    "  --play LABEL                play one label\n"
    "  --set NAME=true|false       bind the condition NAME to a fixed answer (repeatable; True and False are\n"
    "                              always bound)\n"
    "  --choose I,J,...            the choices to pick, by choice index, one per menu in order; when the\n"
    "                              list runs out the first offered choice is picked\n"
    "  --trace-unbound             bind every other action, condition and function the script names to a\n"
    "                              tracer that prints \"> name(args)\" (conditions answer False)\n"
    "  --help                      show this text\n"
    "\n"
    "Every jump and call must land on a label of the story. Each compile error is printed as\n"
    "FILE:LINE: MESSAGE (FILE: MESSAGE when no one line is to blame).\n"
    "\n"
    "Exit status: 0 success, 1 compile or run-time error, 2 usage error.\n";

namespace {

// Matches the three words exactly, case included; on anything else it returns false and leaves
// indent as it was.
bool ParseIndent(std::string_view value, Vellum::IndentChar& indent) {
  if (value == "auto") indent = Vellum::IndentChar::Auto;
  else if (value == "space") indent = Vellum::IndentChar::Whitespace;
  else if (value == "tab") indent = Vellum::IndentChar::Tab;
  else return false;
  return true;
}

// Splits at the first '=', so a name can't contain one: "a=b=true" leaves "b=true" as the answer
// and is refused, as is an empty name. A name given twice yields two entries, in the order given.
bool ParseSet(std::string_view value, std::vector<std::pair<std::string, bool>>& sets) {
  const std::size_t eq = value.find('=');
  if (eq == 0 || eq == std::string_view::npos) return false;
  const std::string_view answer = value.substr(eq + 1);
  if (answer != "true" && answer != "false") return false;
  sets.emplace_back(std::string(value.substr(0, eq)), answer == "true");
  return true;
}

// Appends each index as it is read, so repeated --choose options add up to one list. On failure
// the indices before the bad item stay in choices; ParseOptions then returns no options at all, so
// they go nowhere.
bool ParseChoices(std::string_view value, std::vector<int>& choices) {
  std::size_t start = 0;
  // The bound includes size() so that an empty item at the end is still seen: for "1," start
  // becomes 2, equal to the size, and the empty item is refused. For "1,0" start goes 0, 2, 4 and
  // the loop ends with two indices.
  while (start <= value.size()) {
    // Without a further comma find returns npos, which min turns into the end of the value.
    const std::size_t comma = std::min(value.find(',', start), value.size());
    const std::string_view item = value.substr(start, comma - start);
    int index = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    // from_chars stops at the first character it can't use and still reports success, so "2x" is
    // caught only by comparing end. It also accepts a minus sign, hence the range test; a number
    // too large for int comes back as an error in ec.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size() || index < 0) return false;
    choices.push_back(index);
    start = comma + 1;
  }
  return true;
}

// Checks that the options given belong to the chosen mode.
std::string CheckCombination(const Options& o, bool check, bool play) {
  // The first broken rule gives the message, and an empty string means that all of them hold. A
  // missing SOURCE is tested last, so a clash between options is reported ahead of it.
  if (check && play) return "--check and --play exclude each other";
  if (o.out_dir && (check || play)) return "--out only applies when writing the compiled files";
  if (!play && (!o.sets.empty() || !o.choices.empty() || o.trace_unbound))
    return "--set, --choose and --trace-unbound only apply with --play";
  if (o.source.empty()) return "missing SOURCE";
  return {};
}

}  // namespace

// Expects the arguments without the program's name, which would be taken for SOURCE. The first
// error ends the parse with no options. When an option holding a single value is repeated, the
// last one wins.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  bool check = false, play = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop's own increment then
    // steps past it. It returns false when the option is the last argument. The reference a still
    // names the option afterwards.
    const auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Help returns at once, skipping the later arguments and the combination checks, so it needs
    // no SOURCE. An error in an earlier argument still comes first.
    if (a == "--help" || a == "-h") {
      o.mode = Mode::Help;
      return {o, {}};
    } else if (a == "--recursive") {
      o.recursive = true;
    } else if (a == "--ignore-unsupported-renpy") {
      o.ignore_unsupported_renpy = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--check") {
      check = true;
    } else if (a == "--trace-unbound") {
      o.trace_unbound = true;
    } else if (a == "--indent") {
      if (!value(v) || !ParseIndent(v, o.indent)) return {std::nullopt, "--indent takes auto, space or tab"};
    } else if (a == "--out") {
      if (!value(v) || v.empty()) return {std::nullopt, "--out takes a folder"};
      o.out_dir = v;
    } else if (a == "--play") {
      if (!value(v) || v.empty()) return {std::nullopt, "--play takes a label"};
      o.label = v;
      play = true;
    } else if (a == "--set") {
      if (!value(v) || !ParseSet(v, o.sets)) return {std::nullopt, "--set takes NAME=true or NAME=false"};
    } else if (a == "--choose") {
      if (!value(v) || !ParseChoices(v, o.choices))
        return {std::nullopt, "--choose takes choice indices separated by commas"};
    } else if (a == "--vocabulary") {
      if (!value(v) || v.empty()) return {std::nullopt, "--vocabulary takes a file"};
      o.vocabulary = v;
    } else if (a.starts_with("-") && a != "-") {
      // Reached only when no known option matched. A lone "-" is let through and becomes SOURCE.
      return {std::nullopt, "unknown option " + a};
    } else if (!o.source.empty()) {
      return {std::nullopt, "more than one SOURCE"};
    } else {
      o.source = a;
    }
  }
  if (std::string error = CheckCombination(o, check, play); !error.empty()) return {std::nullopt, error};
  // The checks above have ruled out check and play together, so the order of these tests doesn't
  // matter; with neither given, the tool writes the files.
  o.mode = play ? Mode::Play : check ? Mode::Check : Mode::Write;
  return {o, {}};
}

}  // namespace VellumCompile
