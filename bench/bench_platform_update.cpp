// Cost of one frame of the engine core for a steady canvas: 200 elements (images, texts and
// canvas groups) of which 20 are tweening (10 moving, 10 fading). Reports the median update
// cost per frame over 10,000 frames and the heap allocations made per frame.
//
// Also measures one preference write with each journal mode (every write is a transaction
// synced to disk), which decided the store's default.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"


namespace Mirel {
namespace {

SceneObject* Element(Engine& engine, SceneObject* parent, int i) {
  std::string name = "E";
  name += std::to_string(i);
  SceneObject* o = engine.CreateObject(name, parent);
  auto* r = o->AddComponent<RectTransform>();
  // Ten columns in cells of 100 by 90: element 37 lands at (700, 270). The row relies on i / 10
  // being an integer division before the cast.
  r->layout = {{0, 0}, {0, 0}, {0, 0}, {static_cast<float>(i % 10) * 100, static_cast<float>(i / 10) * 90}, {90, 80}};
  return o;
}

// Measures only StepFrame: building the canvas, starting the tweens and the warm-up frames all
// happen before the timed loop.
void BM_UpdateSteadyCanvas(benchmark::State& state) {
  Engine engine;
  SceneObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<RectTransform>()->layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  canvas->AddComponent<CanvasScaler>();
  std::vector<SceneObject*> elements;
  for (int i = 0; i < 200; ++i) {
    SceneObject* o = Element(engine, canvas, i);
    // The tween setup below depends on this pattern: index 3k is a plain image, 3k + 1 a text, and
    // 3k + 2 an image with a canvas group.
    switch (i % 3) {
      case 0: o->AddComponent<Image>(); break;
      case 1: o->AddComponent<Text>()->SetText(std::to_string(i) + " line"); break;
      default: o->AddComponent<CanvasGroup>(); o->AddComponent<Image>(); break;
    }
    elements.push_back(o);
  }
  for (int i = 0; i < 10; ++i) {
    // Picks images 0, 3, ... 27 to move and, further down, groups 2, 5, ... 29 to fade. Changing
    // the i % 3 pattern above could make the GetComponent call find no group.
    RectTransform* r = elements[static_cast<size_t>(i * 3)]->GetRectTransform();
    // The duration must outlast the run, or later frames would measure a canvas at rest. At 1/60 s
    // a frame, 10,003 frames take about 167 s, well short of 300.
    engine.Tweens().Start(r->OwnerPtr(), "move", r->AnchoredPosition(), Vector2{500, 900}, 300.0,
                          Easing::CubicInOut, [r](Vector2 v) { r->SetAnchoredPosition(v); });
    CanvasGroup* g = elements[static_cast<size_t>(i * 3 + 2)]->GetComponent<CanvasGroup>();
    // The fade travels in x alone; y and z stay 0. The callback's raw pointer holds because
    // nothing here destroys the elements while the engine runs.
    engine.Tweens().Start(g->OwnerPtr(), "fade", Vector3{1, 0, 0}, Vector3{0, 0, 0}, 300.0, Easing::Linear,
                          [g](Vector3 v) { g->alpha = v.x; });
  }
  engine.RunFrames(3);  // starts done, lists sized

  std::vector<double> frames;
  // Matches the fixed iteration count below, so recording a sample does not regrow the vector
  // between frames.
  frames.reserve(10000);
  long long allocations = 0;
  for (auto _ : state) {
    // The counter is read outside the two clock readings, which keeps its cost out of the time,
    // and before push_back, which keeps the bookkeeping out of the count.
    const long long before = bench::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    engine.StepFrame();
    const auto t1 = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - before;
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
  }
  std::sort(frames.begin(), frames.end());
  // Needs the sorted order: with 10,000 samples the median is element 5000 and the 99th percentile
  // element 9900.
  state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
  state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames.size());
}
// Manual time makes the report use the seconds passed to SetIterationTime instead of the whole
// loop body.
BENCHMARK(BM_UpdateSteadyCanvas)->Iterations(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PreferenceWrite(benchmark::State& state) {
  const auto journal = state.range(0) == 0 ? PreferenceStore::Journal::Rollback
                                           : PreferenceStore::Journal::WriteAhead;
  // Lies under the working directory, so the sync cost measured is that of its disk. It is cleared
  // first so that both modes start with an empty store.
  const auto dir = std::filesystem::current_path() / "bench-prefs";
  std::filesystem::remove_all(dir);
  {
    // The inner scope lets go of the store before its directory is deleted.
    auto store = PreferenceStore::Open(PreferenceStore::PathInDataDir(dir.string()), journal);
    int i = 0;
    // Counting up makes each write store a new value.
    for (auto _ : state) store->SetInt("LovePoint", ++i);
  }
  std::filesystem::remove_all(dir);
  state.SetLabel(state.range(0) == 0 ? "rollback journal" : "write-ahead log");
}
// Argument 0 runs the rollback journal and 1 the write-ahead log, as state.range(0) is read above.
BENCHMARK(BM_PreferenceWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Mirel
