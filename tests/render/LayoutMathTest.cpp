// Letterboxing and line breaking: the arithmetic both back ends share.
#include <gtest/gtest.h>

#include "platform/media/Letterbox.h"
#include "platform/media/LineBreaking.h"

namespace Mirel {
namespace {

struct FitCase {
  const char* name;
  int w, h;
  float x, y, width, height, scale;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheCanvasWithBars) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.w, c.h);
  EXPECT_FLOAT_EQ(box.x, c.x);
  EXPECT_FLOAT_EQ(box.y, c.y);
  EXPECT_FLOAT_EQ(box.width, c.width);
  EXPECT_FLOAT_EQ(box.height, c.height);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LetterboxFit,
    ::testing::Values(FitCase{"exact", 1080, 1920, 0, 0, 1080, 1920, 1},
                      FitCase{"half", 540, 960, 0, 0, 540, 960, 0.5f},
                      FitCase{"landscape_bars_left_right", 1920, 1080, 656.25f, 0, 607.5f, 1080, 0.5625f},
                      FitCase{"tall_bars_top_bottom", 1080, 2400, 0, 240, 1080, 1920, 1},
                      FitCase{"minimised", 0, 0, 0, 0, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, PointerMapsBackToReferencePixels) {
  const Letterbox box = Letterbox::Fit(1920, 1080);
  float rx = 0, ry = 0;
  box.ToReference(656.25f, 0, rx, ry);
  EXPECT_FLOAT_EQ(rx, 0);
  EXPECT_FLOAT_EQ(ry, 0);
  box.ToReference(960, 540, rx, ry);
  EXPECT_FLOAT_EQ(rx, 540);
  EXPECT_FLOAT_EQ(ry, 960);
  box.ToReference(100, 540, rx, ry);  // on the left bar: outside the canvas
  EXPECT_LT(rx, 0);
  float ox = 0, oy = 0;
  box.ToOutput(1080, 1920, ox, oy);
  EXPECT_FLOAT_EQ(ox, 656.25f + 607.5f);
  EXPECT_FLOAT_EQ(oy, 1080);
}

TEST(Letterbox, WindowPointsOnHighDensityDisplaysMapThroughTheOutputSize) {
  float rx = 0, ry = 0;
  // A 540 x 960 window drawn at 1080 x 1920 pixels: window units are two pixels each.
  ASSERT_TRUE(WindowToReference(270, 480, 540, 960, 1080, 1920, rx, ry));
  EXPECT_FLOAT_EQ(rx, 540);
  EXPECT_FLOAT_EQ(ry, 960);
  // An 800 x 600 window: the canvas is 337.5 wide from x = 231.25.
  ASSERT_TRUE(WindowToReference(400, 300, 800, 600, 800, 600, rx, ry));
  EXPECT_FLOAT_EQ(rx, 540);
  EXPECT_FLOAT_EQ(ry, 960);
  EXPECT_FALSE(WindowToReference(1, 1, 0, 0, 0, 0, rx, ry));  // minimised
}

// Every code point is 10 pixels wide, spaces included.
float FixedWidth(std::string_view text) {
  float width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    NextCodePoint(text, pos);
    width += 10;
  }
  return width;
}

std::vector<std::string> Break(std::string_view text, float width) {
  std::vector<std::string> lines;
  for (const LineSpan& span : BreakLines(text, width, FixedWidth)) {
    lines.emplace_back(text.substr(span.begin, span.end - span.begin));
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineBreaking, LatinBreaksAtSpaces) {
  EXPECT_EQ(Break("the quick brown fox", 100), (Lines{"the quick", "brown fox"}));
  EXPECT_EQ(Break("the quick brown fox", 0), (Lines{"the quick brown fox"}));
  EXPECT_EQ(Break("a\nb", 0), (Lines{"a", "b"}));
  EXPECT_EQ(Break("a\r\nb\n", 0), (Lines{"a", "b", ""}));
}

TEST(LineBreaking, JapaneseWithoutSpacesBreaksBetweenCharacters) {
  // 8 characters at 10 px into lines of 50 px.
  EXPECT_EQ(Break("こんにちは世界です", 50), (Lines{"こんにちは", "世界です"}));
}

TEST(LineBreaking, KoreanBreaksAtSpacesAndSplitsOnlyOverlongWords) {
  EXPECT_EQ(Break("안녕하세요 반갑습니다", 60), (Lines{"안녕하세요", "반갑습니다"}));
  EXPECT_EQ(Break("안녕하세요 반갑습니다", 40), (Lines{"안녕하세", "요", "반갑습니", "다"}));
}

TEST(LineBreaking, ClosingPunctuationStaysOnThePreviousLine) {
  // "。" would start the second line; the character before it moves down with it.
  EXPECT_EQ(Break("あいうえ。かき", 40), (Lines{"あいう", "え。かき"}));
}

// Japanese typesetting: no line begins with 、。」ー or a small kana, none ends with 「, a line
// ends between phrases where one is a few characters back, and a paragraph does not end on one
// or two characters when a better break brings a word down.
TEST(LineBreaking, JapaneseKinsokuAndNoShortLastLine) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"small kana stays with its syllable", "あいうきょう", 40, {"あいう", "きょう"}},
      {"prolonged sound mark", "あいうスープ", 50, {"あいう", "スープ"}},
      {"comma after the line's end", "あいうえ、かきくけこ", 40, {"あいう", "え、かき", "くけこ"}},
      {"closing bracket, and three characters come down", "「あいうえ」かきくけこさし", 60,
       {"「あいうえ」", "かきくけ", "こさし"}},
      {"opening bracket does not end a line", "あいうえお「かき」", 60, {"あいうえお", "「かき」"}},
      {"question: the sentence comes down after its full stop", "進行がすべて初期化されます。続行しますか？", 190,
       {"進行がすべて初期化されます。", "続行しますか？"}},
      {"a word in kanji comes down with its ending", "今日はいい天気ですね", 80, {"今日はいい", "天気ですね"}},
      {"no break inside the word before: the short line stays", "hello ok", 50, {"hello", "ok"}},
      {"a line ends after a comma rather than inside a word", "えっと、歳も近そうだし……敬語、やめませんか？", 190,
       {"えっと、歳も近そうだし……敬語、", "やめませんか？"}},
      {"a line ends after the particle を rather than inside a word",
       "この家で暮らすコツをまとめたメモ", 110, {"この家で暮らすコツを", "まとめたメモ"}},
  };
  for (const Case& c : cases) {
    const Lines lines = Break(c.text, c.width);
    EXPECT_EQ(lines, c.lines) << c.name;
    for (const std::string& line : lines)
      for (const char* mark : {"、", "。", "」", "ー", "ょ", "ゃ", "っ"})
        EXPECT_NE(line.rfind(mark, 0), 0u) << c.name << ": a line begins with " << mark;
  }
}

TEST(LineBreaking, KoreanKeepsWordsWholeAndAvoidsAShortLastLine) {
  // A lone "줘" would end the paragraph: words come down with it.
  EXPECT_EQ(Break("내일 같이 가 줘", 70), (Lines{"내일", "같이 가 줘"}));
  EXPECT_EQ(Break("친구들이 놀려.", 50), (Lines{"친구들이", "놀려."}));
}

TEST(LineBreaking, LongLatinWordIsSplitOnlyWhenItCannotFit) {
  EXPECT_EQ(Break("ab abcdefghij", 40), (Lines{"ab", "abcd", "efgh", "ij"}));
}

TEST(LineBreaking, MixedScriptsAndMalformedBytes) {
  EXPECT_EQ(Break("OK 今日は晴れ", 50), (Lines{"OK 今日", "は晴れ"}));
  const std::string bad = "ab\xff\xfe" "cd";
  EXPECT_EQ(Break(bad, 30).size(), 2u);  // six code points, U+FFFD for each bad byte
  // A line break in an overlong form is no line break; malformed bytes among kana (which the
  // break opportunities' library cannot take) are broken like any other character.
  EXPECT_EQ(Break("a\xc0\x8a" "b", 0), (Lines{"a\xc0\x8a" "b"}));
  EXPECT_EQ(Break("-\xe3\x81\x82\xef\xff\xff\x8d\xff\xff\x16", 50).size(), 2u);
}

}  // namespace
}  // namespace Mirel
