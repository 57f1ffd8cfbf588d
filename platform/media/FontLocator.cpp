/*
 * Asks fontconfig for the face closest to a family name, then judges by the family it returns
 * whether the match is usable. Both searches go through Match; the text search keeps a substitute
 * with a warning, while the emoji search discards it.
 */
#include "platform/media/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/Log.h"

namespace Mirel {
namespace {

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
    // Fontconfig requires both substitutions before matching; they apply the configured aliases
    // and fill in defaults.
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
  // The configuration was loaded for this call alone and is released here; the match is already
  // gone by then, its values having been copied.
  FcConfigDestroy(config);
  return face;
}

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
