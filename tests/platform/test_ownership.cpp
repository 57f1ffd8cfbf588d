// Every way objects enter or leave the engine's scenes ends in a finite, clean teardown:
// scene data built straight into a live scene, hooks that make objects while theirs go,
// scene changes asked for from hooks. Scenarios that used to hang run in a child process
// under an alarm, so that a regression fails instead of stopping the test run.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneData.h"
#include "tests/platform/Fixtures.h"

namespace Mirel {
namespace {

using Testing::Recorder;
using Journal = std::vector<std::string>;

/// Runs `scenario` in a child process; succeeds when it ends normally within `seconds` with
/// no failed expectation inside it.
::testing::AssertionResult FinishesInTime(const std::function<void()>& scenario, unsigned seconds = 20) {
  fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return ::testing::AssertionFailure() << "fork failed";
  if (child == 0) {
    alarm(seconds);
    scenario();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "waitpid failed";
  if (WIFSIGNALED(status)) {
    return ::testing::AssertionFailure()
           << (WTERMSIG(status) == SIGALRM ? "did not finish within the time limit (a hang)"
                                            : "killed by signal " + std::to_string(WTERMSIG(status)));
  }
  if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
  return ::testing::AssertionSuccess();
}

/// A component made by scene data; it notes its hooks in one journal shared by the test.
Journal* g_journal = nullptr;
class Noted : public Component {
  MIREL_COMPONENT(Noted)
 public:
  std::string tag;

 protected:
  void Note(const char* hook) {
    if (g_journal) g_journal->push_back(tag + ":" + hook);
  }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
};

struct Built : ::testing::Test {
  Journal journal;
  ComponentRegistry registry = ComponentRegistry::WithEngineClasses();
  Built() {
    g_journal = &journal;
    registry.Register<Noted>("Noted").Field("tag", &Noted::tag);
  }
  ~Built() override { g_journal = nullptr; }

  static constexpr const char* kScene = R"({"objects": [
      {"name": "Panel", "components": [{"type": "Noted", "tag": "panel"}],
       "children": [{"name": "Label", "components": [{"type": "Noted", "tag": "label"}]}]}]})";
};

TEST_F(Built, SceneDataBuiltIntoALiveSceneLivesThereAndGoesWithTheEngine) {
  struct Case {
    const char* name;
    bool kept;
  };
  for (const Case c : {Case{"current scene", false}, Case{"kept scene", true}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    EXPECT_TRUE(FinishesInTime([&] {
      {
        Engine engine;
        Scene& target = c.kept ? engine.KeptScene() : engine.CurrentScene();
        SceneData::Build(engine, target, "inline", kScene, registry, nullptr);
        SceneObject* panel = target.Find("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetScene(), &target);
        EXPECT_EQ(panel->Child(0)->GetScene(), &target);
        EXPECT_TRUE(panel->Child(0)->ActiveInHierarchy());
        EXPECT_EQ(journal, (Journal{"panel:create", "label:create"}));
        engine.StepFrame();
        EXPECT_EQ(journal.size(), 6u);  // start and update of both
        // Moving and destroying built objects works as for made ones.
        if (!c.kept) engine.KeepAcrossScenes(panel->Child(0));
        engine.Destroy(panel);
        EXPECT_EQ(target.RootCount(), 0u);
        EXPECT_EQ(engine.KeptScene().RootCount(), c.kept ? 0u : 1u);
      }
      // The engine's teardown ended and every built component went through OnDestroy.
      EXPECT_EQ(std::count(journal.begin(), journal.end(), "panel:destroy"), 1);
      EXPECT_EQ(std::count(journal.begin(), journal.end(), "label:destroy"), 1);
    }));
  }
}

TEST_F(Built, SceneDataBuiltIntoAnUnrunSceneStaysInactiveAndMayOutliveTheEngine) {
  EXPECT_TRUE(FinishesInTime([&] {
    auto side = std::make_unique<Scene>("Side", -1);
    {
      Engine engine;
      SceneData::Build(engine, *side, "inline", kScene, registry, nullptr);
      SceneObject* panel = side->Find("Panel");
      ASSERT_NE(panel, nullptr);
      EXPECT_FALSE(panel->ActiveInHierarchy());
      panel->SetActive(false);
      panel->SetActive(true);  // not in a scene the engine runs: still nothing comes to life
      EXPECT_FALSE(panel->ActiveInHierarchy());
      engine.StepFrame();
      EXPECT_TRUE(journal.empty());
      // A copy into the running scene does come to life.
      SceneObject* copy = engine.Instantiate(*panel);
      EXPECT_TRUE(copy->ActiveInHierarchy());
      EXPECT_EQ(journal, (Journal{"panel:create", "label:create"}));
      // A copy placed inside the unrun scene stays inactive; a built object kept across
      // scenes leaves it and comes to life.
      SceneObject* inside = engine.Instantiate(*panel, panel);
      EXPECT_FALSE(inside->ActiveInHierarchy());
      EXPECT_EQ(inside->GetScene(), side.get());
      SceneObject* label = panel->Child(0);
      label->SetParent(nullptr);  // a root of the unrun scene: still inactive
      EXPECT_EQ(side->RootCount(), 2u);
      EXPECT_FALSE(label->ActiveInHierarchy());
      engine.KeepAcrossScenes(label);
      EXPECT_EQ(engine.KeptScene().RootCount(), 1u);
      EXPECT_EQ(journal.size(), 3u);
      EXPECT_EQ(journal.back(), "label:create");
    }
    side.reset();
  }));
}

/// Makes a new object (of its own kind, under `under` or as a root) from its OnDestroy.
class Spawner : public Component {
  MIREL_COMPONENT(Spawner)
 public:
  bool asChild = false;
  int* spawned = nullptr;
  int* updates = nullptr;

 protected:
  void OnUpdate() override {
    if (updates) ++*updates;
  }
  void OnDestroy() override {
    Engine& e = Engine::Current();
    SceneObject* o = e.CreateObject("Spawned", asChild ? &Owner() : nullptr);
    auto* s = o->AddComponent<Spawner>();
    s->asChild = asChild;
    s->spawned = spawned;
    s->updates = updates;
    if (spawned) ++*spawned;
  }
};

TEST(Ownership, ObjectsMadeByDestroyHooksNeverKeepTheEngineLooping) {
  // Each going Spawner makes another: teardown, scene changes and destroy requests must
  // still end, and what is made under a going object goes with it, unseen by the frame.
  struct Case {
    const char* name;
    bool asChild;
    int how;  // 0: engine teardown, 1: scene change, 2: Destroy in a frame, 3: scene change in a frame
  };
  const Case cases[] = {{"roots, teardown", false, 0},  {"children, teardown", true, 0},
                        {"roots, scene change", false, 1}, {"children, scene change", true, 1},
                        {"children, destroy in a frame", true, 2},
                        {"roots, scene change in a frame", false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(FinishesInTime([&] {
      int spawned = 0, updates = 0;
      {
        Engine engine;
        engine.SetScenes({{"Empty", "", R"({"objects": []})"}});
        SceneObject* o = engine.CreateObject("First");
        auto* s = o->AddComponent<Spawner>();
        s->asChild = c.asChild;
        s->spawned = &spawned;
        s->updates = &updates;
        engine.StepFrame();
        EXPECT_EQ(updates, 1);
        if (c.how == 3) {
          engine.AddFrameCallback([&] {
            if (engine.FrameCount() == 2) engine.LoadScene("Empty");
          });
          engine.StepFrame();
        }
        if (c.how == 1 || c.how == 3) {
          if (c.how == 1) engine.LoadScene("Empty");
          EXPECT_EQ(engine.CurrentScene().Name(), "Empty");
          EXPECT_EQ(spawned, 1);
          EXPECT_EQ(engine.CurrentScene().RootCount(), 0u);  // the spawned root went too
        }
        if (c.how == 2) {
          engine.AddFrameCallback([&] {
            if (engine.FrameCount() == 2) engine.Destroy(o);
          });
          engine.StepFrame();
          engine.StepFrame();
          engine.StepFrame();
          EXPECT_EQ(spawned, 1);
          EXPECT_EQ(updates, 2);  // the spawned child never ran
          EXPECT_EQ(engine.CurrentScene().RootCount(), 0u);
        }
      }
      EXPECT_GE(spawned, 1);
    }));
  }
}

/// Asks for a scene change from a hook.
class SceneSwitcher : public Component {
  MIREL_COMPONENT(SceneSwitcher)
 public:
  std::string target;
  bool onCreate = false;

 protected:
  void OnCreate() override {
    if (onCreate) Engine::Current().LoadScene(target);
  }
  void OnDestroy() override {
    if (!onCreate) Engine::Current().LoadScene(target);
  }
};

TEST(Ownership, SceneChangesAskedForFromHooksWaitForThem) {
  ComponentRegistry registry = ComponentRegistry::WithEngineClasses();
  registry.Register<SceneSwitcher>("SceneSwitcher")
      .Field("target", &SceneSwitcher::target)
      .Field("onCreate", &SceneSwitcher::onCreate);
  EXPECT_TRUE(FinishesInTime([&] {
    Engine engine;
    engine.SetRegistry(&registry);
    engine.SetScenes({
        {"A", "", R"({"objects": [{"name": "Go", "components": [{"type": "SceneSwitcher", "target": "B", "onCreate": true}]}]})"},
        {"B", "", R"({"objects": [{"name": "Back", "components": [{"type": "SceneSwitcher", "target": "A"}]}]})"},
    });
    // Asked for by a hook outside a frame: the change follows once the hook has returned,
    // so the component that asked is not deleted under its own hook.
    auto* asker = engine.CreateObject("Asker")->AddComponent<SceneSwitcher>();
    ObjectRef<SceneSwitcher> askerRef = asker;
    asker->target = "A";
    asker->onCreate = true;
    asker->SetEnabled(false);
    asker->SetEnabled(true);  // no second OnCreate: nothing asked yet
    EXPECT_EQ(engine.CurrentScene().Name(), "Untitled");
    SceneObject* o = engine.CreateObject("Asker2");
    auto* second = std::make_unique<SceneSwitcher>().release();
    second->target = "A";
    second->onCreate = true;
    o->AddComponent(std::unique_ptr<Component>(second));
    EXPECT_EQ(engine.CurrentScene().Name(), "A");
    EXPECT_EQ(askerRef.Get(), nullptr);
    // A's object asked for B while A was coming to life during a change: that request waits
    // for the end of the next frame instead of nesting changes.
    engine.StepFrame();
    EXPECT_EQ(engine.CurrentScene().Name(), "B");
    // B's object asks for A while it goes: again one change per frame.
    engine.LoadScene("B");
    EXPECT_EQ(engine.CurrentScene().Name(), "B");
    engine.StepFrame();
    EXPECT_EQ(engine.CurrentScene().Name(), "A");
    engine.StepFrame();
    EXPECT_EQ(engine.CurrentScene().Name(), "B");
    // The teardown's own request (B's object going) is ignored.
  }));
}

TEST(Ownership, LoadSceneNowRefusesInsideAFrame) {
  Engine engine;
  engine.SetScenes({{"A", "", R"({"objects": [{"name": "X"}]})"}});
  bool loaded = true;
  engine.AddFrameCallback([&] { loaded = engine.LoadSceneNow("A"); });
  LogCapture capture;
  engine.StepFrame();
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot load now"));
  EXPECT_EQ(engine.CurrentScene().RootCount(), 0u);
}

TEST(Ownership, ComponentsAddedToAGoingObjectNeverComeToLife) {
  Journal j;
  Engine engine;
  SceneObject* o = engine.CreateObject("Going");
  engine.AddFrameCallback([&] {
    if (engine.FrameCount() != 1) return;
    engine.Destroy(o);
    o->AddComponent<Recorder>(&j, "late");
    SceneObject* child = engine.CreateObject("LateChild", o);
    child->AddComponent<Recorder>(&j, "child");
  });
  engine.RunFrames(3);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(engine.CurrentScene().RootCount(), 0u);
}

}  // namespace
}  // namespace Mirel
