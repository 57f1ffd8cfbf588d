// Arbitrary bytes as a dialogue line, the first byte choosing the width: the lines come back in
// order, inside the text, without overlapping, and every byte outside them is a space or a line
// break; a malformed sequence never stops the breaking or reads past the text, with the build's
// implementation of the Unicode line breaking algorithm or with our own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/media/LineBreaking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const float width = float(data[0] % 64) * 10;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto measure = [](std::string_view piece) {
    float w = 0;
    for (std::size_t pos = 0; pos < piece.size();) {
      Mirel::NextCodePoint(piece, pos);
      w += 10;
    }
    return w;
  };
  std::size_t covered = 0;
  for (const Mirel::LineSpan& line : Mirel::BreakLines(text, width, measure)) {
    if (line.begin > line.end || line.end > text.size() || line.begin < covered) std::abort();
    for (std::size_t i = covered; i < line.begin; ++i)
      if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') std::abort();
    covered = line.end;
  }
  const std::vector<bool> own = Mirel::BreakBeforeFlags(text, Mirel::BreakAlgorithm::Own);
  if (own.size() != Mirel::BreakBeforeFlags(text).size() || (!own.empty() && own[0])) std::abort();
  return 0;
}
