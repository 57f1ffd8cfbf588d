/*
 * Keeps one process-wide list of slot addresses, which saving and restoring walk.
 */
#include "platform/SingleInstance.h"

#include <algorithm>

namespace Mirel {

namespace {
// Built on first use, so slots that are themselves statics can register during static
// initialisation in any order.
std::vector<ObjectRefBase*>& Slots() {
  static std::vector<ObjectRefBase*> slots;
  return slots;
}
}  // namespace

void SingleInstanceSlots::Add(ObjectRefBase* slot) { Slots().push_back(slot); }

void SingleInstanceSlots::Remove(ObjectRefBase* slot) { std::erase(Slots(), slot); }

SingleInstanceSlots::Saved::Saved() {
  for (ObjectRefBase* slot : Slots()) saved_.emplace_back(slot, *slot);
}

SingleInstanceSlots::Saved::~Saved() {
  for (auto& [slot, target] : saved_)
    if (std::find(Slots().begin(), Slots().end(), slot) != Slots().end()) *slot = target;
}

}  // namespace Mirel
