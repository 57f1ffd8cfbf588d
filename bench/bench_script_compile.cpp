// Compiling a generated corpus of about 100,000 source lines, against merely reading the
// same files and splitting them into lines. The compiler aims at no more than ten times the
// cost of reading and splitting; compiling and writing the pair, at 1.5 times compiling.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <fstream>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/CorpusGenerator.h"
#include "script/CompiledPair.h"
#include "script/Parser.h"
#include "script/TextManager.h"
#include "script/Utils.h"
#include "script/nrbf/ScriptLayout.h"

namespace {

constexpr std::size_t kCorpusLines = 100000;

// The corpus is generated on the first call and kept in a function-local static, so both
// benchmarks measure the same files and whichever runs first pays for it outside its timed loop.
// The folder is emptied first, because files left by an earlier run would otherwise be read along
// with the new ones.
const std::filesystem::path& Corpus() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "vellum_bench_compile_corpus";
    std::filesystem::remove_all(d);
    VellumBench::GenerateCorpus(d, kCorpusLines);
    return d;
  }();
  return dir;
}

// Opening at the end makes tellg give the file's size, so the text is read in one go into a string
// of that length.
std::vector<std::string> ReadAndSplit(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    lines.emplace_back(text, start, end - start);
    // A CRLF pair counts as one break: in "a\r\nb" the first line ends at 1 and the next starts at
    // 3. A lone \r or \n advances by 1. When the last line has no break, end equals the size,
    // compare sees an empty rest and start moves past the end, which stops the loop.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

void BM_ReadAndSplit(benchmark::State& state) {
  const std::string dir = Corpus().string();
  std::size_t lines = 0;
  for (auto _ : state) {
    // Reset for each pass, so the counter reports the lines of one pass over the corpus and not
    // the sum over the iterations.
    lines = 0;
    for (const std::string& file : Vellum::Utils::GetScriptFiles(dir, false)) {
      std::vector<std::string> split = ReadAndSplit(file);
      lines += split.size();
      benchmark::DoNotOptimize(split.data());
    }
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_Compile(benchmark::State& state) {
  const std::string dir = Corpus().string();
  std::size_t blocks = 0;
  long long allocations = 0;
  for (auto _ : state) {
    // The difference is taken before the script is released and overwritten on each pass, so the
    // counter shows the allocations of the last compile alone.
    const long long before = bench::AllocationCount();
    auto script = Vellum::Script::FromSource(dir, false, Vellum::IndentChar::Auto, false);
    blocks = script->Blocks.size();
    allocations = bench::AllocationCount() - before;
    benchmark::DoNotOptimize(script.get());
    // Releasing the graph is not part of compiling it.
    state.PauseTiming();
    script.reset();
    state.ResumeTiming();
  }
  state.counters["labels"] = static_cast<double>(blocks);
  state.counters["allocations"] = static_cast<double>(allocations);
}

// What `vellum-compile DIR --out OUT` does after reading: compiling, then making and writing
// the pair (synced, put in place as a pair), to compare with BM_Compile, the check.
void BM_CompileAndWrite(benchmark::State& state) {
  const std::string dir = Corpus().string();
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "vellum_bench_compile_out";
  std::filesystem::create_directories(out);
  const std::string script_path = (out / "script.bytes").string(), strings_path = (out / "string.bytes").string();
  for (auto _ : state) {
    auto script = Vellum::Script::FromSource(dir, false, Vellum::IndentChar::Auto, false);
    script->ToFiles(script_path, strings_path);
    state.PauseTiming();
    script.reset();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(script_path) +
                                                std::filesystem::file_size(strings_path));
  std::filesystem::remove_all(out);
}

// The graph's bytes (`script.bytes`) made on at most `threads` threads (state.range(0)),
// handed over in pieces as writing the pair hands them to the file, without the file: with
// eight threads a script this large is laid out in parts and joined.
void BM_WriteScript(benchmark::State& state) {
  const auto script = Vellum::Script::FromSource(Corpus().string(), false, Vellum::IndentChar::Auto, false);
  const auto threads = static_cast<unsigned>(state.range(0));
  std::size_t bytes = 0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    bytes = 0;
    Vellum::Nrbf::WriteScript(
        *script, [&](std::span<const std::uint8_t> piece) { bytes += piece.size(); }, std::size_t(256) << 10, threads);
    allocations = bench::AllocationCount() - before;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["allocations"] = static_cast<double>(allocations);
}

// The pair replaced with its bytes ready: the two files written aside and synced, then put in
// place (what writing the pair costs beyond making the bytes, whatever the writer).
void BM_ReplacePair(benchmark::State& state) {
  const auto script = Vellum::Script::FromSource(Corpus().string(), false, Vellum::IndentChar::Auto, false);
  const std::vector<std::uint8_t> graph = script->ToBinary();
  const std::string table = script->GetTextManager()->ToCSVText();
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "vellum_bench_replace_out";
  std::filesystem::create_directories(out);
  for (auto _ : state)
    Vellum::ReplaceCompiledPair((out / "script.bytes").string(), (out / "string.bytes").string(),
                                {reinterpret_cast<const char*>(graph.data()), graph.size()}, table);
  state.counters["bytes"] = static_cast<double>(graph.size() + table.size());
  std::filesystem::remove_all(out);
}

void BM_WriteTextTable(benchmark::State& state) {
  const auto script = Vellum::Script::FromSource(Corpus().string(), false, Vellum::IndentChar::Auto, false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string table = script->GetTextManager()->ToCSVText();
    bytes = table.size();
    benchmark::DoNotOptimize(table.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_CompileAndWrite)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteScript)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReplacePair)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteTextTable)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
