#pragma once
// Story coverage: which labels, lines and menu choices of a story runs have reached.
//
// A place names a graph object the same way in the game (which plays the compiled files) and
// in the compiler (which knows the source lines): its label, then the positions of the children
// from the label's block down, e.g. "intro" (the label) or "intro 3.1.0". A coverage file holds
// one reached place a line, sorted; '#' starts a comment line. Runs and seeds are merged into
// one file by adding their places to the ones it holds.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/RawLine.h"
#include "script/Script.h"

namespace Vellum {

/// Every object of `script`'s graph with its place and the index of its parent in the list
/// (none for a label), in story order: each label, then its lines depth first.
struct StoryPlace {
  const Script::Line* line;
  std::string place;
  std::size_t parent;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};
std::vector<StoryPlace> StoryPlaces(const Script& script);

class StoryCoverage {
 public:
  /// Records from now on what the runner reaches in `script` (replacing its reach hook). The
  /// recorder must outlive the script's runs.
  void Record(Script& script);

  const std::set<std::string, std::less<>>& Reached() const noexcept { return reached_; }
  void Add(std::string place) { reached_.insert(std::move(place)); }

  /// Adds the places of a coverage file's text; a malformed line fails with SourceError naming
  /// `source` and the line.
  void Merge(std::string_view text, const std::string& source);
  std::string ToText() const;
  /// Merges the file at `path` (when there is one) into these places and writes them there.
  void MergeInto(const std::string& path);

 private:
  std::set<std::string, std::less<>> reached_;
};

/// What a compile's lines were never reached by the runs of `coverage`: one line
/// "FILE:LINE: unreached label NAME|choice|branch|line" for each unreached object whose parent
/// was reached (the first thing missed in each place), then a summary per file and one for
/// all. Objects without a source position (a branch chain's frame) are not counted.
std::string CoverageReport(const Script& script, const SourcePositions& positions, const StoryCoverage& coverage);

}  // namespace Vellum
