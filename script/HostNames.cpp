/*
 * Converts between the three name sets and their line-based text. Parse files each name under the
 * kind before it, and ToText writes lines in that same form, sorted within each kind.
 */
#include "script/HostNames.h"

#include "script/Errors.h"
#include "script/RawLine.h"

namespace Vellum {

HostNames HostNames::Parse(std::string_view text, const std::string& source) {
  HostNames names;
  std::int32_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = TrimWhitespace(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so an error gives the line's place in
    // the whole text.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // Only the first space splits: "action a b" yields the name "a b", while a kind without a
    // space has no name and fails below.
    const std::size_t space = line.find(' ');
    const std::string_view kind = line.substr(0, space);
    const std::string_view name = space == std::string_view::npos ? std::string_view() : TrimWhitespace(line.substr(space));
    auto* set = kind == "condition" ? &names.conditions
                : kind == "action"  ? &names.actions
                : kind == "function" ? &names.functions
                                     : nullptr;
    if (!set || name.empty())
      throw SourceError("Expected 'condition NAME', 'action NAME' or 'function NAME'!", source, number);
    // A repeated name is absorbed by the set.
    set->emplace(name);
  }
  return names;
}

std::string HostNames::ToText() const {
  std::string text = "# Names the story driver binds: a story naming any other fails to compile with them.\n";
  for (const auto& [kind, set] : {std::pair{"condition", &conditions}, std::pair{"action", &actions},
                                  std::pair{"function", &functions}})
    for (const std::string& name : *set) text += std::string(kind) + " " + name + "\n";
  return text;
}

}  // namespace Vellum
