/*
 * Drives the game one frame at a time and owns the current scene, the scene kept across changes,
 * and the timers, tweens and step sequences. RunFrame sets the clock, handles input, starts and
 * updates components, then runs callbacks, timers, sequences and tweens, and leaves destruction
 * and scene changes to EndFrame. Scene requests pass through pendingScene_ and are built in full
 * before the old scene is cleared, so a failed build leaves the old one running.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/EngineScopes.h"
#include "platform/Guarded.h"
#include "platform/Log.h"
#include "platform/SceneData.h"

namespace Mirel {

namespace {
Engine* g_current = nullptr;
}  // namespace

// The new engine becomes the current one and remembers its predecessor, which the destructor puts
// back; engines can therefore nest.
Engine::Engine()
    : scene_(std::make_unique<Scene>("Untitled", -1)),
      kept_(std::make_unique<Scene>("Kept", -1)),
      previous_(g_current) {
  g_current = this;
  updateList_.reserve(256);
  startScratch_.reserve(64);
}

Engine::~Engine() {
  // Set before any hook runs, so that a LoadScene call made during teardown is ignored.
  tearingDown_ = true;
  pendingScene_ = -1;
  prepared_.reset();
  preparedData_.reset();
  FlushDestroyed();
  ClearScene(*scene_);
  ClearScene(*kept_);
  FlushDestroyed();
  // Components still listed live in trees the engine does not own: they outlive it unlisted.
  for (Component* c : updateList_)
    if (c) {
      // Clearing both fields keeps the component from later reaching for an engine that is gone.
      c->updateSlot_ = -1;
      c->engine_ = nullptr;
    }
  updateList_.clear();
  sequences_.Clear();
  scheduled_.Clear();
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
  // A scale of zero or less counts as 1, which avoids dividing by zero. A 1920 by 1080 screen at
  // scale 2 gives a canvas of 960 by 540.
  const float s = screen_.canvasScale > 0 ? screen_.canvasScale : 1.0f;
  return {0, 0, screen_.width / s, screen_.height / s};
}

// ---------------------------------------------------------------------------- frame loop

void Engine::RunFrame(double delta) {
  if (inFrame_) throw std::logic_error("RunFrame called from inside a frame");
  inFrame_ = true;
  // Resets the flag even when a step throws; otherwise every later RunFrame would be refused as
  // nested.
  struct FrameScope {
    bool& inFrame;
    ~FrameScope() { inFrame = false; }
  } frameScope{inFrame_};
  BeginFrame(delta);
  input_.ProcessFrame(*this);
  StartAndUpdateComponents();
  frameCallbacks_.Run();
  scheduled_.Run(time_);
  sequences_.Advance(frame_, time_);
  tweens_.Advance(time_);
  EndFrame();
}

void Engine::BeginFrame(double delta) {
  // The clock advances by the delta given to the previous frame, and the first frame adds nothing.
  // With deltas of 0.1, 0.2 and 0.3, the third frame is 0.3 seconds after the first.
  if (frame_ > 0) time_ += delta_;
  delta_ = delta;
  ++frame_;
  tweens_.SetNow(time_);
}

void Engine::StartAndUpdateComponents() {
  CompactUpdates();
  const size_t count = updateList_.size();  // components added meanwhile wait for a later frame
  startScratch_.clear();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && !c->started_ && c->IsActiveAndEnabled() && !c->Owner().IsPendingDestroy())
      startScratch_.push_back(c);
  }
  // An OnStart may disable a component collected earlier, hence the second check. Setting started_
  // before the call means a failing OnStart is not repeated.
  for (Component* c : startScratch_) {
    if (c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    CallHook(*c, &Component::OnStart, "OnStart");
  }
  // The guard encloses the walk rather than each call, which keeps the walk a plain loop; a
  // failure is logged and the walk goes on after the component that threw.
  Component* current = nullptr;
  // Both loops share i. If the component at index 3 of 5 throws, i is still 3 in the handler, and
  // the outer increment resumes the walk at 4.
  for (size_t i = 0; i < count; ++i) {
    try {
      for (; i < count; ++i) {
        current = updateList_[i];
        if (current && current->started_ && current->IsActiveAndEnabled() &&
            !current->Owner().IsPendingDestroy())
          current->OnUpdate();
      }
    } catch (...) {
      LogFailure(HookName(*current, "OnUpdate"), std::current_exception());
    }
  }
}

void Engine::EndFrame() {
  FlushDestroyed();
  if (pendingScene_ >= 0) {
    PerformSceneChange(/*atFrameEnd=*/true);
    // Clears what the hooks of the scene change asked to destroy, so it does not linger into the
    // next frame.
    FlushDestroyed();
  }
  CompactUpdates();
}

int Engine::AddFrameCallback(std::function<void()> callback) { return frameCallbacks_.Add(std::move(callback)); }

void Engine::RemoveFrameCallback(int id) { frameCallbacks_.Remove(id, inFrame_); }

void Engine::Schedule(double delay, std::function<void()> call, const Component* owner) {
  scheduled_.Schedule(time_ + delay, std::move(call), owner);
}

void Engine::CancelScheduled(const Component* owner) { scheduled_.Cancel(owner); }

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
  // A later request overwrites an earlier one that has not been carried out. Inside a frame, a
  // hook or a scene change the request only waits here, and the end of a frame takes it up.
  pendingScene_ = buildIndex;
  if (!inFrame_ && busy_ == 0 && !changingScene_) PerformSceneChange();
}

bool Engine::LoadSceneNow(const std::string& name) {
  // Replacing the scene at this point would pull objects from under the code that is still running
  // on them, so the call is refused rather than deferred.
  if (inFrame_ || busy_ > 0 || changingScene_ || tearingDown_) {
    Log::Error("Scene '" + name + "' cannot load now: call LoadSceneNow outside frames and hooks");
    return false;
  }
  for (size_t i = 0; i < sceneList_.size(); ++i)
    if (sceneList_[i].name == name) return BuildScene(sceneList_[i], static_cast<int>(i));
  Log::Error("Scene '" + name + "' is not in the scene list");
  return false;
}

// With spreadSceneChanges_ on, the work at frame ends is split into reading, building and
// swapping, one per frame. A request made in frame 10 is read at the end of 10, built at the end
// of 11 and swapped in at the end of 12. pendingScene_ stays set between the steps so that
// EndFrame comes back. A failed step does not return early but goes straight on to onSceneFailed.
void Engine::PerformSceneChange(bool atFrameEnd) {
  const int index = pendingScene_;
  const SceneEntry& entry = sceneList_[static_cast<size_t>(index)];
  const bool oneStep = spreadSceneChanges_ && atFrameEnd;
  if (preparedIndex_ != index) {  // none on its way, or one asked for before this one
    preparedIndex_ = index;
    prepared_.reset();
    preparedData_ = ReadSceneData(entry);
    if (preparedData_ && oneStep) return;
  }
  if (preparedData_) {
    prepared_ = MakeScene(entry, index, *preparedData_);
    preparedData_.reset();
    if (prepared_ && oneStep) return;
  }
  // Cleared before the swap, so that a LoadScene from a hook of either scene is kept as a new
  // request instead of being wiped.
  pendingScene_ = -1;
  preparedIndex_ = -1;
  if (std::unique_ptr<Scene> fresh = std::move(prepared_)) {
    ReplaceScene(std::move(fresh));
  } else if (onSceneFailed) {
    onSceneFailed("the scene \"" + entry.name + "\" cannot be built (see the log above)");
  }
}

bool Engine::BuildScene(const SceneEntry& entry, int buildIndex) {
  const std::shared_ptr<const nlohmann::json> data = ReadSceneData(entry);
  std::unique_ptr<Scene> fresh = data ? MakeScene(entry, buildIndex, *data) : nullptr;
  if (!fresh) return false;
  ReplaceScene(std::move(fresh));
  return true;
}

std::shared_ptr<const nlohmann::json> Engine::ReadSceneData(const SceneEntry& entry) {
  const std::string file = entry.path.empty() ? entry.name : entry.path;
  try {
    return SceneData::Parse(file, entry.path.empty() ? entry.json : SceneData::ReadFile(entry.path));
  } catch (const std::exception& e) {
    Log::Error(std::string("Scene '") + entry.name + "' was not loaded: " + e.what());
    return nullptr;
  }
}

std::unique_ptr<Scene> Engine::MakeScene(const SceneEntry& entry, int buildIndex, const nlohmann::json& data) {
  auto fresh = std::make_unique<Scene>(entry.name, buildIndex);
  const std::string file = entry.path.empty() ? entry.name : entry.path;
  try {
    SceneData::BuildParsed(*this, *fresh, file, data, *Registry(), assets_);
  } catch (const std::exception& e) {
    Log::Error(std::string("Scene '") + entry.name + "' was not loaded: " + e.what());
    return nullptr;
  }
  return fresh;
}

void Engine::ReplaceScene(std::unique_ptr<Scene> fresh) {
  // The old scene goes first (its hooks run), then the new one comes to life.
  changingScene_ = true;
  struct Changing {
    bool& flag;
    ~Changing() { flag = false; }
  } changing{changingScene_};
  ClearScene(*scene_);
  // Finishes off the old objects while scene_ still owns the old scene; the assignment below then
  // frees it.
  FlushDestroyed();
  scene_ = std::move(fresh);
  std::vector<SceneObject*> changed;
  for (size_t i = 0; i < scene_->RootCount(); ++i) {
    SceneObject* root = scene_->Root(i);
    root->SetSceneRecursive(scene_.get());
    root->RecomputeActive(true, changed);
  }
  // Hooks run only after all roots are attached and their active state is worked out, so a hook
  // can look at any part of the new scene.
  RunHooksForActivation(changed);
}

// ---------------------------------------------------------------------------- step sequences

SequenceHandle Engine::StartSequence(Component& owner, Vellum::StepSequence sequence,
                                     SequenceRunner::FailureHandler onFailure) {
  // An inactive or dying owner is refused because sequences end when their object becomes inactive
  // or the component is destroyed.
  if (!owner.owner_ || !owner.owner_->ActiveInHierarchy() || owner.IsPendingDestroy()) {
    Log::Error("A step sequence cannot start on " +
               (owner.owner_ ? owner.owner_->Path() : std::string("a detached component")) +
               ": the object is inactive");
    return {};
  }
  BusyScope busy(*this);
  return sequences_.Start(owner, std::move(sequence), frame_, time_, std::move(onFailure));
}

void Engine::StopSequence(SequenceHandle handle) { sequences_.Stop(handle); }

void Engine::StopAllSequences(const Component& owner) { sequences_.StopAll(owner); }

size_t Engine::RunningSequenceCount() const { return sequences_.RunningCount(); }

// ---------------------------------------------------------------------------- waiting

double Engine::NextDueTime() const {
  // Running tweens, frame callbacks, a pending scene or pending destruction need a frame at once,
  // so the answer is the current time. Otherwise the earlier source wins: a timer due at 12.5 and
  // a sequence due at 11 give 11.
  if (tweens_.RunningCount() > 0 || frameCallbacks_.Any() || pendingScene_ >= 0 || !pendingObjects_.empty() ||
      !pendingComponents_.empty())
    return time_;
  return std::min(scheduled_.NextDue(), sequences_.NextDue(time_));
}

}  // namespace Mirel
