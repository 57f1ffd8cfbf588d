#pragma once
// The names a host binds for a story (conditions, actions, functions), as a compile can check
// a story against them. Written and read as text, one name a line after its kind:
//
//   # a comment
//   condition loveHigh
//   action InvokeTutorialPage
//   function saveInt String Int32
//
// A function's line names its parameter types in order (String, Boolean, Int32, Single,
// Double; a context parameter is left out); a function line without types is checked by name
// only.
//
// The game writes its own (mirel --write-vocabulary FILE) from the story driver it runs, so the
// list always holds what the driver really binds.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "script/Literal.h"

#include "script/RawLine.h"

namespace Vellum {

struct HostNames {
  std::set<std::string, std::less<>> conditions, actions, functions;
  /// The parameter types of the functions whose line names them (no context parameter).
  std::map<std::string, std::vector<ArgType>, std::less<>> function_types;

  /// Fails with SourceError naming the line of a kind or a type it does not know.
  static HostNames Parse(std::string_view text, const std::string& source);
  std::string ToText() const;
  /// "" when `args` fit the function's parameters, else the arity or argument-type message
  /// ("" too for a function without known types).
  std::string CheckCall(std::string_view function, const std::vector<Literal>& args) const;
};

/// What a compile checks the names of its statements against, beyond what it always checks.
struct CompileChecks {
  /// Every jump and call names a label of the story.
  bool labels = false;
  /// Every condition, action and function named is one of these (none: not checked).
  const HostNames* host_names = nullptr;
  /// When given, receives the source position of every line made (which keeps the compile to
  /// one thread).
  SourcePositions* positions = nullptr;
};

}  // namespace Vellum
