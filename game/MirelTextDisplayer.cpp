/*
 * Rewrites the speaker name and picks its colour before the engine's dialogue box gets the line.
 */
#include "game/MirelTextDisplayer.h"

#include "engine/LocalizationManager.h"

namespace MirelRules {

bool MirelTextDisplayer::IsHeroine(const std::string& speakerName) {
  return speakerName.find(ellinNameKOR) != std::string::npos || speakerName.find(ellinNameJPN) != std::string::npos;
}

std::string MirelTextDisplayer::DisplayedName(const std::string& speakerName) {
  if (IsHeroine(speakerName))
    return TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::JPN ? ellinNameJPN
                                                                                             : ellinNameKOR;
  if (speakerName.find(unknownNamePrev) != std::string::npos) return unknownNameAfter;
  return speakerName;
}

void MirelTextDisplayer::SetSay(const std::string& speakerName, const std::string& dialogue) {
  SetNameColor(IsHeroine(speakerName) ? ellinColor : defaultColor);
  TextDisplayer::SetSay(DisplayedName(speakerName), dialogue);
}

}  // namespace MirelRules
