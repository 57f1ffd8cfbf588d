// Arbitrary bytes as the JSON text of a scene, loaded with the engine's own component classes
// and a few assets held in memory: as a scene change and built straight into the running
// scene. Whatever loads is played with (drop-downs opened, buttons pressed, objects moved,
// copied and destroyed, taps) for a few frames, then torn down.
// Only SceneDataError may come out of building; nothing may crash, leak or hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneData.h"
#include "platform/UI.h"

namespace {

struct Fixture {
  Mirel::MemoryAssetSource assets;
  Mirel::ComponentRegistry registry = Mirel::ComponentRegistry::WithEngineClasses();
  Fixture() {
    for (const char* name : {"circle", "ui_tap_indicator", "ui_name_plate", "room"})
      assets.AddSprite(name, {64, 64});
    assets.AddAudioClip("click", 0.25);
    assets.AddTextAsset("localizationData", "{}");
    Mirel::Log::SetLevel(Mirel::LogLevel::Error);
  }
};

void Collect(Mirel::SceneObject& o, std::vector<Mirel::ObjectRef<Mirel::SceneObject>>& out) {
  out.emplace_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), out);
}

std::vector<Mirel::ObjectRef<Mirel::SceneObject>> AllObjects(Mirel::Engine& engine) {
  std::vector<Mirel::ObjectRef<Mirel::SceneObject>> all;
  for (Mirel::Scene* s : {&engine.CurrentScene(), &engine.KeptScene()})
    for (size_t i = 0; i < s->RootCount(); ++i) Collect(*s->Root(i), all);
  return all;
}

// Opens drop-downs, presses buttons, moves and copies objects chosen by `seed`, and taps at
// points drawn from it, over a few frames.
void Exercise(Mirel::Engine& engine, std::uint32_t seed) {
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  auto all = AllObjects(engine);
  for (auto& ref : all) {
    Mirel::SceneObject* o = ref.Get();
    if (!o) continue;
    if (auto* d = o->GetComponent<Mirel::Dropdown>(); d && next() % 2 == 0) d->Show();
    if (auto* b = o->GetComponent<Mirel::Button>(); b && next() % 4 == 0) b->Press();
  }
  if (!all.empty()) {
    Mirel::SceneObject* a = all[next() % all.size()].Get();
    Mirel::SceneObject* b = all[next() % all.size()].Get();
    if (a && b) {
      switch (next() % 4) {
        case 0: a->SetActive(!a->ActiveSelf()); break;
        case 1: a->SetParent(b); break;
        case 2: engine.Instantiate(*a, b); break;
        case 3: engine.Destroy(a); break;
      }
    }
  }
  for (int frame = 0; frame < 3; ++frame) {
    const Mirel::Vector2 at{static_cast<float>(next() % 1080), static_cast<float>(next() % 1920)};
    engine.GetInput().FeedPointer(Mirel::PointerEventType::Pressed, at);
    engine.GetInput().FeedPointer(Mirel::PointerEventType::Moved, {at.x + 5, at.y});
    engine.GetInput().FeedPointer(Mirel::PointerEventType::Released, {at.x + 5, at.y});
    engine.StepFrame();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  Mirel::LogCapture quiet;  // loading errors are expected; they are not printed
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::uint32_t seed = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;

  {
    Mirel::Engine engine;
    engine.SetAssets(&fixture.assets);
    engine.SetRegistry(&fixture.registry);
    engine.SetScenes({{"Fuzzed", "", text}});
    if (engine.LoadSceneNow("Fuzzed")) {
      Exercise(engine, seed++);
      Mirel::Scene& scene = engine.CurrentScene();
      if (scene.RootCount() > 0) {
        Mirel::SceneObject* copy = engine.Instantiate(*scene.Root(0));
        engine.KeepAcrossScenes(copy);
        Exercise(engine, seed++);
        engine.Destroy(scene.Root(0));
      }
      // Loading the same data again replaces the scene; the kept copy stays.
      engine.LoadScene(0);
      Exercise(engine, seed++);
    }
  }
  {
    // Straight into the running scene, beside an object already there.
    Mirel::Engine engine;
    engine.SetAssets(&fixture.assets);
    engine.SetRegistry(&fixture.registry);
    engine.CreateObject("Existing");
    try {
      Mirel::SceneData::Build(engine, engine.CurrentScene(), "fuzzed", text, fixture.registry,
                              &fixture.assets);
    } catch (const Mirel::SceneDataError&) {
      if (engine.CurrentScene().RootCount() != 1) __builtin_trap();  // a failed build adds nothing
      return 0;
    }
    Exercise(engine, seed++);
  }
  return 0;
}
