// The bases of the script graph: Line, the line interfaces and the container templates.
// Include "script/Script.h" rather than this header.
// Script.h defines Script and then includes every part in order; this part's guard stands
// after that include, so including the part on its own still sees the parts before it.
#include "script/Script.h"

#ifndef VELLUM_LINES_H
#define VELLUM_LINES_H

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/Errors.h"
#include "script/Format.h"
#include "script/LineArena.h"

namespace Vellum {

/// Any statement of a block.
class Script::Line {
 public:
  virtual ~Line() = default;

  /// Line objects come from the arena active on the thread, if any (see LineArena).
  static void* operator new(std::size_t size) { return LineArena::AllocateLine(size); }
  static void operator delete(void* object, std::size_t size) noexcept { LineArena::ReleaseLine(object, size); }

  /// Which concrete class this is (a stable tag for dispatch and for the file layer).
  virtual LineKind Kind() const noexcept = 0;
  /// Stable class name: "VelBlock", "If", "VelDialogueLine"...
  virtual const char* ClassName() const noexcept = 0;
  /// The line's own check (see Validate).
  virtual bool IsValid() = 0;
  /// Fails with "Invalid '{0}'!" (the class name) when IsValid() is false.
  virtual void Validate();
  /// Called by the enclosing container while priming: bind names, resolve targets, prime the
  /// children of a nested container. Nothing by default.
  virtual void PrimeIn(Script& script);
  /// This line as a wrappable line, or null when it has no wrapper form.
  virtual IWrappable* AsWrappable() noexcept { return nullptr; }

  /// Text form: the class name.
  std::string ToString() const { return ClassName(); }
};

/// A line that turns into a record for the host when it is reached.
class Script::IWrappable {
 public:
  virtual ~IWrappable() = default;
  virtual ScriptLine ToWrapper(Script& script) = 0;
};

/// Marker of lines that carry text.
class Script::ITextual {
 public:
  virtual ~ITextual() = default;
};

/// A container or choice guarded by a named condition.
class Script::IConditional {
 public:
  virtual ~IConditional() = default;
  virtual const std::string& GetTag() const noexcept = 0;
  virtual void SetCondition(Condition condition) = 0;
  virtual const Condition& GetCondition() const noexcept = 0;
};

/// A line holding a list of children. `Contents` may be missing (nullopt), which is not the
/// same as an empty list: priming a container without a list fails with "Null contents!".
template <typename T>
class Script::Container : public Script::Line {
 public:
  using Item = T;
  using List = LineList<T>;

  std::optional<List> Contents;

  /// The script this container belongs to (null when not attached).
  virtual Script* GetScript() const = 0;
  virtual void SetScript(Script* script) = 0;
  /// True when Contents is missing or has no items.
  virtual bool IsEmpty() const { return !Contents || Contents->empty(); }
  /// Primes every child in order (see Line::PrimeIn).
  virtual void Prime();
  /// Fails with "Empty container '{0}'!" when empty, then validates each child, then itself.
  void Validate() override;
  void PrimeIn(Script&) override { Prime(); }

  /// Replaces Contents by a new empty list.
  void InitializeContainer() { Contents.emplace(); }
  /// Appends `item` (making the list when it is missing) and returns it.
  T* Add(std::unique_ptr<T> item) {
    if (!Contents) Contents.emplace();
    Contents->push_back(std::move(item));
    return Contents->back().get();
  }

 protected:
  Container() = default;
  explicit Container(bool with_list) {
    if (with_list) Contents.emplace();
  }
  /// GetScript(), failing when the container is not attached to a script.
  Script& RequireScript() const;
};

/// A container that knows its enclosing top-level block and, through it, its script.
template <typename T>
class Script::ChildContainer : public Script::Container<T> {
 public:
  /// Set only on top-level blocks (containers without a parent).
  Script* _script = nullptr;
  /// The top-level block this container was written in; null for a top-level block.
  VelBlock* _parent = nullptr;

  /// The parent's script when there is a parent, else the script set on this container.
  Script* GetScript() const override;
  /// Fails with "Script is already derived from parent!" when there is a parent.
  void SetScript(Script* script) override;
  VelBlock* Parent() const noexcept { return _parent; }
  /// Fails with "The Parent of a SubBlock cannot be changed!" when a parent is already set.
  void SetParent(VelBlock* parent);

 protected:
  using Script::Container<T>::Container;
  ChildContainer(bool with_list, VelBlock* parent) : Script::Container<T>(with_list), _parent(parent) {}
};

/// A container of alternatives from which one is picked.
template <typename T>
class Script::PickableContainer : public Script::ChildContainer<T> {
 public:
  /// The alternative to run, or null.
  virtual T* GetContent() = 0;

 protected:
  using Script::ChildContainer<T>::ChildContainer;
};

/// A container whose lines run in order.
class Script::IterableContainer : public Script::ChildContainer<Script::Line> {
 public:
  /// Most containers a run may have entered at once (calls, branches, bodies); a run that
  /// nests deeper, such as a label that calls itself without end, fails with a clear error
  /// instead of exhausting the native stack.
  static constexpr int MaxNesting = 4000;
  /// Most lines and jump rounds (bound calls included) one advance may pass before it has a
  /// line or a menu for the host; a story that loops by jumps, passes or calls alone fails
  /// with a clear error instead of freezing the host for ever. A count and not a time, so
  /// whether a story plays does not depend on the speed of the machine. (Tests lower it.)
  static inline std::uint32_t MaxLinesPerAdvance = 1000000;

  /// -1 from construction on; kept for stored scripts.
  std::int32_t _current_index = -1;

  /// The run enumerator: yields the step enumerator once.
  RunEnumerator GetEnumerator(OnLineCallback on_line, SelectChoiceCallback select_choice,
                              OnChoiceSelectedCallback on_choice_selected, OnReturnCallback on_return,
                              OnReferenceCallback on_reference);
  /// The step enumerator: each advance runs up to the next dialogue line, menu or the end.
  StepEnumerator GetEnumerator(OnLineCallback on_line, OnMenuCallback on_menu, OnReturnCallback on_return,
                               OnReferenceCallback on_reference);
  /// The line enumerator: this container's lines in running order, entering branches, loop
  /// bodies, chosen menu choices and jump and call targets.
  LineEnumerator GetEnumerator();
  /// The step sequence run for a menu: asks the host for a choice, stores it, then runs
  /// `on_choice_selected` (which is expected to advance the step enumerator into the body).
  StepSequence OnMenu(Menu menu, SelectChoiceCallback select_choice,
                      OnChoiceSelectedCallback on_choice_selected);

 protected:
  IterableContainer() : ChildContainer<Line>(true, nullptr) {}
  /// The line enumerator of a container entered `depth` levels below the run's own.
  LineEnumerator EnumerateLines(int depth);
  IterableContainer(bool with_list, VelBlock* parent) : ChildContainer<Line>(with_list, parent) {}
};

// ---- Container<T> ----

template <typename T>
Script& Script::Container<T>::RequireScript() const {
  Script* script = GetScript();
  if (!script) throw ScriptError("Missing Script reference!");
  return *script;
}

template <typename T>
void Script::Container<T>::Prime() {
  Script& script = RequireScript();
  if (!Contents) {
    script.Log("Null contents!");
    throw ScriptError("Null contents!");
  }
  for (auto& child : *Contents)
    if (child) child->PrimeIn(script);
}

template <typename T>
void Script::Container<T>::Validate() {
  if (IsEmpty()) throw ScriptError(Format("Empty container '{0}'!", ClassName()));
  for (auto& child : *Contents) {
    if (!child) throw ScriptError(Format("Invalid '{0}'!", "Null"));
    child->Validate();
  }
  Line::Validate();
}

}  // namespace Vellum

#endif  // VELLUM_LINES_H
