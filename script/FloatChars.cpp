/*
 * Converts floating-point numbers to and from text, choosing at compile time between the standard
 * library and the portable versions. Portable reading first finds where the number ends, then
 * hands a terminated copy of just that part to strtod or strtof. Portable writing looks for the
 * fewest digits that read back as the same value, then lays them out in fixed and scientific form
 * and keeps the shorter.
 */
#include "script/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace Vellum {

namespace {
// The library's own where it has them, the stand-ins elsewhere.
#if defined(__cpp_lib_to_chars)
template <typename Number>
std::from_chars_result Read(const char* first, const char* last, Number& value) noexcept {
  return std::from_chars(first, last, value);
}
template <typename Number>
std::to_chars_result Write(char* first, char* last, Number value) noexcept {
  return std::to_chars(first, last, value);
}
#else
template <typename Number>
std::from_chars_result Read(const char* first, const char* last, Number& value) noexcept {
  return PortableFloatChars::FromChars(first, last, value);
}
template <typename Number>
std::to_chars_result Write(char* first, char* last, Number value) noexcept {
  return PortableFloatChars::ToChars(first, last, value);
}
#endif
}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) noexcept {
  return Read(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) noexcept {
  return Read(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) noexcept { return Write(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) noexcept { return Write(first, last, value); }

namespace PortableFloatChars {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The word must be in lower-case letters, since setting bit 0x20 folds the text's ASCII letters to
// lower case.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word; ++p, ++word) {
    if (p == last || (*p | 0x20) != *word) return false;
  }
  return true;
}

// The end of the longest number from_chars's general format takes at `p` (after any '-'), or
// `p` itself when there is none.
const char* NumberEnd(const char* p, const char* last) {
  // The longer word is tried first, or "infinity" would end after three characters.
  if (StartsWithNoCase(p, last, "infinity")) return p + 8;
  if (StartsWithNoCase(p, last, "inf")) return p + 3;
  if (StartsWithNoCase(p, last, "nan")) {
    const char* q = p + 3;
    // The bracketed tail counts only when closed: "nan(1)" is taken whole, "nan(1" ends after
    // "nan".
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last && (IsDigit(*r) || *r == '_' || ((*r | 0x20) >= 'a' && (*r | 0x20) <= 'z'))) ++r;
      if (r != last && *r == ')') return r + 1;
    }
    return q;
  }
  const char* q = p;
  std::size_t digits = 0;
  while (q != last && IsDigit(*q)) ++q, ++digits;
  if (q != last && *q == '.') {
    ++q;
    while (q != last && IsDigit(*q)) ++q, ++digits;
  }
  // "5." and ".5" each have a digit and pass, while a lone point does not.
  if (digits == 0) return p;
  if (q != last && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    // An exponent without digits is left unread, so "1e+" ends after the 1.
    if (e != last && IsDigit(*e)) {
      while (e != last && IsDigit(*e)) ++e;
      q = e;
    }
  }
  return q;
}

template <typename Number>
std::from_chars_result Parse(const char* first, const char* last, Number& value) noexcept {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const char* end = NumberEnd(p, last);
  if (end == p) return {first, std::errc::invalid_argument};
  char small[64];
  std::string large;
  // strtod needs a terminating null, which the caller's range need not have. Copying only what
  // NumberEnd accepted also keeps strtod from reading hexadecimal: of "0x10" it sees just "0". Up
  // to 63 characters fit without an allocation.
  char* text = small;
  const std::size_t length = static_cast<std::size_t>(end - first);
  if (length < sizeof small) {
    std::memcpy(small, first, length);
    small[length] = '\0';
  } else {
    try {
      large.assign(first, end);
    } catch (...) {
      return {first, std::errc::not_enough_memory};
    }
    text = large.data();
  }
  // strtod sets errno on a range error but does not clear it on success.
  errno = 0;
  Number read{};
  if constexpr (std::is_same_v<Number, float>) read = std::strtof(text, nullptr);
  else read = std::strtod(text, nullptr);
  // Overflow to infinity and underflow to zero fail and leave the caller's value untouched. A tiny
  // nonzero result is accepted even with ERANGE, and a written "inf" passes because it sets no
  // error.
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc()};
}

template <typename Number>
Number ReadBack(const char* text) {
  if constexpr (std::is_same_v<Number, float>) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

// Writes the whole text or nothing, and adds no terminating null.
std::to_chars_result Copy(char* first, char* last, const std::string& text) noexcept {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <typename Number>
std::to_chars_result Print(char* first, char* last, Number value) noexcept {
  try {
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return Copy(first, last, sign + "nan");
    if (std::isinf(value)) return Copy(first, last, sign + "inf");
    if (value == 0) return Copy(first, last, sign + "0");
    // The fewest significant digits that read back as the value, and the decimal exponent.
    char buffer[64];
    const int most = std::numeric_limits<Number>::max_digits10;
    int precision = 1;
    // One digit is tried first, then two, and so on; 0.1 stops at once with "1e-01". The last
    // precision, max_digits10, needs no test because that many digits always identify a value.
    for (; precision < most; ++precision) {
      std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
      if (ReadBack<Number>(buffer) == value) break;
    }
    // Printed again because the sign is kept apart, and because a loop that ran to its end has not
    // yet printed the final precision.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(std::fabs(value)));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
      if (IsDigit(*p)) digits += *p;
    const int exponent = std::atoi(p + 1);
    // Scientific: d[.ddd]e±XX.
    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) {
      scientific += '.';
      scientific.append(digits, 1, std::string::npos);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    scientific += exp;
    // Fixed: the same digits with the point moved, zeros added as needed.
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= count - 1) {
      // 1500 has digits 15 and exponent 3, so two zeros are added.
      fixed = digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent + 1);
      // 12.5 has digits 125 and exponent 1, so two digits stand before the point.
      fixed.assign(digits, 0, whole);
      fixed += '.';
      fixed.append(digits, whole, std::string::npos);
    } else {
      // 0.00125 has digits 125 and exponent -3, so two zeros follow the point.
      fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // 1000 stays fixed (4 characters against 5), while 100000 becomes "1e+05" (5 against 6).
    return Copy(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
  } catch (...) {
    // The strings can fail to allocate, and an exception leaving a noexcept function would end the
    // program.
    return {last, std::errc::value_too_large};
  }
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) noexcept {
  return Parse(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) noexcept {
  return Parse(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) noexcept { return Print(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) noexcept { return Print(first, last, value); }

}  // namespace PortableFloatChars
}  // namespace Vellum
