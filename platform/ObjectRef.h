#pragma once
// Object: the common base of scene objects and components, and ObjectRef<T>, the handle
// that components use for every field pointing at an object or a component.
//
// An ObjectRef never dangles: once its target is destroyed it reads as nullptr. When a
// subtree is copied from a template, every ObjectRef inside the copied components that
// pointed into the template's subtree is redirected to the matching object of the copy;
// references to anything outside the template are kept as they are.

#include <memory>
#include <vector>

namespace Mirel {

class Object;

namespace detail {
struct ObjectAnchor {
  Object* target;
};
}  // namespace detail

class Object {
 public:
  Object() : anchor_(std::make_shared<detail::ObjectAnchor>(detail::ObjectAnchor{this})) {}
  /// A copy is a new object: it gets its own identity.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() { anchor_->target = nullptr; }

  /// True from the destroy request until the object is gone at the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class ObjectRefBase;
  friend class Engine;
  friend class SceneObject;
  std::shared_ptr<detail::ObjectAnchor> anchor_;
  bool pendingDestroy_ = false;
};

class ObjectRefBase {
 public:
  ObjectRefBase() = default;
  ObjectRefBase(const ObjectRefBase& other);
  ObjectRefBase(ObjectRefBase&& other) noexcept;
  ObjectRefBase& operator=(const ObjectRefBase& other) = default;
  ObjectRefBase& operator=(ObjectRefBase&& other) noexcept = default;
  ~ObjectRefBase();

  /// The target, or nullptr when unset or destroyed.
  Object* RawGet() const { return anchor_ ? anchor_->target : nullptr; }
  void RawSet(Object* target) { anchor_ = target ? target->anchor_ : nullptr; }
  explicit operator bool() const { return RawGet() != nullptr; }

 private:
  std::shared_ptr<detail::ObjectAnchor> anchor_;
};

template <typename T>
class ObjectRef : public ObjectRefBase {
 public:
  ObjectRef() = default;
  ObjectRef(T* target) { RawSet(target); }  // NOLINT: implicit like a pointer
  ObjectRef& operator=(T* target) {
    RawSet(target);
    return *this;
  }
  T* Get() const { return static_cast<T*>(RawGet()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
  friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }
};

namespace detail {
/// While a template copy is being made, every ObjectRef constructed by copy or move is
/// recorded here so that the copy can redirect it afterwards.
struct RefCopyCollector {
  std::vector<ObjectRefBase*> refs;
  static RefCopyCollector*& Active();
};
}  // namespace detail

}  // namespace Mirel
