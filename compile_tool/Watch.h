#pragma once
// --watch: the authoring loop. The story folder is compiled and the pair written, then again
// each time one of its .rpy files changes, until the process is stopped.

#include "compile_tool/Options.h"

namespace VellumCompile {

/// Watches SOURCE (a folder; with --recursive its subfolders too). Each build prints
/// "Wrote ... (N ms)" on standard output, or the compile error as FILE:LINE: MESSAGE on
/// standard error, leaving the previous pair in place. Only the files that changed are read
/// again. Returns 1 when SOURCE is not a folder or cannot be watched; else runs until stopped.
int RunWatch(const Options& options);

}  // namespace VellumCompile
