/*
 * Checks a script call's literals against a host function's declared types before the host code
 * runs. Types must match exactly, with no numeric conversion: an Int32 literal does not fit a
 * Single parameter.
 */
#include "script/Bindings.h"

#include "script/Errors.h"
#include "script/Format.h"
#include "script/Script.h"

namespace Vellum {

std::string_view ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::String: return "String";
    case ArgType::Bool: return "Boolean";
    case ArgType::Int32: return "Int32";
    case ArgType::Single: return "Single";
    case ArgType::Double: return "Double";
    case ArgType::Script: return "Script";
  }
  return "Unknown";
}

ArgType LiteralType(const Literal& value) {
  // Must list the types in the order of Literal's alternatives, as the index picks the entry. The
  // assertion catches a differing count, not a swapped order.
  static constexpr ArgType kByIndex[] = {ArgType::Bool, ArgType::String, ArgType::Int32, ArgType::Single,
                                         ArgType::Double};
  static_assert(std::variant_size_v<Literal> == std::size(kByIndex));
  return kByIndex[value.index()];
}

namespace {

template <typename Range, typename Name>
std::string JoinNames(const Range& items, Name name) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += Script::COMMA;
    out += name(item);
  }
  return out;
}

}  // namespace

Function::Function(std::vector<ArgType> types, Invoker invoke) : types_(std::move(types)), invoke_(std::move(invoke)) {}

std::string Function::CheckArguments(std::span<const Literal> args) const {
  // The context is not among the literals. For parameters (Script, String) one literal is
  // expected, and args[0] is compared with types_[1].
  const std::size_t offset = HasContext() ? 1 : 0;
  if (types_.size() != args.size() + offset)
    return Format("Expected {0} arguments, got {1}!", types_.size() - offset, args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (LiteralType(args[i]) == types_[i + offset]) continue;
    // The expected list names every parameter, including a leading Script.
    return Format("Expected argument types <{1}>, got <{0}>!",
                  JoinNames(args, [](const Literal& l) { return ArgTypeName(LiteralType(l)); }),
                  JoinNames(types_, [](ArgType t) { return ArgTypeName(t); }));
  }
  return {};
}

void Function::Invoke(Script* context, std::span<const Literal> args) const {
  if (!invoke_) throw ScriptError("Null Delegate!");
  std::string mismatch = CheckArguments(args);
  if (!mismatch.empty()) throw ScriptError(mismatch);
  // Has to precede the call, because a Script& parameter dereferences the context.
  if (HasContext() && !context) throw ScriptError("Missing Script reference!");
  invoke_(context, args);
}

}  // namespace Vellum
