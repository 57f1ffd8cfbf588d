#pragma once
// The achievements service: signs in to the game-services platform, keeps the last loaded
// achievement list, reports ending achievements and opens the platform's achievements view.
// One per run, surviving scene changes; duplicates made by a later scene remove themselves.
// Nothing waits for the platform: its answers arrive later through completion handlers.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameServices.h"
#include "platform/ObjectRef.h"
#include "platform/SingleInstance.h"

namespace MirelGame {

class PlayGameManager : public Mirel::Component {
  MIREL_COMPONENT(PlayGameManager)
 public:
  PlayGameManager() = default;
  PlayGameManager(const PlayGameManager&) = default;

  /// A development build treats every achievement as completed (set by the build switch;
  /// tests may change it).
  static bool developmentBuild;

  static inline Mirel::SingleInstance<PlayGameManager> m_instance;
  /// The known service object; else the first in the scene; else a new object "PlayGame
  /// Manager" carrying one.
  static PlayGameManager* Instance();

  std::vector<Mirel::PlatformAchievement> LoadedAchivements;

  bool IsAuthenticated() const;
  void Login();
  void UpdateLoadedAchievements();
  void ShowAchivementUI();
  void UnlockAchievement(const std::string& achievementId);
  bool IsAchievementCompleted(const std::string& achievementId);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool signingIn_ = false;  // a sign-in is under way: another Login() waits for its answer
};

}  // namespace MirelGame
