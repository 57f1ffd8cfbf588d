#pragma once
// SingleInstance<T>: the shared "one object per role" slot of a component class. The class
// keeps its own accessor, spelled as the game names it, and states its policy with the slot's
// operations: how it is found when not yet known (GetOr), and what a later instance does at
// creation (Claim: the newest is the one; ClaimIfFirst: the first stays and the newcomer
// removes itself). Release forgets an instance that is being destroyed.
//
// Every slot is listed while it exists, so that a test can save every slot and put it back
// (SingleInstanceSlots::Saved).

#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/ObjectRef.h"

namespace Mirel {

class SingleInstanceSlots {
 public:
  /// Every slot's target as it was at construction, put back at destruction.
  class Saved {
   public:
    Saved();
    ~Saved();
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

   private:
    std::vector<std::pair<ObjectRefBase*, ObjectRefBase>> saved_;
  };

 protected:
  static void Add(ObjectRefBase* slot);
  static void Remove(ObjectRefBase* slot);
};

template <typename T>
class SingleInstance : private SingleInstanceSlots {
 public:
  SingleInstance() { Add(&ref_); }
  ~SingleInstance() { Remove(&ref_); }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  /// The known instance, or nullptr (none yet, or destroyed).
  T* Get() const { return ref_.Get(); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const SingleInstance& slot, const T* p) { return slot.Get() == p; }

  /// The known instance unless its destroy request is pending.
  T* Live() const {
    T* known = Get();
    return known && !known->IsPendingDestroy() ? known : nullptr;
  }
  /// The known instance, else what `find()` returns, which becomes the known one.
  template <typename Find>
  T* GetOr(Find&& find) {
    if (!ref_) ref_ = find();
    return Get();
  }
  /// The known instance, else the first active one in the current scene (none without an engine).
  T* GetOrFind() {
    return GetOr([] {
      Engine* engine = Engine::CurrentOrNull();
      return engine ? engine->FindObjectOfType<T>() : nullptr;
    });
  }
  /// The newest is the one: `self` becomes the known instance.
  void Claim(T* self) { ref_ = self; }
  /// The first stays: `self` becomes the known instance unless another live one is known;
  /// false then, and the caller removes itself.
  bool ClaimIfFirst(T* self) {
    if (T* known = Live(); known && known != self) return false;
    ref_ = self;
    return true;
  }
  /// Forgets `self` when it is the known instance.
  void Release(const T* self) {
    if (Get() == self) ref_ = nullptr;
  }

 private:
  ObjectRef<T> ref_;
};

}  // namespace Mirel
