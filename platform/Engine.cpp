#include "platform/Engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneData.h"

namespace Mirel {

namespace {
Engine* g_current = nullptr;
void MarkPendingTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) MarkPendingTree(*o.Child(i), out);
}
// Game time is a sum of frame deltas; a wait that is due up to this much later still counts.
constexpr double kTimeSlack = 1e-7;
}  // namespace

struct Engine::SequenceEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::vector<Vellum::StepSequence> stack;  // outermost first; the last one is running
  bool waitTime = false;
  uint64_t resumeFrame = 0;
  double resumeTime = 0;
  bool running = false;
  bool stopped = false;
};

/// Marks code that runs hooks or sequences: destroy requests made meanwhile wait for its end
/// (outside a frame) so that nothing is deleted under a running hook.
class Engine::BusyScope {
 public:
  explicit BusyScope(Engine& e) : engine_(e) { ++engine_.busy_; }
  ~BusyScope() {
    if (--engine_.busy_ != 0 || engine_.inFrame_) return;
    engine_.FlushDestroyed();
    if (engine_.pendingScene_ >= 0 && !engine_.changingScene_ && !engine_.tearingDown_ &&
        engine_.busy_ == 0)
      engine_.PerformSceneChange();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Engine& engine_;
};

Engine::Engine()
    : scene_(std::make_unique<Scene>("Untitled", -1)),
      kept_(std::make_unique<Scene>("Kept", -1)),
      previous_(g_current) {
  g_current = this;
  updateList_.reserve(256);
  startScratch_.reserve(64);
}

Engine::~Engine() {
  tearingDown_ = true;
  pendingScene_ = -1;
  FlushDestroyed();
  ClearScene(*scene_);
  ClearScene(*kept_);
  FlushDestroyed();
  // Components still listed live in trees the engine does not own: they outlive it unlisted.
  for (Component* c : updateList_)
    if (c) {
      c->updateSlot_ = -1;
      c->engine_ = nullptr;
    }
  updateList_.clear();
  sequences_.clear();
  scheduled_.clear();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("No engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

const ComponentRegistry* Engine::Registry() const {
  return registry_ ? registry_ : &ComponentRegistry::Default();
}

Rect Engine::CanvasRect() const {
  const float s = screen_.canvasScale > 0 ? screen_.canvasScale : 1.0f;
  return {0, 0, screen_.width / s, screen_.height / s};
}

// ---------------------------------------------------------------------------- frame loop

void Engine::RunFrame(double delta) {
  if (inFrame_) throw std::logic_error("RunFrame called from inside a frame");
  inFrame_ = true;
  if (frame_ > 0) time_ += delta_;
  delta_ = delta;
  ++frame_;
  tweens_.SetNow(time_);

  input_.ProcessFrame(*this);

  CompactUpdates();
  const size_t count = updateList_.size();
  startScratch_.clear();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && !c->started_ && c->IsActiveAndEnabled() && !c->Owner().IsPendingDestroy())
      startScratch_.push_back(c);
  }
  for (Component* c : startScratch_) {
    if (c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnStart();
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->started_ && c->IsActiveAndEnabled() && !c->Owner().IsPendingDestroy())
      c->OnUpdate();
  }

  for (auto it = frameCallbacks_.begin(); it != frameCallbacks_.end(); ++it)
    if (it->first != 0) it->second();
  frameCallbacks_.remove_if([](const auto& entry) { return entry.first == 0; });
  RunScheduled();
  AdvanceSequences();
  tweens_.Advance(time_);

  FlushDestroyed();
  if (pendingScene_ >= 0) {
    PerformSceneChange();
    FlushDestroyed();
  }
  CompactUpdates();
  inFrame_ = false;
}

void Engine::CompactUpdates() {
  if (!compactUpdates_) return;
  std::erase(updateList_, nullptr);
  for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
  compactUpdates_ = false;
}

int Engine::AddFrameCallback(std::function<void()> callback) {
  frameCallbacks_.emplace_back(nextCallbackId_, std::move(callback));
  return nextCallbackId_++;
}

void Engine::RemoveFrameCallback(int id) {
  for (auto& entry : frameCallbacks_)
    if (entry.first == id) entry.first = 0;
  if (!inFrame_) frameCallbacks_.remove_if([](const auto& entry) { return entry.first == 0; });
}

void Engine::Schedule(double delay, std::function<void()> call, const Component* owner) {
  scheduled_.push_back({time_ + delay, scheduleOrder_++, std::move(call), owner});
}

void Engine::CancelScheduled(const Component* owner) {
  if (!owner) return;
  for (Scheduled& s : scheduled_)
    if (s.owner == owner) {
      s.call = nullptr;
      s.owner = nullptr;
    }
}

void Engine::RunScheduled() {
  const size_t count = scheduled_.size();  // calls scheduled meanwhile wait for a later frame
  for (size_t i = 0; i < count; ++i) {
    if (!scheduled_[i].call || scheduled_[i].due > time_ + kTimeSlack) continue;
    std::function<void()> call = std::move(scheduled_[i].call);
    scheduled_[i].call = nullptr;
    call();
  }
  std::erase_if(scheduled_, [](const Scheduled& s) { return !s.call; });
}

// ---------------------------------------------------------------------------- life cycle

void Engine::RegisterComponent(Component& c) {
  if (c.updateSlot_ >= 0) return;
  if (!inFrame_) CompactUpdates();  // no walk is under way: holes need not pile up
  c.engine_ = this;
  c.updateSlot_ = static_cast<int>(updateList_.size());
  updateList_.push_back(&c);
}

void Engine::ForgetComponent(Component& c) {
  if (c.updateSlot_ >= 0) {
    updateList_[static_cast<size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    c.engine_ = nullptr;
    compactUpdates_ = true;  // the hole is closed before the next walk, in one pass
  }
}

void Engine::ForgetDeleted(Component& c) {
  StopAllSequences(c);
  CancelScheduled(&c);
  ForgetComponent(c);
}

void Engine::ForgetObjectTree(SceneObject& o) {
  o.pendingDestroy_ = true;
  for (auto& c : o.components_) {
    c->pendingDestroy_ = true;
    StopAllSequences(*c);
    CancelScheduled(c.get());
    ForgetComponent(*c);
  }
  tweens_.CancelAll(&o);
  for (auto& child : o.children_) ForgetObjectTree(*child);
}

void Engine::InheritPending(SceneObject& o) {
  if (!o.parent_ || !o.parent_->pendingDestroy_) return;
  // Placed under an object that is going: it goes with it and never comes to life.
  std::vector<SceneObject*> subtree;
  MarkPendingTree(o, subtree);
  for (SceneObject* s : subtree) {
    s->pendingDestroy_ = true;
    for (auto& c : s->components_) c->pendingDestroy_ = true;
  }
}

void Engine::ActivateComponent(Component& c) {
  BusyScope busy(*this);
  if (tearingDown_ || c.IsPendingDestroy() || !c.owner_ || !c.owner_->ActiveInHierarchy()) return;
  const SceneObject& o = *c.owner_;
  if (o.pendingDestroy_ || !IsLiveScene(o.scene_) || o.scene_->closing_) return;
  RegisterComponent(c);
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  if (c.enabled_ && !c.enabledHookRan_ && c.owner_->ActiveInHierarchy() && !c.IsPendingDestroy()) {
    c.enabledHookRan_ = true;
    c.OnEnable();
  }
}

void Engine::DeactivateComponent(Component& c) {
  BusyScope busy(*this);
  if (c.enabledHookRan_) {
    c.enabledHookRan_ = false;
    c.OnDisable();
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
    const size_t count = o->components_.size();
    if (o->ActiveInHierarchy()) {
      for (size_t i = 0; i < count && i < o->components_.size(); ++i)
        ActivateComponent(*o->components_[i]);
    } else {
      for (size_t i = 0; i < count && i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        DeactivateComponent(c);
        StopAllSequences(c);
      }
    }
  }
}

// ---------------------------------------------------------------------------- objects

void Engine::PlaceRoot(std::unique_ptr<SceneObject> object, Scene& scene) {
  SceneObject& o = *object;
  o.parent_ = nullptr;
  o.SetSceneRecursive(&scene);
  scene.roots_.push_back(std::move(object));
  std::vector<SceneObject*> changed;
  o.RecomputeActive(IsLiveScene(&scene), changed);  // a root of an unrun scene stays inactive
  RunHooksForActivation(changed);
}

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

SceneObject* Engine::CreateObject(const std::string& name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(name);
  SceneObject* o = owned.get();
  if (parent) {
    o->parent_ = parent;
    o->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(owned));
    InheritPending(*o);
    std::vector<SceneObject*> changed;
    o->RecomputeActive(parent->ActiveInHierarchy(), changed);
    RunHooksForActivation(changed);
  } else {
    PlaceRoot(std::move(owned), *scene_);
  }
  return o;
}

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
  detail::RefCopyCollector::Active() = &collector;
  try {
    CopyTree(original, *copy, map);
  } catch (...) {
    detail::RefCopyCollector::Active() = outer;
    throw;
  }
  detail::RefCopyCollector::Active() = outer;
  for (ObjectRefBase* ref : collector.refs) {
    auto it = map.find(ref->RawGet());
    if (it != map.end()) ref->RawSet(it->second);
  }
  if (parent) {
    copy->parent_ = parent;
    copy->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(owned));
    InheritPending(*copy);
    std::vector<SceneObject*> changed;
    copy->RecomputeActive(parent->ActiveInHierarchy(), changed);
    RunHooksForActivation(changed);
  } else {
    PlaceRoot(std::move(owned), *scene_);
  }
  return copy;
}

void Engine::Destroy(SceneObject* object) {
  if (!object || object->pendingDestroy_) return;
  std::vector<SceneObject*> subtree;
  MarkPendingTree(*object, subtree);
  for (SceneObject* o : subtree) {
    o->pendingDestroy_ = true;
    for (auto& c : o->components_) c->pendingDestroy_ = true;
  }
  pendingObjects_.emplace_back(object);
  if (!inFrame_ && busy_ == 0) FlushDestroyed();
}

void Engine::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  pendingComponents_.emplace_back(component);
  if (!inFrame_ && busy_ == 0) FlushDestroyed();
}

void Engine::FlushDestroyed() {
  if (flushing_) return;
  flushing_ = true;
  ++busy_;
  // Hooks may destroy more: repeat until nothing is left.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    std::vector<ObjectRef<SceneObject>> objects;
    std::vector<ObjectRef<Component>> components;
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
    c->created_ = false;
    c->OnDestroy();
  }
  StopAllSequences(*c);
  CancelScheduled(c);
  ForgetComponent(*c);
  if (!owner) return;
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() != c) continue;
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
  std::vector<ObjectRef<SceneObject>> refs(subtree.begin(), subtree.end());
  for (SceneObject* o : subtree) o->pendingDestroy_ = true;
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
        c.OnDestroy();
      }
      StopAllSequences(c);
      CancelScheduled(&c);
      ForgetComponent(c);
    }
    tweens_.CancelAll(o);
  }
  if (refs.front().Get() != object) return;
  // Whatever hooks put under the subtree meanwhile goes with it, unlisted first, so that
  // nothing the engine still points at is deleted.
  ForgetObjectTree(*object);
  std::unique_ptr<SceneObject> owned = Detach(*object);
}

void Engine::ClearScene(Scene& scene) {
  scene.closing_ = true;
  // Hooks of the going objects may add roots; those never come to life (the scene is
  // closing), so every turn removes at least one root and the loop ends.
  while (!scene.roots_.empty()) {
    ObjectRef<SceneObject> root = scene.roots_.back().get();
    DestroyNow(root.Get());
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
  for (size_t i = first; i < scene.roots_.size(); ++i) scene.roots_[i]->SetSceneRecursive(&scene);
  if (!IsLiveScene(&scene) || scene.closing_ || tearingDown_) return;
  std::vector<SceneObject*> changed;
  for (size_t i = first; i < scene.roots_.size(); ++i) scene.roots_[i]->RecomputeActive(true, changed);
  RunHooksForActivation(changed);
}

void Engine::KeepAcrossScenes(SceneObject* object) {
  if (!object || object->scene_ == kept_.get()) return;
  std::unique_ptr<SceneObject> owned = Detach(*object);
  if (!owned) return;
  PlaceRoot(std::move(owned), *kept_);
}

void Engine::VisitActive(const std::function<bool(SceneObject&)>& visit) const {
  std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsPendingDestroy()) return true;
    if (!visit(o)) return false;
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (!walk(*o.Child(i))) return false;
    return true;
  };
  for (const Scene* s : {scene_.get(), kept_.get()})
    for (size_t i = 0; i < s->RootCount(); ++i)
      if (!walk(*s->Root(i))) return;
}

// ---------------------------------------------------------------------------- scenes

void Engine::LoadScene(const std::string& name) {
  for (size_t i = 0; i < sceneList_.size(); ++i)
    if (sceneList_[i].name == name) return LoadScene(static_cast<int>(i));
  Log::Error("Scene '" + name + "' is not in the scene list");
}

void Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= sceneList_.size()) {
    Log::Error("No scene has build index " + std::to_string(buildIndex));
    return;
  }
  if (tearingDown_) return;
  pendingScene_ = buildIndex;
  if (!inFrame_ && busy_ == 0 && !changingScene_) PerformSceneChange();
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (inFrame_ || busy_ > 0 || changingScene_ || tearingDown_) {
    Log::Error("Scene '" + name + "' cannot load now: call LoadSceneNow outside frames and hooks");
    return false;
  }
  for (size_t i = 0; i < sceneList_.size(); ++i)
    if (sceneList_[i].name == name) return BuildScene(sceneList_[i], static_cast<int>(i));
  Log::Error("Scene '" + name + "' is not in the scene list");
  return false;
}

void Engine::PerformSceneChange() {
  const int index = std::exchange(pendingScene_, -1);
  BuildScene(sceneList_[static_cast<size_t>(index)], index);
}

bool Engine::BuildScene(const SceneEntry& entry, int buildIndex) {
  auto fresh = std::make_unique<Scene>(entry.name, buildIndex);
  const std::string file = entry.path.empty() ? entry.name : entry.path;
  try {
    const std::string json = entry.path.empty() ? entry.json : SceneData::ReadFile(entry.path);
    SceneData::Build(*this, *fresh, file, json, *Registry(), assets_);
  } catch (const std::exception& e) {
    Log::Error(std::string("Scene '") + entry.name + "' was not loaded: " + e.what());
    return false;
  }
  // The old scene goes first (its hooks run), then the new one comes to life.
  changingScene_ = true;
  struct Changing {
    bool& flag;
    ~Changing() { flag = false; }
  } changing{changingScene_};
  ClearScene(*scene_);
  FlushDestroyed();
  scene_ = std::move(fresh);
  std::vector<SceneObject*> changed;
  for (size_t i = 0; i < scene_->RootCount(); ++i) {
    SceneObject* root = scene_->Root(i);
    root->SetSceneRecursive(scene_.get());
    root->RecomputeActive(true, changed);
  }
  RunHooksForActivation(changed);
  return true;
}

// ---------------------------------------------------------------------------- step sequences

SequenceHandle Engine::StartSequence(Component& owner, Vellum::StepSequence sequence) {
  if (!owner.owner_ || !owner.owner_->ActiveInHierarchy() || owner.IsPendingDestroy()) {
    Log::Error("A step sequence cannot start on " +
               (owner.owner_ ? owner.owner_->Path() : std::string("a detached component")) +
               ": the object is inactive");
    return {};
  }
  std::unique_ptr<SequenceEntry> e;
  if (!freeSequences_.empty()) {
    e = std::move(freeSequences_.back());
    freeSequences_.pop_back();
  } else {
    e = std::make_unique<SequenceEntry>();
  }
  *e = SequenceEntry{};
  e->id = nextSequenceId_++;
  e->owner = &owner;
  e->stack.push_back(std::move(sequence));
  SequenceEntry& entry = *e;
  sequences_.push_back(std::move(e));
  AdvanceEntry(entry);
  return {entry.id};
}

void Engine::StopSequence(SequenceHandle handle) {
  for (auto& e : sequences_) {
    if (e->id != handle.id || e->stopped) continue;
    e->stopped = true;
    if (!e->running) e->stack.clear();
  }
}

void Engine::StopAllSequences(const Component& owner) {
  for (auto& e : sequences_) {
    if (e->owner != &owner || e->stopped) continue;
    e->stopped = true;
    if (!e->running) e->stack.clear();
  }
}

size_t Engine::RunningSequenceCount() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](const auto& e) { return !e->stopped; }));
}

void Engine::AdvanceEntry(SequenceEntry& e) {
  BusyScope busy(*this);
  e.running = true;
  while (!e.stopped && !e.stack.empty()) {
    bool produced = false;
    try {
      produced = e.stack.back().MoveNext();
    } catch (const std::exception& ex) {
      Log::Error("Step sequence on " + e.owner->Owner().Path() + " failed: " + ex.what());
      e.stopped = true;
      break;
    } catch (...) {
      Log::Error("Step sequence on " + e.owner->Owner().Path() + " failed");
      e.stopped = true;
      break;
    }
    if (e.stopped) break;
    if (!produced) {
      e.stack.pop_back();  // a nested sequence ended: its runner resumes in this frame
      continue;
    }
    Vellum::Step& step = e.stack.back().Current();
    if (step.kind == Vellum::Step::Kind::Nested) {
      Vellum::StepSequence nested = std::move(step.nested);
      e.stack.push_back(std::move(nested));
      continue;
    }
    e.waitTime = step.kind == Vellum::Step::Kind::Seconds;
    e.resumeFrame = frame_ + 1;
    e.resumeTime = time_ + step.seconds;
    break;
  }
  e.running = false;
  if (e.stopped || e.stack.empty()) {
    e.stopped = true;
    e.stack.clear();
  }
}

void Engine::AdvanceSequences() {
  advancingSequences_ = true;
  const size_t count = sequences_.size();  // those started meanwhile have run their first part
  for (size_t i = 0; i < count; ++i) {
    SequenceEntry& e = *sequences_[i];
    if (e.stopped || frame_ < e.resumeFrame) continue;
    if (e.waitTime && time_ + kTimeSlack < e.resumeTime) continue;
    AdvanceEntry(e);
  }
  advancingSequences_ = false;
  // Finished entries go back to the free list; the order of the others is kept.
  size_t kept = 0;
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i]->stopped && !sequences_[i]->running) {
      sequences_[i]->stack.clear();
      freeSequences_.push_back(std::move(sequences_[i]));
    } else {
      sequences_[kept++] = std::move(sequences_[i]);
    }
  }
  sequences_.resize(kept);
}

// ---------------------------------------------------------------------------- waiting

double Engine::NextDueTime() const {
  const bool frameCallbacks = std::any_of(frameCallbacks_.begin(), frameCallbacks_.end(),
                                          [](const auto& entry) { return entry.first != 0; });
  if (tweens_.RunningCount() > 0 || frameCallbacks || pendingScene_ >= 0 || !pendingObjects_.empty() ||
      !pendingComponents_.empty())
    return time_;
  double due = std::numeric_limits<double>::infinity();
  for (const Scheduled& s : scheduled_)
    if (s.call) due = std::min(due, s.due);
  for (const auto& e : sequences_) {
    if (e->stopped) continue;
    if (!e->waitTime) return time_;
    due = std::min(due, e->resumeTime);
  }
  return due;
}

}  // namespace Mirel
