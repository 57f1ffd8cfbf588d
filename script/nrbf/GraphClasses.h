#pragma once
// What both script loaders know of the graph's classes: which classes a member may hold, and
// making an empty line object of a class.

#include <cstdint>
#include <memory>

#include "script/Script.h"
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

/// A new line object of a line class, or null for the other classes. Every member of the line
/// classes has an initializer, so the objects are default-initialized rather than zeroed first.
inline std::unique_ptr<Script::Line> MakeLine(ClassId c) {
  switch (c) {
    case ClassId::VelBlock: return std::unique_ptr<Script::Line>(new Script::VelBlock);
    case ClassId::Conditional: return std::unique_ptr<Script::Line>(new Script::Conditional);
    case ClassId::If: return std::unique_ptr<Script::Line>(new Script::Conditional::If);
    case ClassId::ElseIf: return std::unique_ptr<Script::Line>(new Script::Conditional::ElseIf);
    case ClassId::Else: return std::unique_ptr<Script::Line>(new Script::Conditional::Else);
    case ClassId::VelIfElse: return std::unique_ptr<Script::Line>(new Script::VelIfElse);
    case ClassId::VelWhile: return std::unique_ptr<Script::Line>(new Script::VelWhile);
    case ClassId::VelNamedChoice: return std::unique_ptr<Script::Line>(new Script::VelChoice::VelNamedChoice);
    case ClassId::VelAnonymousChoice: return std::unique_ptr<Script::Line>(new Script::VelChoice::VelAnonymousChoice);
    case ClassId::VelMenu: return std::unique_ptr<Script::Line>(new Script::VelMenu);
    case ClassId::VelDialogueLine: return std::unique_ptr<Script::Line>(new Script::VelDialogueLine);
    case ClassId::VelGoTo: return std::unique_ptr<Script::Line>(new Script::VelGoTo);
    case ClassId::VelReference: return std::unique_ptr<Script::Line>(new Script::VelReference);
    case ClassId::VelFunction: return std::unique_ptr<Script::Line>(new Script::VelFunction);
    case ClassId::VelPass: return std::unique_ptr<Script::Line>(new Script::VelPass);
    case ClassId::VelReturn: return std::unique_ptr<Script::Line>(new Script::VelReturn);
    default: return nullptr;
  }
}

}  // namespace Vellum::Nrbf
