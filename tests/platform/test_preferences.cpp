// The preference store: values, durability across a killed writer, damaged-file recovery,
// and where the file lives.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Preferences.h"

#include <sqlite3.h>

namespace Mirel {
namespace {

namespace fs = std::filesystem;

struct PrefsTest : ::testing::Test {
  fs::path dir;
  std::string file;

  PrefsTest() {
    static int counter = 0;
    dir = fs::temp_directory_path() /
          ("mirel-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    file = (dir / "nested" / "prefs.sqlite").string();
  }
  ~PrefsTest() override { fs::remove_all(dir); }

  std::vector<fs::path> Damaged() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(fs::path(file).parent_path()))
      if (e.path().filename().string().find("prefs.sqlite.damaged-") == 0) found.push_back(e.path());
    return found;
  }
};

TEST_F(PrefsTest, ValuesRoundTripAndSurviveReopening) {
  {
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("LovePoint", 1200);
    store->SetFloat("Music Volume", 0.3f);
    store->SetString("Current Voice", "KOR");
    store->SetInt("LovePoint", 1250);  // overwrite
    store->SetString("empty", "");
    EXPECT_EQ(store->GetInt("LovePoint"), 1250);
    EXPECT_FLOAT_EQ(store->GetFloat("Music Volume", 1.0f), 0.3f);
    EXPECT_EQ(store->GetString("Current Voice"), "KOR");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "x"), "");
    // Absent keys and keys of another type read as the default.
    EXPECT_EQ(store->GetInt("Skin", 3), 3);
    EXPECT_FLOAT_EQ(store->GetFloat("LovePoint", 1.0f), 1.0f);
    EXPECT_EQ(store->GetInt("Current Voice", -1), -1);
    EXPECT_FALSE(store->HasKey("Skin"));
    store->Save();
  }
  auto again = PreferenceStore::Open(file);
  EXPECT_EQ(again->GetInt("LovePoint"), 1250);
  EXPECT_EQ(again->GetString("Current Voice"), "KOR");
  again->DeleteKey("LovePoint");
  EXPECT_FALSE(again->HasKey("LovePoint"));
  EXPECT_TRUE(again->HasKey("Music Volume"));
  again->DeleteAll();
  EXPECT_FALSE(again->HasKey("Music Volume"));
  EXPECT_FALSE(again->HasKey("Current Voice"));
}

// A child process writes and reports each returned write through a pipe; it is killed in
// the middle of its writes. Every write it reported must be in the file, and the file sound.
TEST_F(PrefsTest, EveryReturnedWriteSurvivesAKilledWriter) {
  for (PreferenceStore::Journal journal : {PreferenceStore::Journal::Rollback, PreferenceStore::Journal::WriteAhead}) {
    fs::remove_all(dir);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      auto store = PreferenceStore::Open(file, journal);
      for (int i = 0;; ++i) {
        store->SetInt("count", i);
        store->SetString("text-" + std::to_string(i), std::string(static_cast<size_t>(100 + i % 400), 'x'));
        if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
      }
    }
    close(fds[1]);
    int acknowledged = -1, value = 0;
    while (acknowledged < 40 && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
      acknowledged = value;
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe count too.
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) acknowledged = value;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(acknowledged, 40);

    LogCapture log;
    auto store = PreferenceStore::Open(file, journal);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the file must not look damaged";
    EXPECT_TRUE(Damaged().empty());
    EXPECT_GE(store->GetInt("count", -1), acknowledged);
    for (int i = 0; i <= acknowledged; ++i)
      ASSERT_EQ(store->GetString("text-" + std::to_string(i)).size(), static_cast<size_t>(100 + i % 400)) << i;
  }
}

TEST_F(PrefsTest, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
  struct Damage {
    const char* name;
    std::function<void(const std::string&)> apply;
  };
  const Damage cases[] = {
      {"NotADatabase", [](const std::string& f) { std::ofstream(f, std::ios::binary) << "this is not a database at all, just words"; }},
      {"Truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2 + 100); }},
      {"ScribbledPages", [](const std::string& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(4096 + 16);  // inside the table's pages, past the header page
         const std::string junk(3000, '\xA5');
         io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       }},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    fs::remove_all(dir);
    {
      auto store = PreferenceStore::Open(file);
      for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    d.apply(file);
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged")) << (log.Lines().empty() ? "" : log.Lines()[0].message);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "starting with no saved values"));
    ASSERT_EQ(Damaged().size(), 1u);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
  }
}

TEST_F(PrefsTest, AForeignDatabaseIsMovedAsideToo) {
  fs::create_directories(fs::path(file).parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  LogCapture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
  EXPECT_EQ(Damaged().size(), 1u);
  EXPECT_TRUE(store->IsPersistent());
  store->SetInt("k", 2);
  EXPECT_EQ(store->GetInt("k"), 2);
}

TEST_F(PrefsTest, AnUnusableLocationFallsBackToMemory) {
  fs::create_directories(dir);
  std::ofstream(dir / "blocker") << "a file where a folder should be";
  LogCapture log;
  auto store = PreferenceStore::Open((dir / "blocker" / "prefs.sqlite").string());
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory only"));
  store->SetInt("a", 5);
  EXPECT_EQ(store->GetInt("a"), 5);
}

/// Restores an environment variable when the test ends.
struct EnvGuard {
  explicit EnvGuard(const char* n) : name(n) {
    const char* v = std::getenv(n);
    had = v != nullptr;
    if (had) value = v;
  }
  ~EnvGuard() {
    if (had)
      setenv(name, value.c_str(), 1);
    else
      unsetenv(name);
  }
  const char* name;
  bool had;
  std::string value;
};

TEST(PrefsLocation, EnvironmentChoosesTheFolder) {
  EnvGuard a("MIREL_DATA_DIR"), b("XDG_DATA_HOME"), c("HOME");
  setenv("MIREL_DATA_DIR", "/tmp/mirel-data", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/tmp/mirel-data/prefs.sqlite");
  unsetenv("MIREL_DATA_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/tmp/xdg/mirel/prefs.sqlite");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/home/someone/.local/share/mirel/prefs.sqlite");
  EXPECT_EQ(PreferenceStore::PathInDataDir("/data"), "/data/prefs.sqlite");
}

TEST(PrefsStatic, FacadeUsesTheOpenedStoreAndLogsWithoutOne) {
  Preferences::SetStore(nullptr);
  LogCapture log;
  EXPECT_EQ(Preferences::GetInt("x", 4), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no store is open"));
  auto store = PreferenceStore::Open(":memory:");
  Preferences::SetStore(store.get());
  Preferences::SetFloat("v", 0.5f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("v"), 0.5f);
  Preferences::SetStore(nullptr);
}

}  // namespace
}  // namespace Mirel
