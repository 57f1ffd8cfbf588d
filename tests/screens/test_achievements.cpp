// The achievements service over the local stand-in of the game-services platform.
#include <fstream>

#include "ScreensFixture.h"
#include "platform/LocalGameServices.h"
#include "screens/Achievements.h"

namespace ScreensTesting {
namespace {

using Mirel::LocalGameServices;
using MirelGame::PlayGameManager;

// Tests PlayGameManager together with LocalGameServices. A test starts the services first, then
// loads a scene or calls PlayGameManager::Instance(), then steps frames: sign-in and reports are
// answered some frames after the call, so the checks wait for them. Records are kept in a file in
// the test's folder, which lets a test play several runs by starting the services again over the
// same file.
class Achievements : public ScreensTest {
 protected:
  // A second call stands for the next run: the new object gets the same records path, so what it
  // knows of earlier progress comes from the file. SetCurrent takes a raw pointer; `services`
  // keeps the ownership.
  void StartServices(LocalGameServices::FailureMode failure = LocalGameServices::FailureMode::None) {
    auto config = MirelGame::EndingAchievementsConfig();
    config.recordsPath = RecordsPath();
    config.failure = failure;
    services = std::make_unique<LocalGameServices>(config);
    Mirel::GameServices::SetCurrent(services.get());
  }
  std::string RecordsPath() { return LocalGameServices::RecordsPathInDataDir(folder.string()); }
  // Call after StartServices, so that the manager finds the platform when it starts. The ASSERT
  // leaves only this helper, not the test that called it.
  void LoadManagerScene() {
    Load(CanvasScene("", R"({ "name": "Services", "components": [ { "type": "PlayGameManager" } ] })"));
    manager = PlayGameManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // The engine goes first, so the scene's objects are gone while the services still exist. The
  // base then resets an already empty engine pointer, which does nothing.
  void TearDown() override {
    engine.reset();
    services.reset();
    ScreensTest::TearDown();
  }
  std::unique_ptr<LocalGameServices> services;
  // Not owned: the object belongs to the engine's scene. A test that replaces the engine must
  // fetch it again before using it.
  PlayGameManager* manager = nullptr;
};

TEST_F(Achievements, SignsInAtStartAndLoadsTheList) {
  StartServices();
  LoadManagerScene();
  // No frame has run since the load, so the sign-in cannot have been answered yet.
  EXPECT_FALSE(manager->IsAuthenticated());
  Frames(10);
  EXPECT_TRUE(manager->IsAuthenticated());
  ASSERT_EQ(manager->LoadedAchivements.size(), 9u);
  // The list counts from 0 and the identifiers from 1, so index 3 holds ending 4.
  EXPECT_EQ(manager->LoadedAchivements[3].id, "achievement_end_4");
  EXPECT_FALSE(manager->LoadedAchivements[3].completed);
}

TEST_F(Achievements, CompletedIsFalseBeforeSignInAndThePlatformsFlagAfter) {
  services = nullptr;
  {
    // Ending 4 completed in an earlier run.
    StartServices();
    // This scene has no manager; the record is made by calling the services directly, and the
    // frames below let the answers arrive.
    Load(CanvasScene(""));
    services->Authenticate(nullptr);
    services->ReportProgress("achievement_end_4", 100, nullptr);
    Frames(10);
  }
  StartServices();
  // Replacing the engine drops the first run's scene, so the manager below is a new one that has
  // loaded nothing.
  engine = std::make_unique<Mirel::Engine>();
  engine->SetRegistry(&registry);
  Load(CanvasScene(""));
  manager = PlayGameManager::Instance();  // made on demand: "PlayGame Manager"
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Owner().Name(), "PlayGame Manager");
  // This query does double duty: it answers false and also starts the sign-in that the later
  // checks wait for.
  EXPECT_FALSE(manager->IsAchievementCompleted("achievement_end_4")) << "before sign-in";
  // One frame is too short for the answer; the ten after it are enough.
  Frames(1);
  EXPECT_FALSE(services->IsSignedIn());
  Frames(10);
  EXPECT_TRUE(services->IsSignedIn()) << "the call started a sign-in";
  EXPECT_TRUE(manager->IsAchievementCompleted("achievement_end_4"));
  EXPECT_FALSE(manager->IsAchievementCompleted("achievement_end_5"));
  EXPECT_FALSE(manager->IsAchievementCompleted("")) << "no achievement has an empty identifier";
}

TEST_F(Achievements, UnlockWhileSignedOutSignsInAndStillReports) {
  StartServices();
  Load(CanvasScene(""));
  manager = PlayGameManager::Instance();
  manager->UnlockAchievement(MirelGame::EndingAchievementId(2));
  Frames(12);
  EXPECT_TRUE(manager->IsAuthenticated());
  EXPECT_TRUE(manager->IsAchievementCompleted("achievement_end_2"));
  // Asks the services as well, so the manager's own list cannot be the only place that holds the
  // unlock.
  EXPECT_DOUBLE_EQ(services->RecordedPercent("achievement_end_2"), 100);
}

TEST_F(Achievements, RecordsLiveApartFromThePreferenceStore) {
  StartServices();
  LoadManagerScene();
  Frames(10);
  manager->UnlockAchievement("achievement_end_7");
  Frames(10);
  Mirel::Preferences::DeleteAll();  // a progress reset
  // Without a new services object, the percentage could come from memory instead of the file.
  StartServices();                  // the next run
  EXPECT_DOUBLE_EQ(services->RecordedPercent("achievement_end_7"), 100);
  EXPECT_TRUE(fs::exists(RecordsPath()));
  EXPECT_NE(fs::path(RecordsPath()).filename(), "prefs.sqlite");
}

TEST_F(Achievements, FailuresAreLoggedAndTheGameGoesOn) {
  struct Case {
    const char* name;
    LocalGameServices::FailureMode failure;
    const char* logged;
    bool signedIn;
  };
  for (const Case& c : {Case{"not available", LocalGameServices::FailureMode::Unavailable,
                             "Fail to report achievement achievement_end_1 : the local user is not signed in", false},
                        Case{"sign-in refused", LocalGameServices::FailureMode::RefuseSignIn,
                             "Fail Login : sign-in was refused", false},
                        Case{"reports refused", LocalGameServices::FailureMode::RefuseReports,
                             "the report of \"achievement_end_1\" was refused", true}}) {
    // Each case gets a new engine, and the old manager goes with the old one before its services
    // are replaced.
    engine = std::make_unique<Mirel::Engine>();
    engine->SetRegistry(&registry);
    StartServices(c.failure);
    // Made anew for each case and before the manager loads, so it catches the sign-in messages but
    // none from the case before.
    Mirel::LogCapture log;
    LoadManagerScene();
    Frames(10);
    manager->UnlockAchievement("achievement_end_1");
    Frames(10);
    EXPECT_EQ(manager->IsAuthenticated(), c.signedIn) << c.name;
    EXPECT_FALSE(manager->IsAchievementCompleted("achievement_end_1")) << c.name;
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, c.logged)) << c.name;
    if (c.failure == LocalGameServices::FailureMode::Unavailable) {
      EXPECT_FALSE(log.Contains(Mirel::LogLevel::Error, "Fail Login")) << "no sign-in is attempted";
    }
    if (c.signedIn) {
      EXPECT_EQ(manager->LoadedAchivements.size(), 9u) << c.name << ": the list is refreshed anyway";
    }
  }
}

TEST_F(Achievements, DevelopmentBuildCountsEveryAchievementAsCompleted) {
  // With the platform unavailable, nothing but the flag can make the answer true. The base
  // fixture's TearDown restores the flag.
  StartServices(LocalGameServices::FailureMode::Unavailable);
  LoadManagerScene();
  PlayGameManager::developmentBuild = true;
  EXPECT_TRUE(manager->IsAchievementCompleted("achievement_end_9"));
}

TEST_F(Achievements, OneServiceObjectSurvivesSceneChanges) {
  StartServices();
  const std::string scene = CanvasScene("", R"({ "name": "Services", "components": [ { "type": "PlayGameManager" } ] })");
  engine->SetScenes({{"first", "", scene}, {"second", "", scene}});
  ASSERT_TRUE(engine->LoadSceneNow("first"));
  Frames(2);
  manager = PlayGameManager::Instance();
  engine->LoadScene("second");
  Frames(3);
  EXPECT_EQ(PlayGameManager::Instance(), manager);
  // The pointer check alone would pass with a duplicate in the scene, so the managers are counted
  // too; each comparison adds 0 or 1.
  size_t count = 0;
  engine->VisitActive([&](Mirel::SceneObject& o) {
    count += o.GetComponent<PlayGameManager>() != nullptr;
    return true;
  });
  EXPECT_EQ(count, 1u) << "the second scene's copy removed itself";
}

TEST_F(Achievements, TheAchievementsViewOpensOnlyWhenSignedIn) {
  StartServices(LocalGameServices::FailureMode::RefuseSignIn);
  Load(CanvasScene(""));
  manager = PlayGameManager::Instance();
  Frames(10);
  manager->ShowAchivementUI();
  Frames(10);
  EXPECT_EQ(services->ViewObject(), nullptr);

  // Second half: a new engine and services that accept the sign-in.
  engine = std::make_unique<Mirel::Engine>();
  engine->SetRegistry(&registry);
  StartServices();
  Load(CanvasScene(""));
  manager = PlayGameManager::Instance();
  Frames(10);
  manager->UnlockAchievement("achievement_end_3");
  Frames(10);
  manager->ShowAchivementUI();
  Frames(10);
  Mirel::SceneObject* view = services->ViewObject();
  ASSERT_NE(view, nullptr);
  Mirel::SceneObject* row3 = view->Find("Panel/Row 3/State");
  Mirel::SceneObject* row4 = view->Find("Panel/Row 4/State");
  ASSERT_TRUE(row3 && row4);
  // Only the difference is checked, so the test does not depend on the wording or the language.
  EXPECT_NE(row3->GetComponent<Mirel::Text>()->GetText(), row4->GetComponent<Mirel::Text>()->GetText())
      << "unlocked and locked endings are told apart";
  Tap(CentreOf(view->Find("Panel/Close")));
  Frames(1);
  EXPECT_EQ(services->ViewObject(), nullptr);
}

TEST_F(Achievements, AnUnreadableRecordsFileIsMovedAsideAndNothingIsLost) {
  { std::ofstream(RecordsPath()) << "{ not json"; }
  // The file is read while the services are constructed, so the capture has to exist before
  // StartServices; no frame is needed.
  Mirel::LogCapture log;
  StartServices();
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "cannot be read"));
  EXPECT_FALSE(fs::exists(RecordsPath()));
  bool aside = false;
  // The name goes on after this prefix, so the folder is searched; find() == 0 means that the name
  // starts with it.
  for (const auto& entry : fs::directory_iterator(folder))
    aside = aside || entry.path().filename().string().find("game-services.json.damaged-") == 0;
  EXPECT_TRUE(aside);
}

// Two games on one data folder: each report merges with what the other wrote meanwhile.
TEST_F(Achievements, TwoGamesOnOneDataFolderKeepEachOthersRecords) {
  auto config = MirelGame::EndingAchievementsConfig();
  config.recordsPath = RecordsPath();
  // Both are constructed before any report, so neither has read the other's records. StartServices
  // holds only one object, hence the locals.
  LocalGameServices first(config), second(config);
  Load(CanvasScene("", R"({ "name": "Nothing" })"));
  for (LocalGameServices* game : {&first, &second}) game->Authenticate(nullptr);
  Frames(5);
  std::vector<std::string> failures;
  const auto report = [&](LocalGameServices& game, const char* id) {
    game.ReportProgress(id, 100, [&](bool ok, const std::string& error) {
      if (!ok) failures.push_back(error);
    });
    // Waits for the answer, so the reports run strictly one after another.
    Frames(5);
  };
  report(first, "achievement_end_1");
  report(second, "achievement_end_8");  // the second game read its records before the first wrote
  // The first game wrote 1 and the second added 8; writing 7 must keep 8, which the first game has
  // not seen until now.
  report(first, "achievement_end_7");
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(failures.empty()) << failures.front();
  // A fresh object knows only what the file holds.
  LocalGameServices next(config);
  for (const char* id : {"achievement_end_1", "achievement_end_7", "achievement_end_8"})
    EXPECT_DOUBLE_EQ(next.RecordedPercent(id), 100) << id;
  EXPECT_DOUBLE_EQ(first.RecordedPercent("achievement_end_8"), 100);
}

// A records file that cannot be opened is not damage: it stays as it is, also when a report
// comes. One number too large for a double drops only its own record.
TEST_F(Achievements, ARecordsFileOutOfReachIsLeftAloneAndOneHugeNumberLosesOnlyItself) {
  // A folder at the records path cannot be opened as a file, and its content shows later that
  // nothing replaced it.
  fs::create_directories(fs::path(RecordsPath()) / "inside");
  {
    Mirel::LogCapture log;
    StartServices();
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "cannot be opened (it is not a file); it is left where it is"));
    LoadManagerScene();
    Frames(10);
    manager->UnlockAchievement("achievement_end_3");
    Frames(10);
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "it is left as it is"));
  }
  EXPECT_TRUE(fs::is_directory(fs::path(RecordsPath()) / "inside"));
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find("game-services.json.damaged-"), std::string::npos);

  // The folder must go before a file can take its path.
  fs::remove_all(RecordsPath());
  {
    // A double ends near 1.8e308, so 1e400 does not fit. The last key holds an escaped quote and
    // the same digits inside a string, where they are text and not a number.
    std::ofstream(RecordsPath()) << R"({"progress": {"achievement_end_1": 100, "achievement_end_2": 1e400,)"
                                    R"( "achievement_end_3": 100, "note \" 1e400": 5}})";
  }
  Mirel::LogCapture log;
  StartServices();
  EXPECT_FALSE(log.Contains(Mirel::LogLevel::Error, "cannot be read"));
  EXPECT_DOUBLE_EQ(services->RecordedPercent("achievement_end_1"), 100);
  // 0 here means that the record was dropped, while its neighbours on both sides keep their 100.
  EXPECT_DOUBLE_EQ(services->RecordedPercent("achievement_end_2"), 0);
  EXPECT_DOUBLE_EQ(services->RecordedPercent("achievement_end_3"), 100);
  EXPECT_TRUE(fs::is_regular_file(RecordsPath()));
}

}  // namespace
}  // namespace ScreensTesting
