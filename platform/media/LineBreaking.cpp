#include "platform/media/LineBreaking.h"

#include <algorithm>

#include "platform/media/UnicodeLineBreak.h"

#if MIREL_HAS_UNIBREAK
#include <linebreak.h>

#include <mutex>
#endif

namespace Mirel {
namespace {

bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
bool IsIdeograph(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }

// Kinsoku: characters that must not begin a line (closing marks, the prolonged sound mark,
// small kana, ellipses) and characters that must not end one (opening brackets).
bool IsClosing(char32_t c) {
  static constexpr char32_t closing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'」', U'』',
                                         U'）', U'】', U'〉', U'》', U'ー', U'ぁ', U'ぃ', U'ぅ',
                                         U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ',
                                         U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ',
                                         U'ヮ', U'ヵ', U'ヶ', U'…', U'‥', U'～', U'・', U'々',
                                         U'ゝ', U'ゞ', U'ヽ', U'ヾ', U'!',  U'?',  U'.',  U',',
                                         U')',  U':',  U';',  U'”',  U'’'};
  return std::find(std::begin(closing), std::end(closing), c) != std::end(closing);
}

bool IsOpening(char32_t c) {
  static constexpr char32_t opening[] = {U'「', U'『', U'（', U'【', U'〈', U'《', U'(', U'“', U'‘'};
  return std::find(std::begin(opening), std::end(opening), c) != std::end(opening);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The language the text is set in, for the library's language-specific rules.
const char* LanguageOf(std::string_view text) {
  bool hangul = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    if (IsKana(c)) return "ja";
    hangul = hangul || IsHangul(c);
  }
  return hangul ? "ko" : nullptr;
}

struct Point {
  std::size_t at;  // byte offset of the code point
  char32_t c;
  bool breakBefore;  // a line may begin with this code point
};

// Whether a break is allowed after each of `codes`, by the algorithm asked for.
std::vector<bool> Allowed(const std::vector<char32_t>& codes, [[maybe_unused]] const char* language,
                          BreakAlgorithm algorithm) {
  std::vector<bool> allowed(codes.size());
#if MIREL_HAS_UNIBREAK
  if (algorithm == BreakAlgorithm::Library) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { init_linebreak(); });
    // The library is given whole code points (it fails an assertion on malformed UTF-8).
    std::vector<utf32_t> library(codes.begin(), codes.end());
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(library.data(), library.size(), language, breaks.data());
    for (std::size_t i = 0; i < codes.size(); ++i) allowed[i] = breaks[i] == LINEBREAK_ALLOWBREAK;
    return allowed;
  }
#endif
  (void)algorithm;
  std::vector<BreakAfter> after(codes.size());
  FindLineBreaks(codes, after);
  for (std::size_t i = 0; i < codes.size(); ++i) allowed[i] = after[i] == BreakAfter::Allow;
  return allowed;
}

// The code points of `text` with their break opportunities: the Unicode line breaking algorithm
// (UAX #14) gives the opportunities; the typesetting rules of the two languages take some away:
// kinsoku in Japanese, and Korean breaks between words only (a word wider than the line is
// still split, by the breaker). Every malformed byte counts as a U+FFFD of its own.
std::vector<Point> Opportunities(std::string_view text, BreakAlgorithm algorithm = kBreakAlgorithm) {
  std::vector<Point> points;
  std::vector<char32_t> codes;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const char32_t c = NextCodePoint(text, pos);
    points.push_back({at, c, false});
    codes.push_back(c);
  }
  if (codes.empty()) return points;
  const std::vector<bool> allowed = Allowed(codes, LanguageOf(text), algorithm);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const char32_t previous = points[i - 1].c, c = points[i].c;
    points[i].breakBefore = allowed[i - 1] && !IsClosing(c) && !IsOpening(previous) &&
                            !(IsHangul(previous) && IsHangul(c));
  }
  return points;
}

// How good a break before point i is for taking a word down to the last line: after a
// sentence mark, comma or space best, where a word written in kanji or katakana begins after
// kana next, anywhere else last.
int BreakQuality(const std::vector<Point>& points, std::size_t i) {
  const char32_t before = points[i - 1].c, after = points[i].c;
  if (IsSpace(before) || before == U'、' || before == U'。' || before == U'！' || before == U'？' ||
      before == U'」' || before == U'』')
    return 3;
  const bool hiragana = before >= 0x3040 && before <= 0x309F;
  if (hiragana && (IsIdeograph(after) || (after >= 0x30A0 && after <= 0x30FF))) return 2;
  if (before == U'を') return 2;  // only ever a particle: what follows begins a phrase
  return 1;
}

// How far back a line of Japanese may end earlier than it could, to end between phrases, and
// how much of the width it keeps at least when it does.
constexpr std::size_t kPhraseLookBack = 6;
constexpr float kKeptWidth = 0.6f;

struct Breaker {
  Breaker(std::string_view t, float width, const MeasureText& m) : text(t), maxWidth(width), measure(m) {}
  std::string_view text;
  float maxWidth;
  const MeasureText& measure;
  std::vector<Point> points;
  std::vector<LineSpan> lines;
  std::size_t lineStart = 0;
  std::size_t paragraphFirstLine = 0;

  std::size_t Offset(std::size_t i) const { return i < points.size() ? points[i].at : text.size(); }
  std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
    return end;
  }
  std::size_t SkipSpaces(std::size_t i) const {
    while (i < points.size() && (points[i].c == U' ' || points[i].c == U'\t')) ++i;
    return i;
  }
  float Width(std::size_t from, std::size_t to) const {
    const std::size_t begin = Offset(from), end = TrimEnd(begin, Offset(to));
    return measure(text.substr(begin, end - begin));
  }
  bool Overflows(std::size_t from, std::size_t to) const { return maxWidth > 0 && Width(from, to) > maxWidth; }

  // Lines are kept as point indices until the end, then turned into byte ranges.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  void Emit(std::size_t end) { spans.emplace_back(lineStart, end); }

  void Run() {
    points = Opportunities(text);
    std::size_t lastBreak = 0;  // a break opportunity inside the current line (0: none)
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (points[i].c == U'\n') {
        Emit(i);
        EndParagraph();
        lineStart = SkipSpaces(i + 1);
        i = lineStart - 1;
        lastBreak = 0;
        continue;
      }
      if (i > lineStart && points[i].breakBefore) lastBreak = i;
      if (IsSpace(points[i].c) || i == lineStart || !Overflows(lineStart, i + 1)) continue;
      const std::size_t cut = lastBreak > lineStart ? BetweenPhrases(lastBreak) : i;
      Emit(cut);
      lineStart = SkipSpaces(cut);
      lastBreak = 0;
      for (std::size_t k = lineStart + 1; k <= i; ++k)
        if (points[k].breakBefore) lastBreak = k;
      // The rest of a word that was moved down may still be too wide on its own.
      while (i + 1 > lineStart && Overflows(lineStart, i + 1) && SplitLongWord(i + 1)) {
      }
    }
    Emit(points.size());
    EndParagraph();
    for (const auto& [from, to] : spans) {
      const std::size_t begin = Offset(from);
      lines.push_back({begin, TrimEnd(begin, std::max(begin, Offset(to)))});
    }
  }

  // A break inside a word of kana is moved back, by a few characters at most, to the end of
  // a phrase (after a comma, before a word in kanji) when there is one.
  std::size_t BetweenPhrases(std::size_t cut) const {
    if (BreakQuality(points, cut) > 1) return cut;
    for (std::size_t k = cut - 1; k > lineStart + 1 && cut - k <= kPhraseLookBack; --k)
      if (points[k].breakBefore && BreakQuality(points, k) > 1 && Width(lineStart, k) >= kKeptWidth * maxWidth)
        return k;
    return cut;
  }

  // Cuts the current line before the last code point that fits; false when nothing can move.
  bool SplitLongWord(std::size_t end) {
    std::size_t p = lineStart + 1;  // at least one character stays on the line
    while (p < end && !Overflows(lineStart, p + 1)) ++p;
    if (p >= end) return false;
    Emit(p);
    lineStart = p;
    return true;
  }

  // A paragraph should not end on a line of one or two characters when an earlier break in
  // the line before lets enough come down with them: the best such break is taken, the latest
  // of equally good ones.
  void EndParagraph() {
    const std::size_t count = spans.size() - paragraphFirstLine;
    paragraphFirstLine = spans.size();
    if (count < 2 || maxWidth <= 0) return;
    auto& last = spans[spans.size() - 1];
    auto& before = spans[spans.size() - 2];
    std::size_t visible = 0;
    for (std::size_t i = last.first; i < last.second; ++i) visible += !IsSpace(points[i].c);
    if (visible == 0 || visible > 2) return;
    std::size_t best = 0;
    int bestQuality = 0;
    for (std::size_t i = SkipSpaces(before.first) + 1; i < before.second; ++i) {
      if (!points[i].breakBefore || Overflows(SkipSpaces(i), last.second)) continue;
      std::size_t moved = visible;  // the last line must not stay that short
      for (std::size_t k = i; k < before.second; ++k) moved += !IsSpace(points[k].c);
      if (moved <= 2) continue;
      const int quality = BreakQuality(points, i);
      if (quality >= bestQuality) {
        best = i;
        bestQuality = quality;
      }
    }
    if (best == 0) return;
    before.second = best;
    last.first = SkipSpaces(best);
  }
};

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
             : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  // An overlong form (a line break or NUL in disguise), a surrogate or a value past U+10FFFF
  // is malformed too.
  static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++pos;
    return 0xFFFD;
  }
  pos += length;
  return c;
}

std::vector<bool> BreakBeforeFlags(std::string_view text, BreakAlgorithm algorithm) {
  std::vector<bool> flags;
  for (const Point& point : Opportunities(text, algorithm)) flags.push_back(point.breakBefore);
  return flags;
}

std::vector<LineSpan> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure) {
  Breaker breaker(text, maxWidth, measure);
  breaker.Run();
  return std::move(breaker.lines);
}

}  // namespace Mirel
