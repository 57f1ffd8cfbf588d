#pragma once
// The members of every class a script file holds, each described once and in stored order: its
// name, what it holds (which fixes its record type) and the field it is written from and read
// into. The class records (ScriptLayout.cpp), the writer and both loaders walk these tables, so
// a member is added or changed here alone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

/// What a member holds, and so how it is stored.
enum class Holds : std::uint8_t {
  String,          // a string record, or a reference to an equal one written before
  Boolean,         // primitives stored in place
  Int32,
  UInt32,
  OptionalInt32,   // null, or a boxed number
  OptionalUInt32,
  Int32s,          // an Int32 array in place
  Arguments,       // an object array in place of boxed numbers and strings
  Root,            // `_script`: null or the root script
  Parent,          // `_parent`: null or a top-level block
  Target,          // null or the block a jump goes to
  Iterable,        // null or the container being run
  Children,        // null or an object array in place of owned lines
  Blocks,          // the block map in place
  Keys,            // the block map's labels (a string array in place)
  Values,          // the block map's blocks (an object array in place of owned blocks)
  OwnedLogger,     // null or the logger, owned
  NullSink,        // always null: the logger's sink is code
};

/// One member: its stored name and the field it maps to (a pointer to member, or null for the
/// members the class's own code handles).
template <Holds H, typename Field>
struct Member {
  static constexpr Holds holds = H;
  const char* name;
  Field field;
};

template <Holds H, typename C, typename V>
constexpr Member<H, V C::*> Field(const char* name, V C::*field) {
  return {name, field};
}
template <Holds H>
constexpr Member<H, std::nullptr_t> Field(const char* name) {
  return {name, nullptr};
}

inline constexpr const char* kScriptClass = "Vellum.Script";
inline constexpr const char* kBlockClass = "Vellum.Script+VelBlock";
inline constexpr const char* kIterableClass = "Vellum.Script+IterableContainer";
inline constexpr const char* kBlockMapClass = "Vellum.BlockMap";
inline constexpr const char* kLoggerClass = "Vellum.Logger";

/// The members every container stores after its own: the owner links, then the children.
template <typename C>
constexpr auto ContainerTail() {
  return std::tuple{Field<Holds::Root>("_script", &C::_script), Field<Holds::Parent>("_parent", &C::_parent),
                    Field<Holds::Children>("Contents", &C::Contents)};
}
template <typename C>
constexpr auto IterableTail() {
  return std::tuple_cat(std::tuple{Field<Holds::Int32>("_current_index", &C::_current_index)}, ContainerTail<C>());
}
template <typename C>
constexpr auto ChoiceMembers() {
  return std::tuple_cat(std::tuple{Field<Holds::String>("Tag", &C::Tag), Field<Holds::String>("TextHash", &C::TextHash),
                                   Field<Holds::Boolean>("ToInterpolate", &C::ToInterpolate)},
                        IterableTail<C>());
}
template <typename C>
constexpr auto ConditionalMembers() {
  return std::tuple_cat(std::tuple{Field<Holds::String>("Tag", &C::Tag)}, IterableTail<C>());
}

/// The class of each ClassId: `Type` (void for the block map, whose members the map's owner
/// fills), the stored class name and the members.
template <ClassId>
struct Layout;

template <>
struct Layout<ClassId::Script> {
  using Type = Script;
  static constexpr const char* name = kScriptClass;
  static constexpr auto members = std::tuple{
      Field<Holds::Blocks>("Blocks", &Script::Blocks),
      Field<Holds::String>("StartingLabel", &Script::StartingLabel),
      Field<Holds::OptionalUInt32>("CurrentChoiceIndex", &Script::CurrentChoiceIndex),
      Field<Holds::Boolean>("RepeatLastLineOnRecover", &Script::RepeatLastLineOnRecover),
      Field<Holds::Iterable>("CurrentIterable", &Script::CurrentIterable),
      Field<Holds::Int32>("CurrentIterableLine", &Script::CurrentIterableLine),
      Field<Holds::Int32>("NumberOfMenus", &Script::NumberOfMenus),
      Field<Holds::Int32>("CurrentBlockID", &Script::CurrentBlockID),
      Field<Holds::Boolean>("HasReturned", &Script::HasReturned),
      Field<Holds::OwnedLogger>("_logger", &Script::_logger)};
};
template <>
struct Layout<ClassId::BlockMap> {
  using Type = void;
  static constexpr const char* name = kBlockMapClass;
  static constexpr auto members = std::tuple{Field<Holds::Keys>("Keys"), Field<Holds::Values>("Values")};
};
template <>
struct Layout<ClassId::Logger> {
  using Type = Logger;
  static constexpr const char* name = kLoggerClass;
  static constexpr auto members = std::tuple{Field<Holds::Boolean>("Enabled", &Logger::Enabled),
                                             Field<Holds::String>("Name", &Logger::Name),
                                             Field<Holds::NullSink>("sink")};
};
template <>
struct Layout<ClassId::VelBlock> {
  using Type = Script::VelBlock;
  static constexpr const char* name = kBlockClass;
  static constexpr auto members =
      std::tuple_cat(std::tuple{Field<Holds::String>("Label", &Type::Label),
                                Field<Holds::Int32s>("FromInstanceIDs", &Type::FromInstanceIDs)},
                     IterableTail<Type>());
};
template <>
struct Layout<ClassId::Conditional> {
  using Type = Script::Conditional;
  static constexpr const char* name = "Vellum.Script+Conditional";
  static constexpr auto members = ConditionalMembers<Type>();
};
template <>
struct Layout<ClassId::If> {
  using Type = Script::Conditional::If;
  static constexpr const char* name = "Vellum.Script+Conditional+If";
  static constexpr auto members = ConditionalMembers<Type>();
};
template <>
struct Layout<ClassId::ElseIf> {
  using Type = Script::Conditional::ElseIf;
  static constexpr const char* name = "Vellum.Script+Conditional+ElseIf";
  static constexpr auto members = ConditionalMembers<Type>();
};
template <>
struct Layout<ClassId::Else> {
  using Type = Script::Conditional::Else;
  static constexpr const char* name = "Vellum.Script+Conditional+Else";
  static constexpr auto members = ConditionalMembers<Type>();
};
template <>
struct Layout<ClassId::VelIfElse> {
  using Type = Script::VelIfElse;
  static constexpr const char* name = "Vellum.Script+VelIfElse";
  static constexpr auto members = ContainerTail<Type>();
};
template <>
struct Layout<ClassId::VelWhile> {
  using Type = Script::VelWhile;
  static constexpr const char* name = "Vellum.Script+VelWhile";
  static constexpr auto members = std::tuple_cat(
      std::tuple{Field<Holds::String>("Tag", &Type::Tag), Field<Holds::UInt32>("Iterations", &Type::Iterations)},
      IterableTail<Type>());
};
template <>
struct Layout<ClassId::VelNamedChoice> {
  using Type = Script::VelChoice::VelNamedChoice;
  static constexpr const char* name = "Vellum.Script+VelChoice+VelNamedChoice";
  static constexpr auto members =
      std::tuple_cat(std::tuple{Field<Holds::String>("Label", &Type::Label)}, ChoiceMembers<Type>());
};
template <>
struct Layout<ClassId::VelAnonymousChoice> {
  using Type = Script::VelChoice::VelAnonymousChoice;
  static constexpr const char* name = "Vellum.Script+VelChoice+VelAnonymousChoice";
  static constexpr auto members = ChoiceMembers<Type>();
};
template <>
struct Layout<ClassId::VelMenu> {
  using Type = Script::VelMenu;
  static constexpr const char* name = "Vellum.Script+VelMenu";
  static constexpr auto members =
      std::tuple_cat(std::tuple{Field<Holds::OptionalInt32>("Duration", &Type::Duration)}, ContainerTail<Type>());
};
template <>
struct Layout<ClassId::VelDialogueLine> {
  using Type = Script::VelDialogueLine;
  static constexpr const char* name = "Vellum.Script+VelDialogueLine";
  static constexpr auto members = std::tuple{
      Field<Holds::Boolean>("ToInterpolate", &Type::ToInterpolate), Field<Holds::String>("Tag", &Type::Tag),
      Field<Holds::String>("ParentLabel", &Type::ParentLabel), Field<Holds::String>("TextHash", &Type::TextHash)};
};
template <>
struct Layout<ClassId::VelGoTo> {
  using Type = Script::VelGoTo;
  static constexpr const char* name = "Vellum.Script+VelGoTo";
  static constexpr auto members =
      std::tuple{Field<Holds::String>("_target", &Type::_target), Field<Holds::Boolean>("IsCall", &Type::IsCall),
                 Field<Holds::Target>("Target", &Type::Target)};
};
template <>
struct Layout<ClassId::VelReference> {
  using Type = Script::VelReference;
  static constexpr const char* name = "Vellum.Script+VelReference";
  static constexpr auto members = std::tuple{Field<Holds::String>("Tag", &Type::Tag)};
};
template <>
struct Layout<ClassId::VelFunction> {
  using Type = Script::VelFunction;
  static constexpr const char* name = "Vellum.Script+VelFunction";
  static constexpr auto members =
      std::tuple{Field<Holds::Arguments>("_argv", &Type::_argv), Field<Holds::String>("Tag", &Type::Tag)};
};
template <>
struct Layout<ClassId::VelPass> {
  using Type = Script::VelPass;
  static constexpr const char* name = "Vellum.Script+VelPass";
  static constexpr auto members = std::tuple{};
};
template <>
struct Layout<ClassId::VelReturn> {
  using Type = Script::VelReturn;
  static constexpr const char* name = "Vellum.Script+VelReturn";
  static constexpr auto members = std::tuple{};
};

/// Calls `f` with the Layout of `c` (a value of an empty type) and returns what it returns.
template <typename F>
decltype(auto) WithLayout(ClassId c, F&& f) {
  switch (c) {
    case ClassId::Script: return f(Layout<ClassId::Script>{});
    case ClassId::BlockMap: return f(Layout<ClassId::BlockMap>{});
    case ClassId::Logger: return f(Layout<ClassId::Logger>{});
    case ClassId::VelBlock: return f(Layout<ClassId::VelBlock>{});
    case ClassId::Conditional: return f(Layout<ClassId::Conditional>{});
    case ClassId::If: return f(Layout<ClassId::If>{});
    case ClassId::ElseIf: return f(Layout<ClassId::ElseIf>{});
    case ClassId::Else: return f(Layout<ClassId::Else>{});
    case ClassId::VelIfElse: return f(Layout<ClassId::VelIfElse>{});
    case ClassId::VelWhile: return f(Layout<ClassId::VelWhile>{});
    case ClassId::VelNamedChoice: return f(Layout<ClassId::VelNamedChoice>{});
    case ClassId::VelAnonymousChoice: return f(Layout<ClassId::VelAnonymousChoice>{});
    case ClassId::VelMenu: return f(Layout<ClassId::VelMenu>{});
    case ClassId::VelDialogueLine: return f(Layout<ClassId::VelDialogueLine>{});
    case ClassId::VelGoTo: return f(Layout<ClassId::VelGoTo>{});
    case ClassId::VelReference: return f(Layout<ClassId::VelReference>{});
    case ClassId::VelFunction: return f(Layout<ClassId::VelFunction>{});
    case ClassId::VelPass: return f(Layout<ClassId::VelPass>{});
    case ClassId::VelReturn: break;
  }
  return f(Layout<ClassId::VelReturn>{});
}

/// True for the layouts of line classes.
template <typename L>
inline constexpr bool kIsLine = std::is_base_of_v<Script::Line, typename L::Type>;

/// Calls `f(member, position)` for each member of layout `L` in stored order.
template <typename L, typename F>
void ForEachMember(F&& f) {
  std::apply(
      [&](const auto&... m) {
        std::size_t at = 0;
        (f(m, at++), ...);
      },
      L::members);
}

/// The position of the first member of `L` that holds `h`.
template <typename L>
constexpr std::size_t PositionOf(Holds h) {
  std::size_t found = 0;
  std::size_t at = 0;
  std::apply([&](const auto&... m) { ((std::remove_cvref_t<decltype(m)>::holds == h && !found ? found = at + 1 : 0, ++at), ...); },
             L::members);
  return found - 1;
}

/// The item type of a `Contents` field (an optional list of owned items).
template <typename Field>
struct ChildrenOf;
template <typename C, typename T>
struct ChildrenOf<std::optional<LineList<T>> C::*> {
  using Type = T;
};

}  // namespace Vellum::Nrbf
