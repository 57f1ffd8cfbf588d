#pragma once
// Compiling sources: the check and write modes, and the compile step the play mode shares.

#include <memory>

#include "compile_tool/Options.h"
#include "script/Script.h"

namespace VellumCompile {

/// Compiles the options' SOURCE; the compiler's diagnostic log goes to standard error when
/// --verbose is given. Throws the compiler's error.
std::unique_ptr<Vellum::Script> CompileSource(const Options& options);

/// --check: 0 when SOURCE compiles, 1 (message on standard error) when it does not.
int RunCheck(const Options& options);
/// Default mode: compiles and writes script.bytes and string.bytes; nothing is written when
/// compiling fails.
int RunWrite(const Options& options);

}  // namespace VellumCompile
