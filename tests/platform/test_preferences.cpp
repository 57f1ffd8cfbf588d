// The preference store: values, durability across a killed writer, damaged-file recovery,
// and where the file lives.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "platform/Log.h"
#include "platform/Preferences.h"

#include <sqlite3.h>

namespace Mirel {
namespace {

namespace fs = std::filesystem;

// Checks a SQLite-backed preference store by using real files in a temporary folder and looking at
// both the values and the logged messages. The usual path is to write through one store, close it,
// then damage, lock, convert or freeze the file and open it again under a log capture. The fixture
// gives each of its tests a path of its own and removes the folder afterwards, so the guards that
// freeze files must be gone before it is torn down. Some tests fork a second process or open a raw
// SQLite connection to act as the other user of the file. The last tests cover the choice of
// folder from the environment and the static facade, which keep their state process-wide and so
// put it back.
struct PrefsTest : ::testing::Test {
  fs::path dir;
  std::string file;

  PrefsTest() {
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // tests within one program apart: the first folder ends in "-0", the next in "-1".
    static int counter = 0;
    dir = fs::temp_directory_path() /
          ("mirel-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run could carry the same name and
    // bring old values into this test.
    fs::remove_all(dir);
    // The "nested" folder is not created here, so Open has to make the missing parents itself.
    // Tests that put a file there by hand create the folder first.
    file = (dir / "nested" / "prefs.sqlite").string();
  }
  ~PrefsTest() override { fs::remove_all(dir); }

  // Collects the files beside the store whose names begin with the damaged prefix; comparing find
  // with 0 accepts it only at the start. The folder must exist by then, because directory_iterator
  // throws on a missing one.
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
    // HasKey tells a stored empty string from an absent key, and the read below must return the
    // stored "" and not the default "x".
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "x"), "");
    // Absent keys and keys of another type read as the default; another type is said once a key.
    LogCapture log;
    EXPECT_EQ(store->GetInt("Skin", 3), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Two rounds over two mismatched keys make four reads but only two warnings, one for each key.
    // The absent key read before them adds none.
    for (int read = 0; read < 2; ++read) {
      EXPECT_FLOAT_EQ(store->GetFloat("LovePoint", 1.0f), 1.0f);
      EXPECT_EQ(store->GetInt("Current Voice", -1), -1);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "'LovePoint' holds an integer value where a float value is read; the default is used"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Current Voice' holds a string value where an integer value is read"));
    EXPECT_FALSE(store->HasKey("Skin"));
    store->Save();
  }
  // The first store was closed at the end of the block above, so these values can only come from
  // the file.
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
    // The second journal mode must start without a file, or the keys left by the first round could
    // satisfy its checks.
    fs::remove_all(dir);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // No store is open in the parent at this point. An SQLite connection must not be carried
    // across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this branch: it loops until it is killed or calls _exit, so it cannot
    // run on into the parent's checks or remove the folder in the fixture's destructor.
    if (child == 0) {
      close(fds[0]);
      auto store = PreferenceStore::Open(file, journal);
      for (int i = 0;; ++i) {
        store->SetInt("count", i);
        // Lengths run from 100 to 499 and depend on the index: text-41 has 141 characters and
        // text-400 has 100 again. The parent can thus work out the right length without being sent
        // it.
        store->SetString("text-" + std::to_string(i), std::string(static_cast<size_t>(100 + i % 400), 'x'));
        // The index is sent only after both writes have returned, so a number in the pipe vouches
        // for both keys. So small a pipe write is atomic, and the kill cannot leave half a number.
        if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
      }
    }
    // The parent has to drop its copy of the write end. Otherwise the drain after the kill would
    // never see the end of the pipe and would block for good.
    close(fds[1]);
    int acknowledged = -1, value = 0;
    // Stops once index 40 arrives, which means 41 finished rounds, or earlier if the child ends
    // and the pipe closes. In that case the check for 40 below fails.
    while (acknowledged < 40 && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
      acknowledged = value;
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe count too.
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) acknowledged = value;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The child must have died from the signal. A normal exit would mean that it stopped by itself
    // and was not interrupted while writing.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(acknowledged, 40);

    LogCapture log;
    auto store = PreferenceStore::Open(file, journal);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the file must not look damaged";
    EXPECT_TRUE(Damaged().empty());
    // The count may be ahead of the last report: the child can store 58 and be killed before it
    // reports 58, leaving 57 as the last acknowledged index.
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
  // Each case breaks the file at a different depth: no database header at all, a file cut short,
  // and an intact first page with junk after it. The cut keeps half plus 100 bytes, so 81920 bytes
  // become 41060, which is not a whole number of 4096-byte pages.
  const Damage cases[] = {
      {"NotADatabase", [](const std::string& f) { std::ofstream(f, std::ios::binary) << "this is not a database at all, just words"; }},
      {"Truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2 + 100); }},
      {"ScribbledPages", [](const std::string& f) {
         // Opening for both input and output keeps the existing content; output alone would empty
         // the file.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(4096 + 16);  // inside the table's pages, past the header page
         const std::string junk(3000, '\xA5');
         // The junk covers bytes 4112 to 7111. With 4096-byte pages that lies wholly within the
         // second page, so the header still reads as a valid database.
         io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       }},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    fs::remove_all(dir);
    {
      auto store = PreferenceStore::Open(file);
      // 300 values of 200 bytes are 60000 bytes, enough to spread the table over many pages, so
      // that the cut and the junk both hit pages in use.
      for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // The store was closed by the block above, so the damage is done to a complete file that
    // nobody has open.
    d.apply(file);
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged")) << (log.Lines().empty() ? "" : log.Lines()[0].message);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "starting with no saved values"));
    ASSERT_EQ(Damaged().size(), 1u);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    // The first store is still open, so the new value must reach a second connection without a
    // Save or a close.
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
  }
}

// Runs `sql` on the store file through a connection of its own.
void RawExec(const std::string& file, const char* sql) {
  fs::create_directories(fs::path(file).parent_path());
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only; the calling test carries on after it.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // sqlite3_exec allocates the message on failure and the caller frees it. On success the pointer
  // is null, which sqlite3_free accepts.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(PrefsTest, AForeignLayoutIsReportedAndLeftAlone) {
  // The table has the store's own table name but other columns, so the name alone cannot tell the
  // layouts apart.
  RawExec(file, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('theirs', x'01');");
  LogCapture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "layout this game does not know"));
  EXPECT_TRUE(Damaged().empty());
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("k", 2);
  EXPECT_EQ(store->GetInt("k"), 2);
  // Closes the store first, so that the raw connection sees the file as the store finally leaves
  // it.
  store.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Naming both foreign columns makes the statement fail if the table was dropped or rebuilt in
  // the store's own layout.
  EXPECT_EQ(sqlite3_exec(db, "SELECT name, data FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(PrefsTest, TheOlderLayoutIsMovedOverWithItsValues) {
  RawExec(file,
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
          "INSERT INTO prefs VALUES('LovePoint', 640), ('Music Volume', 0.25), ('Current Voice', 'JPN');");
  // The first pass converts the file, reads 640 and stores 650. The second must read 650, which
  // shows that the old values are not brought over again on top of newer ones.
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE(open == 0 ? "moved over" : "opened again");
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(Damaged().empty());
    EXPECT_EQ(store->GetInt("LovePoint"), open == 0 ? 640 : 650);
    EXPECT_FLOAT_EQ(store->GetFloat("Music Volume"), 0.25f);
    EXPECT_EQ(store->GetString("Current Voice"), "JPN");
    EXPECT_EQ(store->GetInt("Current Voice", -1), -1);  // the kinds come from the values
    store->SetInt("LovePoint", 650);
  }
}

TEST_F(PrefsTest, TwoBackupsOfTheSameSecondAreBothKept) {
  for (int round = 0; round < 2; ++round) {
    fs::create_directories(fs::path(file).parent_path());
    // Truncating replaces whatever the previous round's Open left under this name. That store was
    // closed at the end of its round, so the file is free to be overwritten.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "damage number " << round;
    auto store = PreferenceStore::Open(file);
  }
  const auto backups = Damaged();
  ASSERT_EQ(backups.size(), 2u);
  // Directory order is unspecified, so the texts are compared as a set. If one backup had
  // overwritten the other, a text would be missing.
  std::set<std::string> texts;
  for (const auto& path : backups) {
    std::ifstream in(path);
    texts.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(texts, (std::set<std::string>{"damage number 0", "damage number 1"}));
}

// Another process holds the store past the wait: the store is reported and left as it is, and
// its values are there once the other process lets go.
TEST_F(PrefsTest, AStoreHeldByAnotherProcessIsNeverMovedAside) {
  RawExec(file,
          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
          "INSERT INTO prefs VALUES('musicVolume', 1, 0.25);");
  // The first pipe tells the parent that the lock is held, the second tells the holder to let go.
  // The order of events therefore does not rest on sleeps.
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(1);
    // An exclusive transaction on a rollback-journal file keeps other connections from reading as
    // well as writing. The uncommitted row shows later whether the holder's work survived.
    if (sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('other', 0, 1);", nullptr, nullptr, nullptr))
      _exit(2);
    char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    alarm(30);  // never outlives a stuck test
    // The holder has its own copy of done[1], so this read would not end if the parent died; the
    // alarm ends it then.
    if (read(done[0], &byte, 1) != 1) _exit(4);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  {
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "database is locked"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
    EXPECT_FALSE(store->IsPersistent());
  }
  // Sent only after the refused store is gone, so the whole open above ran against the held lock.
  ASSERT_EQ(write(done[1], &byte, 1), 1);
  int status = 0;
  waitpid(holder, &status, 0);
  // Exit codes 1 to 4 tell which of the holder's steps failed; the raw status is printed for that.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

  EXPECT_TRUE(Damaged().empty());
  auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_FLOAT_EQ(store->GetFloat("musicVolume"), 0.25f);
  EXPECT_TRUE(store->HasKey("other"));
}

// Makes a file unwritable for the length of a scope: an immutable file for root (which
// ignores permissions), else a file without write permission. False when neither can be had.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path) : path_(path) {
    if (geteuid() != 0) {
      fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      // kind_ records how the file was protected, 1 for permissions and 2 for the immutable flag,
      // so the destructor undoes the matching one. Both fields stay 0 if the flag could not be
      // set.
      made_ = kind_ = 1;
      return;
    }
    const int fd = open(path.c_str(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      // The flags are read first and one bit is added, because the set call replaces the whole
      // flag word.
      flags |= FS_IMMUTABLE_FL;
      if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) made_ = kind_ = 2;
    }
    if (fd >= 0) close(fd);
  }
  // An immutable file cannot be deleted even by root, so the flag has to be cleared before the
  // fixture removes the folder. A guard local to the test body is destroyed in time.
  ~ReadOnlyFile() {
    if (kind_ == 1) fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    if (kind_ != 2) return;
    const int fd = open(path_.c_str(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
  }
  bool Made() const { return made_ != 0; }

 private:
  std::string path_;
  int made_ = 0, kind_ = 0;
};

TEST_F(PrefsTest, AReadOnlyStoreIsReadAndItsFailedWritesAreLogged) {
  {
    auto store = PreferenceStore::Open(file, PreferenceStore::Journal::Rollback);
    store->SetInt("LovePoint", 900);
  }
  ReadOnlyFile readOnly(file);
  if (!readOnly.Made()) GTEST_SKIP() << "this machine cannot make a file read-only for this user";
  LogCapture log;
  auto store = PreferenceStore::Open(file, PreferenceStore::Journal::Rollback);
  EXPECT_TRUE(store->IsReadOnly());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is read-only"));
  EXPECT_TRUE(Damaged().empty());
  EXPECT_EQ(store->GetInt("LovePoint"), 900);
  store->SetInt("LovePoint", 901);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "writing 'LovePoint' failed"));
  // The refused 901 must not show up in reads: the store keeps answering with what the file holds.
  // A store kept in memory would return the new value.
  EXPECT_EQ(store->GetInt("LovePoint"), 900);
}

// Changing the journal mode needs the file to itself, and SQLite refuses it at once, without
// its busy wait, while another connection is about to write: the open waits for it within the
// busy time instead of giving up.
TEST_F(PrefsTest, AJournalChangeWaitsForAWriterOfTheStore) {
  {
    auto store = PreferenceStore::Open(file, PreferenceStore::Journal::Rollback);
    store->SetInt("LovePoint", 640);
  }
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once but still lets others read, so the open below can
  // read the file yet cannot change its journal mode.
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 0, 1);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread release([writer] {
    // The delay gives Open time to meet the lock, and it is short enough for the open to outwait
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
  });
  LogCapture log;
  auto store = PreferenceStore::Open(file);
  // The commit runs on the other thread, so the connection may be closed only after that thread
  // has ended.
  release.join();
  sqlite3_close(writer);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(store->GetInt("LovePoint"), 640);
  EXPECT_TRUE(store->HasKey("other"));
  store->SetInt("LovePoint", 641);
  store.reset();
  EXPECT_EQ(PreferenceStore::Open(file)->GetInt("LovePoint"), 641);
}

// Makes a folder take no new file for the length of a scope (an immutable folder, for root as
// for anyone else). False when the file system cannot.
class FrozenFolder {
 public:
  explicit FrozenFolder(const fs::path& folder) : folder_(folder) { made_ = Set(true); }
  // Clears the flag only if it was set here. An immutable folder also refuses deletions, so it
  // must be released before the next round or the fixture removes the tree.
  ~FrozenFolder() {
    if (made_) Set(false);
  }
  bool Made() const { return made_; }

 private:
  // Reads the flags, changes the immutable bit alone and writes them back. Returns true only when
  // the last step succeeds, so a failed open or an unsupported file system reads as false.
  bool Set(bool on) {
    const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = false;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) close(fd);
    return done;
  }
  fs::path folder_;
  bool made_ = false;
};

// A healthy store in a folder that takes no new file (read-only, or a full disk) is read: the
// player keeps her progress, and the log says changes are not kept.
TEST_F(PrefsTest, AStoreInAFolderThatTakesNoNewFileIsRead) {
  for (const auto journal : {PreferenceStore::Journal::WriteAhead, PreferenceStore::Journal::Rollback}) {
    SCOPED_TRACE(journal == PreferenceStore::Journal::WriteAhead ? "write-ahead" : "rollback");
    fs::remove_all(dir);
    {
      auto store = PreferenceStore::Open(file, journal);
      store->SetInt("LovePoint", 900);
      store->SetString("Current Voice", "KOR");
    }
    // Made after the block above has closed its store, since closing may still have to tidy the
    // journal files in this folder.
    FrozenFolder frozen(fs::path(file).parent_path());
    if (!frozen.Made()) GTEST_SKIP() << "this file system cannot make a folder immutable";
    LogCapture log;
    auto store = PreferenceStore::Open(file, journal);
    // A rollback journal needs no new file until a write, which then fails and is logged.
    if (journal == PreferenceStore::Journal::WriteAhead) {
      // Write-ahead mode normally needs its side files in the folder even to read, so here the
      // limit already shows at opening.
      EXPECT_TRUE(store->IsReadOnly());
      EXPECT_TRUE(log.Contains(LogLevel::Error, "changes are not kept"));
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, "kept in memory only"));
    EXPECT_EQ(store->GetInt("LovePoint"), 900);
    EXPECT_EQ(store->GetString("Current Voice"), "KOR");
    EXPECT_TRUE(Damaged().empty());
  }
}

// Two processes use one data folder at once, each writing its own keys and a shared one, and
// reading the other's: both keep working and no write is lost.
TEST_F(PrefsTest, TwoProcessesOnOneStoreLoseNoWrite) {
  constexpr int kWrites = 150;
  pid_t children[2];
  // Both children are started before either is waited for, so their writes overlap, as does the
  // creation of the file that neither finds at the start.
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      alarm(60);  // never outlives a stuck test
      auto store = PreferenceStore::Open(file);
      if (!store->IsPersistent()) _exit(10);
      const std::string mine = c == 0 ? "a" : "b";
      for (int i = 0; i < kWrites; ++i) {
        store->SetInt(mine + std::to_string(i), i);
        store->SetString("last", mine + std::to_string(i));
        // Reading the key back at once checks that a process sees its own write while the other
        // one is writing. Exit code 11 marks a mismatch, 10 a store that did not open on the file.
        if (store->GetInt(mine + std::to_string(i), -1) != i) _exit(11);
      }
      store->Save();
      // _exit skips destructors, so the store is never closed in an orderly way. What the parent
      // finds was written by the calls themselves.
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  LogCapture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_TRUE(Damaged().empty());
  for (const char* prefix : {"a", "b"})
    for (int i = 0; i < kWrites; ++i) ASSERT_EQ(store->GetInt(prefix + std::to_string(i), -1), i) << prefix << i;
  const std::string last = store->GetString("last");
  // Each process finishes "last" with its own index 149, so whichever wrote later, the value is
  // "a149" or "b149". Anything else means that a later write was lost.
  EXPECT_TRUE(last == "a" + std::to_string(kWrites - 1) || last == "b" + std::to_string(kWrites - 1)) << last;
}

TEST_F(PrefsTest, AnUnusableLocationFallsBackToMemory) {
  fs::create_directories(dir);
  // A regular file in the middle of the path stops the folder from being created for any user,
  // root included. The temporary stream is closed at the end of this statement.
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
    // A null result means unset, which differs from set but empty. The value is copied because a
    // later setenv may invalidate the returned pointer.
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
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name;
  bool had;
  std::string value;
};

TEST(PrefsLocation, EnvironmentChoosesTheFolder) {
  // The guards save the values before the first change, and they restore them even if a check
  // fails.
  EnvGuard a("MIREL_DATA_DIR"), b("XDG_DATA_HOME"), c("HOME");
  // This variable wins over the others and names the folder itself, so no "mirel" part is added as
  // it is under the XDG folder.
  setenv("MIREL_DATA_DIR", "/tmp/mirel-data", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/tmp/mirel-data/prefs.sqlite");
  unsetenv("MIREL_DATA_DIR");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/tmp/xdg/mirel/prefs.sqlite");
  // A relative XDG value is passed over, so the path is built from HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(PreferenceStore::DefaultPath(), "/home/someone/.local/share/mirel/prefs.sqlite");
  EXPECT_EQ(PreferenceStore::PathInDataDir("/data"), "/data/prefs.sqlite");
  // With none of them the store goes to the working folder, and says so.
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  LogCapture log;
  EXPECT_EQ(PreferenceStore::DefaultPath(), "./mirel/prefs.sqlite");
  // The returned path is relative, but the message must give the folder from the root, so that a
  // reader of the log can find it.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the store is kept in /"));
}

TEST(PrefsStatic, FacadeUsesTheOpenedStoreAndLogsWithoutOne) {
  // The facade's store pointer is shared by the whole process, so it is cleared first to get the
  // case with no store.
  Preferences::SetStore(nullptr);
  LogCapture log;
  EXPECT_EQ(Preferences::GetInt("x", 4), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no store is open"));
  // SQLite takes this name as a database in memory, so the test leaves no file behind.
  auto store = PreferenceStore::Open(":memory:");
  Preferences::SetStore(store.get());
  Preferences::SetFloat("v", 0.5f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("v"), 0.5f);
  // The facade was given a bare pointer, so it is cleared before the store is destroyed at the end
  // of the test.
  Preferences::SetStore(nullptr);
}

}  // namespace
}  // namespace Mirel
