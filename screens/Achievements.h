#pragma once
// The nine ending achievements: their identifiers on the game-services platform and the
// catalog the desktop stand-in of that platform offers.

#include <string>
#include <vector>

#include "platform/LocalGameServices.h"

namespace MirelGame {

inline constexpr const char* achievement_end_1 = "achievement_end_1";
inline constexpr const char* achievement_end_2 = "achievement_end_2";
inline constexpr const char* achievement_end_3 = "achievement_end_3";
inline constexpr const char* achievement_end_4 = "achievement_end_4";
inline constexpr const char* achievement_end_5 = "achievement_end_5";
inline constexpr const char* achievement_end_6 = "achievement_end_6";
inline constexpr const char* achievement_end_7 = "achievement_end_7";
inline constexpr const char* achievement_end_8 = "achievement_end_8";
inline constexpr const char* achievement_end_9 = "achievement_end_9";

/// The identifier of ending 1..9; empty for any other number (no achievement has it).
std::string EndingAchievementId(int endingNumber);

/// The nine endings with titles in the UI language, for the stand-in's achievements view.
Mirel::LocalGameServices::Config EndingAchievementsConfig();

}  // namespace MirelGame
