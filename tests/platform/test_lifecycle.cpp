// Life cycle of components and objects: hook order, deferred destruction, activation,
// template copies, keeping objects across scenes and loading scenes.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneData.h"
#include "tests/platform/Fixtures.h"

namespace Mirel {
namespace {

using Testing::Recorder;
using Journal = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
  Journal j;  // outlives the engine, whose teardown runs hooks
  Engine engine;
  SceneObject* o = engine.CreateObject("A");
  o->AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j, (Journal{"a:create", "a:enable"}));
  // Start is held back until the first frame, where it precedes the first update; the second frame
  // adds only an update.
  engine.StepFrame();
  engine.StepFrame();
  EXPECT_EQ(j, (Journal{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
  engine.Destroy(o);  // outside a frame: at once
  EXPECT_EQ(j.back(), "a:destroy");
  EXPECT_EQ(j[j.size() - 2], "a:disable");
}

TEST(Lifecycle, ComponentOnInactiveObjectWaitsForActivation) {
  Journal j;  // outlives the engine, whose teardown runs hooks
  Engine engine;
  SceneObject* o = engine.CreateObject("A");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>(&j, "a");
  engine.StepFrame();
  EXPECT_TRUE(j.empty());
  o->SetActive(true);
  EXPECT_EQ(j, (Journal{"a:create", "a:enable"}));
  // Creation happens once per component, so switching the object off and on again repeats only the
  // disable and enable hooks.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(j, (Journal{"a:create", "a:enable", "a:disable", "a:enable"}));
  // A disabled component gets no enable and no updates, but was created.
  r->SetEnabled(false);
  engine.StepFrame();
  // Neither frame counted: the object was inactive in the first and the component disabled in the
  // second.
  EXPECT_EQ(r->updates, 0);
  EXPECT_EQ(j.back(), "a:disable");
}

TEST(Lifecycle, ParentActivationReachesDescendants) {
  Journal j;  // outlives the engine, whose teardown runs hooks
  Engine engine;
  SceneObject* root = engine.CreateObject("Root");
  SceneObject* child = engine.CreateObject("Child", root);
  SceneObject* grandchild = engine.CreateObject("Grand", child);
  grandchild->AddComponent<Recorder>(&j, "g");
  child->SetActive(false);
  EXPECT_FALSE(grandchild->ActiveInHierarchy());
  EXPECT_TRUE(grandchild->ActiveSelf());
  root->SetActive(false);
  child->SetActive(true);  // still under an inactive root
  EXPECT_FALSE(grandchild->ActiveInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(grandchild->ActiveInHierarchy());
  // Hooks follow the effective state, not each SetActive call. Switching the root off while the
  // child is already off adds no second disable, and switching the child on under the inactive
  // root adds no enable.
  EXPECT_EQ(j, (Journal{"g:create", "g:enable", "g:disable", "g:enable"}));
}

/// Adds a recorder to its object's sibling on its first update, and destroys an object.
class Spawner : public Component {
  MIREL_COMPONENT(Spawner)
 public:
  // Must be set before the first update and must outlive the component, since OnUpdate hands it to
  // the new recorder and writes to it when there is a target.
  Journal* journal = nullptr;
  SceneObject* destroyTarget = nullptr;
  // Limits the work to one update. Without it each frame would spawn another object, and
  // destroyTarget would be used again after its object is gone.
  bool done = false;

 protected:
  void OnUpdate() override {
    if (done) return;
    done = true;
    SceneObject* other = Engine::Current().CreateObject("Spawned");
    other->AddComponent<Recorder>(journal, "new");
    if (destroyTarget) {
      Engine::Current().Destroy(destroyTarget);
      // Reading the target after Destroy works because this runs inside a frame, where destruction
      // is only marked and the object stays in memory until the frame ends.
      journal->push_back(destroyTarget->IsPendingDestroy() ? "pending" : "gone");
    }
  }
};

TEST(Lifecycle, AddedDuringFrameStartsNextFrameAndDestroyWaitsForFrameEnd) {
  Journal j;  // outlives the engine, whose teardown runs hooks
  Engine engine;
  SceneObject* victim = engine.CreateObject("Victim");
  auto* spawner = engine.CreateObject("Spawner")->AddComponent<Spawner>();
  spawner->journal = &j;
  spawner->destroyTarget = victim;
  victim->AddComponent<Recorder>(&j, "v");  // created after the spawner: updates after it
  // Drops the victim's create and enable entries, so the comparison below covers the frame alone.
  j.clear();
  engine.StepFrame();
  // Every start of a frame comes before its updates. The victim, destroyed before its turn,
  // is still there (pending) but gets no update; it goes at the end of the frame. The new
  // component does not start in that frame.
  EXPECT_EQ(j, (Journal{"v:start", "new:create", "new:enable", "pending", "v:disable",
                        "v:destroy"}));
  j.clear();
  engine.StepFrame();
  // The spawned recorder catches up with its start and first update here. The spawner adds nothing
  // more, because its done flag is set.
  EXPECT_EQ(j, (Journal{"new:start", "new:update"}));
}

/// Destroys its own object while the engine walks the update list.
class SelfDestroyer : public Component {
  MIREL_COMPONENT(SelfDestroyer)
 protected:
  // The component goes on running inside an object already marked for destruction; the object and
  // its components are removed after the walk.
  void OnUpdate() override { Engine::Current().Destroy(&Owner()); }
};

TEST(Lifecycle, DestroyDuringUpdateIsSafeForTheRestOfTheWalk) {
  Journal j;  // outlives the engine, whose teardown runs hooks
  Engine engine;
  for (int i = 0; i < 50; ++i) {
    SceneObject* o = engine.CreateObject(std::string("O").append(std::to_string(i)));
    if (i % 2 == 0) o->AddComponent<SelfDestroyer>();
    o->AddComponent<Recorder>(&j, "r");
  }
  engine.StepFrame();
  EXPECT_EQ(engine.CurrentScene().RootCount(), 25u);
  // Recorders next to a self-destroyer were skipped once their object was destroyed.
  EXPECT_EQ(std::count(j.begin(), j.end(), "r:update"), 25);
  EXPECT_EQ(std::count(j.begin(), j.end(), "r:destroy"), 25);
  engine.StepFrame();
  EXPECT_EQ(std::count(j.begin(), j.end(), "r:update"), 50);
}

TEST(Lifecycle, ReferencesReadNullAfterDestruction) {
  Engine engine;
  SceneObject* o = engine.CreateObject("A");
  ObjectRef<SceneObject> ref = o;
  // A component reference is tracked as well as an object reference: destroying the owner clears
  // both, although neither was reset by hand.
  ObjectRef<Recorder> cref = o->AddComponent<Recorder>();
  EXPECT_EQ(ref.Get(), o);
  engine.Destroy(o);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(cref.Get(), nullptr);
}

TEST(Lifecycle, FindObjectOfTypeSkipsInactiveObjects) {
  Engine engine;
  SceneObject* a = engine.CreateObject("A");
  auto* first = a->AddComponent<Recorder>();
  SceneObject* b = engine.CreateObject("B");
  auto* second = b->AddComponent<Recorder>();
  // With two matches the one created first is returned; the second is found only once the first is
  // inactive.
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), first);
  a->SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), second);
  b->SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
}

/// A component with references inside and outside its template.
class Linker : public Component {
  MIREL_COMPONENT(Linker)
 public:
  ObjectRef<SceneObject> child;
  ObjectRef<Recorder> recorder;
  ObjectRef<SceneObject> outside;
  // References held inside a container need the same redirection as plain fields, element by
  // element.
  std::vector<ObjectRef<SceneObject>> list;
  int value = 0;
};

TEST(Lifecycle, TemplateCopyRedirectsReferencesIntoTheCopy) {
  Journal j;  // outlives the engine, whose teardown runs hooks
  Engine engine;
  SceneObject* outside = engine.CreateObject("Outside");
  SceneObject* tmpl = engine.CreateObject("Template");
  SceneObject* part = engine.CreateObject("Part", tmpl);
  auto* rec = part->AddComponent<Recorder>(&j, "part");
  auto* link = tmpl->AddComponent<Linker>();
  link->child = part;
  link->recorder = rec;
  link->outside = outside;
  // The three entries cover the separate cases: a child of the template, the template's own root,
  // and an object outside it. The first two must point into the copy, the last must stay as it is.
  link->list = {part, tmpl, outside};
  link->value = 7;
  tmpl->SetActive(false);  // templates usually wait inactive in the scene
  // Creating the template ran the part's hooks while it was still active. Clearing them leaves
  // only what the copy does.
  j.clear();

  SceneObject* holder = engine.CreateObject("Holder");
  // The holder is active, so the copy can be inactive only through its own flag, taken over from
  // the template.
  SceneObject* copy = engine.Instantiate(*tmpl, holder);
  EXPECT_TRUE(j.empty()) << "the copy is inactive like its template";
  copy->SetActive(true);
  // The copied recorder writes to the same journal under the same label, and it gets its own
  // create hook although the template's recorder had already been created.
  EXPECT_EQ(j, (Journal{"part:create", "part:enable"}));

  auto* copied = copy->GetComponent<Linker>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, link);
  EXPECT_EQ(copied->value, 7);
  SceneObject* copiedPart = copy->Find("Part");
  ASSERT_NE(copiedPart, nullptr);
  EXPECT_NE(copiedPart, part);
  EXPECT_EQ(copied->child.Get(), copiedPart);
  EXPECT_EQ(copied->recorder.Get(), copiedPart->GetComponent<Recorder>());
  EXPECT_EQ(copied->outside.Get(), outside);
  ASSERT_EQ(copied->list.size(), 3u);
  EXPECT_EQ(copied->list[0].Get(), copiedPart);
  // A reference to the template's root becomes a reference to the copy's root.
  EXPECT_EQ(copied->list[1].Get(), copy);
  EXPECT_EQ(copied->list[2].Get(), outside);
  // The template is untouched.
  EXPECT_EQ(link->child.Get(), part);
  EXPECT_EQ(copy->Parent(), holder);
  // The copy keeps the template's name without a suffix, so lookups by path work the same on it.
  EXPECT_EQ(copy->Path(), "Holder/Template");
}

TEST(Lifecycle, CopyOfAnActiveTemplateComesToLifeAtOnce) {
  Journal j;
  Engine engine;
  SceneObject* tmpl = engine.CreateObject("Template");
  tmpl->AddComponent<Recorder>(&j, "t");
  j.clear();
  SceneObject* copy = engine.Instantiate(*tmpl);
  // Both hooks have run by the time Instantiate returns; only start and update wait for the next
  // frame.
  EXPECT_EQ(j, (Journal{"t:create", "t:enable"}));
  engine.StepFrame();
  EXPECT_EQ(copy->GetComponent<Recorder>()->updates, 1);
  EXPECT_EQ(tmpl->GetComponent<Recorder>()->updates, 1);
}

/// The one-per-game role: a second instance removes itself when it is created.
class Single : public Component {
  MIREL_COMPONENT(Single)
 public:
  // Static, so it outlasts any single engine. The first instance must be destroyed before a test
  // ends, or the next one created would take itself for a duplicate.
  static inline Single* instance = nullptr;
  Journal* journal = nullptr;

 protected:
  void OnCreate() override {
    if (instance && instance != this) {
      // The return keeps the duplicate from taking over the role. Its owner is still in use by the
      // running AddComponent call, so the destruction has to wait until the hooks are done.
      Engine::Current().Destroy(&Owner());
      return;
    }
    instance = this;
  }
  void OnEnable() override {
    // The journal is assigned only after AddComponent has returned, so it is still null when the
    // first enable hook runs.
    if (journal) journal->push_back("enable " + Owner().Name());
  }
  void OnDestroy() override {
    // A duplicate is destroyed too, and without this comparison its removal would clear the
    // pointer to the real instance.
    if (instance == this) instance = nullptr;
  }
};

TEST(Lifecycle, ADuplicateMayDestroyItselfInItsCreationHook) {
  Journal j;
  Engine engine;
  engine.CreateObject("First")->AddComponent<Single>()->journal = &j;
  SceneObject* second = engine.CreateObject("Second");
  ObjectRef<SceneObject> secondRef = second;
  second->AddComponent<Single>();  // destroyed with its object once its hooks are done
  // The check goes through the reference, because the raw pointer and the component returned by
  // AddComponent are no longer valid here.
  EXPECT_EQ(secondRef.Get(), nullptr);
  EXPECT_EQ(Single::instance->Owner().Name(), "First");
  EXPECT_EQ(engine.CurrentScene().RootCount(), 1u);
  engine.StepFrame();
  Single::instance->Owner().SetActive(false);
  engine.Destroy(&Single::instance->Owner());
  EXPECT_EQ(Single::instance, nullptr);
}

TEST(Lifecycle, SiblingOrderAndReparenting) {
  Engine engine;
  SceneObject* root = engine.CreateObject("Root");
  SceneObject* a = engine.CreateObject("A", root);
  SceneObject* b = engine.CreateObject("B", root);
  SceneObject* c = engine.CreateObject("C", root);
  EXPECT_EQ(c->SiblingIndex(), 2);
  // The order goes from A, B, C to B, C, A, and moving C to index 0 then gives C, B, A.
  a->SetAsLastSibling();
  EXPECT_EQ(root->Child(0), b);
  EXPECT_EQ(root->Child(2), a);
  c->SetSiblingIndex(0);
  EXPECT_EQ(root->Child(0), c);
  // Reparenting takes B out of the root's list, leaving C and A, and makes it reachable as A/B.
  b->SetParent(a);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(root->ChildCount(), 2u);
  EXPECT_EQ(root->Find("A/B"), b);
  {
    LogCapture log;
    // B sits under A, which sits under the root, so accepting this would make the root its own
    // ancestor. The call logs an error and leaves the parent null.
    root->SetParent(b);  // a cycle is refused
    EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
  }
  EXPECT_EQ(root->Parent(), nullptr);
}

// ---------------------------------------------------------------------------- scenes

const char* kSceneA = R"({"name": "A", "objects": [
  {"name": "Manager", "components": [{"type": "CanvasGroup"}]},
  {"name": "Canvas", "children": [{"name": "Panel", "active": false}]}]})";
const char* kSceneB = R"({"name": "B", "objects": [{"name": "Other"}]})";

TEST(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrameAndKeepsKeptObjects) {
  Journal j;
  Engine engine;
  // The position in this list is the build index: A is 0 and B is 1, the number the loader asks
  // for below.
  engine.SetScenes({{"A", "", kSceneA}, {"B", "", kSceneB}});
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  Scene& a = engine.CurrentScene();
  EXPECT_EQ(a.Name(), "A");
  EXPECT_EQ(a.BuildIndex(), 0);
  SceneObject* manager = a.Find("Manager");
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(a.Find("Canvas/Panel")->ActiveSelf());
  manager->AddComponent<Recorder>(&j, "kept");
  // Keeping the manager moves it to the separate kept scene, where it is looked up after the
  // change. The canvas stays behind and is destroyed with scene A.
  engine.KeepAcrossScenes(manager);
  SceneObject* canvas = a.Find("Canvas");
  canvas->AddComponent<Recorder>(&j, "old");
  ObjectRef<SceneObject> canvasRef = canvas;
  j.clear();

  /// Requests the scene change from inside a frame.
  class Loader : public Component {
    MIREL_COMPONENT(Loader)
   protected:
    void OnUpdate() override {
      // The change has to wait for the end of the frame, because the scene being replaced may
      // still have components waiting for their update.
      Engine::Current().LoadScene(1);
      EXPECT_EQ(Engine::Current().CurrentScene().Name(), "A") << "the change waits";
    }
  };
  auto* loader = manager->AddComponent<Loader>();
  engine.StepFrame();
  // The loader sits on the kept manager and survives the change. Left in place, it would ask for
  // scene 1 again on the next frame and its check for scene A would fail.
  loader->Destroy();
  EXPECT_EQ(engine.CurrentScene().Name(), "B");
  EXPECT_EQ(engine.CurrentScene().BuildIndex(), 1);
  EXPECT_NE(engine.CurrentScene().Find("Other"), nullptr);
  EXPECT_EQ(canvasRef.Get(), nullptr);
  EXPECT_EQ(engine.KeptScene().Find("Manager"), manager);
  EXPECT_TRUE(manager->ActiveInHierarchy());
  EXPECT_NE(std::find(j.begin(), j.end(), "old:destroy"), j.end());
  EXPECT_EQ(std::find(j.begin(), j.end(), "kept:destroy"), j.end());
}

// Asks for a scene change from inside the frames, once per request.
class SceneRequester : public Component {
  MIREL_COMPONENT(SceneRequester)
 public:
  int next = -1;

 protected:
  void OnUpdate() override {
    if (next >= 0) Engine::Current().LoadScene(std::exchange(next, -1));
  }
};

TEST(Scenes, SpreadChangesReadBuildAndReplaceInThreeFrames) {
  Journal j;
  Engine engine;
  engine.SpreadSceneChanges(true);
  const char* broken = R"({"objects": [{"name": 3}]})";
  engine.SetScenes({{"A", "", kSceneA}, {"B", "", kSceneB}, {"C", "", R"({"objects": [{"name": "Third"}]})"},
                    {"Broken", "", broken}, {"NoJson", "", "{"}});
  std::vector<std::string> failures;
  engine.onSceneFailed = [&](const std::string& message) { failures.push_back(message); };
  ASSERT_TRUE(engine.LoadSceneNow("A"));  // outside the frames: at once
  SceneObject* manager = engine.CurrentScene().Find("Manager");
  engine.KeepAcrossScenes(manager);
  auto* requester = manager->AddComponent<SceneRequester>();
  engine.CurrentScene().Find("Canvas")->AddComponent<Recorder>(&j, "old");
  j.clear();

  requester->next = 1;
  for (const char* step : {"read", "built"}) {
    engine.StepFrame();
    EXPECT_EQ(engine.CurrentScene().Name(), "A") << step << ", not yet replacing the old scene";
    EXPECT_EQ(std::find(j.begin(), j.end(), "old:destroy"), j.end()) << step;
  }
  engine.StepFrame();
  EXPECT_EQ(engine.CurrentScene().Name(), "B");
  EXPECT_NE(engine.CurrentScene().Find("Other"), nullptr);
  EXPECT_NE(std::find(j.begin(), j.end(), "old:destroy"), j.end());

  // A request that comes while one is on its way replaces it: the later scene is read anew.
  requester->next = 0;
  engine.StepFrame();
  engine.StepFrame();
  requester->next = 2;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(engine.CurrentScene().Name(), "B");
    engine.StepFrame();
  }
  EXPECT_EQ(engine.CurrentScene().Name(), "C");
  EXPECT_NE(engine.CurrentScene().Find("Third"), nullptr);

  // A scene that cannot be built fails in the frame that builds it, once, and the current
  // stays; one that is no JSON fails in the frame that reads it.
  LogCapture log;
  requester->next = 3;
  engine.StepFrame();
  EXPECT_TRUE(failures.empty());
  engine.StepFrame();
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken: /objects/0: an object needs a \"name\" string"));
  requester->next = 4;
  engine.StepFrame();
  EXPECT_EQ(failures.size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'NoJson' was not loaded: NoJson: not valid JSON"));
  engine.StepFrame();
  EXPECT_EQ(failures.size(), 2u);
  EXPECT_EQ(engine.CurrentScene().Name(), "C");
}

TEST(Scenes, UnknownOrBrokenScenesLeaveTheCurrentOne) {
  Engine engine;
  // The number where a name string belongs makes the second scene invalid, and the error gives the
  // position inside the data as /objects/0.
  engine.SetScenes({{"A", "", kSceneA}, {"Broken", "", R"({"objects": [{"name": 3}]})"}});
  ASSERT_TRUE(engine.LoadSceneNow("A"));
  LogCapture log;
  engine.LoadScene("Nope");
  engine.LoadScene(7);
  // The data is rejected before anything of scene A is torn down, so a failed load leaves the
  // manager in place.
  engine.LoadScene("Broken");
  EXPECT_EQ(engine.CurrentScene().Name(), "A");
  EXPECT_NE(engine.CurrentScene().Find("Manager"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nope' is not in the scene list"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No scene has build index 7"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken: /objects/0: an object needs a \"name\" string"));
}

// Throws from the one hook named in `failIn`, every time that hook runs.
class Thrower : public Component {
  MIREL_COMPONENT(Thrower)
 public:
  Thrower() = default;
  explicit Thrower(std::string hook) : failIn(std::move(hook)) {}
  std::string failIn;

 protected:
  // Each hook passes its own name, and only the one equal to failIn throws. Nothing is remembered,
  // so a hook that runs again fails again.
  void Fail(const char* hook) {
    if (failIn == hook) throw std::runtime_error("boom");
  }
  void OnCreate() override { Fail("OnCreate"); }
  void OnEnable() override { Fail("OnEnable"); }
  void OnStart() override { Fail("OnStart"); }
  void OnUpdate() override { Fail("OnUpdate"); }
  void OnDisable() override { Fail("OnDisable"); }
  void OnDestroy() override { Fail("OnDestroy"); }
};

TEST(Lifecycle, AHookThatThrowsIsLoggedAndEveryoneElseCarriesOn) {
  for (const char* hook : {"OnCreate", "OnEnable", "OnStart", "OnUpdate", "OnDisable", "OnDestroy"}) {
    SCOPED_TRACE(hook);
    Journal j;
    LogCapture log;
    {
      Engine engine;
      SceneObject* box = engine.CreateObject("Box", engine.CreateObject("Canvas"));
      box->AddComponent<Thrower>(hook);
      box->AddComponent<Recorder>(&j, "r");
      ASSERT_NO_THROW(engine.RunFrames(3));
      // An exception must not leave the engine marked as inside a frame, or the Destroy call below
      // would be deferred instead of taking effect at once.
      EXPECT_FALSE(engine.InFrame());
      box->SetActive(false);
      box->SetActive(true);
      engine.Destroy(box);
      engine.StepFrame();
    }
    // The recorder's journal is the same for all six hooks: a failing neighbour on the same object
    // neither skips nor repeats any of its calls.
    EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:start", "r:update", "r:update", "r:update",
                          "r:disable", "r:enable", "r:disable", "r:destroy"}));
    const std::string expected = std::string(hook) + " of Thrower on Canvas/Box failed: boom";
    size_t failures = 0;
    for (const auto& line : log.Lines()) failures += line.message == expected;
    // Once per call: OnUpdate ran on three frames, the enable pair twice, the rest once.
    const std::string h = hook;
    EXPECT_EQ(failures, h == "OnUpdate" ? 3u : (h == "OnEnable" || h == "OnDisable") ? 2u : 1u);
    // The total equals the number of expected messages, so the failure caused no other errors.
    EXPECT_EQ(log.Count(LogLevel::Error), failures);
  }
}

TEST(Lifecycle, ThrowingCallbacksAndScheduledCallsAreLoggedAndTheFrameGoesOn) {
  Engine engine;
  LogCapture log;
  int callbacks = 0, later = 0;
  engine.AddFrameCallback([&] {
    ++callbacks;
    throw std::runtime_error("callback broke");
  });
  // This call is scheduled ahead of the counting one, so its exception would stop the second call
  // if it were not caught for each call separately.
  engine.Schedule(0, [] { throw std::runtime_error("call broke"); });
  engine.Schedule(0, [&] { ++later; });
  engine.RunFrames(2);
  // A frame callback stays registered even after it throws and runs on both frames, while a
  // scheduled call runs once.
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "A frame callback failed: callback broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "A scheduled call failed: call broke"));
}

TEST(Lifecycle, AVisitorMayDestroyWhatItVisitsOutsideAFrame) {
  Journal j;
  Engine engine;
  SceneObject* a = engine.CreateObject("A");
  engine.CreateObject("A1", a)->AddComponent<Recorder>(&j, "a1");
  SceneObject* b = engine.CreateObject("B");
  b->AddComponent<Recorder>(&j, "b");
  std::vector<std::string> visited;
  engine.VisitActive([&](SceneObject& o) {
    visited.push_back(o.Name());
    if (o.Name() == "A") engine.Destroy(&o);  // goes once the walk is over, with its child
    // Returning true lets the walk go on to B. A1 is not visited, because its parent is already
    // marked for destruction when the walk would go down to it.
    return true;
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(engine.CurrentScene().RootCount(), 1u);
  // A1's last two hooks follow from the destruction of its parent; B's recorder gets neither,
  // since its object stays.
  EXPECT_EQ(j, (Journal{"a1:create", "a1:enable", "b:create", "b:enable", "a1:disable", "a1:destroy"}));
}

}  // namespace
}  // namespace Mirel
