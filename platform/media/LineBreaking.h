#pragma once
// Line breaking for text that mixes Latin, Korean and Japanese. The break opportunities are the
// Unicode line breaking algorithm's (UAX #14: libunibreak's where the build has it, our own in
// UnicodeLineBreak.h where it has not), with each language's rules on
// top: in Japanese no line begins with a closing mark, the prolonged sound mark or a small kana
// and none ends with an opening bracket (kinsoku), and a line ends between phrases where one is
// a few characters back; Korean breaks between words only. Lines break
// at '\n', and inside a word only when the word alone is wider than the line. A paragraph does
// not end on a line of one or two characters when an earlier break lets more come down.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Mirel {

/// A line as a byte range of the text, without its trailing spaces.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// Width of a piece of text in pixels.
using MeasureText = std::function<float(std::string_view)>;

/// Splits `text` (UTF-8) into lines no wider than `maxWidth`; `maxWidth` <= 0 breaks only at
/// '\n'. A single character wider than the line gets a line of its own.
std::vector<LineSpan> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure);

/// The implementations of the Unicode line breaking algorithm a build has.
enum class BreakAlgorithm {
#if MIREL_HAS_UNIBREAK
  Library,  // libunibreak
#endif
  Own,  // UnicodeLineBreak.h
};

#if MIREL_HAS_UNIBREAK
inline constexpr BreakAlgorithm kBreakAlgorithm = BreakAlgorithm::Library;
#else
inline constexpr BreakAlgorithm kBreakAlgorithm = BreakAlgorithm::Own;
#endif

/// Whether a line may begin at each code point of `text` (the first never), by the algorithm
/// and the rules of the languages on top; BreakLines breaks at these.
std::vector<bool> BreakBeforeFlags(std::string_view text, BreakAlgorithm algorithm = kBreakAlgorithm);

/// Decodes the code point at `pos` and advances `pos`; a malformed byte (also of an overlong
/// form, a surrogate or a value past U+10FFFF) decodes as U+FFFD and is passed by itself.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace Mirel
