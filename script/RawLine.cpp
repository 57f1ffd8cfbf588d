#include "script/RawLine.h"

#include <ostream>

#include "script/Format.h"

namespace Vellum {

namespace {

// Length in bytes of the white-space character starting at `i`, or 0.
std::size_t WhitespaceAt(std::string_view s, std::size_t i) noexcept {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  if (c == 0xC2 && i + 1 < s.size() && (b(i + 1) == 0x85 || b(i + 1) == 0xA0)) return 2;
  // What follows needs three bytes; a sequence cut off by the end of the text counts as no white
  // space.
  if (i + 2 >= s.size()) return 0;
  const unsigned c1 = b(i + 1), c2 = b(i + 2);
  if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;                                      // U+1680
  if (c == 0xE2 && c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;  // U+2000..
  if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;                                      // U+205F
  if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;                                      // U+3000
  return 0;
}

// Length of the white-space character ending just before `end`, or 0.
std::size_t WhitespaceBefore(std::string_view s, std::size_t end) noexcept {
  // A length counts only if the character found there ends exactly at `end`. For E3 80 80, lengths
  // 1 and 2 start on a continuation byte and give 0; length 3 gives 3.
  for (std::size_t len = 1; len <= 3 && len <= end; ++len)
    if (WhitespaceAt(s, end - len) == len) return len;
  return 0;
}

// Indentation is made of ASCII blanks: those are skipped before the general test.
bool IsAsciiBlank(char c) noexcept { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view TrimStartWhitespace(std::string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && IsAsciiBlank(text[i])) ++i;
  while (i < text.size()) {
    const std::size_t n = WhitespaceAt(text, i);
    if (n == 0) break;
    i += n;
  }
  return text.substr(i);
}

std::string_view TrimEndWhitespace(std::string_view text) noexcept {
  std::size_t end = text.size();
  while (end > 0 && IsAsciiBlank(text[end - 1])) --end;
  while (end > 0) {
    const std::size_t n = WhitespaceBefore(text, end);
    if (n == 0) break;
    end -= n;
  }
  return text.substr(0, end);
}

std::string_view TrimWhitespace(std::string_view text) noexcept { return TrimEndWhitespace(TrimStartWhitespace(text)); }

// Gives str() a string to refer to when a SharedString holds no buffer, as after default
// construction.
const std::string& SharedString::Empty() noexcept {
  static const std::string empty;
  return empty;
}

std::ostream& operator<<(std::ostream& out, const SharedString& s) { return out << s.str(); }

// The line counted from 1, as the FILE:LINE before a compile error counts it.
std::string RawLine::ExceptionString() const {
  return Format("'{0}' at line {1}: {2}!", Source.str(), Index + 1, Excerpt(Text));
}

RawLine RawLine::Trim() const { return RawLine{Source, TrimWhitespace(Text), Index}; }

}  // namespace Vellum
