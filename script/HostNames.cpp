/*
 * Reads and writes the list of names a host binds, and checks a call's arguments against the
 * listed parameter types. Parse fills three sets of names and, for functions listed with types, a
 * map that CheckCall consults later. ToText writes the form that Parse reads.
 */
#include "script/HostNames.h"

#include <optional>

#include "script/Bindings.h"
#include "script/Errors.h"
#include "script/RawLine.h"

namespace Vellum {

namespace {
// The parameter type named as ArgTypeName names it; a context parameter is never named.
std::optional<ArgType> ParseArgType(std::string_view name) {
  // Comparing with ArgTypeName keeps the spelling read here equal to the one ToText writes.
  for (ArgType type : {ArgType::String, ArgType::Bool, ArgType::Int32, ArgType::Single, ArgType::Double})
    if (ArgTypeName(type) == name) return type;
  return std::nullopt;
}
}  // namespace

HostNames HostNames::Parse(std::string_view text, const std::string& source) {
  HostNames names;
  std::int32_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = TrimWhitespace(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string_view kind = line.substr(0, space);
    const std::string_view name = space == std::string_view::npos ? std::string_view() : TrimWhitespace(line.substr(space));
    auto* set = kind == "condition" ? &names.conditions
                : kind == "action"  ? &names.actions
                : kind == "function" ? &names.functions
                                     : nullptr;
    if (!set || name.empty())
      throw SourceError("Expected 'condition NAME', 'action NAME' or 'function NAME'!", source, number);
    const std::size_t nameEnd = name.find(' ');
    set->emplace(name.substr(0, nameEnd));
    if (nameEnd == std::string_view::npos) continue;
    // Only a function may have words after its name.
    if (set != &names.functions)
      throw SourceError("Expected 'condition NAME', 'action NAME' or 'function NAME TYPE...'!", source, number);
    // The entry is made only when types follow, so a function listed by name alone has none and
    // CheckCall accepts its arguments unchecked.
    std::vector<ArgType>& types = names.function_types[std::string(name.substr(0, nameEnd))];
    // Trimming on each turn lets several spaces separate two types.
    for (std::string_view rest = name.substr(nameEnd); !(rest = TrimWhitespace(rest)).empty();) {
      const std::size_t end = rest.find(' ');
      const std::optional<ArgType> type = ParseArgType(rest.substr(0, end));
      if (!type) throw SourceError("Unknown parameter type '" + std::string(rest.substr(0, end)) + "'!", source, number);
      types.push_back(*type);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
  }
  return names;
}

std::string HostNames::CheckCall(std::string_view function, const std::vector<Literal>& args) const {
  const auto types = function_types.find(function);
  if (types == function_types.end()) return {};
  // A temporary Function with an empty second argument is built just for its argument check.
  return Function(types->second, {}).CheckArguments(args);
}

std::string HostNames::ToText() const {
  std::string text = "# Names the story driver binds: a story naming any other fails to compile with them.\n";
  for (const auto& [kind, set] : {std::pair{"condition", &conditions}, std::pair{"action", &actions},
                                  std::pair{"function", &functions}})
    for (const std::string& name : *set) {
      text.append(kind).append(" ").append(name);
      // The set is compared too, because a condition or action may share a function's name, and
      // Parse rejects types on such a line.
      if (const auto types = function_types.find(name); set == &functions && types != function_types.end())
        for (ArgType type : types->second) text.append(" ").append(ArgTypeName(type));
      text += "\n";
    }
  return text;
}

}  // namespace Vellum
