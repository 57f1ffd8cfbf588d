#pragma once
// Reading and writing floating-point numbers as std::from_chars and std::to_chars do (the
// "C" locale's plain form, no leading white space or '+', shortest text that reads back), also
// with a standard library that lacks the floating-point overloads (older libc++). Where the
// library has them they are used; elsewhere the portable versions below stand in.

#include <charconv>

namespace Vellum {

std::from_chars_result FromChars(const char* first, const char* last, double& value) noexcept;
std::from_chars_result FromChars(const char* first, const char* last, float& value) noexcept;
/// The shortest text that reads back as `value`, in fixed or scientific form, whichever is
/// shorter (fixed on a tie).
std::to_chars_result ToChars(char* first, char* last, double value) noexcept;
std::to_chars_result ToChars(char* first, char* last, float value) noexcept;

/// The stand-ins, built on strtod/strtof and snprintf; public so that they are checked against
/// the library's own where both exist.
namespace PortableFloatChars {
std::from_chars_result FromChars(const char* first, const char* last, double& value) noexcept;
std::from_chars_result FromChars(const char* first, const char* last, float& value) noexcept;
std::to_chars_result ToChars(char* first, char* last, double value) noexcept;
std::to_chars_result ToChars(char* first, char* last, float value) noexcept;
}  // namespace PortableFloatChars

}  // namespace Vellum
