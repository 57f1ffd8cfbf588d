#include "compile_tool/Play.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "compile_tool/Compile.h"
#include "compile_tool/Tracer.h"
#include "script/CompiledPair.h"
#include "script/CompiledPairLock.h"
#include "script/Coverage.h"
#include "script/Logger.h"
#include "script/Utils.h"

namespace VellumCompile {

namespace fs = std::filesystem;
using Vellum::Script;

namespace {

// The largest compiled file read, as the game's own bound.
constexpr std::size_t kMaxCompiledBytes = std::size_t(256) << 20;

std::string ReadBytes(const fs::path& path) {
  std::string bytes;
  const std::string why = Vellum::Utils::ReadFileBounded(path, kMaxCompiledBytes, bytes);
  if (why == "cannot be read") throw Vellum::ScriptError("Cannot read '" + path.string() + "'!");
  if (!why.empty()) throw Vellum::ScriptError("'" + path.string() + "' " + why + "!");
  return bytes;
}

// A folder without sources that holds an edition's two compiled files.
bool IsCompiledEdition(const Options& options) {
  const fs::path folder(options.source);
  if (!fs::is_directory(folder)) return false;
  // Sources win: a folder holding script files beside the two compiled ones is compiled afresh.
  if (!Vellum::Utils::GetScriptFiles(folder, options.recursive).empty()) return false;
  return fs::is_regular_file(folder / "script.bytes") && fs::is_regular_file(folder / "string.bytes");
}

std::unique_ptr<Script> LoadCompiled(const fs::path& folder) {
  const std::string script_path = (folder / "script.bytes").string(), strings_path = (folder / "string.bytes").string();
  std::string bytes, table;
  {
    // Both files of one compile, also where a replacing was cut short.
    Vellum::CompiledPairLock pair(script_path, strings_path, Vellum::CompiledPairLock::Mode::Read);
    const Vellum::CompiledPairFiles files = Vellum::CompiledPairInPlace(script_path, strings_path);
    bytes = ReadBytes(files.script);
    table = ReadBytes(files.strings);
  }
  return Script::FromCompiledFiles(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), table);
}

// Plays one label the way the story driver does: each advance runs to the next dialogue line
// or menu, a chosen menu advances straight into the choice's body.
class Player {
 public:
  Player(Script& script, const Options& options) : script_(script), picks_(options.choices.begin(), options.choices.end()) {}

  void Play(const std::string& label) {
    auto run = script_.GetLabelEnumerator(
        label, [](const Vellum::DialogueLine& line) { return Print(line.ToString()); },
        [this](const Vellum::Menu& menu) { return Select(menu); },
        [this](const Vellum::Menu&, const Vellum::Choice&) { return EnterChoice(); },
        [] { return Print("RETURN"); });
    if (!run.MoveNext()) throw Vellum::ScriptError("Nothing to play!");
    steps_ = std::move(run.Current());
    while (Advance()) {
    }
  }

 private:
  // Takes the text by value so that the coroutine's frame owns it; a reference to the caller's
  // temporary could dangle.
  static Vellum::StepSequence Print(std::string text) {
    std::cout << text << '\n';
    co_return;
  }

  // Prints the menu and picks at once; the selection then yields the pick.
  Vellum::Enumerator<std::optional<std::int32_t>> Select(const Vellum::Menu& menu) {
    std::cout << menu.ToString() << '\n';
    // Select is a plain function, so printing the menu and rejecting a bad pick happen during the
    // call; only handing over the number is a coroutine.
    return Yield(Pick(menu));
  }
  static Vellum::Enumerator<std::optional<std::int32_t>> Yield(std::int32_t pick) {
    co_yield std::optional<std::int32_t>(pick);
  }

  std::int32_t Pick(const Vellum::Menu& menu) {
    if (picks_.empty()) {
      for (const Vellum::Choice& choice : menu.Choices)
        if (choice.IsTrue) return choice.Index;
      throw Vellum::ScriptError("No choice is offered!");
    }
    // Each menu uses up one pick, matched against Index and not the position in the list. With
    // --choose 2,0 the first menu takes 2, the second 0, and a third falls back to its first true
    // choice.
    const int wanted = picks_.front();
    picks_.pop_front();
    for (const Vellum::Choice& choice : menu.Choices)
      if (choice.Index == wanted && choice.IsTrue) return choice.Index;
    throw Vellum::ScriptError("Choice " + std::to_string(wanted) + " is not offered!");
  }

  Vellum::StepSequence EnterChoice() {
    Advance();
    co_return;
  }

  // Calls made through EnterChoice count as well. The 10001st call throws, so the call that finds
  // the end must be among the first 10000.
  bool Advance() {
    // A story that jumps back without end would otherwise print forever.
    if (++advances_ > kMaxAdvances)
      throw Vellum::ScriptError("The label did not end within " + std::to_string(kMaxAdvances) + " steps!");
    if (!steps_.MoveNext()) return false;
    // Moved out before it runs, because the step may re-enter Advance through EnterChoice and move
    // the shared enumerator on.
    Vellum::StepSequence step = std::move(steps_.Current());
    RunToEnd(step);
    return true;
  }

  // Descends into nested sequences depth first; a step of another kind is passed over at once, so
  // a wait for the next frame takes no time here.
  static void RunToEnd(Vellum::StepSequence& sequence) {
    while (sequence.MoveNext())
      if (sequence.Current().kind == Vellum::Step::Kind::Nested) RunToEnd(sequence.Current().nested);
  }

  static constexpr int kMaxAdvances = 10000;

  Script& script_;
  std::deque<int> picks_;
  int advances_ = 0;
  Script::StepEnumerator steps_;
};

// Prime and Validate; a priming failure is reported with what priming logged.
void Ready(Script& script, const std::vector<std::string>& log) {
  script.Prime();
  if (!script.IsPrimed()) {
    std::string message = "The script could not be primed!";
    for (const std::string& entry : log) message += "\n" + entry;
    throw Vellum::ScriptError(message);
  }
  script.Validate();
}

}  // namespace

int RunPlay(const Options& options) {
  try {
    std::unique_ptr<Script> script = IsCompiledEdition(options) ? LoadCompiled(options.source) : CompileSource(options);
    std::vector<std::string> log;
    const bool verbose = options.verbose;
    script->_logger = std::make_unique<Vellum::Logger>(
        "Logger",
        [&log, verbose](const std::string& m) {
          log.push_back(m);
          if (verbose) std::cerr << m << '\n';
        },
        true);
    BindForPlay(*script, options, std::cout);
    Ready(*script, log);
    Vellum::StoryCoverage coverage;
    if (!options.coverage.empty()) coverage.Record(*script);
    try {
      Player(*script, options).Play(options.label);
    } catch (...) {
      // What the run reached before it failed is kept too.
      if (!options.coverage.empty()) coverage.MergeInto(options.coverage);
      throw;
    }
    if (!options.coverage.empty()) coverage.MergeInto(options.coverage);
    std::cout.flush();
    return 0;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << Describe(e) << '\n';
    return 1;
  }
}

}  // namespace VellumCompile
