// Arbitrary bytes as the text of a text table file: split into rows, read, and every text
// delivered with and without substitution. Only the library's own errors may come out. A
// second table, read from the same rows, is looked into label by label in reverse order of the
// rows and added to before it is listed: labels built on use in any order must end up as the
// table built all at once, plus the added text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
  Vellum::TextManager lazy;
  const std::vector<std::string> rows = Vellum::Utils::SplitRows(text);
  lazy.FromCSV(rows);
  std::string first_label;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const std::size_t a = row->find(';');
    const std::size_t b = a == std::string::npos ? a : row->find(';', a + 1);
    if (b == std::string::npos || row->compare(0, a, "$") == 0) continue;
    first_label = row->substr(0, a);
    try {
      (void)lazy.GetRawText(first_label, row->substr(a + 1, b - a - 1));
    } catch (const Vellum::KeyNotFoundError&) {
    }
  }
  const std::string full = table.ToCSVText();
  if (!first_label.empty()) {
    const std::string hash = lazy.AddText(first_label, "added");
    Vellum::TextManager expected = table;
    if (expected.AddText(first_label, "added") != hash || expected.ToCSVText() != lazy.ToCSVText()) std::abort();
  } else if (lazy.ToCSVText() != full) {
    std::abort();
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
