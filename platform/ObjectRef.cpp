#include "platform/ObjectRef.h"

#include <algorithm>

namespace Mirel {

namespace detail {
RefCopyCollector*& RefCopyCollector::Active() {
  static RefCopyCollector* active = nullptr;
  return active;
}
}  // namespace detail

namespace {
void Record(ObjectRefBase* ref) {
  if (auto* c = detail::RefCopyCollector::Active()) c->refs.push_back(ref);
}
}  // namespace

ObjectRefBase::ObjectRefBase(const ObjectRefBase& other) : anchor_(other.anchor_) { Record(this); }

ObjectRefBase::ObjectRefBase(ObjectRefBase&& other) noexcept : anchor_(std::move(other.anchor_)) {
  Record(this);
}

ObjectRefBase::~ObjectRefBase() {
  // A temporary made during a template copy must not be redirected after it is gone.
  if (auto* c = detail::RefCopyCollector::Active()) {
    auto it = std::find(c->refs.rbegin(), c->refs.rend(), this);
    if (it != c->refs.rend()) c->refs.erase(std::next(it).base());
  }
}

}  // namespace Mirel
