#pragma once
// What both script loaders share when they fill an object: the one walk over a class's members
// that hands each member to the loader's routine for what it holds, the back links with the
// classes each may land on, and the allowance for copied strings. A loader states only how it
// gets a value from its stream and how it words a refusal.
//
// A loader `R` used with ReadMembers provides, for its per-object source `W` and the per-member
// source `S` that `R::Member(w, position)` gives:
//   ReadString(field, s, name)             ReadBoolean(field, s)   ReadInt32(field, s)
//   ReadUInt32(field, s)                    ReadOptional(field, PrimitiveType, s, name)
//   ReadInt32s(field, s, name)              ReadArguments(field, s, name)
//   ReadRoot(field, s, name)                ReadLink(Link, slot, s, name)
//   ReadChildren(field, s, name)            ReadBlocks(field, s, name)
//   ReadOwnedLogger(field, s, name)         ReadNullSink(s, name)

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "script/Script.h"
#include "script/nrbf/ClassMembers.h"
#include "script/nrbf/GraphClasses.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum::Nrbf {

/// A member that refers to an object owned elsewhere in the graph.
enum class Link : std::uint8_t { Parent, Target, CurrentIterable };

/// The classes a link may land on: a block, or for the running container any iterable.
constexpr ClassMask LinkClasses(Link link) {
  return link == Link::CurrentIterable ? kIterables : Bit(ClassId::VelBlock);
}

/// Stores `target`, a line of one of LinkClasses(link), in the link's field.
inline void StoreLink(Link link, void* slot, Script::Line* target) {
  if (link == Link::CurrentIterable) {
    *static_cast<Script::IterableContainer**>(slot) = static_cast<Script::IterableContainer*>(target);
  } else {
    *static_cast<Script::VelBlock**>(slot) = static_cast<Script::VelBlock*>(target);
  }
}

/// A link whose target is bound once every object is read: the target's index or id, and the
/// stream offset its reference stood at.
struct BackLink {
  Link link;
  void* slot;
  std::uint32_t target;
  std::uint32_t offset;
};

/// The copies of strings a load may make. A string may be referred to any number of times and
/// each member gets its own copy: together they may not outgrow a multiple of the file's size.
class TextAllowance {
 public:
  explicit TextAllowance(std::size_t fileSize) : left_(fileSize * 16 + (std::size_t(16) << 20)) {}
  /// Takes `n` bytes from the allowance; false, taking nothing, when fewer are left.
  bool Take(std::size_t n) noexcept {
    if (n > left_) return false;
    left_ -= n;
    return true;
  }

 private:
  std::size_t left_;
};

/// Hands member `m` of `object`, with its source `s`, to the loader's routine for what it holds.
template <typename R, typename M, typename T, typename S>
[[gnu::always_inline]] inline void ReadMember(R& r, const M& m, T& object, const S& s) {
  constexpr Holds h = M::holds;
  if constexpr (h == Holds::NullSink) {
    r.ReadNullSink(s, m.name);
  } else {
    auto& field = object.*m.field;
    if constexpr (h == Holds::String) {
      r.ReadString(field, s, m.name);
    } else if constexpr (h == Holds::Boolean) {
      r.ReadBoolean(field, s);
    } else if constexpr (h == Holds::Int32) {
      r.ReadInt32(field, s);
    } else if constexpr (h == Holds::UInt32) {
      r.ReadUInt32(field, s);
    } else if constexpr (h == Holds::OptionalInt32) {
      r.ReadOptional(field, PrimitiveType::Int32, s, m.name);
    } else if constexpr (h == Holds::OptionalUInt32) {
      r.ReadOptional(field, PrimitiveType::UInt32, s, m.name);
    } else if constexpr (h == Holds::Int32s) {
      r.ReadInt32s(field, s, m.name);
    } else if constexpr (h == Holds::Arguments) {
      r.ReadArguments(field, s, m.name);
    } else if constexpr (h == Holds::Root) {
      r.ReadRoot(field, s, m.name);
    } else if constexpr (h == Holds::Parent) {
      r.ReadLink(Link::Parent, &field, s, m.name);
    } else if constexpr (h == Holds::Target) {
      r.ReadLink(Link::Target, &field, s, m.name);
    } else if constexpr (h == Holds::Iterable) {
      r.ReadLink(Link::CurrentIterable, &field, s, m.name);
    } else if constexpr (h == Holds::Children) {
      r.ReadChildren(field, s, m.name);
    } else if constexpr (h == Holds::Blocks) {
      r.ReadBlocks(field, s, m.name);
    } else if constexpr (h == Holds::OwnedLogger) {
      r.ReadOwnedLogger(field, s, m.name);
    } else {
      static_assert(h == Holds::Keys || h == Holds::Values, "a member kind the loaders do not read");
    }
  }
}

/// Reads the members of `object`, of layout `L`, in stored order from the object's source `w`.
template <typename L, typename R, typename T, typename W>
[[gnu::always_inline]] inline void ReadMembers(R& r, T& object, const W& w) {
  ForEachMember<L>([&](const auto& m, std::size_t at) { ReadMember(r, m, object, r.Member(w, at)); });
}

/// Reads the members of `line` as an object of class `c`, from its source `w`.
template <typename R, typename W>
void ReadLineMembers(R& r, Script::Line& line, ClassId c, const W& w) {
  WithLayout(c, [&](auto layout) {
    using L = decltype(layout);
    if constexpr (kIsLine<L>) ReadMembers<L>(r, static_cast<typename L::Type&>(line), w);
  });
}

}  // namespace Vellum::Nrbf
