// Arbitrary bytes as a sound file's first and last stretches: the page reader gives a length
// or an error that says why, never a crash, and a length only from a page whose checksum holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/media/OggVorbisLength.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte chooses where the file's tail starts: the whole input is the file when it is
  // 0, else the input after it is read as a tail far from the start, and its first half as the head.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool whole = data[0] == 0;
  const std::string_view head = whole ? bytes : bytes.substr(0, bytes.size() / 2);
  const std::uint64_t tailOffset = whole ? 0 : std::uint64_t(data[0]) << 20;
  double seconds = -1;
  std::string error;
  if (Mirel::ParseOggVorbisLength(head, bytes, tailOffset, seconds, error)) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) std::abort();
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
