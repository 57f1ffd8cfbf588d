#include "compile_tool/Compile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "script/HostNames.h"
#include "script/Parser.h"

namespace VellumCompile {

namespace fs = std::filesystem;

namespace {

// The names of the --vocabulary file.
Vellum::HostNames ReadVocabulary(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw Vellum::SourceError("Cannot read the vocabulary file!", path, 0);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) throw Vellum::SourceError("Cannot read the vocabulary file!", path, 0);
  return Vellum::HostNames::Parse(text, path);
}

}  // namespace

std::unique_ptr<Vellum::Script> CompileSource(const Options& options) {
  Vellum::Logger& log = Vellum::Script::Parser::GetLogger();
  log.Enabled = options.verbose;
  log.sink = [](const std::string& message) { std::cerr << message << '\n'; };
  // The tool always checks that jumps and calls land on a label of the story, and with a
  // vocabulary that every name the host binds is one the host knows.
  std::optional<Vellum::HostNames> vocabulary;
  if (options.vocabulary) vocabulary = ReadVocabulary(*options.vocabulary);
  return Vellum::Script::Parser::ParseSource(options.source, options.recursive, options.indent,
                                             options.ignore_unsupported_renpy,
                                             {true, vocabulary ? &*vocabulary : nullptr});
}

std::string Describe(const std::exception& error) {
  if (const auto* located = dynamic_cast<const Vellum::SourceError*>(&error))
    return located->Where() + ": " + located->what();
  return error.what();
}

int RunCheck(const Options& options) {
  try {
    CompileSource(options);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Describe(e) << '\n';
    return 1;
  }
}

namespace {

// Where the compiled files go: --out, else SOURCE when it is a folder, else its folder.
fs::path OutputFolder(const Options& options) {
  if (options.out_dir) return *options.out_dir;
  const fs::path source(options.source);
  if (fs::is_directory(source)) return source;
  const fs::path parent = source.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

int RunWrite(const Options& options) {
  try {
    const std::unique_ptr<Vellum::Script> script = CompileSource(options);
    const fs::path folder = OutputFolder(options);
    fs::create_directories(folder);
    const fs::path script_path = folder / "script.bytes", strings_path = folder / "string.bytes";
    script->ToFiles(script_path.string(), strings_path.string());
    std::cout << "Wrote " << script_path.string() << " and " << strings_path.string() << '\n';
    return 0;
  } catch (const std::exception& e) {
    std::cerr << Describe(e) << '\n';
    return 1;
  }
}

}  // namespace VellumCompile
