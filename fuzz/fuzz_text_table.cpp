// Arbitrary bytes as the text of a text table file: split into rows, read, and every text
// delivered with and without substitution. Only the library's own errors may come out.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script/Errors.h"
#include "script/TextManager.h"
#include "script/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Vellum::TextManager table;
  try {
    table.FromCSV(Vellum::Utils::SplitRows(text));
  } catch (const Vellum::ScriptError&) {
    return 0;
  }
  for (const auto& [label, texts] : table.DialogueStrings()) {
    for (const auto& [hash, raw] : texts) {
      (void)table.GetText(label, hash, false);
      try {
        (void)table.GetText(label, hash, true);
      } catch (const Vellum::ScriptError&) {
      }
    }
  }
  for (const auto& [name, value] : table.Globals()) {
    (void)Vellum::TextManager::IsToInterpolate(value);
    try {
      (void)table.InterpolateText("[" + name + "]");
    } catch (const Vellum::ScriptError&) {
    }
  }
  return 0;
}
