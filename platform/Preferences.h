#pragma once
// The preference store: integer, float and string values under string keys, kept in an
// SQLite database file.
//
// Every write is one transaction, committed before the call returns with a write-ahead log
// and synchronous=FULL: once a setter returns, the value survives a crash of the process or
// of the machine. (Measured by bench_platform_update: one write took about 0.26 ms with the
// write-ahead log and 1.5 ms with a rollback journal, both fully synced.)
//
// Opening never throws a player's values away on a guess. Only a file that is not a database
// or fails its integrity check is renamed aside with a ".damaged-<UTC timestamp>" suffix (a
// number is added when that name is taken), an error is logged, and the store starts empty.
// A store another process holds is waited for (kBusyTimeoutMs per statement, and as long for
// setting the journal mode, which SQLite refuses at once instead of waiting); several
// processes may use one store at once, each write landing whole. A store already in the
// journal mode asked for is left as it is. A read-only file, or a healthy file in a folder that
// takes no new file (read-only, a full disk), is read, and each write that fails is logged. The older layout (a table "prefs" of key and value
// only) is moved over to the current one. Anything else that keeps the file from being used
// (still busy after the wait, an I/O error, a table "prefs" of another program) is logged, the
// file is left untouched, and the values are kept in memory for the run. Read failures log an
// error and give the default.
//
// A value read with another type's getter gives the default (an int key read as float, etc.),
// with a warning the first time for each key.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Mirel {

class PreferenceStore {
 public:
  /// How commits reach the disk: a write-ahead log (the default) or a rollback journal; both
  /// with synchronous=FULL.
  enum class Journal { Rollback, WriteAhead };

  /// Opens (creating folders and the file as needed) the store at `path`. Never fails: when
  /// the file cannot be opened or made at all, the store works in memory and logs an error.
  static std::unique_ptr<PreferenceStore> Open(const std::string& path,
                                               Journal journal = Journal::WriteAhead);
  /// The default file: $MIREL_DATA_DIR/prefs.sqlite when that variable is set, else
  /// $XDG_DATA_HOME/mirel/prefs.sqlite, else ~/.local/share/mirel/prefs.sqlite.
  static std::string DefaultPath();
  /// The file inside a data folder given on the command line.
  static std::string PathInDataDir(const std::string& dataDir);

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Writes to permanent storage. Each write already is durable; this folds the log back
  /// into the database file.
  void Save();

  const std::string& Path() const { return path_; }
  /// Called after every write that reached the store (a value set, deleted or all erased): the
  /// browser build copies the data folder to the browser's storage then.
  void SetWriteListener(std::function<void()> listener) { writeListener_ = std::move(listener); }
  /// True when the store is backed by its file (false after a fall-back to memory).
  bool IsPersistent() const { return persistent_; }
  /// True when the file could only be opened for reading: values are read, writes fail and
  /// are logged.
  bool IsReadOnly() const { return readOnly_; }

  /// How long one statement waits for a store another process holds, in milliseconds.
  static constexpr int kBusyTimeoutMs = 5000;

 private:
  struct Db;
  PreferenceStore();
  enum class Kind { Int = 0, Float = 1, String = 2 };
  enum class OpenResult { Ok, Damaged, Unusable };
  OpenResult OpenFile(const std::string& path, std::string& problem);
  OpenResult UseLayout(std::string& problem);
  int UseJournal();
  bool OpenForReading(const std::string& path);
  void MoveAside(const std::string& problem);
  void OpenMemory();
  bool Prepare(const std::string& kindColumn);
  template <typename Bind>
  void Write(const std::string& key, Kind kind, Bind bind);
  Journal journal_ = Journal::WriteAhead;
  std::unique_ptr<Db> db_;
  void Written() const {
    if (writeListener_) writeListener_();
  }
  std::string path_;
  std::function<void()> writeListener_;
  bool persistent_ = false;
  bool readOnly_ = false;
  mutable std::set<std::string> wrongKindLogged_;
};

/// Static access to the store the application opened (the engine's single store).
class Preferences {
 public:
  static void SetStore(PreferenceStore* store) { store_ = store; }
  static PreferenceStore* Store() { return store_; }
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

 private:
  static PreferenceStore* store_;
};

}  // namespace Mirel
