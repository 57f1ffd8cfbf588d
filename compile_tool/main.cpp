// vellum-compile: the authoring command for story sources. See Options.cpp for its forms.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "compile_tool/Compile.h"
#include "compile_tool/Options.h"
#include "compile_tool/Play.h"
#include "compile_tool/Watch.h"

int main(int argc, char** argv) {
  using namespace VellumCompile;
#if defined(__GLIBC__)
  // A compilation allocates much and frees little before the tool exits: each heap grows in
  // steps of 16 MB rather than a little at a time, which saves most of the calls to the system.
  mallopt(M_TOP_PAD, 16 << 20);
#endif
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "vellum-compile: " << parsed.error << '\n' << kUsage << '\n';
    return 2;
  }
  const Options& options = *parsed.options;
  switch (options.mode) {
    case Mode::Help: std::cout << HelpText(); return 0;
    case Mode::Check: return RunCheck(options);
    case Mode::Play: return RunPlay(options);
    case Mode::Write: return RunWrite(options);
    case Mode::Watch: return RunWatch(options);
    case Mode::Coverage: return RunCoverage(options);
  }
  return 2;
}
