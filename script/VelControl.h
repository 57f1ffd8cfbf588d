// Control statements: if/elif/else branches and chains, while loops, jump and call, pass and
// return. Include "script/Script.h" rather than this header.
// Script.h defines Script and then includes every part in order; this part's guard stands
// after that include, so including the part on its own still sees the parts before it.
#include "script/Script.h"

#ifndef VELLUM_VEL_CONTROL_H
#define VELLUM_VEL_CONTROL_H

#include <cstdint>
#include <memory>
#include <string>

namespace Vellum {

/// One branch of an if/elif/else chain, guarded by a named condition.
class Script::Conditional : public Script::IterableContainer, public Script::IConditional {
 public:
  class If;
  class ElseIf;
  class Else;

  Condition _condition;
  /// Name of the condition to bind ("True" for an else branch).
  std::string Tag;

  Conditional() = default;
  Conditional(std::string tag, VelBlock* parent) : IterableContainer(true, parent), Tag(std::move(tag)) {}

  LineKind Kind() const noexcept override { return LineKind::Conditional; }
  const char* ClassName() const noexcept override { return "Conditional"; }
  const std::string& GetTag() const noexcept override { return Tag; }
  void SetCondition(Condition condition) override { _condition = std::move(condition); }
  const Condition& GetCondition() const noexcept override { return _condition; }
  /// Valid when a condition is bound; otherwise the tag is logged first.
  bool IsValid() override;
  /// Binds the condition named by Tag, then primes the body.
  void Prime() override;
};

class Script::Conditional::If : public Script::Conditional {
 public:
  If() = default;
  If(std::string label, VelBlock* parent) : Conditional(std::move(label), parent) {}
  LineKind Kind() const noexcept override { return LineKind::If; }
  const char* ClassName() const noexcept override { return "If"; }
};

class Script::Conditional::ElseIf : public Script::Conditional {
 public:
  ElseIf() = default;
  ElseIf(std::string label, VelBlock* parent) : Conditional(std::move(label), parent) {}
  LineKind Kind() const noexcept override { return LineKind::ElseIf; }
  const char* ClassName() const noexcept override { return "ElseIf"; }
};

class Script::Conditional::Else : public Script::Conditional {
 public:
  Else() = default;
  explicit Else(VelBlock* parent) : Conditional(std::string(TRUE), parent) {}
  LineKind Kind() const noexcept override { return LineKind::Else; }
  const char* ClassName() const noexcept override { return "Else"; }
};

/// A whole if/elif/else chain: its Contents are the branches in source order.
class Script::VelIfElse : public Script::PickableContainer<Script::Conditional> {
 public:
  VelIfElse() = default;
  explicit VelIfElse(VelBlock* parent) : PickableContainer<Conditional>(true, parent) {}

  LineKind Kind() const noexcept override { return LineKind::IfElse; }
  const char* ClassName() const noexcept override { return "VelIfElse"; }
  bool IsValid() override { return true; }
  bool IsEmpty() const override { return !Contents || Contents->empty(); }
  /// True when the chain has branches and the last one is an Else.
  bool IsClosed() const;
  /// Appends a branch: If first, then any ElseIf, at most one Else, last.
  void AddCondition(std::unique_ptr<Conditional> condition);
  /// Validates the chain, then returns the first branch whose condition holds, or null.
  Conditional* GetContent() override;
};

/// A loop body with its condition. The body runs once before the condition is first tested.
class Script::VelWhile : public Script::IterableContainer, public Script::IConditional {
 public:
  static constexpr std::uint32_t MaxIterations = 100;

  Condition _condition;
  std::string Tag;
  /// Consecutive passes whose condition held.
  std::uint32_t Iterations = 0;

  VelWhile() = default;
  VelWhile(std::string label, VelBlock* parent) : IterableContainer(true, parent), Tag(std::move(label)) {}

  LineKind Kind() const noexcept override { return LineKind::While; }
  const char* ClassName() const noexcept override { return "VelWhile"; }
  const std::string& GetTag() const noexcept override { return Tag; }
  void SetCondition(Condition condition) override { _condition = std::move(condition); }
  const Condition& GetCondition() const noexcept override { return _condition; }
  /// Calls the bound condition.
  bool IsTrue() const;
  /// Valid when a condition is bound.
  bool IsValid() override { return static_cast<bool>(_condition); }
  /// After a pass: validates the loop and decides whether another pass follows. Fails with
  /// "While loop exceed the maximum of iterations allowed!" once the condition held 100 times.
  bool Evaluate();
  /// Binds the condition named by Tag, then primes the body.
  void Prime() override;
};

/// `jump label` or `call label`.
class Script::VelGoTo : public Script::Line {
 public:
  /// The target label as written.
  std::string _target;
  bool IsCall = false;
  /// The target block, resolved by priming.
  VelBlock* Target = nullptr;

  VelGoTo() = default;
  VelGoTo(std::string target_label, bool is_call) : _target(std::move(target_label)), IsCall(is_call) {}

  LineKind Kind() const noexcept override { return LineKind::GoTo; }
  const char* ClassName() const noexcept override { return "VelGoTo"; }
  /// Valid once the target is resolved.
  bool IsValid() override { return Target != nullptr; }
  /// Resolves Target from the script's blocks; a missing label raises KeyNotFoundError.
  void SetTarget(Script& script);
  void PrimeIn(Script& script) override { SetTarget(script); }
};

/// A line without content.
class Script::DummyLine : public Script::Line {
 public:
  bool IsValid() override { return true; }
};

class Script::VelPass : public Script::DummyLine {
 public:
  VelPass() = default;
  LineKind Kind() const noexcept override { return LineKind::Pass; }
  const char* ClassName() const noexcept override { return "VelPass"; }
};

class Script::VelReturn : public Script::DummyLine {
 public:
  VelReturn() = default;
  LineKind Kind() const noexcept override { return LineKind::Return; }
  const char* ClassName() const noexcept override { return "VelReturn"; }
};

}  // namespace Vellum

#endif  // VELLUM_VEL_CONTROL_H
