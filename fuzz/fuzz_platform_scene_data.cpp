// Arbitrary bytes as the JSON text of a scene, loaded with the engine's own component classes
// and a few assets held in memory: as a scene change and built straight into the running
// scene. Whatever loads is run for a few frames with a tap, copied, destroyed and torn down.
// Only SceneDataError may come out of building; nothing may crash, leak or hang.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneData.h"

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

void Exercise(Mirel::Engine& engine) {
  for (int frame = 0; frame < 3; ++frame) {
    // A tap in the middle of the canvas reaches whatever control the data put there.
    engine.GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {540, 960});
    engine.GetInput().FeedPointer(Mirel::PointerEventType::Released, {540, 960});
    engine.StepFrame();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  Mirel::LogCapture quiet;  // loading errors are expected; they are not printed
  const std::string text(reinterpret_cast<const char*>(data), size);

  {
    Mirel::Engine engine;
    engine.SetAssets(&fixture.assets);
    engine.SetRegistry(&fixture.registry);
    engine.SetScenes({{"Fuzzed", "", text}});
    if (engine.LoadSceneNow("Fuzzed")) {
      Exercise(engine);
      Mirel::Scene& scene = engine.CurrentScene();
      if (scene.RootCount() > 0) {
        Mirel::SceneObject* copy = engine.Instantiate(*scene.Root(0));
        engine.KeepAcrossScenes(copy);
        Exercise(engine);
        engine.Destroy(scene.Root(0));
      }
      // Loading the same data again replaces the scene; the kept copy stays.
      engine.LoadScene(0);
      Exercise(engine);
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
    Exercise(engine);
  }
  return 0;
}
