#pragma once
// One source line as the compiler sees it: the file it came from, its 0-based position in that
// file and its text after comment stripping. Every compiler message that names a line embeds
// its ExceptionString.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vellum {

struct RawLine {
  /// The file's path: the directory joined with the file name, or the path exactly as given.
  std::string Source;
  /// The text without comment and trailing whitespace; leading indentation kept.
  std::string Text;
  /// 0-based physical line number in the file, blank and comment lines counted.
  std::int32_t Index = 0;

  /// "'<Source>' at line <Index>: <Text>!"
  std::string ExceptionString() const;
  /// A copy whose Text has leading and trailing whitespace removed.
  RawLine Trim() const;
};

/// Unicode white space at either end of a UTF-8 text (ASCII blanks, no-break space, the
/// ideographic space and the other separators), removed.
std::string_view TrimWhitespace(std::string_view text) noexcept;
std::string_view TrimEndWhitespace(std::string_view text) noexcept;
std::string_view TrimStartWhitespace(std::string_view text) noexcept;

}  // namespace Vellum
