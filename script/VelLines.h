// Plain lines: dialogue, definitions and references to host bindings. Include
// "script/Script.h" rather than this header.
// Script.h defines Script and then includes every part in order; this part's guard stands
// after that include, so including the part on its own still sees the parts before it.
#include "script/Script.h"

#ifndef VELLUM_VEL_LINES_H
#define VELLUM_VEL_LINES_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/Literal.h"

namespace Vellum {

/// A line of text with an optional speaker or command word.
class Script::VelDialogueLine : public Script::Line, public Script::IWrappable, public Script::ITextual {
 public:
  bool ToInterpolate = false;
  /// Speaker or command word before the quoted text; empty when there is none.
  std::string Tag;
  /// Label of the block under which the text is filed in the text table.
  LineString ParentLabel;
  LineString TextHash;

  VelDialogueLine() = default;
  VelDialogueLine(std::string_view label, std::string_view hash, std::string tag, bool to_interpolate)
      : ToInterpolate(to_interpolate), Tag(std::move(tag)), ParentLabel(label), TextHash(hash) {}

  LineKind Kind() const noexcept override { return LineKind::DialogueLine; }
  const char* ClassName() const noexcept override { return "VelDialogueLine"; }
  bool IsValid() override { return !TextHash.empty(); }
  bool GetToInterpolate() const noexcept { return ToInterpolate; }
  /// The text from the script's text table, filled in when ToInterpolate is set.
  std::string GetInterpolatedText(Script& script) const;
  /// DialogueLine(text, Tag).
  ScriptLine ToWrapper(Script& script) override;
  IWrappable* AsWrappable() noexcept override { return this; }
};

/// `define key = "value"`: a text variable.
class Script::VelDefine : public Script::Line, public Script::ITextual {
 public:
  std::string Key;
  std::string Value;
  bool ToInterpolate = false;

  VelDefine() = default;
  VelDefine(std::string key, std::string value, bool to_interpolate)
      : Key(std::move(key)), Value(std::move(value)), ToInterpolate(to_interpolate) {}

  LineKind Kind() const noexcept override { return LineKind::Define; }
  const char* ClassName() const noexcept override { return "VelDefine"; }
  bool IsValid() override { return !Value.empty(); }
};

/// A reference to a host binding by name.
class Script::VelBaseReference : public Script::Line, public Script::IWrappable {
 public:
  /// The binding's name.
  std::string Tag;

  IWrappable* AsWrappable() noexcept override { return this; }

 protected:
  VelBaseReference() = default;
  explicit VelBaseReference(std::string tag) : Tag(std::move(tag)) {}
};

/// A call of a named action.
class Script::VelReference : public Script::VelBaseReference {
 public:
  /// The bound action (set by priming).
  Action _action;

  VelReference() = default;
  explicit VelReference(std::string label) : VelBaseReference(std::move(label)) {}

  LineKind Kind() const noexcept override { return LineKind::Reference; }
  const char* ClassName() const noexcept override { return "VelReference"; }
  /// Valid when an action is bound.
  bool IsValid() override { return static_cast<bool>(_action); }
  /// Binds the action named by Tag.
  void PrimeIn(Script& script) override;
  /// Reference(Tag, the bound action).
  ScriptLine ToWrapper(Script& script) override;
};

/// A call of a named function with literal arguments.
class Script::VelFunction : public Script::VelBaseReference {
 public:
  /// The bound function (set by priming).
  std::optional<Function> _delegate;
  /// The arguments as written.
  std::vector<Literal> _argv;

  VelFunction() = default;
  VelFunction(std::string label, std::vector<Literal> argv) : VelBaseReference(std::move(label)), _argv(std::move(argv)) {}

  LineKind Kind() const noexcept override { return LineKind::Function; }
  const char* ClassName() const noexcept override { return "VelFunction"; }

  /// The bound function's parameter types (empty when none is bound).
  const std::vector<ArgType>& ArgumentTypes() const noexcept;
  /// The first parameter is the running script.
  bool HasContext() const noexcept;
  std::size_t ArgumentIndexOffset() const noexcept { return HasContext() ? 1 : 0; }
  bool HasDelegate() const noexcept { return _delegate.has_value() && static_cast<bool>(*_delegate); }
  bool IsArityValid() const noexcept;
  bool AreArgumentsValid() const noexcept;
  /// "" when the line fits its function, else "Null Delegate!" or the arity or type message.
  std::string ValidationErrorMessage() const;
  /// True when the line fits; otherwise fails with Tag + ": " + ValidationErrorMessage().
  bool IsValid() override;
  /// Binds the function named by Tag.
  void PrimeIn(Script& script) override;
  /// An action that calls the function with the literal arguments (the script first when the
  /// function takes it); fails with "Missing Script reference!" for a context function
  /// without a script.
  Action GetAction(Script* script) const;
  /// Reference(Tag, GetAction(script)).
  ScriptLine ToWrapper(Script& script) override;
};

}  // namespace Vellum

#endif  // VELLUM_VEL_LINES_H
