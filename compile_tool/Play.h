#pragma once
// --play: plays one label of a story in the terminal.

#include "compile_tool/Options.h"

namespace VellumCompile {

/// Prints each dialogue line and menu of the label, one per line, then "RETURN"; 0 on
/// success, 1 (message on standard error) on a compile, load or run-time error.
int RunPlay(const Options& options);

}  // namespace VellumCompile
