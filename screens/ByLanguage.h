#pragma once
// Texts the game's code builds itself come in both languages; the UI language picks one.

#include <string>

#include "engine/LocalizationManager.h"

namespace MirelGame {

/// The Japanese text under the Japanese UI, the Korean text otherwise.
inline std::string ByLanguage(const std::string& korean, const std::string& japanese) {
  return TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::JPN ? japanese : korean;
}

}  // namespace MirelGame
