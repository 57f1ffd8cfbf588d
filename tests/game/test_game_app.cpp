// The game as its executable runs it: mirel --scene game on the test story, headless, with the
// simulated player; a new process on the same data folder; a killed process.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

#include "GameTesting.h"
#include "platform/Preferences.h"
#include "platform/media/ImageFile.h"

extern char** environ;

#if defined(MIREL_EXECUTABLE)

namespace {

namespace fs = std::filesystem;

class GameAppTest : public testing::Test {
 protected:
  void SetUp() override { dataDir = GameTesting::TempFolder("app"); }
  void TearDown() override { fs::remove_all(dataDir); }

  /// The game scene on the test story, or with `gameStory` on the game's own compiled story.
  std::vector<std::string> Arguments(const std::string& edition, std::vector<std::string> more,
                                     bool gameStory = false) const {
    std::vector<std::string> args = {MIREL_EXECUTABLE, "--headless", "--scene",          "game",
                                     "--content",      MIREL_CONTENT_BUILD_DIR, "--data-dir", dataDir.string(),
                                     "--edition",      edition,      "--size",           "270x480"};
    if (!gameStory) args.insert(args.end(), {"--story", MIREL_GAME_FIXTURE_ROOT});
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  /// Starts mirel with its standard error going to a file; returns its process id.
  pid_t Spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, (dataDir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0) << "cannot start " << argv[0];
    return failed ? 0 : pid;
  }
  /// Runs mirel to its end; returns its exit status.
  int Run(const std::vector<std::string>& args) {
    const pid_t pid = Spawn(args);
    int status = 0;
    if (pid == 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Stderr() const { return Slurp(dataDir / "stderr.txt"); }
  static std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// The store of the data folder, opened as the game opens it.
  std::unique_ptr<Mirel::PreferenceStore> Store() const {
    return Mirel::PreferenceStore::Open(Mirel::PreferenceStore::PathInDataDir(dataDir.string()));
  }
  /// An integer of the store read while another process may be writing it; -1 when absent.
  int Peek(const std::string& key) const {
    sqlite3* db = nullptr;
    int value = -1;
    const std::string path = Mirel::PreferenceStore::PathInDataDir(dataDir.string());
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_stmt* query = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
      }
      sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
  }

  fs::path dataDir;
};

/// Wakes a test when the store's files or the game-services records change or the game's
/// process ends, so that a wait checks its condition once per change, up to a deadline,
/// instead of sleeping between looks.
class StoreWatch {
 public:
  StoreWatch(const fs::path& dataDir, pid_t pid)
      : changes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), ended_(int(syscall(SYS_pidfd_open, pid, 0))) {
    if (changes_ >= 0) inotify_add_watch(changes_, dataDir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~StoreWatch() {
    if (changes_ >= 0) close(changes_);
    if (ended_ >= 0) close(ended_);
  }
  StoreWatch(const StoreWatch&) = delete;
  StoreWatch& operator=(const StoreWatch&) = delete;
  bool Usable() const { return changes_ >= 0 && ended_ >= 0; }

  /// Checks `done` now and after each change of the store, until it holds (true), the process
  /// has ended (a last check) or the deadline has passed (false).
  template <typename Done>
  bool WaitFor(Done done, std::chrono::steady_clock::time_point deadline) {
    for (bool look = true;; look = StoreChanged()) {
      if (look && done()) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fds[] = {{changes_, POLLIN, 0}, {ended_, POLLIN, 0}};
      if (poll(fds, 2, int(left.count())) < 0 && errno != EINTR) return false;
      if (fds[1].revents & POLLIN) return done();
    }
  }

 private:
  // Only the game's saved state counts: the reader's shared-memory index changes with every
  // look, and the game's log grows all the time.
  bool StoreChanged() {
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(changes_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string name = event->len ? event->name : "";
        changed = changed || (name.starts_with("prefs.sqlite") && !name.ends_with("-shm")) ||
                  name == "game-services.json";
        at += ssize_t(sizeof(inotify_event) + event->len);
      }
    return changed;
  }
  int changes_;
  int ended_;
};

// A scene the loading screen leads to that cannot be built ends the run with status 1 and a
// message, instead of leaving the loading screen up.
TEST_F(GameAppTest, AGameSceneThatCannotBeBuiltEndsTheRunAsAFailure) {
  const fs::path content = dataDir / "content";
  fs::create_directories(content / "scenes");
  // Only the content: the build folder also holds the vocabulary test's store and its file
  // written aside, which come and go while other tests run.
  const std::set<std::string> parts = {"DEMO_KOR", "DEMO_JPN", "RPY", "RPY_JPN", "audio",
                                       "sprites",  "showcase", "localizationData.json"};
  for (const auto& entry : fs::directory_iterator(MIREL_CONTENT_BUILD_DIR))
    if (parts.count(entry.path().filename().string())) {
      std::error_code apart;  // hard links where the two folders share a file system
      fs::copy(entry.path(), content / entry.path().filename(),
               fs::copy_options::recursive | fs::copy_options::create_hard_links, apart);
      if (apart) fs::copy(entry.path(), content / entry.path().filename(), fs::copy_options::recursive |
                                                                             fs::copy_options::overwrite_existing);
    }
  fs::copy_file(fs::path(MIREL_CONTENT_BUILD_DIR) / "scenes" / "startup.json", content / "scenes" / "startup.json");
  std::ofstream(content / "scenes" / "game.json") << "{ \"objects\": [";
  const int status = Run({MIREL_EXECUTABLE, "--headless", "--content", content.string(), "--data-dir",
                          dataDir.string(), "--size", "270x480", "--frames", "600"});
  EXPECT_EQ(status, 1) << Stderr();
  EXPECT_NE(Stderr().find("mirel: the scene \"game\" cannot be built"), std::string::npos) << Stderr();
}

// A vocabulary whose writing is cut short (a file size limit stands in for a full disk) ends the
// run with status 1 and the path, and leaves no file behind, not even an empty one.
TEST_F(GameAppTest, AVocabularyWriteCutShortFailsAndLeavesNoFile) {
  const std::string file = (dataDir / "names.txt").string();
  std::vector<std::string> args = Arguments("KOR", {"--write-vocabulary", file});
  int errors[2];
  ASSERT_EQ(pipe(errors), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // kept across exec: a write past the limit fails instead
    const rlimit limit{256, 256};
    setrlimit(RLIMIT_FSIZE, &limit);
    dup2(errors[1], 2);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(errors[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  close(errors[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_NE(output.find("mirel: --write-vocabulary " + file + ": the file cannot be written"), std::string::npos)
      << output;
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file + ".partial"));
}

TEST_F(GameAppTest, AutoplayFromTheTopOfTheAffectionRecordsAnEndingInBothEditions) {
  for (const char* edition : {"KOR", "JPN"}) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    ASSERT_EQ(Run(Arguments(edition, {"--dev-love", "1150", "--autoplay", "--seed", "5", "--frames", "1500"})), 0)
        << Stderr();
    EXPECT_EQ(Stderr().find("[error]"), std::string::npos) << edition << ":\n" << Stderr();
    auto store = Store();
    EXPECT_EQ(store->GetInt("intro"), 1) << edition;
    // From 1150 the events play from the highest down until the ending takes over at 1200.
    EXPECT_EQ(store->GetInt("event9"), 1) << edition;
    EXPECT_EQ(store->GetInt("Ending-1"), 1) << edition;
    EXPECT_EQ(store->GetInt("Complete"), 1) << edition;
    EXPECT_GE(store->GetInt("LovePoint"), 1200) << edition;
  }
}

// Story coverage of the simulated player: each run's reached places are merged into the file.
TEST_F(GameAppTest, AutoplayMergesTheStoryPlacesItReachesIntoTheCoverageFile) {
  const std::string file = (dataDir / "coverage.txt").string();
  const auto places = [&file] {
    std::ifstream in(file);
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);)
      if (!line.starts_with("#")) seen.insert(line);
    return seen;
  };
  ASSERT_EQ(Run(Arguments("KOR", {"--autoplay", "--seed", "2", "--frames", "900", "--coverage", file})), 0)
      << Stderr();
  const std::set<std::string> first = places();
  EXPECT_TRUE(first.contains("init") && first.contains("intro") && first.contains("intro 0")) << Slurp(file);
  EXPECT_FALSE(first.contains("event_10"));

  ASSERT_EQ(Run(Arguments("KOR", {"--dev-love", "1150", "--autoplay", "--seed", "5", "--frames", "1500",
                                  "--coverage", file})),
            0)
      << Stderr();
  const std::set<std::string> both = places();
  EXPECT_TRUE(std::includes(both.begin(), both.end(), first.begin(), first.end()));
  EXPECT_TRUE(both.contains("event_9") && both.contains("event_10")) << Slurp(file);
}

TEST_F(GameAppTest, ANewProcessOnTheSameDataFolderKeepsTheProgress) {
  ASSERT_EQ(Run(Arguments("KOR", {"--autoplay", "--seed", "2", "--frames", "900"})), 0) << Stderr();
  int lovePoint = 0;
  {
    auto store = Store();
    ASSERT_EQ(store->GetInt("intro"), 1);
    lovePoint = store->GetInt("LovePoint");
    EXPECT_GT(lovePoint, 0);
    store->SetInt("Skin", 6);
    store->SetString("Current Voice", "JPN");
  }
  // Started again without the simulated player: "init" plays, then the dialogue waits.
  ASSERT_EQ(Run(Arguments("KOR", {"--frames", "60"})), 0) << Stderr();
  auto store = Store();
  EXPECT_EQ(store->GetInt("LovePoint"), lovePoint);
  EXPECT_EQ(store->GetInt("intro"), 1);
  EXPECT_EQ(store->GetInt("Skin"), 6);
  EXPECT_EQ(store->GetString("Current Voice"), "JPN");
}

TEST_F(GameAppTest, AKilledProcessLosesNoProgress) {
  {
    auto store = Store();
    store->SetInt("Skin", 3);
    store->SetString("Current Voice", "KOR");
    store->SetInt("dlc_doggy_progress", 1);  // the side story's two chapters play first
  }
  const pid_t pid = Spawn(Arguments("JPN", {"--dev-love", "1150", "--autoplay", "--seed", "9", "--frames", "100000"}));
  ASSERT_NE(pid, 0);
  StoreWatch watch(dataDir, pid);
  ASSERT_TRUE(watch.Usable());
  // Killed once the ending's records are written: its number, then "Complete".
  watch.WaitFor([&] { return Peek("Ending-1") == 1 && Peek("Complete") == 1; },
                std::chrono::steady_clock::now() + std::chrono::seconds(120));
  const int lovePoint = Peek("LovePoint");
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = Store();
  EXPECT_EQ(store->GetInt("Ending-1"), 1);
  EXPECT_EQ(store->GetInt("Complete"), 1);
  EXPECT_EQ(store->GetInt("intro"), 1);
  EXPECT_EQ(store->GetInt("event9"), 1);
  EXPECT_GE(store->GetInt("LovePoint"), lovePoint);
  EXPECT_GE(lovePoint, 1200);
  EXPECT_EQ(store->GetInt("Skin"), 3);
  EXPECT_EQ(store->GetString("Current Voice"), "KOR");
  EXPECT_TRUE(store->HasKey("dlc_doggy_progress"));
  EXPECT_EQ(store->GetInt("dlc_doggy_progress", -1), 0);  // its last chapter ended it
}

// Without --seed every launch draws its own seed and writes it out; with --seed it is that one.
TEST_F(GameAppTest, ALaunchWithoutASeedDrawsItsOwnAndWritesItOut) {
  auto seedOfARun = [&](std::vector<std::string> more) {
    more.insert(more.end(), {"--frames", "2"});
    EXPECT_EQ(Run(Arguments("KOR", more)), 0) << Stderr();
    const std::string err = Stderr(), marker = "random seed ";
    const size_t at = err.find(marker);
    if (at == std::string::npos) return std::string();
    const size_t begin = at + marker.size();
    return err.substr(begin, err.find(' ', begin) - begin);
  };
  const std::string first = seedOfARun({}), second = seedOfARun({});
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_NE(Stderr().find("--seed " + second + " plays this run again"), std::string::npos) << Stderr();
  EXPECT_EQ(seedOfARun({"--seed", first}), "");
}

// --play in the game scene: the scheduler's own "init" defines the story's displayables once,
// then the label plays with the scheduler's return handling (the affection rises after it).
// The first event is a scene of some fifteen lines: autoplay needs about 1000 frames for it.
TEST_F(GameAppTest, PlayALabelRunsItOnceAfterTheSchedulersInit) {
  ASSERT_EQ(Run(Arguments("KOR", {"--play", "event_1", "--autoplay", "--seed", "3", "--frames", "1800"}, true)), 0)
      << Stderr();
  EXPECT_EQ(Stderr().find("[error]"), std::string::npos) << Stderr();
  auto store = Store();
  EXPECT_EQ(store->GetInt("event1"), 1);
  EXPECT_GT(store->GetInt("LovePoint"), 0);
}

// The scripted taps of the headless demo run play through the intro of either edition, then
// open the screens over the waiting game: the last tap opens the wardrobe over the room.
TEST_F(GameAppTest, TheDemoTapsOpenTheWardrobeOnceTheIntroIsPlayed) {
  const std::string taps = MIREL_CONTENT_SOURCE_DIR "/../scripts/screens-taps.txt";
  for (const char* edition : {"KOR", "JPN"}) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const std::string before = (dataDir / "before.png").string(), after = (dataDir / "after.png").string();
    ASSERT_EQ(Run(Arguments(edition, {"--input", taps, "--seed", "1", "--frames", "1695", "--screenshot", "1670:" + before,
                                      "--screenshot", "1695:" + after},
                            true)),
              0)
        << Stderr();
    EXPECT_EQ(Store()->GetInt("intro"), 1) << edition;
    std::vector<Mirel::SurfacePtr> shots;
    for (const std::string& path : {before, after}) {
      Mirel::PictureHeader header;
      std::string error;
      ASSERT_TRUE(Mirel::ReadPictureHeader(path, header, error)) << error;
      shots.push_back(Mirel::DecodePicture(path, header, 0, 0, error));
      ASSERT_TRUE(shots.back()) << error;
    }
    ASSERT_EQ(shots[0]->w, shots[1]->w);
    ASSERT_EQ(shots[0]->h, shots[1]->h);
    // The wardrobe and the dimming around it cover the whole screen: nearly every pixel changes
    // (a line typed on in the dialogue box, or a touch reaction, changes a small part).
    long changed = 0;
    for (int y = 0; y < shots[0]->h; ++y) {
      const auto* a = static_cast<const std::uint32_t*>(shots[0]->pixels) + y * shots[0]->pitch / 4;
      const auto* b = static_cast<const std::uint32_t*>(shots[1]->pixels) + y * shots[1]->pitch / 4;
      for (int x = 0; x < shots[0]->w; ++x) changed += a[x] != b[x];
    }
    EXPECT_GT(changed, 0.8 * shots[0]->w * shots[0]->h) << edition << ": " << changed << " pixels changed";
  }
}

// The game's own story, played by the simulated player from a fresh store: the first visit,
// every affection event and an ending. The ending starts a new round (its story resets the
// progress), so the store is watched while the game runs.
class GameStoryAutoplayTest : public GameAppTest, public testing::WithParamInterface<const char*> {};

TEST_P(GameStoryAutoplayTest, PlaysFromAFreshStoreThroughEveryEventToAnEnding) {
  const pid_t pid = Spawn(Arguments(GetParam(), {"--autoplay", "--seed", "11", "--frames", "600000"}, true));
  ASSERT_NE(pid, 0);
  std::vector<std::string> keys = {"intro"};
  for (int n = 1; n <= 9; ++n) keys.push_back("event" + std::to_string(n));
  std::vector<bool> seen(keys.size(), false);
  StoreWatch watch(dataDir, pid);
  ASSERT_TRUE(watch.Usable());
  // The ending's achievement is recorded by the game services, apart from the store.
  const auto records = [&] {
    std::ifstream in(dataDir / "game-services.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  watch.WaitFor(
      [&] {
        for (size_t i = 0; i < keys.size(); ++i) seen[i] = seen[i] || Peek(keys[i]) == 1;
        return Peek("Complete") == 1 && records().find("achievement_end_") != std::string::npos;
      },
      std::chrono::steady_clock::now() + std::chrono::seconds(240));
  const bool complete = Peek("Complete") == 1;
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) {
    kill(pid, SIGKILL);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
  }
  ASSERT_TRUE(complete) << "no ending within the run:\n" << Stderr();
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_TRUE(seen[i]) << keys[i] << " was never set";
  EXPECT_EQ(Stderr().find("[error]"), std::string::npos) << Stderr();
  EXPECT_NE(records().find("achievement_end_"), std::string::npos) << records();
}

INSTANTIATE_TEST_SUITE_P(BothEditions, GameStoryAutoplayTest, testing::Values("KOR", "JPN"));

}  // namespace

#endif
