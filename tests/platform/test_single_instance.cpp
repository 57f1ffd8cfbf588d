// The single-instance slot: the two creation policies, finding an unknown instance in the
// scene, forgetting one that goes, and a saved set of slots put back.

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"

namespace Mirel {
namespace {

// A role whose first instance stays: later ones remove their object at creation.
class Keeper : public Component {
  MIREL_COMPONENT(Keeper)
 public:
  static inline SingleInstance<Keeper> instance;

 protected:
  void OnCreate() override {
    if (!instance.ClaimIfFirst(this)) Engine::Current().Destroy(&Owner());
  }
  void OnDestroy() override { instance.Release(this); }
};

// A role whose newest instance is the one.
class Newest : public Component {
  MIREL_COMPONENT(Newest)
 public:
  static inline SingleInstance<Newest> instance;

 protected:
  void OnCreate() override { instance.Claim(this); }
};

TEST(SingleInstance, TheFirstStaysUntilItsDestroyIsRequested) {
  Engine engine;
  Keeper* first = engine.CreateObject("First")->AddComponent<Keeper>();
  ObjectRef<SceneObject> second = engine.CreateObject("Second");
  second->AddComponent<Keeper>();
  EXPECT_EQ(second.Get(), nullptr) << "the second removes its object";
  EXPECT_EQ(Keeper::instance.Get(), first);
  // Within a frame a destroyed object goes at the frame's end: a first one on its way out
  // does not keep a newcomer away, and its release then does not forget the newcomer.
  ObjectRef<Keeper> pending = first;
  Keeper* third = nullptr;
  engine.Schedule(0, [&] {
    engine.Destroy(&pending->Owner());
    third = engine.CreateObject("Third")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance.Get(), third);
  });
  engine.StepFrame();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(pending.Get(), nullptr);
  EXPECT_EQ(Keeper::instance.Get(), third);
}

TEST(SingleInstance, TheNewestIsTheOneAndReleaseForgetsOnlyItself) {
  Engine engine;
  Newest* a = engine.CreateObject("A")->AddComponent<Newest>();
  Newest* b = engine.CreateObject("B")->AddComponent<Newest>();
  EXPECT_EQ(Newest::instance.Get(), b);
  Newest::instance.Release(a);
  EXPECT_EQ(Newest::instance.Get(), b);
  Newest::instance.Release(b);
  EXPECT_EQ(Newest::instance.Get(), nullptr);
  // Not known: found in the scene, then known.
  EXPECT_EQ(Newest::instance.GetOrFind(), a);
  engine.Destroy(&a->Owner());
  engine.StepFrame();
  EXPECT_EQ(Newest::instance.Get(), nullptr) << "a destroyed instance reads as none";
}

TEST(SingleInstance, WithoutAnEngineNothingIsFound) {
  SingleInstance<Newest> slot;
  EXPECT_EQ(slot.GetOrFind(), nullptr);
  EXPECT_EQ(slot.GetOr([] { return static_cast<Newest*>(nullptr); }), nullptr);
}

TEST(SingleInstance, SavedSlotsArePutBack) {
  Engine engine;
  Newest* before = engine.CreateObject("Before")->AddComponent<Newest>();
  {
    SingleInstanceSlots::Saved saved;
    engine.CreateObject("During")->AddComponent<Newest>();
    Keeper* keeper = engine.CreateObject("Keeper")->AddComponent<Keeper>();
    ASSERT_EQ(Keeper::instance.Get(), keeper);
    ASSERT_NE(Newest::instance.Get(), before);
  }
  EXPECT_EQ(Newest::instance.Get(), before);
  EXPECT_EQ(Keeper::instance.Get(), nullptr);
}

}  // namespace
}  // namespace Mirel
