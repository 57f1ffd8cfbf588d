#include "compile_tool/Compile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "script/Coverage.h"
#include "script/HostNames.h"
#include "script/Parser.h"
#include "script/Threads.h"
#include "script/Utils.h"

namespace VellumCompile {

namespace fs = std::filesystem;

namespace {

// The largest vocabulary file read (the game's takes a few kilobytes).
constexpr std::size_t kMaxVocabularyBytes = std::size_t(4) << 20;

// The names of the --vocabulary file.
Vellum::HostNames ReadVocabulary(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw Vellum::SourceError("Cannot read the vocabulary file!", path, 0);
  std::string text;
  if (!Vellum::Utils::ReadFileBounded(path, kMaxVocabularyBytes, text).empty())
    throw Vellum::SourceError("Cannot read the vocabulary file!", path, 0);
  return Vellum::HostNames::Parse(text, path);
}

// What a compilation leaves: the process ends right after, and the system takes its memory back
// at once, where freeing a large story's lines and graph piece by piece would cost a good part
// of the whole run. Held here, they stay reachable, so leak checkers do not count them either.
struct Kept {
  Vellum::Script::Parser::LineBlock lines;
  std::unique_ptr<Vellum::Script> script;
};
Kept& KeptUntilExit() {
  static Kept* kept = new Kept;
  return *kept;
}

void KeepUntilExit(std::unique_ptr<Vellum::Script> script) { KeptUntilExit().script = std::move(script); }

}  // namespace

std::optional<Vellum::HostNames> PrepareCompile(const Options& options) {
  Vellum::Logger& log = Vellum::Script::Parser::GetLogger();
  log.Enabled = options.verbose;
  log.sink = [](const std::string& message) { std::cerr << message << '\n'; };
  std::optional<Vellum::HostNames> vocabulary;
  if (options.vocabulary) vocabulary = ReadVocabulary(*options.vocabulary);
  return vocabulary;
}

std::unique_ptr<Vellum::Script> CompileLines(std::span<const Vellum::RawLine> lines, const Options& options,
                                             const Vellum::HostNames* vocabulary, Vellum::StandbyThreads* helpers) {
  // The tool always checks that jumps and calls land on a label of the story, and with a
  // vocabulary that every name the host binds is one the host knows.
  return Vellum::Script::Parser::ParseLines(lines, options.indent, options.ignore_unsupported_renpy,
                                            {true, vocabulary}, helpers);
}

std::unique_ptr<Vellum::Script> CompileSource(const Options& options) {
#if VELLUM_THREADS
  // The threads that read the files and convert the story, started first thing, so that they
  // are ready when the files are listed.
  Vellum::StandbyThreads threads(Vellum::Script::Parser::CompileThreads() - 1);
  Vellum::StandbyThreads* const helpers = &threads;
#else
  Vellum::StandbyThreads* const helpers = nullptr;
#endif
  const std::optional<Vellum::HostNames> vocabulary = PrepareCompile(options);
  Vellum::Script::Parser::LineBlock& lines = KeptUntilExit().lines;
  lines =
      Vellum::Script::Parser::LoadLines(options.source, options.recursive, options.ignore_unsupported_renpy, helpers);
  return CompileLines(lines, options, vocabulary ? &*vocabulary : nullptr, helpers);
}

std::string Describe(const std::exception& error) {
  if (const auto* located = dynamic_cast<const Vellum::SourceError*>(&error))
    return located->Where() + ": " + located->what();
  return error.what();
}

int RunCheck(const Options& options) {
  try {
    KeepUntilExit(CompileSource(options));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Describe(e) << '\n';
    return 1;
  }
}

// Where the compiled files go: --out, else SOURCE when it is a folder, else its folder.
fs::path OutputFolder(const Options& options) {
  if (options.out_dir) return *options.out_dir;
  const fs::path source(options.source);
  if (fs::is_directory(source)) return source;
  const fs::path parent = source.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

std::string WritePair(const Vellum::Script& script, const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path script_path = folder / "script.bytes", strings_path = folder / "string.bytes";
  script.ToFiles(script_path.string(), strings_path.string());
  return "Wrote " + script_path.string() + " and " + strings_path.string();
}

int RunCoverage(const Options& options) {
  try {
    const std::optional<Vellum::HostNames> vocabulary = PrepareCompile(options);
    std::error_code ec;
    if (!fs::is_regular_file(options.coverage, ec))
      throw Vellum::SourceError("Cannot read the coverage file!", options.coverage, 0);
    std::ifstream in(options.coverage, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Vellum::StoryCoverage coverage;
    coverage.Merge(text, options.coverage);
    Vellum::Script::Parser::LineBlock& lines = KeptUntilExit().lines;
    lines = Vellum::Script::Parser::LoadLines(options.source, options.recursive, options.ignore_unsupported_renpy);
    Vellum::SourcePositions positions;
    std::unique_ptr<Vellum::Script> script = Vellum::Script::Parser::ParseLines(
        lines, options.indent, options.ignore_unsupported_renpy, {true, vocabulary ? &*vocabulary : nullptr, &positions});
    std::cout << Vellum::CoverageReport(*script, positions, coverage);
    KeepUntilExit(std::move(script));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Describe(e) << '\n';
    return 1;
  }
}

int RunWrite(const Options& options) {
  try {
    std::unique_ptr<Vellum::Script> script = CompileSource(options);
    std::cout << WritePair(*script, OutputFolder(options)) << '\n';
    KeepUntilExit(std::move(script));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Describe(e) << '\n';
    return 1;
  }
}

}  // namespace VellumCompile
