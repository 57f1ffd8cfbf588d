// Loading a compiled edition the way the edition loader does: read both files' bytes, rebuild
// the script and load its text table (split at line feeds; a large table on a second thread
// meanwhile, as Script::FromCompiledFiles does), hand over the three binding maps, prime and
// validate. The story driver does this before every label, from bytes it keeps (it reads the
// files again only when one changed), and drops the previous script: BM_ReloadScript. Run for a small story and for the ~100,000-line corpus of the
// compile benchmark; the goal for the large one is less than one frame at 60 frames per second
// (16 ms). The pieces are timed on their own as well, to show where the time goes.
//
// Priming logs every bound name through the script's logger; the logger is switched off here
// (as the host would do in a release build), so the figures do not measure standard output.
//
// The game's process gives large freed blocks back to the system at once (its media layer fixes
// glibc's mmap threshold at 1 MiB, for decoded pictures), which decides whether a reload meets
// fresh pages or reuses the last load's; the benchmark runs under the same setting. With
// VELLUM_BENCH_ADAPTIVE_HEAP=1 it keeps glibc's own adaptive thresholds instead.
//
// The game never compiles: it starts with a heap no compile has used. So the editions are
// compiled in a child process, and the loads meet the heap as the game's first load does (what
// a compile leaves freed, on this thread's heap or on the workers', would change the figures).

#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/CorpusGenerator.h"
#include "script/Logger.h"
#include "script/Script.h"
#include "script/TextManager.h"
#include "script/Utils.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/ScriptLayout.h"

namespace {

#if defined(__GLIBC__)
const bool kGameHeap = [] {
  const char* adaptive = std::getenv("VELLUM_BENCH_ADAPTIVE_HEAP");
  if (adaptive && std::string_view(adaptive) == "1") return false;
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  return true;
}();
#else
const bool kGameHeap = false;
#endif

struct Edition {
  std::filesystem::path script;
  std::filesystem::path strings;
};

// Compiles a generated corpus once and writes its two files.
const Edition& Compiled(std::size_t lines) {
  static std::vector<std::pair<std::size_t, Edition>> made;
  for (const auto& [n, e] : made)
    if (n == lines) return e;
  const auto dir = std::filesystem::temp_directory_path() / ("vellum_bench_load_" + std::to_string(lines));
  std::filesystem::remove_all(dir);
  Edition e{dir / "script.bytes", dir / "string.bytes"};
  const auto compile = [&] {
    VellumBench::GenerateCorpus(dir, lines);
    auto script = Vellum::Script::FromSource(dir.string(), false, Vellum::IndentChar::Auto, false);
    script->ToFiles(e.script.string(), e.strings.string());
  };
#if defined(__unix__)
  const pid_t child = fork();
  if (child < 0) {
    std::perror("bench_script_load: fork");
    std::exit(1);
  }
  if (child == 0) {
    compile();
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_script_load: compiling the %zu-line corpus failed\n", lines);
    std::exit(1);
  }
#else
  compile();
#endif
  made.emplace_back(lines, e);
  return made.back().second;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

struct Bindings {
  std::shared_ptr<Vellum::ConditionMap> conditions = std::make_shared<Vellum::ConditionMap>();
  std::shared_ptr<Vellum::ActionMap> actions = std::make_shared<Vellum::ActionMap>();
  std::shared_ptr<Vellum::FunctionMap> functions = std::make_shared<Vellum::FunctionMap>();
  Bindings() {
    for (const char* name : {"True", "flag_a", "cond_x", "cond_y", "loop_c"}) (*conditions)[name] = [] { return true; };
    (*actions)["wave"] = [] {};
    (*functions)["work"] = Vellum::Function::From([](bool, std::string, std::int32_t, double, float) {});
  }
};

// The script rebuilt from both files' bytes, bound, primed and validated.
std::unique_ptr<Vellum::Script> Rebuild(const std::vector<std::uint8_t>& scriptBytes,
                                        const std::vector<std::uint8_t>& stringBytes, const Bindings& b) {
  const std::string_view text(reinterpret_cast<const char*>(stringBytes.data()), stringBytes.size());
  auto script = Vellum::Script::FromCompiledFiles(scriptBytes, text);
  script->_logger = std::make_unique<Vellum::Logger>(false);
  script->SetConditions(b.conditions);
  script->SetActions(b.actions);
  script->SetFunctions(b.functions);
  script->Prime();
  script->Validate();
  return script;
}

std::unique_ptr<Vellum::Script> LoadScript(const Edition& e, const Bindings& b) {
  return Rebuild(ReadBytes(e.script), ReadBytes(e.strings), b);
}

void Sizes(benchmark::State& state, const Edition& e) {
  state.counters["script_bytes"] = static_cast<double>(std::filesystem::file_size(e.script));
  state.counters["string_bytes"] = static_cast<double>(std::filesystem::file_size(e.strings));
  state.counters["game_heap"] = kGameHeap ? 1 : 0;
}

// Releasing the graph is not part of loading it; BM_DropScript times it on its own (the edition
// loader drops the previous script once the next one is in place, in the same call).
template <typename F>
void Timed(benchmark::State& state, F&& load) {
  for (auto _ : state) {
    auto result = load();
    benchmark::DoNotOptimize(result.get());
    state.PauseTiming();
    result.reset();
    state.ResumeTiming();
  }
}

void BM_LoadScript(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const Bindings b;
  if (!LoadScript(e, b)->IsPrimed()) state.SkipWithError("the corpus does not prime");
  Timed(state, [&] { return LoadScript(e, b); });
  Sizes(state, e);
}

void BM_FromBinary(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::uint8_t> bytes = ReadBytes(e.script);
  Timed(state, [&] { return Vellum::Script::FromBinary(bytes); });
  Sizes(state, e);
}

// The general loader, which a stream laid out otherwise than our writer lays it out goes to:
// the document of records first, then the graph.
void BM_FromBinaryAnyOrder(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::uint8_t> bytes = ReadBytes(e.script);
  Timed(state, [&] { return Vellum::Nrbf::ReadScriptAnyOrder(bytes); });
  Sizes(state, e);
}

// The record level alone: the stream read into records and values, references resolved.
void BM_ReadRecords(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::uint8_t> bytes = ReadBytes(e.script);
  std::size_t objects = 0;
  for (auto _ : state) {
    const Vellum::Nrbf::Document doc = Vellum::Nrbf::Read(bytes);
    objects = doc.objects.size();
    benchmark::DoNotOptimize(doc.values.data());
  }
  state.counters["objects"] = static_cast<double>(objects);
}

void BM_LoadStrings(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::uint8_t> bytes = ReadBytes(e.strings);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Timed(state, [&] {
    auto tm = std::make_unique<Vellum::TextManager>();
    tm->FromCSV(Vellum::Utils::SplitRowViews(text));
    return tm;
  });
}

// The same through rows copied into strings first.
void BM_LoadStringsOwnedRows(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::uint8_t> bytes = ReadBytes(e.strings);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  Timed(state, [&] {
    auto tm = std::make_unique<Vellum::TextManager>();
    tm->FromCSV(Vellum::Utils::SplitRows(text));
    return tm;
  });
}

void BM_PrimeAndValidate(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const Bindings b;
  const std::vector<std::uint8_t> bytes = ReadBytes(e.script);
  for (auto _ : state) {
    state.PauseTiming();
    auto script = Vellum::Script::FromBinary(bytes);
    script->_logger = std::make_unique<Vellum::Logger>(false);
    script->SetConditions(b.conditions);
    script->SetActions(b.actions);
    script->SetFunctions(b.functions);
    state.ResumeTiming();
    script->Prime();
    script->Validate();
    state.PauseTiming();
    script.reset();
    state.ResumeTiming();
  }
}

void BM_DropScript(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const std::vector<std::uint8_t> bytes = ReadBytes(e.script);
  for (auto _ : state) {
    state.PauseTiming();
    auto script = Vellum::Script::FromBinary(bytes);
    state.ResumeTiming();
    script.reset();
  }
}

// What the story driver does before every label, as a whole: it keeps both files' bytes once
// read (it reads them again only when a file changed), rebuilds the next script from them,
// then drops the previous one; both timed.
void BM_ReloadScript(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  const Bindings b;
  const std::vector<std::uint8_t> scriptBytes = ReadBytes(e.script);
  const std::vector<std::uint8_t> stringBytes = ReadBytes(e.strings);
  auto previous = Rebuild(scriptBytes, stringBytes, b);
  for (auto _ : state) {
    auto next = Rebuild(scriptBytes, stringBytes, b);
    previous = std::move(next);
  }
  Sizes(state, e);
}

void BM_ToBinary(benchmark::State& state) {
  const Edition& e = Compiled(static_cast<std::size_t>(state.range(0)));
  auto script = Vellum::Script::FromBinary(ReadBytes(e.script));
  for (auto _ : state) benchmark::DoNotOptimize(script->ToBinary().data());
}

constexpr std::int64_t kSmall = 300;
constexpr std::int64_t kLarge = 100000;

#define VELLUM_LOAD_BENCH(fn) \
  BENCHMARK(fn)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)

VELLUM_LOAD_BENCH(BM_LoadScript);
VELLUM_LOAD_BENCH(BM_FromBinary);
VELLUM_LOAD_BENCH(BM_FromBinaryAnyOrder);
VELLUM_LOAD_BENCH(BM_ReadRecords);
VELLUM_LOAD_BENCH(BM_LoadStrings);
VELLUM_LOAD_BENCH(BM_LoadStringsOwnedRows);
VELLUM_LOAD_BENCH(BM_PrimeAndValidate);
VELLUM_LOAD_BENCH(BM_DropScript);
VELLUM_LOAD_BENCH(BM_ReloadScript);
VELLUM_LOAD_BENCH(BM_ToBinary);

}  // namespace
