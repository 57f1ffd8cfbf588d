#pragma once
// Compiling sources: the check and write modes, and the compile step the play mode shares.

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "compile_tool/Options.h"
#include "script/HostNames.h"
#include "script/RawLine.h"
#include "script/Script.h"
#include "script/Threads.h"

namespace VellumCompile {

/// Compiles the options' SOURCE; the compiler's diagnostic log goes to standard error when
/// --verbose is given. A jump or call to a label the story lacks fails the compile, and with
/// --vocabulary so does a condition, action or function the file does not list. Throws the
/// compiler's error.
std::unique_ptr<Vellum::Script> CompileSource(const Options& options);

/// Sets up the compiler's log for the options and reads their --vocabulary file, if any.
std::optional<Vellum::HostNames> PrepareCompile(const Options& options);
/// Compiles source lines as CompileSource does, against `vocabulary` when given, a large story
/// on the `helpers` (none: on threads of the compile's own).
std::unique_ptr<Vellum::Script> CompileLines(std::span<const Vellum::RawLine> lines, const Options& options,
                                             const Vellum::HostNames* vocabulary,
                                             Vellum::StandbyThreads* helpers = nullptr);

/// Where the compiled files go: --out, else SOURCE when it is a folder, else its folder.
std::filesystem::path OutputFolder(const Options& options);
/// Writes (replaces) the pair in `folder`, which is made when missing; returns the line that
/// reports it. Throws the writer's error, leaving the previous pair in place.
std::string WritePair(const Vellum::Script& script, const std::filesystem::path& folder);

/// What the tool prints for an error: "<file>:<line>: <message>" when the compiler names the
/// line it stems from ("<file>: <message>" for a whole file), else the message alone.
std::string Describe(const std::exception& error);

/// --check: 0 when SOURCE compiles, 1 (message on standard error) when it does not.
int RunCheck(const Options& options);
/// --coverage: compiles and prints CoverageReport for the coverage file; 1 on an error.
int RunCoverage(const Options& options);
/// Default mode: compiles and writes script.bytes and string.bytes; nothing is written when
/// compiling fails.
int RunWrite(const Options& options);

}  // namespace VellumCompile
