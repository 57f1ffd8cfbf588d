#pragma once
// Run-time records the runner hands to the host: a dialogue line, a menu with its choices, a
// reference to a bound routine. They are made afresh every time a line is reached.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "script/Bindings.h"

namespace Vellum {

/// Common face of the records handed to the host.
class IScriptLine {
 public:
  virtual ~IScriptLine() = default;
  virtual std::string ToString() const = 0;
};

/// A line of text with its speaker or command word (empty when there is none).
class DialogueLine : public IScriptLine {
 public:
  std::string Tag;
  std::string Text;

  DialogueLine() = default;
  explicit DialogueLine(std::string text, std::string tag = {});
  /// "tag: text", or "<Anonymous>: text" without a tag.
  std::string ToString() const override;
};

/// One choice of a menu. `Index` is its position in the menu's full list, offered or not.
class Choice : public IScriptLine {
 public:
  std::int32_t Index = 0;
  std::string Tag;
  std::string Text;
  bool IsTrue = false;

  Choice() = default;
  Choice(std::int32_t index, std::string text, bool is_true, std::string tag = {});
  /// The text, preceded by "tag: " when there is a tag.
  std::string ToString() const override;
};

/// A menu: every choice in order, including the hidden ones (IsTrue false).
class Menu : public IScriptLine {
 public:
  std::vector<Choice> Choices;

  Menu() = default;
  explicit Menu(std::vector<Choice> choices);
  /// Number of offered choices.
  std::int32_t TrueCount() const;
  /// The offered choices, in menu order.
  std::vector<Choice> TrueChoices() const;
  /// "MENU: [0] A, [1] B".
  std::string ToString() const override;
};

/// A call of a bound routine; `Action` runs it.
class Reference : public IScriptLine {
 public:
  std::string Tag;
  Vellum::Action Action;

  Reference() = default;
  Reference(std::string tag, Vellum::Action action);
  /// "REFERENCE: tag".
  std::string ToString() const override;
};

/// What wrapping a line gives: nothing, or one of the three records a runner step acts on.
using ScriptLine = std::variant<std::monostate, DialogueLine, Menu, Reference>;

}  // namespace Vellum
