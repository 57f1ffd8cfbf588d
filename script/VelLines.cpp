/*
 * Turns script lines into the records a host receives, resolving names to host bindings on the
 * way. PrimeIn looks up each Tag in the script and keeps a copy of what it finds, IsValid checks
 * that copy, and ToWrapper builds the record. Priming must come first, since an unbound reference
 * still wraps and fails only when its action runs.
 */
#include "script/VelLines.h"

#include "script/TextManager.h"

namespace Vellum {

std::string Script::VelDialogueLine::GetInterpolatedText(Script& script) const {
  TextManager* texts = script.GetTextManager();
  if (!texts) throw ScriptError("The script has no text table!");
  return texts->GetAnyText(texts->GetRawText(ParentLabel, TextHash), ToInterpolate);
}

ScriptLine Script::VelDialogueLine::ToWrapper(Script& script) { return DialogueLine(GetInterpolatedText(script), Tag); }

void Script::VelReference::PrimeIn(Script& script) {
  const Action* action = script.GetAction(Tag);
  // A failed lookup stores an empty action, so priming again cannot leave an earlier binding
  // behind.
  _action = action ? *action : Action{};
  if (action && script.WantsTraces()) script.Log(Format("Action '{0}' bound", Tag));
}

// The record's action refers to this line rather than copying the bound callable, so reaching
// a line allocates nothing for it; it is valid while the script lives.
ScriptLine Script::VelReference::ToWrapper(Script&) {
  return Reference(Tag, [line = this] {
    if (!line->_action) throw ScriptError(Format("Invalid '{0}'!", line->ClassName()));
    line->_action();
  });
}

const std::vector<ArgType>& Script::VelFunction::ArgumentTypes() const noexcept {
  static const std::vector<ArgType> kNone;
  return _delegate ? _delegate->ArgumentTypes() : kNone;
}

bool Script::VelFunction::HasContext() const noexcept { return _delegate && _delegate->HasContext(); }

bool Script::VelFunction::IsArityValid() const noexcept {
  // Parameter types count the script but the written arguments do not: three types with a context
  // need two arguments, as 3 == 2 + 1.
  return ArgumentTypes().size() == _argv.size() + ArgumentIndexOffset();
}

bool Script::VelFunction::AreArgumentsValid() const noexcept {
  const auto& types = ArgumentTypes();
  const std::size_t offset = ArgumentIndexOffset();
  // The bound check stops surplus arguments from reading past the types; too few arguments pass
  // here and are caught by IsArityValid.
  for (std::size_t i = 0; i < _argv.size(); ++i)
    if (i + offset >= types.size() || LiteralType(_argv[i]) != types[i + offset]) return false;
  return true;
}

std::string Script::VelFunction::ValidationErrorMessage() const {
  if (!HasDelegate()) return "Null Delegate!";
  return _delegate->CheckArguments(_argv);
}

bool Script::VelFunction::IsValid() {
  // HasDelegate is needed because an unbound call with no arguments passes both other checks (0 ==
  // 0 + 0).
  if (HasDelegate() && IsArityValid() && AreArgumentsValid()) return true;
  throw ScriptError(Tag + ": " + ValidationErrorMessage());
}

void Script::VelFunction::PrimeIn(Script& script) {
  const Function* function = script.GetFunction(Tag);
  _delegate.reset();
  if (function) _delegate = *function;
  if (function && script.WantsTraces()) script.Log(Format("Function '{0}' bound", Tag));
}

Action Script::VelFunction::GetAction(Script* script) const {
  if (HasContext() && !script) throw ScriptError("Missing Script reference!");
  // Captures this line and the script by pointer, so both must outlive the action.
  return [line = this, script] {
    if (!line->HasDelegate()) throw ScriptError(line->Tag + ": " + "Null Delegate!");
    line->_delegate->Invoke(script, line->_argv);
  };
}

ScriptLine Script::VelFunction::ToWrapper(Script& script) { return Reference(Tag, GetAction(&script)); }

}  // namespace Vellum
