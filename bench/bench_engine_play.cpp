// The time of VNParser::Play up to the first line shown: reloading the compiled edition from
// its two files, binding, priming, validating, and advancing to the first spoken line, which
// the dialogue box shows. Once for the demo story's "tea_time" (its first line is spoken)
// and once for "scene_0" of the generated 100,000-line corpus.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/CorpusGenerator.h"
#include "engine/EditionLoader.h"
#include "engine/LocalizationManager.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace {

namespace fs = std::filesystem;
using TesselEngine::VNParser;

constexpr std::size_t kCorpusLines = 100000;

// The corpus binds a few names of its own besides the engine's vocabulary.
class CorpusParser : public VNParser {
  MIREL_COMPONENT(CorpusParser)
 public:
  void InitSyntax() override {
    VNParser::InitSyntax();
    for (const char* name : {"flag_a", "cond_x", "cond_y", "loop_c"}) (*conditions)[name] = [] { return false; };
    (*actions)["wave"] = [] {};
    (*functions)["work"] = Vellum::Function::From([](bool, const std::string&, std::int32_t, double, float) {});
  }
};

fs::path CompileEdition(const std::string& name, const std::function<void(const fs::path&)>& writeSources) {
  const fs::path data = fs::temp_directory_path() / ("tessel_bench_play_" + name);
  fs::remove_all(data);
  fs::create_directories(data / "RPY");
  writeSources(data / "RPY");
  TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
  TesselEngine::EditionLoader compiler;
  compiler.SerializeScript(data.string());
  return data / "RPY";
}

// The demo story's sources, found from this file's place in the source tree.
fs::path DemoSources() { return fs::path(__FILE__).parent_path().parent_path() / "content" / "RPY"; }

fs::path DemoEdition() {
  static const fs::path folder = CompileEdition("demo", [](const fs::path& sources) {
    for (const auto& entry : fs::directory_iterator(DemoSources()))
      if (entry.path().extension() == ".rpy") fs::copy_file(entry.path(), sources / entry.path().filename());
  });
  return folder;
}

fs::path CorpusEdition() {
  static const fs::path folder =
      CompileEdition("corpus", [](const fs::path& sources) { VellumBench::GenerateCorpus(sources, kCorpusLines); });
  return folder;
}

// A stage with only what a first spoken line needs: the dialogue box and the driver.
struct Stage {
  Mirel::Engine engine;
  TesselEngine::TextDisplayer* text = nullptr;
  VNParser* driver = nullptr;

  template <typename T>
  explicit Stage(const fs::path& edition, T*) {
    TesselEngine::VNController::ClearCache();
    auto* window = engine.CreateObject("Window");
    window->AddComponent<Mirel::RectTransform>();
    auto* name = engine.CreateObject("Name", window)->AddComponent<Mirel::Text>();
    auto* say = engine.CreateObject("Say", window)->AddComponent<Mirel::Text>();
    auto* box = engine.CreateObject("Dialogue");
    box->SetActive(false);
    text = box->AddComponent<TesselEngine::TextDisplayer>();
    text->dialougeWindowHolder = window;
    text->nameDisplayer = name;
    text->sayDisplayer = say;
    box->SetActive(true);
    auto* holder = engine.CreateObject("Driver");
    holder->SetActive(false);
    T* parser = holder->AddComponent<T>();
    parser->editionLoader.binaryScriptKOR = TesselEngine::BinaryAsset::FromFile(edition / "script.bytes");
    parser->editionLoader.binaryStringsKOR = TesselEngine::BinaryAsset::FromFile(edition / "string.bytes");
    holder->SetActive(true);
    driver = parser;
  }
  ~Stage() { TesselEngine::VNController::ClearCache(); }
};

template <typename T>
void PlayToFirstLine(benchmark::State& state, const fs::path& edition, const std::string& label) {
  TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
  Mirel::Log::SetLevel(Mirel::LogLevel::Warning);  // as the game runs: the priming trace is dropped
  Stage stage(edition, static_cast<T*>(nullptr));
  for (auto _ : state) {
    stage.driver->Play(label);
    if (stage.text->m_currentTypingDialgoue.empty() || !stage.driver->isPlaying())
      throw std::runtime_error("Play did not reach a spoken line of " + label);
    state.PauseTiming();
    stage.text->m_currentTypingDialgoue.clear();
    stage.engine.StepFrame();  // lets the finished line sequences go
    state.ResumeTiming();
  }
}

void BM_PlayDemoLabel(benchmark::State& state) { PlayToFirstLine<VNParser>(state, DemoEdition(), "tea_time"); }
void BM_PlayCorpusLabel(benchmark::State& state) {
  PlayToFirstLine<CorpusParser>(state, CorpusEdition(), "scene_0");
}

BENCHMARK(BM_PlayDemoLabel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayCorpusLabel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
