// Menus and their choices. Include "script/Script.h" rather than this header.
// Script.h defines Script and then includes every part in order; this part's guard stands
// after that include, so including the part on its own still sees the parts before it.
#include "script/Script.h"

#ifndef VELLUM_VEL_MENU_H
#define VELLUM_VEL_MENU_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vellum {

/// One menu choice with its body. Its text lives in the text table under the label of its
/// parent block.
class Script::VelChoice : public Script::IterableContainer,
                          public Script::IConditional,
                          public Script::ITextual {
 public:
  class VelNamedChoice;
  class VelAnonymousChoice;

  Condition _condition;
  /// Name of the choice's condition; empty when the choice is always offered.
  std::string Tag;
  LineString TextHash;
  bool ToInterpolate = false;

  const std::string& GetTag() const noexcept override { return Tag; }
  void SetCondition(Condition condition) override { _condition = std::move(condition); }
  const Condition& GetCondition() const noexcept override { return _condition; }
  /// The bound condition's answer, or true when none is bound (called on every read).
  bool IsTrue() const;
  bool GetToInterpolate() const noexcept { return ToInterpolate; }
  /// Valid when TextHash is set and, if Tag names a condition, that condition is bound.
  bool IsValid() override;
  /// Binds the condition named by Tag (none for an empty tag), then primes the body.
  void Prime() override;
  /// The record for the host, with `index` its position in the menu.
  virtual Choice ToWrapper(Script& script, std::int32_t index) = 0;
  /// The choice's text from the script's text table, filled in when ToInterpolate is set.
  virtual std::string GetInterpolatedText(Script& script);

 protected:
  VelChoice() = default;
  VelChoice(std::string_view hash, VelBlock* parent, bool to_interpolate, std::string condition_label)
      : IterableContainer(true, parent),
        Tag(std::move(condition_label)),
        TextHash(hash),
        ToInterpolate(to_interpolate) {}
};

/// A choice with a name, handed to the host as the choice's tag.
class Script::VelChoice::VelNamedChoice : public Script::VelChoice {
 public:
  std::string Label;

  VelNamedChoice() = default;
  VelNamedChoice(std::string label, std::string_view text, VelBlock* parent, bool to_interpolate,
                 std::string condition_label)
      : VelChoice(text, parent, to_interpolate, std::move(condition_label)), Label(std::move(label)) {}

  LineKind Kind() const noexcept override { return LineKind::NamedChoice; }
  const char* ClassName() const noexcept override { return "VelNamedChoice"; }
  bool IsValid() override;
  Choice ToWrapper(Script& script, std::int32_t index) override;
};

class Script::VelChoice::VelAnonymousChoice : public Script::VelChoice {
 public:
  VelAnonymousChoice() = default;
  VelAnonymousChoice(std::string_view hash, VelBlock* parent, bool to_interpolate, std::string condition_label)
      : VelChoice(hash, parent, to_interpolate, std::move(condition_label)) {}

  LineKind Kind() const noexcept override { return LineKind::AnonymousChoice; }
  const char* ClassName() const noexcept override { return "VelAnonymousChoice"; }
  Choice ToWrapper(Script& script, std::int32_t index) override;
};

/// A menu: its Contents are the choices in source order. The host picks the branch.
class Script::VelMenu : public Script::PickableContainer<Script::VelChoice>, public Script::IWrappable {
 public:
  /// The number written after `menu`, if any; not used while running.
  std::optional<std::int32_t> Duration;

  VelMenu() = default;
  VelMenu(VelBlock* parent, std::optional<std::int32_t> duration)
      : PickableContainer<VelChoice>(true, parent), Duration(duration) {}

  LineKind Kind() const noexcept override { return LineKind::Menu; }
  const char* ClassName() const noexcept override { return "VelMenu"; }
  bool IsValid() override { return true; }
  /// Always null: the host chooses.
  VelChoice* GetContent() override { return nullptr; }
  /// Counts the menu in the script's NumberOfMenus, then primes each choice.
  void Prime() override;
  /// Every choice wrapped in order, the one at position i with index i; conditions are
  /// called now.
  ScriptLine ToWrapper(Script& script) override;
  IWrappable* AsWrappable() noexcept override { return this; }
};

}  // namespace Vellum

#endif  // VELLUM_VEL_MENU_H
