#include "platform/media/LineBreaking.h"

#include <algorithm>

namespace Mirel {
namespace {

// Chinese characters and kana: a line may break before or after any of them. Korean is written
// with spaces between words, so Hangul breaks at spaces like Latin text and only a word wider
// than the line is split between syllables.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, kana, ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

// Characters that must not begin a line.
bool IsClosing(char32_t c) {
  static constexpr char32_t closing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'」', U'』',
                                         U'）', U'】', U'〉', U'》', U'ー', U'ぁ', U'ぃ', U'ぅ',
                                         U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ',
                                         U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'…',
                                         U'～', U'・', U'!', U'?', U'.', U',', U')', U':', U';'};
  return std::find(std::begin(closing), std::end(closing), c) != std::end(closing);
}

// Characters that must not end a line.
bool IsOpening(char32_t c) {
  static constexpr char32_t opening[] = {U'「', U'『', U'（', U'【', U'〈', U'《', U'('};
  return std::find(std::begin(opening), std::end(opening), c) != std::end(opening);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsClosing(after) || IsOpening(before)) return false;
  if (IsSpace(before)) return !IsSpace(after);
  return IsCjk(before) || IsCjk(after);
}

struct Breaker {
  std::string_view text;
  float maxWidth;
  const MeasureText& measure;
  std::vector<LineSpan> lines;
  std::size_t lineStart = 0;

  std::size_t TrimEnd(std::size_t end) const {
    while (end > lineStart && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) {
      --end;
    }
    return end;
  }
  void Emit(std::size_t end) { lines.push_back({lineStart, TrimEnd(end)}); }
  void StartAt(std::size_t pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    lineStart = pos;
  }
  bool Overflows(std::size_t end) const {
    return maxWidth > 0 && measure(text.substr(lineStart, end - lineStart)) > maxWidth;
  }

  void Run() {
    std::size_t pos = 0;
    std::size_t lastBreak = std::string_view::npos;
    char32_t previous = 0;
    while (pos < text.size()) {
      const std::size_t at = pos;
      const char32_t c = NextCodePoint(text, pos);
      if (c == U'\n') {
        Emit(at);
        StartAt(pos);
        lastBreak = std::string_view::npos;
        previous = 0;
        continue;
      }
      if (at > lineStart && CanBreakBetween(previous, c)) lastBreak = at;
      previous = c;
      if (IsSpace(c) || at == lineStart || !Overflows(pos)) continue;
      const bool atBreak = lastBreak != std::string_view::npos && lastBreak > lineStart;
      Emit(atBreak ? lastBreak : at);
      StartAt(atBreak ? lastBreak : at);
      lastBreak = std::string_view::npos;
      // The rest of a word that was moved down may still be too wide on its own.
      while (pos - lineStart > 0 && Overflows(pos) && SplitLongWord(pos)) {
      }
    }
    Emit(text.size());
  }

  // Cuts the current line before the last code point that fits; false when nothing can move.
  bool SplitLongWord(std::size_t end) {
    std::size_t p = lineStart;
    NextCodePoint(text, p);  // at least one character stays on the line
    while (p < end) {
      std::size_t next = p;
      NextCodePoint(text, next);
      if (measure(text.substr(lineStart, next - lineStart)) > maxWidth) break;
      p = next;
    }
    if (p >= end) return false;
    Emit(p);
    lineStart = p;
    return true;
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
  pos += length;
  return c;
}

std::vector<LineSpan> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure) {
  Breaker breaker{text, maxWidth, measure, {}};
  breaker.Run();
  return std::move(breaker.lines);
}

}  // namespace Mirel
