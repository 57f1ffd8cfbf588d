#pragma once
// The desktop stand-in for the game-services platform. Sign-in always succeeds (the local
// user is whoever runs the game), the achievement list is a catalog given by the game, and
// the progress of each achievement is kept in its own records file in the data folder, apart
// from the preference store, so that a progress reset of the game does not touch it.
//
// Games sharing a data folder lose none of each other's records: every write merges with the
// file on disk under a lock, then replaces it through a synced file beside it. A records file
// that cannot be opened is left where it is (and not written over); only one that is not JSON
// of the records' shape is moved aside.
//
// Answers come on the main thread a few frames after the request (through the current
// engine's scheduled calls), in request order, as a platform's would. A request made while
// no engine runs is dropped with a logged error.
//
// For tests the service can be made to fail: not available, sign-in refused, or reports
// refused (FailureMode; from the command line or the MIREL_GAME_SERVICES variable).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameServices.h"
#include "platform/ObjectRef.h"

namespace Mirel {

class SceneObject;

class LocalGameServices final : public GameServices {
 public:
  enum class FailureMode { None, Unavailable, RefuseSignIn, RefuseReports };

  /// "ok", "unavailable", "no-sign-in" or "no-reports"; nullopt for anything else.
  static std::optional<FailureMode> ParseFailureMode(const std::string& text);
  /// The names ParseFailureMode accepts, for help texts.
  static const char* FailureModeNames() { return "ok|unavailable|no-sign-in|no-reports"; }
  /// The environment variable that selects a failure mode when the command line does not.
  static constexpr char kFailureVariable[] = "MIREL_GAME_SERVICES";
  /// The records file inside a data folder.
  static std::string RecordsPathInDataDir(const std::string& dataDir);

  /// One achievement the game defines, with the title its view shows and, while it is not
  /// completed, how to complete it.
  struct CatalogEntry {
    std::string id;
    std::string title;
    std::string howToComplete;
  };

  struct Config {
    std::string recordsPath;  // empty: records are kept in memory only
    std::vector<CatalogEntry> catalog;
    FailureMode failure = FailureMode::None;
    int answerFrames = 3;  // frames between a request and its answer
    std::string viewTitle = "Achievements";
    std::string closeLabel = "OK";
  };

  explicit LocalGameServices(Config config);
  ~LocalGameServices() override;
  LocalGameServices(const LocalGameServices&) = delete;
  LocalGameServices& operator=(const LocalGameServices&) = delete;

  bool IsAvailable() const override { return config_.failure != FailureMode::Unavailable; }
  bool IsSignedIn() const override { return signedIn_; }
  void Authenticate(SignInHandler done) override;
  void LoadAchievements(AchievementsHandler done) override;
  void ReportProgress(const std::string& id, double percent, ReportHandler done) override;
  void ShowAchievementsView(ViewClosedHandler closed) override;

  /// The view's root object while it is open (a root of the kept scene), else nullptr.
  SceneObject* ViewObject() const;
  /// Closes the open view as its close button does.
  void CloseView();
  /// Progress recorded for an achievement (0 when none).
  double RecordedPercent(const std::string& id) const;

 private:
  void Answer(std::function<void()> answer);
  std::vector<PlatformAchievement> CurrentList() const;
  void ReadRecords();
  bool WriteRecords(std::string& error);

  Config config_;
  bool signedIn_ = false;
  std::map<std::string, double> progress_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  ObjectRef<SceneObject> view_;
  ViewClosedHandler viewClosed_;
};

}  // namespace Mirel
