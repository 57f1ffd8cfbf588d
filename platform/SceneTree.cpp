// The scene tree's half of the engine: making, copying, moving and destroying objects, and
// the life-cycle hooks that follow from it.

#include <algorithm>
#include <map>

#include "platform/Engine.h"
#include "platform/EngineScopes.h"
#include "platform/Guarded.h"
#include "platform/RectTransform.h"

namespace Mirel {

namespace {
// Sets no flag itself: it lists the subtree, parents before children, and the callers do the
// marking.
void MarkPendingTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) MarkPendingTree(*o.Child(i), out);
}
}  // namespace

void Engine::CallHook(Component& c, void (Component::*hook)(), const char* name) {
  CallGuarded([&] { (c.*hook)(); },
              [&] {
                return std::string(name) + " of " + c.ClassName() + " on " +
                       (c.owner_ ? c.owner_->Path() : std::string("a detached component"));
              });
}

void Engine::CompactUpdates() {
  if (!compactUpdates_) return;
  std::erase(updateList_, nullptr);
  // ForgetComponent uses the slot as an index, so slots must match positions again. After [A,
  // null, B] closes up, B moves from slot 2 to 1.
  for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
  compactUpdates_ = false;
}

// ---------------------------------------------------------------------------- life cycle

void Engine::RegisterComponent(Component& c) {
  // A slot of 0 or more means the component is already listed, so registering twice adds nothing.
  if (c.updateSlot_ >= 0) return;
  if (!inFrame_) CompactUpdates();  // no walk is under way: holes need not pile up
  c.engine_ = this;
  c.updateSlot_ = static_cast<int>(updateList_.size());
  updateList_.push_back(&c);
}

void Engine::ForgetComponent(Component& c) {
  if (c.updateSlot_ >= 0) {
    // The entry is blanked, not erased, so the slots of the other components stay valid and a walk
    // in progress does not shift.
    updateList_[static_cast<size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    c.engine_ = nullptr;
    compactUpdates_ = true;  // the hole is closed before the next walk, in one pass
  }
}

void Engine::ForgetDeleted(Component& c) {
  StopAllSequences(c);
  scheduled_.Cancel(&c);
  ForgetComponent(c);
}

// Drops what the engine holds on a subtree: sequences, scheduled calls, update slots and tweens.
// It runs no hooks and deletes nothing; the caller still owns the object.
void Engine::ForgetObjectTree(SceneObject& o) {
  o.pendingDestroy_ = true;
  for (auto& c : o.components_) {
    c->pendingDestroy_ = true;
    StopAllSequences(*c);
    scheduled_.Cancel(c.get());
    ForgetComponent(*c);
  }
  tweens_.CancelAll(&o);
  for (auto& child : o.children_) ForgetObjectTree(*child);
}

void Engine::InheritPending(SceneObject& o) {
  // Looking one level up is enough, since marking an object for destruction marks its whole
  // subtree. The object joins no pending list because its ancestor, which owns it, takes it along.
  if (!o.parent_ || !o.parent_->pendingDestroy_) return;
  // Placed under an object that is going: it goes with it and never comes to life.
  std::vector<SceneObject*> subtree;
  MarkPendingTree(o, subtree);
  for (SceneObject* s : subtree) {
    s->pendingDestroy_ = true;
    for (auto& c : s->components_) c->pendingDestroy_ = true;
  }
}

// Safe to call repeatedly: created_ and enabledHookRan_ let OnCreate run once and OnEnable once
// per enabling.
void Engine::ActivateComponent(Component& c) {
  BusyScope busy(*this);
  if (tearingDown_ || c.IsPendingDestroy() || !c.owner_ || !c.owner_->ActiveInHierarchy()) return;
  const SceneObject& o = *c.owner_;
  if (o.pendingDestroy_ || !IsLiveScene(o.scene_) || o.scene_->closing_) return;
  RegisterComponent(c);
  if (!c.created_) {
    // Set before the hook, so that an activation triggered from inside OnCreate does not run it a
    // second time.
    c.created_ = true;
    CallHook(c, &Component::OnCreate, "OnCreate");
  }
  // The state is tested again because OnCreate may have deactivated the object, or destroyed or
  // disabled the component.
  if (c.enabled_ && !c.enabledHookRan_ && c.owner_->ActiveInHierarchy() && !c.IsPendingDestroy()) {
    c.enabledHookRan_ = true;
    CallHook(c, &Component::OnEnable, "OnEnable");
  }
}

void Engine::DeactivateComponent(Component& c) {
  BusyScope busy(*this);
  // OnDisable answers an OnEnable that ran; a component that was never enabled gets neither. The
  // flag is cleared first so that a nested call does not repeat the hook.
  if (c.enabledHookRan_) {
    c.enabledHookRan_ = false;
    CallHook(c, &Component::OnDisable, "OnDisable");
  }
}

void Engine::RunHooksForActivation(const std::vector<SceneObject*>& changed) {
  // The list was gathered before any hook ran; hooks may change the tree meanwhile, so every
  // object is checked again for its state when its turn comes.
  BusyScope busy(*this);
  std::vector<ObjectRef<SceneObject>> objects(changed.begin(), changed.end());
  for (const auto& ref : objects) {
    SceneObject* o = ref.Get();
    if (!o) continue;
    // Components that hooks add to an active object are activated by Attach, so the count taken
    // here leaves them out. The second bound in the loops covers a list that has become shorter.
    const size_t count = o->components_.size();
    if (o->ActiveInHierarchy()) {
      for (size_t i = 0; i < count && i < o->components_.size(); ++i)
        ActivateComponent(*o->components_[i]);
    } else {
      for (size_t i = 0; i < count && i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        DeactivateComponent(c);
        // Sequences stop even when OnDisable did not run, and after it, so those started by the
        // hook stop too.
        StopAllSequences(c);
      }
    }
  }
}

// ---------------------------------------------------------------------------- objects

void Engine::PlaceRoot(std::unique_ptr<SceneObject> object, Scene& scene) {
  // The reference outlives the move below, since moving a unique_ptr does not move the object. The
  // scene pointer and the root list are settled before any hook can look at them.
  SceneObject& o = *object;
  o.parent_ = nullptr;
  o.SetSceneRecursive(&scene);
  scene.roots_.push_back(std::move(object));
  std::vector<SceneObject*> changed;
  o.RecomputeActive(IsLiveScene(&scene), changed);  // a root of an unrun scene stays inactive
  RunHooksForActivation(changed);
}

// Hands ownership to the caller and clears parent_, but keeps scene_ and the activity flags:
// SetParent reads the scene afterwards, and RecomputeActive needs the old flag to tell whether
// anything changed. An object in no list gives nullptr and stays untouched.
std::unique_ptr<SceneObject> Engine::Detach(SceneObject& object) {
  auto* list = object.parent_ ? &object.parent_->children_
                              : (object.scene_ ? &object.scene_->roots_ : nullptr);
  if (!list) return nullptr;
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (it->get() != &object) continue;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list->erase(it);
    object.parent_ = nullptr;
    return owned;
  }
  return nullptr;
}

SceneObject* Engine::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject* o = object.get();
  if (!parent) {
    PlaceRoot(std::move(object), *scene_);
    return o;
  }
  o->parent_ = parent;
  o->SetSceneRecursive(parent->scene_);
  parent->children_.push_back(std::move(object));
  // Done before activity is computed, so that a child created under a going parent gets no
  // OnCreate or OnEnable.
  InheritPending(*o);
  std::vector<SceneObject*> changed;
  o->RecomputeActive(parent->ActiveInHierarchy(), changed);
  RunHooksForActivation(changed);
  return o;
}

SceneObject* Engine::CreateObject(const std::string& name, SceneObject* parent) {
  return Place(std::make_unique<SceneObject>(name), parent);
}

// Fills `map` with original-to-copy pairs for objects and components, which Instantiate uses to
// redirect references. Parts awaiting destruction are left out and so have no pair.
void Engine::CopyTree(const SceneObject& from, SceneObject& to,
                      std::map<const Object*, Object*>& map) {
  map[&from] = &to;
  to.activeSelf_ = from.activeSelf_;
  for (const auto& c : from.components_) {
    if (c->IsPendingDestroy()) continue;
    std::unique_ptr<Component> copy = c->Clone();
    map[c.get()] = copy.get();
    to.Attach(std::move(copy));  // `to` is not placed yet: no hooks run here
  }
  for (const auto& child : from.children_) {
    if (child->IsPendingDestroy()) continue;
    auto copy = std::make_unique<SceneObject>(child->name_);
    // Linked by hand, not through SetParent, because the copy is in no scene yet and must not
    // trigger activation.
    copy->parent_ = &to;
    SceneObject& c = *copy;
    to.children_.push_back(std::move(copy));
    CopyTree(*child, c, map);
  }
}

SceneObject* Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(original.name_);
  SceneObject* copy = owned.get();
  std::map<const Object*, Object*> map;
  detail::RefCopyCollector collector;
  detail::RefCopyCollector* outer = detail::RefCopyCollector::Active();
  // References copied during CopyTree are gathered here. The previous collector is put back on
  // both the normal and the throwing path, so that none is left pointing at this local one.
  detail::RefCopyCollector::Active() = &collector;
  try {
    CopyTree(original, *copy, map);
  } catch (...) {
    detail::RefCopyCollector::Active() = outer;
    throw;
  }
  detail::RefCopyCollector::Active() = outer;
  // A reference into the copied tree is turned to the matching copy, and one leading outside keeps
  // its target. If Panel is copied, its button's reference to a label inside Panel leads to the
  // new label, while one to an object beside Panel is unchanged. This precedes Place, whose hooks
  // may already use the references.
  for (ObjectRefBase* ref : collector.refs) {
    auto it = map.find(ref->RawGet());
    if (it != map.end()) ref->RawSet(it->second);
  }
  return Place(std::move(owned), parent);
}

void Engine::Destroy(SceneObject* object) {
  // A second call does nothing, and neither does a call for a descendant of an object already
  // marked.
  if (!object || object->pendingDestroy_) return;
  std::vector<SceneObject*> subtree;
  MarkPendingTree(*object, subtree);
  // The whole subtree is marked at once, so Find and GetComponent skip it even while the objects
  // still exist.
  for (SceneObject* o : subtree) {
    o->pendingDestroy_ = true;
    for (auto& c : o->components_) c->pendingDestroy_ = true;
  }
  pendingObjects_.emplace_back(object);
  // Within a frame, or while busy_ is above 0, the object only waits in the list; otherwise it is
  // flushed before this returns.
  if (!inFrame_ && busy_ == 0) FlushDestroyed();
}

void Engine::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  pendingComponents_.emplace_back(component);
  if (!inFrame_ && busy_ == 0) FlushDestroyed();
}

void Engine::FlushDestroyed() {
  // A nested call leaves the work to the outer loop, which picks up new entries on its next turn.
  if (flushing_) return;
  flushing_ = true;
  ++busy_;
  // Hooks may destroy more: repeat until nothing is left.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    std::vector<ObjectRef<SceneObject>> objects;
    std::vector<ObjectRef<Component>> components;
    // Swapping into local lists lets hooks append to the pending ones without disturbing the loops
    // below.
    objects.swap(pendingObjects_);
    components.swap(pendingComponents_);
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyComponentNow(c);
    for (auto& ref : objects)
      if (SceneObject* o = ref.Get()) DestroyNow(o);
  }
  --busy_;
  flushing_ = false;
}

void Engine::DestroyComponentNow(Component* c) {
  BusyScope busy(*this);
  SceneObject* owner = c->owner_;
  c->pendingDestroy_ = true;
  DeactivateComponent(*c);
  if (c->created_) {
    // Cleared before the hook so that OnDestroy runs once at most; a component whose OnCreate
    // never ran gets no OnDestroy.
    c->created_ = false;
    CallHook(*c, &Component::OnDestroy, "OnDestroy");
  }
  // Comes after the hooks, which may themselves have started sequences or scheduled calls.
  StopAllSequences(*c);
  scheduled_.Cancel(c);
  ForgetComponent(*c);
  if (!owner) return;
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() != c) continue;
    // `gone` keeps the component alive until the list entry and rect_ no longer name it, and
    // deletes it on leaving the block.
    std::unique_ptr<Component> gone = std::move(*it);
    list.erase(it);
    if (static_cast<Component*>(owner->rect_) == c) owner->rect_ = nullptr;
    break;
  }
}

void Engine::DestroyNow(SceneObject* object) {
  BusyScope busy(*this);
  std::vector<SceneObject*> subtree;
  MarkPendingTree(*object, subtree);
  // Hooks can delete objects of the subtree, so each is looked up again through its reference
  // before use.
  std::vector<ObjectRef<SceneObject>> refs(subtree.begin(), subtree.end());
  for (SceneObject* o : subtree) o->pendingDestroy_ = true;
  // First pass: OnDisable runs through the subtree before the second pass calls any OnDestroy
  // there. Indexing against the current size includes components added by hooks.
  for (auto& ref : refs) {
    SceneObject* o = ref.Get();
    if (!o) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      o->components_[i]->pendingDestroy_ = true;
      DeactivateComponent(*o->components_[i]);
    }
  }
  for (auto& ref : refs) {
    SceneObject* o = ref.Get();
    if (!o) continue;
    o->activeInHierarchy_ = false;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.created_) {
        c.created_ = false;
        CallHook(c, &Component::OnDestroy, "OnDestroy");
      }
      StopAllSequences(c);
      scheduled_.Cancel(&c);
      ForgetComponent(c);
    }
    tweens_.CancelAll(o);
  }
  // The first entry is the object itself; if a hook already caused its deletion, the pointer must
  // not be touched again.
  if (refs.front().Get() != object) return;
  // Whatever hooks put under the subtree meanwhile goes with it, unlisted first, so that
  // nothing the engine still points at is deleted.
  ForgetObjectTree(*object);
  // Leaving the function deletes the detached object with all it owns.
  std::unique_ptr<SceneObject> owned = Detach(*object);
}

void Engine::ClearScene(Scene& scene) {
  // While this is set, ActivateComponent returns early for objects of the scene.
  scene.closing_ = true;
  // Hooks of the going objects may add roots; those never come to life (the scene is
  // closing), so every turn removes at least one root and the loop ends.
  while (!scene.roots_.empty()) {
    ObjectRef<SceneObject> root = scene.roots_.back().get();
    DestroyNow(root.Get());
    // Usually null, as DestroyNow deletes the root. One that is still alive and still listed is
    // taken out below, so the turn shortens the list all the same.
    SceneObject* left = root.Get();
    if (!left) continue;
    auto it = std::find_if(scene.roots_.begin(), scene.roots_.end(),
                           [&](const auto& r) { return r.get() == left; });
    if (it == scene.roots_.end()) continue;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    scene.roots_.erase(it);
    ForgetObjectTree(*owned);
  }
  scene.closing_ = false;
}

void Engine::ActivateRoots(Scene& scene, size_t first) {
  // `first` is the index where the newly added roots begin; earlier ones are not touched. The
  // scene pointers are set even when the scene is not live.
  for (size_t i = first; i < scene.roots_.size(); ++i) scene.roots_[i]->SetSceneRecursive(&scene);
  if (!IsLiveScene(&scene) || scene.closing_ || tearingDown_) return;
  std::vector<SceneObject*> changed;
  // All new roots get their flags before the first hook runs, so a hook in one root finds the
  // others active.
  for (size_t i = first; i < scene.roots_.size(); ++i) scene.roots_[i]->RecomputeActive(true, changed);
  RunHooksForActivation(changed);
}

void Engine::KeepAcrossScenes(SceneObject* object) {
  // An object anywhere in the kept scene stays where it is, even as a child. From another scene, a
  // child leaves its parent and becomes a root.
  if (!object || object->scene_ == kept_.get()) return;
  std::unique_ptr<SceneObject> owned = Detach(*object);
  if (!owned) return;
  PlaceRoot(std::move(owned), *kept_);
}

void Engine::VisitActive(const std::function<bool(SceneObject&)>& visit) const {
  // Objects the visitor destroys go once the walk is over.
  BusyScope busy(const_cast<Engine&>(*this));
  // The result says whether to go on: an inactive or going object skips just its subtree, whereas
  // false from the visitor ends the whole walk, including the kept scene.
  std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsPendingDestroy()) return true;
    if (!visit(o)) return false;
    // ChildCount is read on each turn, so children appended by the visitor are visited as well.
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (!walk(*o.Child(i))) return false;
    return true;
  };
  for (const Scene* s : {scene_.get(), kept_.get()})
    for (size_t i = 0; i < s->RootCount(); ++i)
      if (!walk(*s->Root(i))) return;
}

}  // namespace Mirel
