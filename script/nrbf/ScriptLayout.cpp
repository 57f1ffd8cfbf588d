/*
 * Builds one class definition per ClassId from the compile-time layouts and hands them out by
 * reference. Schema triggers the build on its first call; MakeSchemas walks each layout's members
 * and Def translates what a member holds into its declared stream type.
 */
#include "script/nrbf/ScriptLayout.h"

#include <array>

#include "script/nrbf/ClassMembers.h"

namespace Vellum::Nrbf {

namespace {

MemberDef Def(Holds h, const char* name) {
  auto def = [&](BinaryType type, PrimitiveType primitive = PrimitiveType::None, const char* cls = nullptr) {
    // Only members with a named class carry a library id; the others get an empty class name and
    // 0.
    return MemberDef{name, type, primitive, cls ? cls : "", cls ? kLibraryId : 0};
  };
  using B = BinaryType;
  using P = PrimitiveType;
  switch (h) {
    case Holds::String: return def(B::String);
    case Holds::Boolean: return def(B::Primitive, P::Boolean);
    case Holds::Int32: return def(B::Primitive, P::Int32);
    case Holds::UInt32: return def(B::Primitive, P::UInt32);
    // A Primitive member is stored as a bare value with no way to express null, so optional
    // integers are declared Object.
    case Holds::OptionalInt32:
    case Holds::OptionalUInt32:
    case Holds::NullSink: return def(B::Object);
    case Holds::Int32s: return def(B::PrimitiveArray, P::Int32);
    case Holds::Arguments:
    case Holds::Children:
    case Holds::Values: return def(B::ObjectArray);
    case Holds::Keys: return def(B::StringArray);
    case Holds::Root: return def(B::Class, P::None, kScriptClass);
    case Holds::Parent:
    case Holds::Target: return def(B::Class, P::None, kBlockClass);
    case Holds::Iterable: return def(B::Class, P::None, kIterableClass);
    case Holds::Blocks: return def(B::Class, P::None, kBlockMapClass);
    case Holds::OwnedLogger: return def(B::Class, P::None, kLoggerClass);
  }
  return def(B::Object);
}

std::array<ClassDef, kClassCount> MakeSchemas() {
  std::array<ClassDef, kClassCount> s;
  for (std::size_t id = 0; id < kClassCount; ++id) {
    WithLayout(static_cast<ClassId>(id), [&](auto layout) {
      using L = decltype(layout);
      // The slot equals the numeric ClassId, which Schema relies on when indexing.
      ClassDef& c = s[id];
      c.name = L::name;
      ForEachMember<L>([&](const auto& m, std::size_t) {
        c.members.push_back(Def(m.holds, m.name));
      });
    });
  }
  return s;
}

}  // namespace

const ClassDef& Schema(ClassId id) {
  // Initialised once, even with concurrent first callers; returned references stay valid until
  // program exit.
  static const std::array<ClassDef, kClassCount> schemas = MakeSchemas();
  // Indexing is unchecked, so id must be below kClassCount.
  return schemas[static_cast<std::size_t>(id)];
}

}  // namespace Vellum::Nrbf
