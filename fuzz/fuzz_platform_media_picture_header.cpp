// Arbitrary bytes as the start of a picture file: the header reader gives a size within the
// limit or an error, never a crash, and never a size it would refuse to decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/media/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Mirel::PictureHeader header;
  std::string error;
  if (Mirel::ParsePictureHeader(bytes, header, error)) {
    if (header.width < 1 || header.height < 1 || header.width > Mirel::kMaxPictureSide ||
        header.height > Mirel::kMaxPictureSide)
      std::abort();
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
