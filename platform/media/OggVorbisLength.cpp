#include "platform/media/OggVorbisLength.h"

#include <array>
#include <fstream>
#include <optional>

namespace Mirel {

namespace {

// The fixed part of a page header: "OggS", version, flags, sample position (8 bytes), stream
// serial, page number, checksum, segment count; the segment sizes follow.
constexpr std::size_t kPageHeader = 27;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint64_t Little(std::string_view bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Page {
  std::size_t size = 0;      // header, segment table and body
  std::size_t body = 0;      // where the body starts, from the page's start
  std::uint64_t granule = 0;  // the sample position at the end of the page
  std::uint32_t serial = 0;
};

// The intact page that starts at `at`, if one does (its checksum holds).
std::optional<Page> PageAt(std::string_view bytes, std::size_t at) {
  if (bytes.size() < at + kPageHeader || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) return std::nullopt;
  const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
  if (bytes.size() < at + kPageHeader + segments) return std::nullopt;
  Page page;
  page.body = kPageHeader + segments;
  page.size = page.body;
  for (std::size_t i = 0; i < segments; ++i) page.size += static_cast<unsigned char>(bytes[at + kPageHeader + i]);
  if (bytes.size() < at + page.size) return std::nullopt;
  if (OggPageChecksum(bytes.substr(at, page.size)) != Little(bytes, at + 22, 4)) return std::nullopt;
  page.granule = Little(bytes, at + 6, 8);
  page.serial = static_cast<std::uint32_t>(Little(bytes, at + 14, 4));
  return page;
}

}  // namespace

std::uint32_t OggPageChecksum(std::string_view page) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const unsigned char byte = (i >= 22 && i < 26) ? 0 : static_cast<unsigned char>(page[i]);
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

bool ParseOggVorbisLength(std::string_view head, std::string_view tail, std::uint64_t tailOffset, double& seconds,
                          std::string& error) {
  const std::optional<Page> first = PageAt(head, 0);
  if (!first) {
    error = "it is not an Ogg file";
    return false;
  }
  // The identification header: packet type 1, "vorbis", version 0, channels, sample rate.
  const std::string_view id = head.substr(first->body);
  if (id.size() < 16 || id[0] != 1 || id.substr(1, 6) != "vorbis" || Little(id, 7, 4) != 0 || id[11] == 0 ||
      Little(id, 12, 4) == 0) {
    error = "it is not Ogg Vorbis (no identification header)";
    return false;
  }
  const double rate = static_cast<double>(Little(id, 12, 4));
  // The last page: the intact page of the stream nearest the end of the file.
  std::optional<Page> last;
  const std::size_t earliest = tailOffset == 0 ? first->size : 0;
  for (std::size_t at = tail.rfind("OggS"); at != std::string_view::npos && at >= earliest;
       at = at == 0 ? std::string_view::npos : tail.rfind("OggS", at - 1)) {
    last = PageAt(tail, at);
    if (last && last->serial == first->serial) break;
    last.reset();
  }
  if (!last) {
    error = "it has no intact page after its first one";
    return false;
  }
  if (last->granule == ~std::uint64_t(0)) {
    error = "its last page gives no sample position";
    return false;
  }
  seconds = static_cast<double>(last->granule) / rate;
  return true;
}

bool ReadOggVorbisLength(const std::string& path, double& seconds, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "it cannot be opened";
    return false;
  }
  const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
  auto read = [&](std::uint64_t offset, std::uint64_t count, std::string& bytes) {
    bytes.assign(static_cast<std::size_t>(count), '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    return bool(in);
  };
  // The last page is most often a few kilobytes long: its end is read first, the whole
  // stretch a last page can take only when no page starts in it.
  std::string head, tail;
  for (const std::size_t reach : {std::size_t(16) << 10, kOggTailBytes}) {
    const std::uint64_t tailOffset = size > reach ? size - reach : 0;
    if (!read(tailOffset, size - tailOffset, tail) || (tailOffset > 0 && head.empty() && !read(0, 4096, head))) {
      error = "it cannot be read";
      return false;
    }
    const std::string_view start = tailOffset > 0 ? std::string_view(head) : std::string_view(tail);
    if (ParseOggVorbisLength(start, tail, tailOffset, seconds, error)) return true;
    if (tailOffset == 0) return false;
  }
  return false;
}

}  // namespace Mirel
