// Arbitrary bytes as one source file: decoding, line splitting, comment stripping, then the
// whole compilation, with and without the name checks. Compiler errors are expected; anything else (a crash, a hang, an
// out-of-bounds read, an error of another kind) is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/Parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vellum::Script;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the options so that every mode is explored.
  const std::uint8_t mode = size > 0 ? data[0] : 0;
  const auto indent = static_cast<Vellum::IndentChar>(mode % 3);
  const bool ignore = (mode & 4) != 0;
  // The checks the authoring tool asks for: every jump's label, and a small vocabulary.
  static const Vellum::HostNames names =
      Vellum::HostNames::Parse("condition True\ncondition a\naction b\nfunction f\n", "names.txt");
  const Vellum::CompileChecks checks{(mode & 8) != 0, (mode & 16) != 0 ? &names : nullptr};
  try {
    const auto lines = Script::Parser::ReadLinesFromBytes(bytes.substr(size > 0 ? 1 : 0), "fuzz.rpy", ignore);
    Script::Parser::ParseLines(lines, indent, ignore, checks);
  } catch (const Vellum::ScriptError&) {
  }
  return 0;
}
