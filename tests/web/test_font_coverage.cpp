// The fonts of the browser build are cut to the characters the content uses; every character
// of both editions' text tables, the localization table, the scene data and the UI texts of the
// code must still have its glyph in both faces, or the phone shows empty boxes.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The code points of UTF-8 text; bytes that do not decode are skipped.
void AddCodePoints(const std::string& text, std::set<char32_t>& out) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.insert(c);
    i += length;
  }
}

void AddJsonStrings(const nlohmann::json& value, std::set<char32_t>& out) {
  if (value.is_string()) AddCodePoints(value.get<std::string>(), out);
  else if (value.is_structured())
    for (const auto& item : value) AddJsonStrings(item, out);
}

// What the game shows: the text tables, the localization table, the scene data, and the
// non-ASCII texts of the screens' and the game's code (their Korean and Japanese literals).
std::set<char32_t> ShownCharacters() {
  std::set<char32_t> chars;
  const fs::path content = MIREL_CONTENT_BUILD_DIR;
  for (const char* edition : {"RPY", "RPY_JPN", "DEMO_KOR", "DEMO_JPN"})
    AddCodePoints(ReadFile(content / edition / "string.bytes"), chars);
  AddJsonStrings(nlohmann::json::parse(ReadFile(content / "localizationData.json")), chars);
  for (const auto& entry : fs::directory_iterator(content / "scenes"))
    if (entry.path().extension() == ".json") AddJsonStrings(nlohmann::json::parse(ReadFile(entry.path())), chars);
  for (const char* dir : {"screens", "game", "engine"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIREL_SOURCE_DIR) / dir))
      if (entry.path().extension() == ".cpp") {
        std::set<char32_t> code;
        AddCodePoints(ReadFile(entry.path()), code);
        for (char32_t c : code)
          if (c >= 0x3000) chars.insert(c);  // CJK punctuation, kana, hangul, ideographs
      }
  return chars;
}

bool Drawn(char32_t c) { return c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0x3000 && c != 0xFEFF; }

TEST(CutFontTest, BothFacesHaveEveryCharacterTheGameShows) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const std::set<char32_t> chars = ShownCharacters();
  ASSERT_GT(chars.size(), 500u) << "the texts were not found";
  for (const char* face : {"NotoSansCJKjp.otf", "NotoSansCJKkr.otf"}) {
    TTF_Font* font = TTF_OpenFont((fs::path(MIREL_CUT_FONTS) / face).c_str(), 24);
    ASSERT_NE(font, nullptr) << face << ": " << TTF_GetError();
    std::string missing;
    for (char32_t c : chars)
      if (Drawn(c) && !TTF_GlyphIsProvided32(font, c)) {
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
        missing += code;
      }
    EXPECT_TRUE(missing.empty()) << face << " lacks" << missing;
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
