#include "screens/PlayGameManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#ifndef MIREL_DEVELOPMENT_BUILD
// Unless the build defines the switch, developmentBuild starts false and completion is judged by
// the loaded list.
#define MIREL_DEVELOPMENT_BUILD 0
#endif

namespace MirelGame {

using Mirel::GameServices;
using Mirel::Log;

bool PlayGameManager::developmentBuild = MIREL_DEVELOPMENT_BUILD != 0;

PlayGameManager* PlayGameManager::Instance() {
  return m_instance.GetOr([] {
    Mirel::Engine& engine = Mirel::Engine::Current();
    if (auto* found = engine.FindObjectOfType<PlayGameManager>()) return found;
    return engine.CreateObject("PlayGame Manager")->AddComponent<PlayGameManager>();
  });
}

void PlayGameManager::OnStart() {
  if (!m_instance.ClaimIfFirst(this)) {
    Mirel::Engine::Current().Destroy(&Owner());
    return;
  }
  Mirel::Engine::Current().KeepAcrossScenes(&Owner());
  if (!IsAuthenticated()) Login();
}

void PlayGameManager::OnDestroy() {
  m_instance.Release(this);
}

bool PlayGameManager::IsAuthenticated() const {
  const GameServices* services = GameServices::Current();
  return services && services->IsSignedIn();
}

void PlayGameManager::Login() {
  GameServices* services = GameServices::Current();
  if (!services || !services->IsAvailable() || signingIn_) return;
  // Set before the call, so a handler that runs at once still leaves it false; success and failure
  // both reset it, which lets a later Login() try again.
  signingIn_ = true;
  Mirel::ObjectRef<PlayGameManager> self = this;
  services->Authenticate([self](bool success, const std::string& error) {
    if (!self) return;
    self->signingIn_ = false;
    if (success) {
      self->UpdateLoadedAchievements();
    } else {
      Log::Error("Fail Login : " + error);
    }
  });
}

void PlayGameManager::UpdateLoadedAchievements() {
  GameServices* services = GameServices::Current();
  if (!services) return;
  Mirel::ObjectRef<PlayGameManager> self = this;
  services->LoadAchievements(
      [self](std::optional<std::vector<Mirel::PlatformAchievement>> achievements, const std::string& error) {
        if (!self) return;
        // A failed load keeps the previous list.
        if (!achievements) {
          Log::Error("Couldn't load achievement list with error = " + error);
          return;
        }
        self->LoadedAchivements = std::move(*achievements);
      });
}

void PlayGameManager::ShowAchivementUI() {
  if (!IsAuthenticated()) {
    Login();
    return;
  }
  // The service pointer needs no test here: IsAuthenticated() is true only when a service exists.
  GameServices::Current()->ShowAchievementsView([](const std::string& error) {
    if (!error.empty()) Log::Error(error);
  });
}

void PlayGameManager::UnlockAchievement(const std::string& achievementId) {
  if (!IsAuthenticated()) Login();
  GameServices* services = GameServices::Current();
  if (!services) {
    Log::Error("Fail to report achievement " + achievementId + " : the game-services platform is not available");
    return;
  }
  Mirel::ObjectRef<PlayGameManager> self = this;
  services->ReportProgress(achievementId, 100.0, [self, achievementId](bool success, const std::string& error) {
    if (!self) return;
    if (!success) Log::Error("Fail to report achievement " + achievementId + " : " + error);
    // Reloaded after a failed report too, so the cache follows the platform's state.
    self->UpdateLoadedAchievements();
  });
}

bool PlayGameManager::IsAchievementCompleted(const std::string& achievementId) {
  if (developmentBuild) return true;
  if (!IsAuthenticated()) {
    Login();
    return false;
  }
  // An empty list counts as not loaded yet, so the query requests it and answers false for now.
  if (LoadedAchivements.empty()) {
    UpdateLoadedAchievements();
    return false;
  }
  for (const auto& achievement : LoadedAchivements)
    if (achievement.id == achievementId) return achievement.completed;
  return false;
}

}  // namespace MirelGame
