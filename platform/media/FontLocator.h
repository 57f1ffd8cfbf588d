#pragma once
// Finding the CJK font through fontconfig.

#include <string>

namespace Mirel {

struct FontFace {
  std::string file;  // empty when nothing usable was found
  int index = 0;     // face inside a collection file
  std::string family;
};

/// The face of `family` (e.g. "Noto Sans CJK JP"); when fontconfig substitutes a family that is
/// not a CJK one, a warning is logged and the substitute is returned.
FontFace FindFont(const std::string& family);

/// The colour emoji face drawn where the text font has no glyph; empty (and logged at
/// information level) when none is installed.
FontFace FindEmojiFont();

/// The preferred family for the UI language: "JPN" picks the Japanese face, anything else the
/// Korean one (both carry the glyphs of either language).
std::string CjkFamilyFor(const std::string& uiLanguage);

}  // namespace Mirel
