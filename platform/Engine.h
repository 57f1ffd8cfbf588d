#pragma once
// Engine: the frame loop and the owner of everything that lives in a running game: the
// current scene and the scene of kept objects, components' life cycles, step sequences,
// scheduled calls, tweens, the random source, the screen and the pointer input.
//
// One engine is current at a time (the one most recently constructed and still alive);
// components reach it through Engine::Current() or the static facades (Time, Input).
//
// A frame (RunFrame):
//  1. time advances: game time is the sum of the previous frames' deltas;
//  2. pointer events fed since the last frame are latched and routed by ray cast;
//  3. OnStart of components due to start, then OnUpdate of every enabled component on an
//     active object, in creation order (components added during the frame wait);
//  4. once-per-frame callbacks; calls scheduled for now or earlier, in scheduling order;
//  5. step sequences due on this frame, in the order they were started;
//  6. tweens report;
//  7. destroyed objects and components go (OnDisable, OnDestroy); a requested scene change
//     happens: the old scene's objects go and the new scene's objects are made.
//
// The machinery lives in files of its own: Engine.cpp (frame loop, scene loading),
// SceneTree.cpp (objects and their life cycle), SequenceRunner (step sequences) and
// ScheduledCalls (frame callbacks and scheduled calls).
//
// Hooks, pointer handlers, frame callbacks, scheduled calls, tween callbacks and step
// sequences run guarded: one that throws is logged (a hook with its component's class and
// object) and the frame carries on with the next. A hook that throws every time is logged
// every time it runs, which for OnUpdate is once a frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ScheduledCalls.h"
#include "platform/SequenceRunner.h"
#include "platform/Tween.h"
#include "script/StepSequence.h"

namespace Mirel {

class AssetSource;
class ComponentRegistry;

/// Screen size and safe area in device pixels (origin bottom-left), plus the canvas scale.
struct ScreenInfo {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  float canvasScale = 1.0f;  // device pixels per reference pixel, set by the canvas scaler
};

/// Where a scene's data comes from: a JSON file or JSON text given directly.
struct SceneEntry {
  std::string name;
  std::string path;  // file to read; empty when `json` is given
  std::string json;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine; fails (std::logic_error) when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // ---- frame loop ----
  /// Runs one frame whose delta (length of the previous frame) is `delta` seconds.
  void RunFrame(double delta);
  /// Runs one frame with the fixed step.
  void StepFrame() { RunFrame(fixedStep_); }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
  }
  /// Game time at the start of the current (or last) frame, in seconds.
  double Time() const { return time_; }
  double DeltaTime() const { return delta_; }
  /// Number of frames begun so far (1 during the first frame).
  uint64_t FrameCount() const { return frame_; }
  bool InFrame() const { return inFrame_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  double FixedStep() const { return fixedStep_; }

  /// The game time at which a frame next has work: Time() when the next frame has some anyway
  /// (a tween running, a step sequence waiting for a frame, a frame callback, a scene change
  /// or destruction pending), else the earliest scheduled call or timed step-sequence wait;
  /// infinity when nothing waits. Components' OnUpdate is not included: a window that rests
  /// while nothing is due also checks that the frames it skips would change nothing drawn.
  double NextDueTime() const;

  /// Called once per frame (step 4) until removed; returns an id for RemoveFrameCallback.
  int AddFrameCallback(std::function<void()> callback);
  void RemoveFrameCallback(int id);
  /// Runs `call` on the first frame whose game time is at least now + delay. `owner` (may be
  /// null) cancels the call when it is destroyed.
  void Schedule(double delay, std::function<void()> call, const Component* owner = nullptr);
  void CancelScheduled(const Component* owner);

  Random& Rng() { return random_; }
  TweenRunner& Tweens() { return tweens_; }
  Input& GetInput() { return input_; }
  ScreenInfo& Screen() { return screen_; }
  /// The canvas rectangle in reference pixels: the screen divided by the canvas scale.
  Rect CanvasRect() const;

  // ---- objects ----
  /// A new active object, last child of `parent` or a root of the current scene.
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  /// Deep copy of `original`'s subtree with copy-constructed components, placed as the last
  /// child of `parent` (or a root of the current scene). References into the original subtree
  /// are redirected into the copy. Hooks of the copy run at once when it is active.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  /// Destroys the object with its subtree at the end of the frame; outside a frame, at once
  /// (or when the hook or sequence that asked returns). Until then the objects stay valid
  /// but get no further updates.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  /// Moves a root object (or detaches and moves a child) into the kept scene, so it survives
  /// scene changes.
  void KeepAcrossScenes(SceneObject* object);

  /// First component of class T on an active object of the loaded scenes (current scene
  /// first, then the kept objects), depth first in draw order. Disabled components count.
  template <typename T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](SceneObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  /// Visits active objects depth first in draw order while `visit` returns true. Objects the
  /// visitor destroys go once the walk is over; it must not otherwise change the tree.
  void VisitActive(const std::function<bool(SceneObject&)>& visit) const;

  Scene& CurrentScene() { return *scene_; }
  Scene& KeptScene() { return *kept_; }
  /// True for the current scene and the kept one: objects come to life only in those.
  bool IsLiveScene(const Scene* scene) const {
    return scene && (scene == scene_.get() || scene == kept_.get());
  }

  // ---- scenes ----
  /// The scene list; a scene's build index is its position in it.
  void SetScenes(std::vector<SceneEntry> scenes) { sceneList_ = std::move(scenes); }
  void SetAssets(AssetSource* assets) { assets_ = assets; }
  AssetSource* Assets() const { return assets_; }
  void SetRegistry(const ComponentRegistry* registry) { registry_ = registry; }
  const ComponentRegistry* Registry() const;
  /// Replaces the current scene at the end of this frame (two frames later when scene changes
  /// are spread, see SpreadSceneChanges; at once outside a frame, as soon as the hook or
  /// sequence that asked returns). A request made while a scene change is under way waits for
  /// the end of the next frame; one made while the engine shuts down is ignored. An unknown
  /// name or index, or scene data that fails to load, is logged and the current scene stays.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  /// Loads now, outside a frame and outside any hook; false (logged) on failure or when
  /// called from inside a frame, a hook or a scene change.
  bool LoadSceneNow(const std::string& name);
  /// Called with the logged message when a scene asked for by LoadScene cannot be built (its
  /// data missing or broken); the application ends the run on it.
  std::function<void(const std::string&)> onSceneFailed;
  /// With `spread`, a scene asked for by LoadScene during a frame comes in three steps, one at
  /// the end of each frame: its data read and parsed, its objects built, and the old scene
  /// replaced by it; so that no single frame does them all (for a back end whose frames share
  /// one thread with everything else, as a browser's do). Off by default: all three at once.
  void SpreadSceneChanges(bool spread) { spreadSceneChanges_ = spread; }

  // ---- step sequences (Component::StartSequence is the usual way in) ----
  /// Starts a sequence of `owner` (see SequenceRunner::Start); its first part runs now.
  SequenceHandle StartSequence(Component& owner, Vellum::StepSequence sequence,
                               SequenceRunner::FailureHandler onFailure = {});
  void StopSequence(SequenceHandle handle);
  void StopAllSequences(const Component& owner);
  size_t RunningSequenceCount() const;

 private:
  friend class Component;
  friend class SceneObject;
  friend struct SceneDataBuilder;
  class BusyScope;

  /// Runs one life-cycle hook of `c`; an exception is logged with the class and object.
  void CallHook(Component& c, void (Component::*hook)(), const char* name);
  /// "<hook> of <class> on <object path>", as failures of hooks are logged.
  static std::string HookName(const Component& c, const char* hook);
  // Phases of a frame besides the parts that have their own runners.
  void BeginFrame(double delta);
  void StartAndUpdateComponents();
  void EndFrame();
  void RegisterComponent(Component& c);
  void CompactUpdates();
  void RunHooksForActivation(const std::vector<SceneObject*>& changed);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void FlushDestroyed();
  void DestroyNow(SceneObject* object);
  void DestroyComponentNow(Component* c);
  void ForgetComponent(Component& c);
  void ForgetObjectTree(SceneObject& o);
  void ForgetDeleted(Component& c);
  void ClearScene(Scene& scene);
  void ActivateRoots(Scene& scene, size_t first);
  void InheritPending(SceneObject& o);
  void PerformSceneChange(bool atFrameEnd = false);
  bool BuildScene(const SceneEntry& entry, int buildIndex);
  /// The data of `entry`'s scene read and parsed; null (logged) when it fails.
  std::shared_ptr<const nlohmann::json> ReadSceneData(const SceneEntry& entry);
  /// The scene of `entry` built from `data`, not yet live; null (logged) when it fails.
  std::unique_ptr<Scene> MakeScene(const SceneEntry& entry, int buildIndex, const nlohmann::json& data);
  /// `fresh` replaces the current scene and comes to life.
  void ReplaceScene(std::unique_ptr<Scene> fresh);
  void PlaceRoot(std::unique_ptr<SceneObject> object, Scene& scene);
  /// Places a new object as the last child of `parent` (or a root of the current scene).
  SceneObject* Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  void CopyTree(const SceneObject& from, SceneObject& to, std::map<const Object*, Object*>& map);

  double time_ = 0, delta_ = 0, fixedStep_ = 1.0 / 60.0;
  uint64_t frame_ = 0;
  bool inFrame_ = false;
  int busy_ = 0;
  bool flushing_ = false;
  bool tearingDown_ = false;    // in the destructor: nothing comes to life any more
  bool changingScene_ = false;  // inside BuildScene
  int targetFrameRate_ = 60;

  std::unique_ptr<Scene> scene_, kept_;
  std::vector<Component*> updateList_;
  std::vector<Component*> startScratch_;
  // Destroy requests; a reference reads null once its target went with an earlier one.
  std::vector<ObjectRef<SceneObject>> pendingObjects_;
  std::vector<ObjectRef<Component>> pendingComponents_;
  bool compactUpdates_ = false;

  SequenceRunner sequences_;

  ScheduledCalls scheduled_;
  FrameCallbacks frameCallbacks_;

  std::vector<SceneEntry> sceneList_;
  int pendingScene_ = -1;
  bool spreadSceneChanges_ = false;
  // The pending scene on its way (see SpreadSceneChanges): its data parsed, then the scene
  // built from it; `preparedIndex_` is -1 when none is.
  std::shared_ptr<const nlohmann::json> preparedData_;
  std::unique_ptr<Scene> prepared_;
  int preparedIndex_ = -1;
  AssetSource* assets_ = nullptr;
  const ComponentRegistry* registry_ = nullptr;

  Random random_;
  TweenRunner tweens_;
  Input input_;
  ScreenInfo screen_;
  Engine* previous_ = nullptr;
};

/// Static reading of the current engine's clock.
struct Time {
  static double Now() { return Engine::Current().Time(); }
  static double Delta() { return Engine::Current().DeltaTime(); }
  static uint64_t FrameCount() { return Engine::Current().FrameCount(); }
};

}  // namespace Mirel
