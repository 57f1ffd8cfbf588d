// mirel: the game executable. See app/Options.cpp for the command line.
#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Mirel::Options options;
  try {
    options = Mirel::ParseOptions(args);
  } catch (const Mirel::OptionsError& e) {
    std::fprintf(stderr, "mirel: %s\n", e.what());
    return 2;
  }
  return Mirel::RunApp(options);
}
