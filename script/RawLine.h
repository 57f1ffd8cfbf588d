#pragma once
// One source line as the compiler sees it: the file it came from, its 0-based position in that
// file and its text after comment stripping. Every compiler message that names a line embeds
// its ExceptionString. A line read from a file views that file's text, which its Source keeps.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Vellum {

/// An immutable string whose copies share one buffer: every line of a file refers to the same
/// path instead of carrying its own copy. Reads as a const std::string&.
class SharedString {
 public:
  SharedString() = default;
  SharedString(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  SharedString(const char* text) : SharedString(std::string(text)) {}
  /// Shares `text` as it is held, with whatever else its owner keeps alive alongside it.
  explicit SharedString(std::shared_ptr<const std::string> text) noexcept : text_(std::move(text)) {}

  const std::string& str() const noexcept { return text_ ? *text_ : Empty(); }
  operator const std::string&() const noexcept { return str(); }

  friend bool operator==(const SharedString& a, std::string_view b) noexcept { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedString& s);

 private:
  static const std::string& Empty() noexcept;
  std::shared_ptr<const std::string> text_;
};

struct RawLine {
  /// The file's path: the directory joined with the file name, or the path exactly as given.
  /// The lines of one file share it, and with it the file's text, which lives as long as any
  /// of them (or a copy of their Source) does.
  SharedString Source;
  /// The text without comment and trailing whitespace; leading indentation kept. A view into
  /// the file's text (kept by Source) for lines read from a file; a line made by hand views
  /// text that must outlive it.
  std::string_view Text;
  /// 0-based physical line number in the file, blank and comment lines counted.
  std::int32_t Index = 0;

  /// "'<Source>' at line <Index + 1>: <Text>!" (the line counted from 1)
  std::string ExceptionString() const;
  /// A copy whose Text has leading and trailing whitespace removed (a view into the same text).
  RawLine Trim() const;
};

/// Where a line of a compiled graph came from: its file and 0-based line there.
struct SourcePosition {
  SharedString Source;
  std::int32_t Index = 0;
};
/// The source positions of a compile's graph objects, by their address.
using SourcePositions = std::unordered_map<const void*, SourcePosition>;

/// Unicode white space at either end of a UTF-8 text (ASCII blanks, no-break space, the
/// ideographic space and the other separators), removed.
std::string_view TrimWhitespace(std::string_view text) noexcept;
std::string_view TrimEndWhitespace(std::string_view text) noexcept;
std::string_view TrimStartWhitespace(std::string_view text) noexcept;

}  // namespace Vellum
