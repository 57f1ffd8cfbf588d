#include "script/nrbf/ScriptLayout.h"

#include <array>

namespace Vellum::Nrbf {

namespace {

MemberDef Str(const char* name) { return {name, BinaryType::String, PrimitiveType::None, {}, 0}; }
MemberDef Prim(const char* name, PrimitiveType t) { return {name, BinaryType::Primitive, t, {}, 0}; }
MemberDef Obj(const char* name) { return {name, BinaryType::Object, PrimitiveType::None, {}, 0}; }
MemberDef Objects(const char* name) { return {name, BinaryType::ObjectArray, PrimitiveType::None, {}, 0}; }
MemberDef Strings(const char* name) { return {name, BinaryType::StringArray, PrimitiveType::None, {}, 0}; }
MemberDef Ints(const char* name) { return {name, BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0}; }
MemberDef Cls(const char* name, const char* cls) { return {name, BinaryType::Class, PrimitiveType::None, cls, kLibraryId}; }

constexpr const char* kScript = "Vellum.Script";
constexpr const char* kBlock = "Vellum.Script+VelBlock";

// The members every container stores after its own: the owner links, then the children.
std::vector<MemberDef> Child(std::vector<MemberDef> own, bool iterable) {
  if (iterable) own.push_back(Prim("_current_index", PrimitiveType::Int32));
  own.push_back(Cls("_script", kScript));
  own.push_back(Cls("_parent", kBlock));
  own.push_back(Objects("Contents"));
  return own;
}

std::array<ClassDef, kClassCount> MakeSchemas() {
  using P = PrimitiveType;
  std::array<ClassDef, kClassCount> s;
  auto at = [&](ClassId id) -> ClassDef& { return s[static_cast<std::size_t>(id)]; };
  at(ClassId::Script) = {kScript,
                         {Cls("Blocks", "Vellum.BlockMap"), Str("StartingLabel"), Obj("CurrentChoiceIndex"),
                          Prim("RepeatLastLineOnRecover", P::Boolean),
                          Cls("CurrentIterable", "Vellum.Script+IterableContainer"),
                          Prim("CurrentIterableLine", P::Int32), Prim("NumberOfMenus", P::Int32),
                          Prim("CurrentBlockID", P::Int32), Prim("HasReturned", P::Boolean),
                          Cls("_logger", "Vellum.Logger")}};
  at(ClassId::BlockMap) = {"Vellum.BlockMap", {Strings("Keys"), Objects("Values")}};
  at(ClassId::Logger) = {"Vellum.Logger", {Prim("Enabled", P::Boolean), Str("Name"), Obj("sink")}};
  at(ClassId::VelBlock) = {kBlock, Child({Str("Label"), Ints("FromInstanceIDs")}, true)};
  at(ClassId::Conditional) = {"Vellum.Script+Conditional", Child({Str("Tag")}, true)};
  at(ClassId::If) = {"Vellum.Script+Conditional+If", Child({Str("Tag")}, true)};
  at(ClassId::ElseIf) = {"Vellum.Script+Conditional+ElseIf", Child({Str("Tag")}, true)};
  at(ClassId::Else) = {"Vellum.Script+Conditional+Else", Child({Str("Tag")}, true)};
  at(ClassId::VelIfElse) = {"Vellum.Script+VelIfElse", Child({}, false)};
  at(ClassId::VelWhile) = {"Vellum.Script+VelWhile", Child({Str("Tag"), Prim("Iterations", P::UInt32)}, true)};
  at(ClassId::VelNamedChoice) = {
      "Vellum.Script+VelChoice+VelNamedChoice",
      Child({Str("Label"), Str("Tag"), Str("TextHash"), Prim("ToInterpolate", P::Boolean)}, true)};
  at(ClassId::VelAnonymousChoice) = {"Vellum.Script+VelChoice+VelAnonymousChoice",
                                     Child({Str("Tag"), Str("TextHash"), Prim("ToInterpolate", P::Boolean)}, true)};
  at(ClassId::VelMenu) = {"Vellum.Script+VelMenu", Child({Obj("Duration")}, false)};
  at(ClassId::VelDialogueLine) = {
      "Vellum.Script+VelDialogueLine",
      {Prim("ToInterpolate", P::Boolean), Str("Tag"), Str("ParentLabel"), Str("TextHash")}};
  at(ClassId::VelGoTo) = {"Vellum.Script+VelGoTo",
                          {Str("_target"), Prim("IsCall", P::Boolean), Cls("Target", kBlock)}};
  at(ClassId::VelReference) = {"Vellum.Script+VelReference", {Str("Tag")}};
  at(ClassId::VelFunction) = {"Vellum.Script+VelFunction", {Objects("_argv"), Str("Tag")}};
  at(ClassId::VelPass) = {"Vellum.Script+VelPass", {}};
  at(ClassId::VelReturn) = {"Vellum.Script+VelReturn", {}};
  return s;
}

}  // namespace

const ClassDef& Schema(ClassId id) {
  static const std::array<ClassDef, kClassCount> schemas = MakeSchemas();
  return schemas[static_cast<std::size_t>(id)];
}

}  // namespace Vellum::Nrbf
