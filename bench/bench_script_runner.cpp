// Runs a label of 10,000 lines (dialogue lines, bound actions and one menu) through the step
// enumerator, the way the story driver does, and reports lines per second and heap
// allocations per line.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "script/Logger.h"
#include "script/Script.h"
#include "script/TextManager.h"


namespace Vellum {
namespace {

using S = Script;
constexpr int kChoiceLines = 20;  // lines inside the picked choice (counted in the total)

struct Story {
  std::unique_ptr<Script> script = std::make_unique<Script>();
  std::shared_ptr<ActionMap> actions = std::make_shared<ActionMap>();
  std::shared_ptr<ConditionMap> conditions = std::make_shared<ConditionMap>();
  std::shared_ptr<FunctionMap> functions = std::make_shared<FunctionMap>();
  long long acted = 0;

  void Say(S::IterableContainer& c, const std::string& label, int i) {
    std::string text = "Line number " + std::to_string(i) + " of the benchmark story.";
    std::string hash = script->GetTextManager()->AddText(label, text);
    c.Add(std::make_unique<S::VelDialogueLine>(label, hash, i % 3 ? "mina" : "", false));
  }

  // Eight dialogue lines and two action lines in every ten; one menu halfway.
  explicit Story(int lines) {
    script->_logger = std::make_unique<Logger>(false);
    script->SetActions(actions);
    script->SetConditions(conditions);
    script->SetFunctions(functions);
    (*actions)["nod"] = [this] { ++acted; };
    (*conditions)["never"] = [] { return false; };
    auto& start = script->AddBlock(std::make_unique<S::VelBlock>("start"));
    int passed = 0;
    for (int i = 0; passed < lines - kChoiceLines; ++i, ++passed) {
      if (i == lines / 2) {
        auto* menu = static_cast<S::VelMenu*>(start.Add(std::make_unique<S::VelMenu>(&start, std::nullopt)));
        for (int c = 0; c < 3; ++c) {
          std::string hash = script->GetTextManager()->AddText("start", "Choice " + std::to_string(c));
          auto* choice = menu->Add(std::make_unique<S::VelChoice::VelAnonymousChoice>(hash, &start, false,
                                                                                      c == 2 ? "never" : ""));
          for (int k = 0; k < kChoiceLines; ++k) Say(*choice, "start", 100000 + c * 100 + k);
        }
        continue;
      }
      if (i % 10 == 4 || i % 10 == 9)
        start.Add(std::make_unique<S::VelReference>("nod"));
      else
        Say(start, "start", i);
    }
    script->Prime();
    script->Validate();
  }
};

// A host that, like the driver, runs each yielded step at once; the menu's step picks the
// second choice and its OnChoiceSelected advances the step enumerator into the body.
struct Host {
  Script::StepEnumerator steps;
  long long shown = 0;

  static Enumerator<std::optional<std::int32_t>> Pick() { co_yield std::optional<std::int32_t>(1); }
  static StepSequence Enter(Host* host) {
    host->Advance();
    co_return;
  }
  static void RunToEnd(StepSequence& sequence) {
    while (sequence.MoveNext())
      if (sequence.Current().kind == Step::Kind::Nested) RunToEnd(sequence.Current().nested);
  }
  bool Advance() {
    if (!steps.MoveNext()) return false;
    StepSequence step = std::move(steps.Current());
    RunToEnd(step);
    return true;
  }

  void Play(Script& script) {
    auto run = script.GetLabelEnumerator(
        "start", [this](const DialogueLine& line) {
          shown += static_cast<long long>(line.Text.size());
          return StepSequence{};
        },
        [](const Menu&) { return Pick(); }, [this](const Menu&, const Choice&) { return Enter(this); });
    run.MoveNext();
    steps = std::move(run.Current());
    while (Advance()) {
    }
  }
};

// The argument is the number of lines the run passes, the menu and the picked body included;
// the 10,000-line label is the reference, the others show that the cost per line stays flat.
void BM_RunLabel(benchmark::State& state) {
  const int line_count = static_cast<int>(state.range(0));
  Story story(line_count);
  Host host;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    host.Play(*story.script);
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(host.shown);
  }
  const double lines = static_cast<double>(state.iterations()) * line_count;
  state.SetItemsProcessed(static_cast<std::int64_t>(lines));
  state.counters["lines_per_second"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
  state.counters["allocations_per_line"] = static_cast<double>(allocations) / lines;
  if (story.acted == 0 || host.shown == 0) state.SkipWithError("the story did not run");
}
BENCHMARK(BM_RunLabel)->Arg(10000)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One advance over 10,000 pass lines at the bottom of a chain of calls `depth` labels deep,
// then a dialogue line: the time of the advance shows whether a line's cost grows with the
// depth it runs at.
void BM_PassLinesAtDepth(benchmark::State& state) {
  constexpr int kPasses = 10000;
  const int depth = static_cast<int>(state.range(0));
  Story story(100);
  Script& script = *story.script;
  for (int level = 0; level < depth; ++level) {
    auto& block = script.AddBlock(std::make_unique<S::VelBlock>("deep" + std::to_string(level)));
    if (level + 1 < depth) {
      block.Add(std::make_unique<S::VelGoTo>("deep" + std::to_string(level + 1), true));
      continue;
    }
    for (int i = 0; i < kPasses; ++i) block.Add(std::make_unique<S::VelPass>());
    story.Say(block, block.Label, 0);
  }
  script.Prime();
  script.Validate();
  long long shown = 0;
  for (auto _ : state) {
    auto run = script.GetLabelEnumerator(
        "deep0", [&shown](const DialogueLine& line) {
          shown += static_cast<long long>(line.Text.size());
          return StepSequence{};
        },
        [](const Menu&) { return Host::Pick(); }, [](const Menu&, const Choice&) { return StepSequence{}; });
    run.MoveNext();
    Script::StepEnumerator steps = std::move(run.Current());
    steps.MoveNext();  // the whole chain down, the passes, up to the dialogue line
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPasses);
  if (shown == 0) state.SkipWithError("the story did not run");
}
BENCHMARK(BM_PassLinesAtDepth)->Arg(1)->Arg(100)->Arg(1000)->Arg(1900)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vellum
