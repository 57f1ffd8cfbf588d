/*
 * Gives each object of a story graph a textual place, collects the places a run reaches, and
 * reports what was missed. StoryPlaces flattens the graph depth first, and both the recording hook
 * and CoverageReport build on that list, so equal graphs give equal places even in different
 * processes. Reached places from the hook and from earlier files gather in one sorted set, which
 * is written back as text. Recording needs only the script, while a report also needs its source
 * positions.
 */
#include "script/Coverage.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "script/Errors.h"
#include "script/Lines.h"

namespace Vellum {

namespace {

using K = Script::LineKind;

// The children of a container, whichever kind of list it holds.
template <typename Visit>
void ForEachChild(const Script::Line& line, Visit&& visit) {
  // A null child is skipped but still uses up its position, so the numbers remain indexes into the
  // list.
  const auto each = [&](const auto& contents) {
    if (!contents) return;
    for (std::size_t i = 0; i < contents->size(); ++i)
      if (const auto& child = (*contents)[i]) visit(i, static_cast<const Script::Line&>(*child));
  };
  if (Script::IsIterableKind(line.Kind()))
    each(static_cast<const Script::IterableContainer&>(line).Contents);
  else if (line.Kind() == K::IfElse)
    each(static_cast<const Script::VelIfElse&>(line).Contents);
  else if (line.Kind() == K::Menu)
    each(static_cast<const Script::VelMenu&>(line).Contents);
}

void AddPlaces(const Script::Line& line, const std::string& place, std::size_t parent, std::vector<StoryPlace>& out) {
  // The index is taken before the push, so a parent precedes its children. It also stays valid
  // when the vector grows, as a reference would not.
  const std::size_t self = out.size();
  out.push_back({&line, place, parent});
  // Child 3 of the label intro is "intro 3", and child 1 of that is "intro 3.1".
  const char separator = parent == StoryPlace::kNone ? ' ' : '.';
  ForEachChild(line, [&](std::size_t i, const Script::Line& child) {
    AddPlaces(child, place + separator + std::to_string(i), self, out);
  });
}

// Checks the form only, not whether a story has the place. Each number needs a digit, so "intro
// 3.1" passes while "intro ", "intro 3." and "intro 3..1" fail.
bool IsPlace(std::string_view text) {
  const std::size_t space = text.find(' ');
  const std::string_view label = text.substr(0, space);
  if (label.empty() || label.find_first_of("\t\r") != std::string_view::npos) return false;
  if (space == std::string_view::npos) return true;
  const std::string_view path = text.substr(space + 1);
  bool digit = false;
  for (char c : path) {
    if (c == '.') {
      if (!digit) return false;
      digit = false;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  return digit;
}

const char* KindName(const Script::Line& line) {
  switch (line.Kind()) {
    case K::Block: return "label";
    case K::NamedChoice:
    case K::AnonymousChoice: return "choice";
    case K::If:
    case K::ElseIf:
    case K::Else: return "branch";
    default: return "line";
  }
}

struct Tally {
  int lines = 0, linesReached = 0, labels = 0, labelsReached = 0, choices = 0, choicesReached = 0;
  void Count(const Script::Line& line, bool reached) {
    ++lines;
    linesReached += reached;
    const std::string_view kind = KindName(line);
    if (kind == "label") {
      ++labels;
      labelsReached += reached;
    } else if (kind == "choice") {
      ++choices;
      choicesReached += reached;
    }
  }
  std::string Text() const {
    const auto share = [](int part, int whole) {
      char percent[16];
      // An empty group counts as 100.0, which avoids dividing by zero; otherwise 3 of 8 gives "3
      // of 8 (37.5 %)".
      std::snprintf(percent, sizeof percent, "%.1f", whole ? 100.0 * part / whole : 100.0);
      return std::to_string(part) + " of " + std::to_string(whole) + " (" + percent + " %)";
    };
    return "lines " + share(linesReached, lines) + ", labels " + share(labelsReached, labels) + ", choices " +
           share(choicesReached, choices);
  }
};

}  // namespace

std::vector<StoryPlace> StoryPlaces(const Script& script) {
  std::vector<StoryPlace> places;
  for (const auto& [label, block] : script.Blocks)
    if (block) AddPlaces(*block, label, StoryPlace::kNone, places);
  return places;
}

void StoryCoverage::Record(Script& script) {
  // The hook outlives this call, so it shares ownership of the map. Lines are looked up by
  // address, so the graph must keep its objects in place during the runs.
  auto places = std::make_shared<std::unordered_map<const Script::Line*, std::string>>();
  for (StoryPlace& p : StoryPlaces(script)) places->emplace(p.line, std::move(p.place));
  script._on_reached = [this, places](const Script::Line& line) {
    if (auto it = places->find(&line); it != places->end()) reached_.insert(it->second);
  };
}

void StoryCoverage::Merge(std::string_view text, const std::string& source) {
  std::int32_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    // Places read before a malformed line stay in the set when this throws.
    if (!IsPlace(line)) throw SourceError("Not a place of a story!", source, number);
    reached_.emplace(line);
  }
}

std::string StoryCoverage::ToText() const {
  std::string text = "# story coverage: one reached place a line (LABEL, or LABEL and child positions)\n";
  for (const std::string& place : reached_) text.append(place).append(1, '\n');
  return text;
}

void StoryCoverage::MergeInto(const std::string& path) {
  // Reading comes first, so a malformed file ends the call before anything is written.
  if (std::ifstream in(path, std::ios::binary); in) {
    std::stringstream earlier;
    earlier << in.rdbuf();
    Merge(earlier.str(), path);
  }
  // The text goes to a second file that is then renamed, so a failed write leaves the earlier
  // coverage file as it was.
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Closing flushes the buffer, so the check below also sees errors that appear only then.
    out.close();
    if (!out) throw ScriptError("Cannot write the coverage file '" + path + "'!");
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    std::remove(partial.c_str());
    throw ScriptError("Cannot write the coverage file '" + path + "'!");
  }
}

std::string CoverageReport(const Script& script, const SourcePositions& positions, const StoryCoverage& coverage) {
  const std::vector<StoryPlace> places = StoryPlaces(script);
  std::vector<bool> reached(places.size());
  for (std::size_t i = 0; i < places.size(); ++i) reached[i] = coverage.Reached().contains(places[i].place);
  std::string report;
  std::map<std::string, Tally> files;
  Tally all;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto at = positions.find(places[i].line);
    if (at == positions.end()) continue;
    const Script::Line& line = *places[i].line;
    const std::string& file = at->second.Source;
    files[file].Count(line, reached[i]);
    all.Count(line, reached[i]);
    const std::size_t parent = places[i].parent;
    // With "intro 3" and its child "intro 3.1" both unreached, only the first gets a line of its
    // own, though both were counted in the tallies above.
    if (reached[i] || (parent != StoryPlace::kNone && !reached[parent])) continue;
    report += file + ":" + std::to_string(at->second.Index + 1) + ": unreached " + KindName(line);
    if (line.Kind() == K::Block && parent == StoryPlace::kNone)
      report += " " + static_cast<const Script::VelBlock&>(line).Label;
    report += "\n";
  }
  for (const auto& [file, tally] : files) report += file + ": " + tally.Text() + "\n";
  return report + "all files: " + all.Text() + "\n";
}

}  // namespace Vellum
