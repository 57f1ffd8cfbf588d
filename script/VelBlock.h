// VelBlock: the body of a label. Include "script/Script.h" rather than this header.
// Script.h defines Script and then includes every part in order; this part's guard stands
// after that include, so including the part on its own still sees the parts before it.
#include "script/Script.h"

#ifndef VELLUM_VEL_BLOCK_H
#define VELLUM_VEL_BLOCK_H

#include <cstdint>
#include <string>
#include <vector>

namespace Vellum {

class Script::VelBlock : public Script::IterableContainer {
 public:
  std::string Label;
  /// Instance numbers of line enumerators that left this block by a jump.
  std::vector<std::int32_t> FromInstanceIDs;

  VelBlock() = default;
  explicit VelBlock(std::string label) : Label(std::move(label)) {}

  LineKind Kind() const noexcept override { return LineKind::Block; }
  const char* ClassName() const noexcept override { return "VelBlock"; }
  /// Valid when the label is not empty.
  bool IsValid() override { return !Label.empty(); }
  /// Appends `id` to FromInstanceIDs.
  void RegisterID(std::int32_t id) { FromInstanceIDs.push_back(id); }
};

// ---- ChildContainer<T>, which needs VelBlock complete ----

template <typename T>
Script* Script::ChildContainer<T>::GetScript() const {
  return _parent ? _parent->GetScript() : _script;
}

template <typename T>
void Script::ChildContainer<T>::SetScript(Script* script) {
  if (_parent) throw ScriptError("Script is already derived from parent!");
  _script = script;
}

template <typename T>
void Script::ChildContainer<T>::SetParent(VelBlock* parent) {
  if (_parent) throw ScriptError("The Parent of a SubBlock cannot be changed!");
  _parent = parent;
}

}  // namespace Vellum

#endif  // VELLUM_VEL_BLOCK_H
