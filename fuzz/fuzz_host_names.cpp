// Arbitrary bytes as a vocabulary file: read, written back and read again. Only the library's
// own errors may come out, and a file that reads must come back as the same names.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/Errors.h"
#include "script/HostNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Vellum::HostNames names;
  try {
    names = Vellum::HostNames::Parse(text, "fuzz.txt");
  } catch (const Vellum::ScriptError&) {
    return 0;
  }
  const Vellum::HostNames again = Vellum::HostNames::Parse(names.ToText(), "again.txt");
  if (again.conditions != names.conditions || again.actions != names.actions || again.functions != names.functions ||
      again.function_types != names.function_types)
    std::abort();
  return 0;
}
