// Drawing cost of a canvas of 200 elements (images, texts, groups; 20 of them tweening and
// fading) rendered off-screen at the reference size by the headless back end over 10,000
// frames (5 repetitions of 2,000), and the time from start-up to the end of the showcase's
// first frame (not drawn: a headless run draws only the frames it photographs; see
// bench_app_startup for start-up to a drawn frame).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "app/App.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FileAssets.h"
#include "platform/media/HeadlessBackend.h"
#include "platform/media/MediaSystem.h"


namespace Mirel {
namespace {

const std::string kContent = MIREL_CONTENT_DIR;

RectTransform* Place(SceneObject* o, float x, float y, float w, float h) {
  auto* rect = o->AddComponent<RectTransform>();
  rect->layout.anchorMin = {0, 0};
  rect->layout.anchorMax = {0, 0};
  rect->layout.pivot = {0, 0};
  rect->layout.anchoredPosition = {x, y};
  rect->layout.sizeDelta = {w, h};
  return rect;
}

// 20 groups of 10 elements: a group holding 5 images and 4 texts under it and one more image.
void BuildScene(Engine& engine, AssetSource& assets) {
  const Sprite* picture = assets.GetSprite("landscape");
  const Sprite* circle = assets.GetSprite("circle");
  static const char* texts[] = {"안녕하세요", "こんにちは", "오늘은 날씨가 좋네요", "散歩に行きませんか"};
  SceneObject* canvas = engine.CreateObject("Canvas");
  Place(canvas, 0, 0, 1080, 1920);
  for (int g = 0; g < 20; ++g) {
    SceneObject* group = engine.CreateObject("Group" + std::to_string(g), canvas);
    Place(group, float(g % 4) * 270, float(g / 4) * 380, 260, 370);
    auto* canvasGroup = group->AddComponent<CanvasGroup>();
    for (int i = 0; i < 5; ++i) {
      SceneObject* image = engine.CreateObject("Image", group);
      Place(image, float(i * 40), float(i * 60), 180, 120);
      image->AddComponent<Image>()->sprite = i % 2 ? picture : circle;
    }
    for (int i = 0; i < 4; ++i) {
      SceneObject* label = engine.CreateObject("Text", group);
      Place(label, 10, float(20 + i * 80), 240, 70);
      auto* text = label->AddComponent<Text>();
      text->SetText(texts[(g + i) % 4]);
      text->SetFontSize(32);
    }
    // The tweening element fades its group and moves across it.
    SceneObject* mover = engine.CreateObject("Mover", group);
    RectTransform* rect = Place(mover, 0, 0, 60, 60);
    mover->AddComponent<Image>()->sprite = circle;
    engine.Tweens().Start(mover, "move", Vector2{0, 0}, Vector2{200, 300}, 1e9, Easing::Linear,
                          [rect](Vector2 v) { rect->SetAnchoredPosition(v); });
    engine.Tweens().Start(mover, "fade", Vector3{1, 0, 0}, Vector3{0, 0, 0}, 1e9, Easing::Linear,
                          [canvasGroup](Vector3 v) { canvasGroup->alpha = 0.2f + 0.8f * v.x; });
  }
}

void BM_DrawCanvasOf200Elements(benchmark::State& state) {
  MediaSystem media;
  std::string error;
  auto backend = HeadlessBackend::Create(HeadlessConfig{}, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  FileAssetSource assets(kContent);
  Engine engine;
  backend->UpdateScreen(engine);
  BuildScene(engine, assets);
  CanvasDrawer drawer(backend->GetPainter());
  for (int i = 0; i < 10; ++i) {  // warm the texture caches
    engine.StepFrame();
    drawer.Draw(engine, 1080, 1920);
  }
  long drawAllocations = 0;
  for (auto _ : state) {
    engine.StepFrame();
    const long before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    drawer.Draw(engine, 1080, 1920);
    SDL_RenderFlush(backend->GetPainter().Renderer());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    drawAllocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_draw"] = double(drawAllocations) / double(state.iterations());
  state.counters["text_textures"] = double(backend->GetPainter().Text().TexturesRendered());
}
BENCHMARK(BM_DrawCanvasOf200Elements)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ShowcaseStartUpToFirstFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "mirel_bench_data";
  for (auto _ : state) {
    Options options;
    options.headless = true;
    options.frames = 1;
    options.contentDir = kContent;
    options.dataDir = data.string();
    options.logLevel = LogLevelOption::Error;
    if (RunApp(options) != 0) state.SkipWithError("the showcase did not start");
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ShowcaseStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace Mirel
