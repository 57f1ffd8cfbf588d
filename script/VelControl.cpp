/*
 * Binds named conditions, picks the branch of a chain, counts loop passes and resolves jump
 * targets. Priming must come first, because it supplies the conditions and targets that validation
 * looks for. GetContent and Evaluate then validate and call the bound conditions.
 */
#include "script/VelControl.h"

namespace Vellum {

namespace {

// Binds the condition named by the line's tag; logs the binding as a trace.
void BindCondition(Script& script, Script::IConditional& line) {
  const Condition* condition = script.GetCondition(line.GetTag());
  // A null result binds an empty Condition, replacing any earlier one, so the line is no longer
  // valid.
  line.SetCondition(condition ? *condition : Condition{});
  if (condition && script.WantsTraces()) script.Log(Format("Condition '{0}' bound", line.GetTag()));
}

}  // namespace

bool Script::Conditional::IsValid() {
  if (_condition) return true;
  if (Script* script = GetScript()) script->Log(Tag);
  return false;
}

void Script::Conditional::Prime() {
  BindCondition(RequireScript(), *this);
  IterableContainer::Prime();
}

bool Script::VelIfElse::IsClosed() const {
  return !IsEmpty() && Contents->back() && Contents->back()->Kind() == LineKind::Else;
}

void Script::VelIfElse::AddCondition(std::unique_ptr<Conditional> condition) {
  if (IsClosed()) throw ScriptError("The IfElse block is finalized already!");
  const bool empty = IsEmpty();
  // A null branch is handled as a plain Conditional, so no position rule applies to it here.
  switch (condition ? condition->Kind() : LineKind::Conditional) {
    case LineKind::If:
      if (!empty) throw ScriptError("Invalid If block position!");
      break;
    case LineKind::ElseIf:
      if (empty) throw ScriptError("Invalid ElseIf block position!");
      break;
    case LineKind::Else:
      if (empty) throw ScriptError("Invalid Else block position!");
      break;
    default:
      break;
  }
  Add(std::move(condition));
}

Script::Conditional* Script::VelIfElse::GetContent() {
  Validate();
  // Conditions after the first one that holds are not called.
  for (auto& branch : *Contents)
    if (branch->_condition()) return branch.get();
  return nullptr;
}

bool Script::VelWhile::IsTrue() const {
  if (!_condition) throw ScriptError(Format("Invalid '{0}'!", ClassName()));
  return _condition();
}

bool Script::VelWhile::Evaluate() {
  Validate();
  if (!IsTrue()) {
    Iterations = 0;
    return false;
  }
  // The 99th pass in a row still returns true and the 100th throws; a failed condition resets the
  // count.
  if (++Iterations < MaxIterations) return true;
  throw ScriptError("While loop exceed the maximum of iterations allowed!");
}

void Script::VelWhile::Prime() {
  BindCondition(RequireScript(), *this);
  IterableContainer::Prime();
}

// Target is borrowed: the script's Blocks own the block and must outlive its use here.
void Script::VelGoTo::SetTarget(Script& script) { Target = script.Blocks.At(_target).get(); }

}  // namespace Vellum
