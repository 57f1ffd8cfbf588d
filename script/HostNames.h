#pragma once
// The names a host binds for a story (conditions, actions, functions), as a compile can check
// a story against them. Written and read as text, one name a line after its kind:
//
//   # a comment
//   condition loveHigh
//   action InvokeTutorialPage
//   function saveInt
//
// The game writes its own (mirel --write-vocabulary FILE) from the story driver it runs, so the
// list always holds what the driver really binds.

#include <set>
#include <string>
#include <string_view>

#include "script/RawLine.h"

namespace Vellum {

struct HostNames {
  std::set<std::string, std::less<>> conditions, actions, functions;

  /// Fails with ScriptError naming the line of a kind it does not know.
  static HostNames Parse(std::string_view text, const std::string& source);
  std::string ToText() const;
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
