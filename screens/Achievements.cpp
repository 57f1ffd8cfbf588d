#include "screens/Achievements.h"

#include <array>

#include "screens/ByLanguage.h"

namespace MirelGame {

std::string EndingAchievementId(int endingNumber) {
  static constexpr std::array<const char*, 9> ids = {
      achievement_end_1, achievement_end_2, achievement_end_3, achievement_end_4, achievement_end_5,
      achievement_end_6, achievement_end_7, achievement_end_8, achievement_end_9};
  if (endingNumber < 1 || endingNumber > 9) return "";
  // Endings count from 1 and the array from 0: ending 9 reads ids[8], and the check above keeps 0
  // from wrapping to a huge index.
  return ids[size_t(endingNumber - 1)];
}

Mirel::LocalGameServices::Config EndingAchievementsConfig() {
  Mirel::LocalGameServices::Config config;
  for (int ending = 1; ending <= 9; ++ending) {
    const std::string n = std::to_string(ending);
    config.catalog.push_back({EndingAchievementId(ending), ByLanguage("엔딩 " + n, "エンディング " + n),
                              ByLanguage("엔딩 " + n + "에 도달하면 달성됩니다", "エンディング" + n + "を迎えると達成")});
  }
  config.viewTitle = ByLanguage("업적", "実績");
  config.closeLabel = ByLanguage("닫기", "閉じる");
  return config;
}

}  // namespace MirelGame
