// Text through the CJK font: wrapping of Japanese and Korean lines, and the texture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/media/FontLocator.h"
#include "platform/media/TextRenderer.h"
#include "tests/render/MediaFixture.h"

namespace Mirel {
namespace {

// Checks how TextRenderer breaks lines and how often it renders textures. The wrapping tests take
// the lines it returns, measure them separately with SDL_ttf and join them again to prove that no
// text was lost. The cache tests compare its running count of rendered textures before and after
// drawing, with EndFrame marking the passage of frames. Emoji are judged by their width and by
// pixels read back from the renderer.
class TextTest : public Testing::MediaTest {
 protected:
  TextRenderer& Renderer() { return backend->GetPainter().Text(); }
  // Measures with SDL_ttf directly, so the widths do not rely on the renderer under test. The
  // Japanese face is used for Korean lines too.
  float Width(const std::string& line, int size) {
    FontFace face = FindFont("Noto Sans CJK JP");
    // The index selects a face within the file, since a font collection holds several.
    FontPtr font(TTF_OpenFontIndex(face.file.c_str(), size, face.index));
    int w = 0, h = 0;
    TTF_SizeUTF8(font.get(), line.c_str(), &w, &h);
    return static_cast<float>(w);
  }
};

TEST_F(TextTest, TheCjkFontIsFound) {
  const FontFace face = FindFont(CjkFamilyFor("JPN"));
  ASSERT_FALSE(face.file.empty());
  EXPECT_NE(face.family.find("CJK"), std::string::npos) << face.family;
  EXPECT_EQ(CjkFamilyFor("KOR"), "Noto Sans CJK KR");
}

TEST_F(TextTest, JapaneseWrapsBetweenCharactersWithinTheWidth) {
  const std::string text = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
  TextStyle style;
  style.pixelSize = 40;
  style.wrapWidth = 400;
  const auto lines = Renderer().Lines(text, style);
  // The text has 33 full-width characters of about 40 pixels, so roughly ten fit into 400 and at
  // least three lines are certain.
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(Width(line, 40), 400.0f) << line;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 would
    // mean that the line begins with the full stop.
    EXPECT_NE(line.rfind("。", 0), 0u) << "a line starts with a full stop: " << line;
    joined += line;
  }
  EXPECT_EQ(joined, text);  // nothing lost, nothing added
}

TEST_F(TextTest, KoreanWrapsAtSpaces) {
  const std::string text = "오늘은 날씨가 참 좋네요 산책하러 갈까요";
  TextStyle style;
  style.pixelSize = 40;
  style.wrapWidth = 300;
  const auto lines = Renderer().Lines(text, style);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(Width(line, 40), 300.0f) << line;
    // Puts back the one space a break takes away. A space left at a line's end, or a break inside
    // a word, would make the joined text differ.
    if (!joined.empty()) joined += " ";
    joined += line;
  }
  EXPECT_EQ(joined, text);  // every break replaced exactly one space
}

TEST_F(TextTest, UnchangedTextRendersNoNewTexturesAndColourIsATint) {
  TextStyle style;
  style.pixelSize = 30;
  style.wrapWidth = 200;
  const SDL_FRect rect{0, 0, 200, 300};
  Renderer().Draw("안녕하세요 こんにちは 반갑습니다", style, rect, SDL_Color{255, 255, 255, 255});
  const auto afterFirst = Renderer().TexturesRendered();
  EXPECT_GT(afterFirst, 0u);
  for (int frame = 0; frame < 10; ++frame) {
    // Only the colour changes, with red going from 0 to 180 in steps of 20, so a cache that told
    // entries apart by colour would render again.
    Renderer().Draw("안녕하세요 こんにちは 반갑습니다", style, rect,
                    SDL_Color{Uint8(frame * 20), 0, 0, 200});
    Renderer().EndFrame();
  }
  EXPECT_EQ(Renderer().TexturesRendered(), afterFirst);
}

TEST_F(TextTest, TypewriterRendersAtMostOneTexturePerFrame) {
  const std::string text = "こんにちは、はじめまして。今日はいい天気ですね。散歩に行きませんか？";
  TextStyle style;
  style.pixelSize = 36;
  style.wrapWidth = 260;
  const SDL_FRect rect{0, 0, 260, 400};
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Moves pos past one whole code point, so the prefix drawn below never ends inside a UTF-8
    // sequence.
    NextCodePoint(text, pos);
    const auto before = Renderer().TexturesRendered();
    Renderer().Draw(std::string_view(text).substr(0, pos), style, rect, SDL_Color{255, 255, 255, 255});
    Renderer().EndFrame();
    // Only the line that is growing may need a new texture; the finished lines above it must come
    // from the cache.
    EXPECT_LE(Renderer().TexturesRendered() - before, 1u) << "at byte " << pos;
  }
}

TEST_F(TextTest, EmojiComeInTheirColoursFromTheEmojiFontAtTheLinesHeight) {
  ASSERT_FALSE(FindEmojiFont().file.empty()) << "scripts/setup installs the colour emoji font";
  const float cup = Renderer().LineWidth("\xF0\x9F\x8D\xB5", 40);  // a teacup
  EXPECT_GT(cup, 30.0f);
  EXPECT_LT(cup, 70.0f);
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape before it. The tolerance of 2 pixels leaves room for rounding.
  EXPECT_NEAR(Renderer().LineWidth("a\xF0\x9F\x8D\xB5" "b", 40), cup + Renderer().LineWidth("ab", 40), 2);

  Painter& painter = backend->GetPainter();
  painter.BeginFrame(width, height, Rgba{0, 0, 0, 1});
  TextStyle style;
  style.pixelSize = 40;
  // Grey text has equal red, green and blue even at its blended edges, so a clear difference
  // between channels can come only from the emoji.
  Renderer().Draw("차 한 잔 \xF0\x9F\x8D\xB5", style, SDL_FRect{0, 0, 270, 60}, SDL_Color{128, 128, 128, 255});
  std::vector<Uint32> pixels(static_cast<size_t>(width) * 60);
  const SDL_Rect area{0, 0, width, 60};
  // Read before EndFrame, while the drawn frame is still there. The pitch is width * 4 because an
  // ARGB8888 pixel takes 4 bytes.
  ASSERT_EQ(SDL_RenderReadPixels(painter.Renderer(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
  painter.EndFrame();
  int coloured = 0;  // the grey text has none; the cup is drawn in its own colours
  for (Uint32 p : pixels) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Adds 1 when the widest gap between two channels exceeds 40. Grey 128, 128, 128 gives 0,
    // while 200, 120, 60 gives 140 and counts.
    coloured += std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}) > 40;
  }
  EXPECT_GT(coloured, 100);
}

}  // namespace
}  // namespace Mirel

namespace Mirel {
namespace {

TEST_F(TextTest, TextNoLongerShownIsReleasedAndComesBackWhenShownAgain) {
  TextStyle style;
  style.pixelSize = 30;
  const SDL_FRect rect{0, 0, 400, 100};
  Renderer().Draw("一度だけ", style, rect, SDL_Color{255, 255, 255, 255});
  // The baseline includes the first text, so each later step can be read as one texture more.
  const auto rendered = Renderer().TexturesRendered();
  for (int frame = 0; frame < 600; ++frame) {  // ten seconds of other text
    Renderer().Draw("ほかの文", style, rect, SDL_Color{255, 255, 255, 255});
    // Ends a frame in which the first text was not drawn, which is how the cache can tell that it
    // has gone out of use.
    Renderer().EndFrame();
  }
  EXPECT_EQ(Renderer().TexturesRendered(), rendered + 1);  // the other text, once
  Renderer().Draw("一度だけ", style, rect, SDL_Color{255, 255, 255, 255});
  // Had the first text still been cached, the count would have stayed at one above the baseline.
  EXPECT_EQ(Renderer().TexturesRendered(), rendered + 2);  // released, so rendered again
}

}  // namespace
}  // namespace Mirel
