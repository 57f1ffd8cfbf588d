#include "platform/media/FontLocator.h"

#if MIREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>
#include <memory>

#include "platform/Log.h"

namespace Mirel {
namespace {

#if MIREL_FONTCONFIG

struct FcDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter>;

// Returns a copy, because the string fontconfig hands out belongs to the pattern and goes away
// with it.
std::string GetString(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

// The face fontconfig picks for `family` (maybe a substitute); empty when it finds none.
FontFace Match(const std::string& family) {
  FontFace face;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    Log::Error("Font: fontconfig could not be initialised");
    return face;
  }
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
  if (pattern) {
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, pattern.get(), &result));
    if (match) {
      face.file = GetString(match.get(), FC_FILE);
      face.family = GetString(match.get(), FC_FAMILY);
      int index = 0;
      if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    }
  }
  FcConfigDestroy(config);
  return face;
}

#else

// Without fontconfig the faces are files of the content's fonts/ folder, one per family, named
// after it: "Noto Sans CJK JP" is fonts/NotoSansCJKjp.otf (the build cuts them to the characters
// the content uses). A family without its own file takes the first CJK file there is.
FontFace Match(const std::string& family) {
  namespace fs = std::filesystem;
  const fs::path dir = MIREL_FONT_DIR;
  auto fileFor = [&](const std::string& name) {
    std::string stem;
    for (char c : name)
      if (c != ' ') stem += c;
    // "NotoSansCJKJP" -> "NotoSansCJKjp", the file names of the CJK fonts' regional cuts.
    if (stem.size() > 2 && stem.compare(0, 11, "NotoSansCJK") == 0)
      for (std::size_t i = 11; i < stem.size(); ++i) stem[i] = static_cast<char>(stem[i] | 0x20);
    return dir / (stem + ".otf");
  };
  FontFace face;
  std::error_code ec;
  for (const std::string& candidate : {family, std::string("Noto Sans CJK JP"), std::string("Noto Sans CJK KR")}) {
    if (fs::is_regular_file(fileFor(candidate), ec)) {
      face.file = fileFor(candidate).string();
      face.family = candidate;
      return face;
    }
  }
  return face;
}

#endif

}  // namespace

FontFace FindFont(const std::string& family) {
  FontFace face = Match(family);
  if (face.file.empty()) {
    Log::Error("Font: no font found for \"" + family + "\"");
  } else if (face.family.find("CJK") == std::string::npos) {
    Log::Warning("Font: \"" + family + "\" is not installed, using \"" + face.family +
                      "\"; Korean and Japanese text may show missing glyphs");
  }
  return face;
}

FontFace FindEmojiFont() {
  FontFace face = Match("Noto Color Emoji");
  // Fontconfig usually offers some face even when the family is missing, so a non-empty file would
  // prove nothing; the name has to be checked.
  if (face.family.find("Emoji") != std::string::npos) return face;
  Log::Info("Font: no colour emoji font is installed; emoji show as empty boxes");
  return {};
}

std::string CjkFamilyFor(const std::string& uiLanguage) {
  return uiLanguage == "JPN" ? "Noto Sans CJK JP" : "Noto Sans CJK KR";
}

}  // namespace Mirel
