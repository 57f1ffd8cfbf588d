#include "compile_tool/Compile.h"

#include <filesystem>
#include <iostream>

#include "script/Parser.h"

namespace VellumCompile {

namespace fs = std::filesystem;

std::unique_ptr<Vellum::Script> CompileSource(const Options& options) {
  Vellum::Logger& log = Vellum::Script::Parser::GetLogger();
  log.Enabled = options.verbose;
  log.sink = [](const std::string& message) { std::cerr << message << '\n'; };
  return Vellum::Script::FromSource(options.source, options.recursive, options.indent,
                                    options.ignore_unsupported_renpy);
}

int RunCheck(const Options& options) {
  try {
    CompileSource(options);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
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
    std::cerr << e.what() << '\n';
    return 1;
  }
}

}  // namespace VellumCompile
