#pragma once
// Component: behaviour attached to a scene object.
//
// Life cycle of a component (all hooks run on the main thread):
//  - OnCreate: once, when the component is created on an object that is active in the
//    hierarchy, or else when its object first becomes active;
//  - OnEnable: each time the component becomes enabled while its object is active in the
//    hierarchy (right after OnCreate the first time);
//  - OnStart: once, before the first OnUpdate, on the first frame that begins with the
//    component enabled on an active object (a component added during a frame starts on the
//    next frame);
//  - OnUpdate: once per frame while enabled on an active object, in the order components
//    first became active; none after a destroy request for the component or its object;
//  - OnDisable: each time it stops being enabled-and-active;
//  - OnDestroy: once, at the end of the frame in which the component or its object was
//    destroyed, for components whose OnCreate ran.
//
// A concrete component class puts MIREL_COMPONENT(ClassName) in its body: that gives it
// Clone() (a copy-constructed duplicate, used by template copies) and its class name.

#include <functional>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"
#include "script/StepSequence.h"

namespace Mirel {

class SceneObject;
class Engine;

/// Identifies a running step sequence; 0 is "none".
struct SequenceHandle {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(SequenceHandle a, SequenceHandle b) { return a.id == b.id; }
};

class Component : public Object {
 public:
  Component() = default;
  /// Copies the enabled flag only: the duplicate belongs to no object yet.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  /// A component deleted while the engine still lists it (its object went without a destroy
  /// request, e.g. with a scene the engine does not run) takes itself off those lists.
  ~Component() override;

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const char* ClassName() const = 0;

  SceneObject& Owner() const { return *owner_; }
  SceneObject* OwnerPtr() const { return owner_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Starts a step sequence on this component: its first part runs inside this call. Fails
  /// with a logged error (and a null handle) when the object is not active in the hierarchy.
  /// Step::NextFrame resumes on the next frame; Step::Wait(s) on the first later frame whose
  /// game time is at least s past the frame that waited (Wait(0) is the next frame);
  /// Step::Run(nested) runs the nested sequence at once and resumes this one in the frame the
  /// nested one ends. An exception ends the sequence (with its nested ones) and is logged.
  /// Sequences end when the component is destroyed or its object becomes inactive; disabling
  /// the component alone does not stop them.
  SequenceHandle StartSequence(Vellum::StepSequence sequence);
  /// As above; an exception that ends the sequence goes to `onFailure` with its message
  /// instead of the log.
  SequenceHandle StartSequence(Vellum::StepSequence sequence,
                               std::function<void(const std::string& message)> onFailure);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();

  /// Destroys this component at the end of the frame.
  void Destroy();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not yet
  int updateSlot_ = -1;          // index in the engine's update list
  Engine* engine_ = nullptr;     // the engine listing it, while updateSlot_ >= 0
};

}  // namespace Mirel

#define MIREL_COMPONENT(Type)                                                  \
 public:                                                                       \
  std::unique_ptr<::Mirel::Component> Clone() const override {                 \
    return std::make_unique<Type>(*this);                                      \
  }                                                                            \
  const char* ClassName() const override { return #Type; }                     \
                                                                               \
 private:
