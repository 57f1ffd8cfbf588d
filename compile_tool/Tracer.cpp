/*
 * Supplies the conditions, actions and functions a story needs to be played in the terminal.
 * BindForPlay fills one map for each kind and hands them to the script. With tracing on, it first
 * has CollectNames walk the story's blocks, then binds the names found to lambdas that print the
 * call. Those lambdas hold a reference to the output stream, which must outlive their use by the
 * script.
 */
#include "compile_tool/Tracer.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <ostream>

#include "script/FloatChars.h"

namespace VellumCompile {

using Vellum::Script;

namespace {

// Keeps the order of first appearance; the search is linear.
template <class List>
void AddOnce(List& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

class NameWalker {
 public:
  explicit NameWalker(ScriptNames& names) : names_(names) {}

  void Container(const Script::IterableContainer& c) {
    if (!c.Contents) return;
    for (const auto& line : *c.Contents)
      if (line) Line(*line);
  }

 private:
  // The tests are independent, not an else chain, so a line that is of several kinds is handled
  // for each: its condition is collected and its contents are walked too.
  void Line(const Script::Line& line) {
    if (auto* conditional = dynamic_cast<const Script::IConditional*>(&line))
      if (!conditional->GetTag().empty()) AddOnce(names_.conditions, conditional->GetTag());
    if (auto* reference = dynamic_cast<const Script::VelReference*>(&line)) AddOnce(names_.actions, reference->Tag);
    if (auto* function = dynamic_cast<const Script::VelFunction*>(&line)) Function(*function);
    // Branches go back through Line, so that both their own condition and their body are
    // collected.
    if (auto* chain = dynamic_cast<const Script::VelIfElse*>(&line); chain && chain->Contents)
      for (const auto& branch : *chain->Contents) Line(*branch);
    if (auto* menu = dynamic_cast<const Script::VelMenu*>(&line); menu && menu->Contents)
      for (const auto& choice : *menu->Contents) Line(*choice);
    if (auto* container = dynamic_cast<const Script::IterableContainer*>(&line)) Container(*container);
  }

  // The first call met fixes the argument types; later calls of the same name add nothing, even
  // with other arguments.
  void Function(const Script::VelFunction& f) {
    auto& list = names_.functions;
    if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == f.Tag; })) return;
    std::vector<Vellum::ArgType> types;
    for (const Vellum::Literal& value : f._argv) types.push_back(Vellum::LiteralType(value));
    list.emplace_back(f.Tag, std::move(types));
  }

  ScriptNames& names_;
};

template <typename Number>
std::string NumberText(Number value) {
  char buffer[64];
  const auto [end, ec] = Vellum::ToChars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// A float gets a trailing f, which tells it from a double. Strings are quoted but not escaped.
std::string LiteralText(const Vellum::Literal& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::string& s) const { return '"' + s + '"'; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return NumberText(f) + "f"; }
    std::string operator()(double d) const { return NumberText(d); }
  };
  return std::visit(Visitor{}, value);
}

std::string ArgumentsText(std::span<const Vellum::Literal> args) {
  std::string text;
  for (const Vellum::Literal& value : args) {
    // An empty string argument still renders as two quotes, so `text` is empty only before the
    // first argument: "" and 3 give "", 3.
    if (!text.empty()) text += ", ";
    text += LiteralText(value);
  }
  return text;
}

}  // namespace

ScriptNames CollectNames(Script& script) {
  ScriptNames names;
  NameWalker walker(names);
  for (auto& [label, block] : script.Blocks)
    if (block) walker.Container(*block);
  return names;
}

void BindForPlay(Script& script, const Options& options, std::ostream& out) {
  auto conditions = std::make_shared<Vellum::ConditionMap>();
  auto actions = std::make_shared<Vellum::ActionMap>();
  auto functions = std::make_shared<Vellum::FunctionMap>();
  (*conditions)["True"] = [] { return true; };
  (*conditions)["False"] = [] { return false; };
  // Assigned after True and False, so --set True=false replaces the fixed answer.
  for (const auto& [name, answer] : options.sets) (*conditions)[name] = [answer = answer] { return answer; };
  if (options.trace_unbound) {
    const ScriptNames names = CollectNames(script);
    // The count test keeps the tracer from replacing True, False and the --set answers.
    for (const std::string& name : names.conditions)
      if (!conditions->count(name))
        (*conditions)[name] = [&out, name] {
          out << "> " << name << "() -> False\n";
          return false;
        };
    for (const std::string& name : names.actions) (*actions)[name] = [&out, name] { out << "> " << name << "()\n"; };
    // The types collected from the story's first call become the signature of the bound function.
    for (const auto& [name, types] : names.functions)
      (*functions)[name] = Vellum::Function(types, [&out, name = name](Script*, std::span<const Vellum::Literal> args) {
        out << "> " << name << '(' << ArgumentsText(args) << ")\n";
      });
  }
  script.SetConditions(std::move(conditions));
  script.SetActions(std::move(actions));
  script.SetFunctions(std::move(functions));
}

}  // namespace VellumCompile
