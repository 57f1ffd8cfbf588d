#include "platform/media/ImageFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace Mirel {

namespace {

// The start of a file that holds what the headers declare: a PNG's IHDR is in its first 24
// bytes; an SVG's root element follows at most a prolog and a few comments.
constexpr size_t kHeaderBytes = 64 * 1024;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Rounds up so that a refused size never reads like the limit itself: 4096.4 is shown as 4097. The
// bound keeps the cast within range, and infinity takes the "over" text.
std::string SizeText(double w, double h) {
  const auto text = [](double v) {
    return v < 1e9 ? std::to_string(static_cast<long long>(std::ceil(v))) : std::string("over 10^9");
  };
  return text(w) + " x " + text(h);
}

bool CheckSize(double w, double h, PictureHeader& header, std::string& error) {
  // From 0.5 up, lround below gives at least 1, so an accepted picture has no zero side.
  if (!(w >= 0.5) || !(h >= 0.5)) {  // also false for NaN
    error = "it declares an empty size";
    return false;
  }
  if (w > kMaxPictureSide || h > kMaxPictureSide) {
    error = "it is " + SizeText(w, h) + " pixels, larger than the " + std::to_string(kMaxPictureSide) +
            " pixels a side that the renderer takes";
    return false;
  }
  header.width = static_cast<int>(std::lround(w));
  header.height = static_cast<int>(std::lround(h));
  return true;
}

// The caller guarantees four bytes from `at`. Going through uint8_t stops a negative char from
// smearing its sign over the higher bytes; 00 00 02 80 gives 640.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
  return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
         (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// The value of attribute `name` in the attribute text of an element, if present.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name) {
  for (size_t at = 0; (at = attributes.find(name, at)) != std::string_view::npos; at += name.size()) {
    if (at == 0 || !IsSpace(attributes[at - 1])) continue;  // "stroke-width" is not "width"
    size_t i = at + name.size();
    while (i < attributes.size() && IsSpace(attributes[i])) ++i;
    // A longer name that merely starts with `name` has no '=' here, and the search goes on.
    if (i >= attributes.size() || attributes[i] != '=') continue;
    ++i;
    while (i < attributes.size() && IsSpace(attributes[i])) ++i;
    if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) continue;
    const char quote = attributes[i];
    const size_t end = attributes.find(quote, i + 1);
    // Without a closing quote the rest of the text is this value, so nothing after it can be an
    // attribute.
    if (end == std::string_view::npos) return std::nullopt;
    return attributes.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

// A length in pixels: a number, optionally followed by "px". Other units and percentages
// give nothing (the view box decides then).
std::optional<double> PixelLength(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // A bare "px" keeps its letters and fails as a number below.
  if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  if (text.empty() || text.size() > 64) return std::nullopt;
  // strtod needs a terminating null, which a view into the file's text doesn't have.
  const std::string number(text);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // The whole text must be a number: "100%" stops at the percent sign and gives nothing, while
  // "12px" has already become "12".
  if (end != number.c_str() + number.size()) return std::nullopt;
  return value;
}

bool ParseSvg(const std::string& bytes, PictureHeader& header, std::string& error) {
  // The first element named svg, past the prolog and comments.
  size_t at = 0;
  while ((at = bytes.find('<', at)) != std::string::npos) {
    if (bytes.compare(at, 4, "<!--") == 0) {
      // An <svg inside a comment must not count, so the search resumes at the comment's end. An
      // unclosed comment leaves `at` at npos, which becomes the error below.
      at = bytes.find("-->", at + 4);
      if (at == std::string::npos) break;
      continue;
    }
    // The character after the name is checked so that a longer element name starting with svg
    // doesn't match.
    if (bytes.compare(at, 4, "<svg") == 0 && at + 4 < bytes.size() && (IsSpace(bytes[at + 4]) || bytes[at + 4] == '>'))
      break;
    ++at;
  }
  const size_t close = at == std::string::npos ? at : bytes.find('>', at);
  if (close == std::string::npos) {
    error = "it is neither a PNG nor an SVG picture";
    return false;
  }
  const std::string_view attributes = std::string_view(bytes).substr(at + 4, close - at - 4);
  header.format = PictureFormat::Svg;
  std::optional<double> w, h;
  if (auto text = Attribute(attributes, "width")) w = PixelLength(*text);
  if (auto text = Attribute(attributes, "height")) h = PixelLength(*text);
  if (!w || !h) {
    // The view box's size stands in for a missing or non-pixel width and height.
    auto box = Attribute(attributes, "viewBox");
    double values[4] = {0, 0, 0, 0};
    int count = 0;
    if (box) {
      std::string text(*box);
      // Commas and spaces both separate the numbers, and strtod skips only white space.
      // "0,0,200,100" thus fills values with 0, 0, 200 and 100, the last two being width and
      // height.
      for (char& c : text)
        if (c == ',') c = ' ';
      const char* p = text.c_str();
      for (; count < 4; ++count) {
        char* end = nullptr;
        values[count] = std::strtod(p, &end);
        if (end == p) break;
        p = end;
      }
    }
    if (count < 4) {
      error = "the SVG declares neither a width and height in pixels nor a view box";
      return false;
    }
    // Only the missing side is taken from the box: width="50px" without a height and a box of 0 0
    // 200 100 gives 50 x 100.
    if (!w) w = values[2];
    if (!h) h = values[3];
  }
  return CheckSize(*w, *h, header, error);
}

}  // namespace

bool ParsePictureHeader(const std::string& bytes, PictureHeader& header, std::string& error) {
  // Clears what an earlier call left, so width and height are 0 after a failed parse.
  header = PictureHeader{};
  static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.compare(0, 8, kPngSignature, 8) == 0) {
    header.format = PictureFormat::Png;
    // The 24 bytes are the signature (8), chunk length (4), chunk type at 12, width at 16 and
    // height at 20; BigEndian32 relies on this length check.
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) {
      error = "the PNG header is damaged";
      return false;
    }
    // The unsigned values become doubles exactly, so a huge side is refused as too large and
    // cannot wrap to a negative int.
    return CheckSize(BigEndian32(bytes, 16), BigEndian32(bytes, 20), header, error);
  }
  return ParseSvg(bytes, header, error);
}

bool ReadPictureHeader(const std::string& path, PictureHeader& header, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  // A PNG's header is in its first 24 bytes; only an SVG needs more.
  std::string bytes(24, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  // A file under 24 bytes has already put the stream in a failed state, and there is nothing more
  // to read.
  if (file && bytes.compare(0, 4, "\x89PNG") != 0) {
    bytes.resize(kHeaderBytes);
    file.read(bytes.data() + 24, static_cast<std::streamsize>(kHeaderBytes - 24));
    // Cuts the buffer to what was really read: for an SVG of 1000 bytes the second read delivers
    // 976.
    bytes.resize(24 + static_cast<size_t>(file.gcount()));
  }
  // Tests bad() and not fail(), because a file shorter than the request sets the fail bit too.
  if (file.bad()) {
    error = "it cannot be read";
    return false;
  }
  return ParsePictureHeader(bytes, header, error);
}

SurfacePtr DecodePicture(const std::string& path, const PictureHeader& header, int width, int height,
                         std::string& error) {
  SurfacePtr loaded;
  if (header.format == PictureFormat::Png) {
    // The file is checked again: it may have been replaced since its header was read.
    PictureHeader now;
    if (!ReadPictureHeader(path, now, error)) return nullptr;
    if (now.format != PictureFormat::Png) {
      error = "it is no longer a PNG picture";
      return nullptr;
    }
    loaded.reset(IMG_Load(path.c_str()));
  } else {
    // An SVG is drawn at the caller's size, not the declared one, so that size needs its own
    // check. For a PNG, width and height are ignored.
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
      error = "it cannot be drawn at " + SizeText(width, height) + " pixels";
      return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file) {
      loaded.reset(IMG_LoadSizedSVG_RW(file, width, height));
      // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
      SDL_RWclose(file);
    }
  }
  if (!loaded) {
    error = SdlError();
    return nullptr;
  }
  // Checks the surface itself, since the path was opened again after the header check.
  if (loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
    error = "it is " + SizeText(loaded->w, loaded->h) + " pixels, larger than the " +
            std::to_string(kMaxPictureSide) + " pixels a side that the renderer takes";
    return nullptr;
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) {
    error = SdlError();
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_BLEND);
  return converted;
}

bool IsOpaque(const SDL_Surface& surface) {
  // Other formats answer false without a look at their pixels, because the shift below finds alpha
  // only in this layout.
  if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < surface.h; ++y) {
    // The pitch is in bytes and may include padding, so rows are stepped on a byte pointer before
    // the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

namespace {

// Whether the PNG file at `path` was written to its end (the image library does not report a
// write cut short, by a full disk for one): its last chunk is IEND, and it is synced.
std::string CheckWrittenPng(const std::string& path) {
  static const unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return "the written file cannot be opened again";
  unsigned char tail[12] = {};
  const off_t size = ::lseek(fd, 0, SEEK_END);
  const bool whole = size >= 12 && ::pread(fd, tail, sizeof tail, size - 12) == 12 &&
                     std::memcmp(tail, kEnd, sizeof kEnd) == 0;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!whole) return "the file was cut short (is the disk full?)";
  if (!synced) return "the file could not be synced to the disk";
  return {};
}

}  // namespace

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Written aside and renamed: a failed write never leaves a partial picture at `path`.
  const std::string aside = path + ".partial";
  if (IMG_SavePNG(surface, aside.c_str()) != 0) {
    error = SdlError();
  } else {
    error = CheckWrittenPng(aside);
    if (error.empty()) {
      std::filesystem::rename(aside, path, ec);
      if (!ec) return true;
      error = "the file cannot be put in place: " + ec.message();
    }
  }
  std::filesystem::remove(aside, ec);
  return false;
}

}  // namespace Mirel
