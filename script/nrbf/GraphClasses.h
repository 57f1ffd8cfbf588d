#pragma once
// What both script loaders know of the graph's classes: which classes a member may hold, and
// making an empty line object of a class.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "script/Script.h"
#include "script/nrbf/ClassMembers.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

/// A set of classes, one bit per ClassId.
using ClassMask = std::uint32_t;
constexpr ClassMask Bit(ClassId c) { return ClassMask(1) << static_cast<unsigned>(c); }
constexpr ClassMask kConditionals = Bit(ClassId::Conditional) | Bit(ClassId::If) | Bit(ClassId::ElseIf) | Bit(ClassId::Else);
constexpr ClassMask kChoices = Bit(ClassId::VelNamedChoice) | Bit(ClassId::VelAnonymousChoice);
constexpr ClassMask kIterables = Bit(ClassId::VelBlock) | kConditionals | Bit(ClassId::VelWhile) | kChoices;
constexpr ClassMask kLines = kIterables | Bit(ClassId::VelIfElse) | Bit(ClassId::VelMenu) |
                             Bit(ClassId::VelDialogueLine) | Bit(ClassId::VelGoTo) | Bit(ClassId::VelReference) |
                             Bit(ClassId::VelFunction) | Bit(ClassId::VelPass) | Bit(ClassId::VelReturn);

/// The classes a list of `T` may hold.
template <typename T>
constexpr ClassMask ChildClasses() {
  if constexpr (std::is_same_v<T, Script::Conditional>) {
    return kConditionals;
  } else if constexpr (std::is_same_v<T, Script::VelChoice>) {
    return kChoices;
  } else {
    static_assert(std::is_same_v<T, Script::Line>, "a list of an item type the graph does not have");
    return kLines;
  }
}

/// A new line object of a line class, or null for the other classes. Every member of the line
/// classes has an initializer, so the objects are default-initialized rather than zeroed first.
inline std::unique_ptr<Script::Line> MakeLine(ClassId c) {
  return WithLayout(c, [](auto layout) -> std::unique_ptr<Script::Line> {
    using L = decltype(layout);
    if constexpr (kIsLine<L>) {
      return std::unique_ptr<Script::Line>(new typename L::Type);
    } else {
      return nullptr;
    }
  });
}

}  // namespace Vellum::Nrbf
