#pragma once
// Command line of vellum-compile.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/IndentChar.h"

namespace VellumCompile {

enum class Mode { Write, Check, Play, Watch, Coverage, Help };

struct Options {
  Mode mode = Mode::Write;
  std::string source;
  bool recursive = false;
  Vellum::IndentChar indent = Vellum::IndentChar::Auto;
  bool ignore_unsupported_renpy = false;
  bool verbose = false;
  std::optional<std::string> out_dir;
  std::string label;                                  // --play
  std::vector<std::pair<std::string, bool>> sets;     // --set NAME=true|false
  std::vector<int> choices;                           // --choose I,J,...
  bool trace_unbound = false;
  std::optional<std::string> vocabulary;              // --vocabulary FILE
  std::string coverage;                               // --coverage FILE
};

/// The parsed options, or the reason they are not usable.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

/// One line naming the command's forms.
extern const char* const kUsage;
/// The full explanation printed by --help.
std::string HelpText();

}  // namespace VellumCompile
