#pragma once
// SceneObject: a named node of a scene's object tree carrying components. Children are
// ordered; the sibling index is the draw order (later siblings are drawn on top).
//
// Objects are made and destroyed through the Engine (Engine::CreateObject, Instantiate,
// Destroy). Destruction is deferred to the end of the frame, so pointers stay valid for the
// rest of the frame in which Destroy was called.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace Mirel {

class RectTransform;
class Scene;

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs OnCreate/OnEnable or OnDisable hooks of every object whose active-in-hierarchy
  /// state changes; deactivation stops the step sequences of the affected components.
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t index) const { return children_[index].get(); }
  /// Moves this object under `parent` (nullptr: a root of its scene) as its last child.
  void SetParent(SceneObject* parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// The descendant at a '/'-separated path of child names ("Panel/Button"); nullptr if none.
  SceneObject* Find(std::string_view path) const;
  /// Names from the scene root down to this object, '/'-separated.
  std::string Path() const;

  Scene* GetScene() const { return scene_; }
  /// The rectangle of this element, or nullptr for an object without one.
  RectTransform* GetRectTransform() const { return rect_; }

  /// Adds a component (constructed from `args`); hooks run as the life cycle says. Outside a
  /// frame, a component whose own hooks destroyed it is gone when this returns.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  /// Adds an already made component; returns it.
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  /// The first component of class T (or derived), skipping those pending destruction.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsPendingDestroy()) return t;
    return nullptr;
  }
  /// Depth first from this object, including inactive descendants when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t index) const { return components_[index].get(); }

 private:
  friend class Engine;
  friend class Scene;
  friend class RectTransform;
  friend struct SceneDataBuilder;

  void Attach(std::unique_ptr<Component> component);
  void RecomputeActive(bool parentActive, std::vector<SceneObject*>& changed);
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed under an active parent or scene
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  RectTransform* rect_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Mirel
