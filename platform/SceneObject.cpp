/*
 * Maintains the object tree, in which each node owns its children and components, while parent,
 * scene and rect are plain pointers back that every move has to keep in step. A change of activity
 * takes two steps: RecomputeActive settles the flags of the whole subtree and collects the objects
 * that changed, then the engine runs hooks from that list. Hooks thus start from a tree whose
 * flags agree.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace Mirel {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, then components, so that nothing outlives what it belongs to.
  children_.clear();
  components_.clear();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  if (pendingDestroy_) c.pendingDestroy_ = true;  // it goes with its object
  // The first RectTransform attached stays the object's rectangle; a later one does not replace
  // it.
  if (!rect_) rect_ = dynamic_cast<RectTransform*>(&c);
  components_.push_back(std::move(component));
  if (activeInHierarchy_)
    if (Engine* e = Engine::CurrentOrNull()) e->ActivateComponent(c);
}

void SceneObject::RecomputeActive(bool parentActive, std::vector<SceneObject*>& changed) {
  const bool now = parentActive && activeSelf_;
  // A child's state depends on its parent only through this flag, so an unchanged flag means that
  // nothing below changes either.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (auto& child : children_) child->RecomputeActive(now, changed);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Engine* e = Engine::CurrentOrNull();
  // A root is active only in a scene the engine runs.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : e && e->IsLiveScene(scene_);
  std::vector<SceneObject*> changed;
  RecomputeActive(parentActive, changed);
  if (e) e->RunHooksForActivation(changed);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own child is refused too.
  for (SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: " + Path() + " cannot become a child of its own descendant");
      return;
    }
  }
  Engine& engine = Engine::Current();
  // `self` owns the subtree between the two places. Detach leaves scene_ and the activity flags
  // alone, so a move between two active parents changes no flag and runs no activation hooks.
  std::unique_ptr<SceneObject> self = engine.Detach(*this);
  if (!self) return;
  if (parent) {
    parent_ = parent;
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
    // Must come before the hooks below: under a parent awaiting destruction the moved components
    // are marked as well and are not activated.
    engine.InheritPending(*this);
    std::vector<SceneObject*> changed;
    RecomputeActive(parent->activeInHierarchy_, changed);
    engine.RunHooksForActivation(changed);
  } else {
    Scene* scene = scene_ ? scene_ : &engine.CurrentScene();
    engine.PlaceRoot(std::move(self), *scene);
  }
}

int SceneObject::SiblingIndex() const {
  // An object with neither parent nor scene is in no list; its own children stand in, the search
  // finds nothing and the result is 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // `to` is the final position, counted after the removal. Moving A from 0 to 2 in A B C D leaves
  // B C D, then gives B C A D.
  list->insert(list->begin() + to, std::move(self));
}

// The large index is clamped to the last position.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this object. At each level only the first living child with the name is
// followed, without trying a later one of the same name.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == part && !child->IsPendingDestroy()) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject* Scene::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->Name() != root || r->IsPendingDestroy()) continue;
    if (slash == std::string::npos) return r.get();
    // Roots sharing a name are tried in turn: with two roots called Canvas, "Canvas/Logo" is found
    // even if only the second has a Logo.
    if (SceneObject* found = r->Find(std::string_view(path).substr(slash + 1))) return found;
  }
  return nullptr;
}

Scene::~Scene() = default;

}  // namespace Mirel
