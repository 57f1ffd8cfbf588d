#pragma once
// The game-services platform: sign-in of the local user, the achievement list, progress
// reports and the platform's own achievements view. A phone back end implements this
// interface over its native services; LocalGameServices is the desktop stand-in.
//
// Every request answers through its completion handler, on the main thread, some frames after
// the request (never inside the call). Handlers run in the order the requests were made.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mirel {

/// What the game reads of a platform achievement.
struct PlatformAchievement {
  std::string id;
  bool completed = false;
  double percentCompleted = 0;
};

class GameServices {
 public:
  using SignInHandler = std::function<void(bool success, const std::string& error)>;
  /// `achievements` is absent when the list could not be loaded.
  using AchievementsHandler =
      std::function<void(std::optional<std::vector<PlatformAchievement>> achievements, const std::string& error)>;
  using ReportHandler = std::function<void(bool success, const std::string& error)>;
  /// Called when the view closes; a non-empty error when it could not be shown.
  using ViewClosedHandler = std::function<void(const std::string& error)>;

  virtual ~GameServices() = default;

  /// The service exists on this device; sign-in is only attempted when it does.
  virtual bool IsAvailable() const = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void Authenticate(SignInHandler done) = 0;
  virtual void LoadAchievements(AchievementsHandler done) = 0;
  /// Reports progress (0..100) of the achievement with this identifier; at 100 it is completed.
  virtual void ReportProgress(const std::string& id, double percent, ReportHandler done) = 0;
  virtual void ShowAchievementsView(ViewClosedHandler closed) = 0;

  /// The service of the running application; nullptr when there is none (the game then
  /// behaves as on a device without the service).
  static GameServices* Current() { return current_; }
  static void SetCurrent(GameServices* services) { current_ = services; }

 private:
  static inline GameServices* current_ = nullptr;
};

}  // namespace Mirel
