#pragma once
// Bindings for --play: fixed conditions and tracers for every other name the script uses.

#include <iosfwd>
#include <vector>

#include "compile_tool/Options.h"
#include "script/Script.h"

namespace VellumCompile {

/// The names a script's lines refer to, in first-use order.
struct ScriptNames {
  std::vector<std::string> actions;
  std::vector<std::string> conditions;
  /// Each function with the argument types of its first call.
  std::vector<std::pair<std::string, std::vector<Vellum::ArgType>>> functions;
};

/// Walks every block of the script.
ScriptNames CollectNames(Vellum::Script& script);

/// "True", "False" and the --set conditions; with --trace-unbound every other name the
/// script uses, bound to a tracer that writes "> name(args)" lines to `out`.
void BindForPlay(Vellum::Script& script, const Options& options, std::ostream& out);

}  // namespace VellumCompile
