#include "platform/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace Mirel {

namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

/// Resets a statement and its bindings when a use of it ends, however it ends.
struct StmtUse {
  explicit StmtUse(sqlite3_stmt* s) : stmt(s) {}
  ~StmtUse() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  sqlite3_stmt* stmt;
};

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

bool IsDamage(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsBusy(int code) {
  code &= 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// The journal mode the file has now ("wal", "delete", ...), or empty when it cannot be read.
std::string JournalMode(sqlite3* db, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, FinalizeStmt> stmt(raw);
  if (rc != SQLITE_OK) return {};
  rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return {};
  rc = SQLITE_OK;
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return mode ? mode : "";
}

// `path` with the characters a URI gives a meaning to escaped.
std::string UriPath(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

struct PreferenceStore::Db {
  DbHandle db;
  StmtHandle upsert, select, remove, removeAll;

  std::string Error() const { return db ? sqlite3_errmsg(db.get()) : "no database"; }
  int Exec(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); }
};

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::PathInDataDir(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

std::string PreferenceStore::DefaultPath() {
  if (const char* dir = std::getenv("MIREL_DATA_DIR"); dir && *dir) return PathInDataDir(dir);
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local" / "share";
  else {
    base = ".";
    std::error_code ec;
    const auto where = std::filesystem::absolute(base / "mirel" / "prefs.sqlite", ec);
    Log::Warning("Preferences: none of MIREL_DATA_DIR, XDG_DATA_HOME and HOME is set; the store is kept in " +
                 (ec ? std::string("./mirel/prefs.sqlite") : where.string()));
  }
  return (base / "mirel" / "prefs.sqlite").string();
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path, Journal journal) {
  std::unique_ptr<PreferenceStore> store(new PreferenceStore());
  store->path_ = path;
  store->journal_ = journal;
  std::string problem;
  OpenResult result = store->OpenFile(path, problem);
  if (result == OpenResult::Ok) return store;
  std::error_code ec;
  if (result == OpenResult::Damaged && std::filesystem::exists(path, ec)) {
    store->MoveAside(problem);
    if ((result = store->OpenFile(path, problem)) == OpenResult::Ok) return store;
  }
  // Busy, an I/O error, a layout of some other program: the file is left as it is.
  Log::Error("Preferences: cannot use " + path + " (" + problem + "); values are kept in memory only");
  store->OpenMemory();
  return store;
}

namespace {

// The columns of the table "prefs"; empty when there is no such table.
std::vector<std::string> PrefsColumns(sqlite3* db, int& rc) {
  std::vector<std::string> columns;
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr);
  StmtHandle stmt(raw);
  if (rc != SQLITE_OK) return columns;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    columns.emplace_back(name ? name : "");
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return columns;
}

bool Has(const std::vector<std::string>& columns, const char* name) {
  return std::find(columns.begin(), columns.end(), name) != columns.end();
}

// The kind of a value of the older layout (key and value only), from the value's own type.
constexpr const char* kKindOfValue =
    "CASE typeof(value) WHEN 'integer' THEN 0 WHEN 'real' THEN 1 ELSE 2 END";

}  // namespace

// Ok when the file is open as a store. Damaged only when it is not a database or fails its
// integrity check; every other failure (busy past the timeout, I/O, a foreign layout) is
// Unusable, and `problem` says why.
PreferenceStore::OpenResult PreferenceStore::OpenFile(const std::string& path, std::string& problem) {
  db_ = std::make_unique<Db>();
  persistent_ = false;
  readOnly_ = false;
  bool readOnlyLogged = false;
  const auto fail = [&](int rc) {
    problem = db_->Error();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
  };
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_->db.reset(raw);
  if (rc != SQLITE_OK && std::filesystem::is_regular_file(path, ec)) {
    // A file that may be read but not written is opened for reading.
    raw = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    db_->db.reset(raw);
  }
  if (rc != SQLITE_OK) return fail(rc);
  readOnly_ = sqlite3_db_readonly(raw, "main") == 1;
  // Another process may hold the file for a moment (another copy of the game, a backup tool):
  // each statement waits for it this long before it gives up.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  if (!readOnly_) {
    rc = UseJournal();
    if (rc == SQLITE_OK) rc = db_->Exec("PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK && !IsDamage(rc) && !IsBusy(rc)) {
      // A folder that takes no new file (read-only, or a full disk) keeps the journal from
      // being set up, while the values in the file may well be readable: read them.
      const std::string why = db_->Error();
      if (!OpenForReading(path)) {
        problem = why;
        return OpenResult::Unusable;
      }
      raw = db_->db.get();
      Log::Error("Preferences: " + path + " cannot be written (" + why +
                 "): the saved values are read, changes are not kept");
      readOnlyLogged = true;
    } else if (rc != SQLITE_OK) {
      return fail(rc);
    }
  }
  // quick_check reads every page: damage anywhere shows here rather than in a later write.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr);
  StmtHandle checkOwner(check);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  if (rc != SQLITE_ROW) return fail(rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  if (!verdict || std::string(verdict) != "ok") {
    problem = std::string("integrity check: ") + (verdict ? verdict : "no answer");
    return OpenResult::Damaged;
  }
  checkOwner.reset();
  if (OpenResult layout = UseLayout(problem); layout != OpenResult::Ok) return layout;
  if (readOnly_ && !readOnlyLogged) {
    Log::Error("Preferences: " + path + " is read-only: the saved values are read, changes are not kept");
  }
  persistent_ = true;
  return OpenResult::Ok;
}

// Sets the journal mode asked for. A file already in that mode is left as it is. Changing the
// mode needs the file to itself, and SQLite answers "database is locked" at once when another
// connection holds it (the busy handler is not asked for this change): so it is tried again
// until kBusyTimeoutMs have gone by.
int PreferenceStore::UseJournal() {
  const char* wanted = journal_ == Journal::WriteAhead ? "wal" : "delete";
  const std::string change = std::string("PRAGMA journal_mode=") + wanted;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (int pause = 1;; pause = std::min(pause * 2, 50)) {
    int rc = SQLITE_OK;
    if (JournalMode(db_->db.get(), rc) == wanted) return SQLITE_OK;
    if (rc == SQLITE_OK) rc = db_->Exec(change.c_str());
    if (rc == SQLITE_OK && JournalMode(db_->db.get(), rc) == wanted) return SQLITE_OK;
    // The change can also be refused without an error code (the mode stays as it was).
    if (rc == SQLITE_OK) rc = SQLITE_BUSY;
    if (!IsBusy(rc) || std::chrono::steady_clock::now() >= deadline) return rc;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
}

// Opens the file again for reading only; a folder that takes no new file is read through an
// immutable view when the plain read-only open needs files beside it it cannot make.
bool PreferenceStore::OpenForReading(const std::string& path) {
  db_ = std::make_unique<Db>();
  for (const std::string& name : {path, "file:" + UriPath(path) + "?immutable=1"}) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db_->db.reset(raw);
    if (rc != SQLITE_OK) continue;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    int probe = SQLITE_OK;
    JournalMode(raw, probe);
    if (probe == SQLITE_OK) {
      readOnly_ = true;
      return true;
    }
  }
  return false;
}

// Makes the table "prefs" the current layout: created when missing, moved over from the older
// layout (key and value, the kind taken from each value's type) in one transaction. A read-only
// store of the older layout is read through the same conversion instead.
PreferenceStore::OpenResult PreferenceStore::UseLayout(std::string& problem) {
  sqlite3* db = db_->db.get();
  int rc = SQLITE_OK;
  const std::vector<std::string> columns = PrefsColumns(db, rc);
  if (rc != SQLITE_OK) {
    problem = db_->Error();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
  }
  std::string kindColumn = "kind";
  if (columns.empty()) {
    if (readOnly_) {
      problem = "read-only, with no saved values";
      return OpenResult::Unusable;
    }
    rc = db_->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  } else if (!Has(columns, "key") || !Has(columns, "value")) {
    problem = "the table prefs has a layout this game does not know";
    return OpenResult::Unusable;
  } else if (!Has(columns, "kind")) {
    if (readOnly_) {
      kindColumn = kKindOfValue;
    } else {
      const std::string migrate =
          std::string("BEGIN IMMEDIATE;"
                      "CREATE TABLE prefs_current(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                      "INSERT OR REPLACE INTO prefs_current(key, kind, value) SELECT key, ") +
          kKindOfValue +
          ", value FROM prefs WHERE key IS NOT NULL;"
          "DROP TABLE prefs;"
          "ALTER TABLE prefs_current RENAME TO prefs;"
          "COMMIT;";
      rc = db_->Exec(migrate.c_str());
      if (rc != SQLITE_OK) {
        problem = "moving the older layout over failed: " + db_->Error();
        db_->Exec("ROLLBACK");
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
      }
      Log::Info("Preferences: " + path_ + " moved over from the older layout");
    }
  }
  if (rc != SQLITE_OK || !Prepare(kindColumn)) {
    problem = db_->Error();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
  }
  return OpenResult::Ok;
}

bool PreferenceStore::Prepare(const std::string& kindColumn) {
  auto prep = [this](const std::string& sql, StmtHandle& out) {
    sqlite3_stmt* s = nullptr;
    const bool ok =
        sqlite3_prepare_v3(db_->db.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) == SQLITE_OK;
    out.reset(s);
    return ok;
  };
  return prep("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
              db_->upsert) &&
         prep("SELECT " + kindColumn + ", value FROM prefs WHERE key = ?1", db_->select) &&
         prep("DELETE FROM prefs WHERE key = ?1", db_->remove) && prep("DELETE FROM prefs", db_->removeAll);
}

void PreferenceStore::MoveAside(const std::string& problem) {
  db_.reset();  // closes the file before it is renamed
  // A backup never replaces another: a second one of the same second gets a number.
  const std::string stamp = ".damaged-" + UtcStamp();
  std::string suffix = stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path_ + suffix, ec) || std::filesystem::exists(path_ + suffix + "-wal", ec);
       ++n)
    suffix = stamp + "-" + std::to_string(n);
  std::filesystem::rename(path_, path_ + suffix, ec);
  if (ec) {
    Log::Error("Preferences: " + path_ + " is damaged (" + problem + ") and could not be moved aside: " + ec.message());
    return;
  }
  // A journal left beside the damaged file belongs to it, not to the new one.
  for (const char* extra : {"-journal", "-wal", "-shm"}) {
    std::error_code ignored;
    if (std::filesystem::exists(path_ + extra, ignored))
      std::filesystem::rename(path_ + extra, path_ + suffix + extra, ignored);
  }
  Log::Error("Preferences: " + path_ + " is damaged (" + problem + "); moved to " + path_ + suffix +
             " and starting with no saved values");
}

void PreferenceStore::OpenMemory() {
  db_ = std::make_unique<Db>();
  sqlite3* raw = nullptr;
  sqlite3_open(":memory:", &raw);
  db_->db.reset(raw);
  db_->Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  Prepare("kind");
  persistent_ = false;
}

template <typename Bind>
void PreferenceStore::Write(const std::string& key, Kind kind, Bind bind) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int rc = SQLITE_MISUSE;
    {
      sqlite3_stmt* s = db_->upsert.get();
      if (!s) break;
      StmtUse use(s);
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 2, static_cast<int>(kind));
      bind(s, 3);
      rc = sqlite3_step(s);
    }
    if (rc == SQLITE_DONE) return Written();
    const std::string message = db_->Error();
    if (!IsDamage(rc) || attempt > 0 || !persistent_) {
      Log::Error("Preferences: writing '" + key + "' failed: " + message);
      return;
    }
    // The file went bad under us: move it aside and write into a fresh one.
    MoveAside(message);
    std::string problem;
    if (OpenFile(path_, problem) != OpenResult::Ok) {
      Log::Error("Preferences: cannot reopen " + path_ + " (" + problem + "); values are kept in memory only");
      OpenMemory();
    }
  }
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  Write(key, Kind::Int, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); });
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
  Write(key, Kind::Float, [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); });
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  Write(key, Kind::String, [&value](sqlite3_stmt* s, int i) {
    sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

namespace {
const char* KindName(int kind) {
  switch (kind) {
    case 0: return "an integer";
    case 1: return "a float";
    case 2: return "a string";
  }
  return "an unknown kind of";
}

// Runs the select for `key`; calls `read` with the statement when a row of `kind` is there.
// A row of another kind gives the default, logged once per key (`logged` remembers).
template <typename Read>
bool Lookup(sqlite3* db, sqlite3_stmt* s, const std::string& key, int kind, std::set<std::string>& logged, Read read) {
  if (!s) return false;
  StmtUse use(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    if (const int held = sqlite3_column_int(s, 0); kind >= 0 && held != kind) {
      if (logged.insert(key).second)
        Log::Warning(std::string("Preferences: '") + key + "' holds " + KindName(held) + " value where " +
                     KindName(kind) + " value is read; the default is used");
      return false;
    }
    read(s);
    return true;
  }
  if (rc != SQLITE_DONE) Log::Error("Preferences: reading '" + key + "' failed: " + sqlite3_errmsg(db));
  return false;
}
}  // namespace

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  int out = defaultValue;
  Lookup(db_->db.get(), db_->select.get(), key, static_cast<int>(Kind::Int), wrongKindLogged_,
         [&](sqlite3_stmt* s) { out = static_cast<int>(sqlite3_column_int64(s, 1)); });
  return out;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  float out = defaultValue;
  Lookup(db_->db.get(), db_->select.get(), key, static_cast<int>(Kind::Float), wrongKindLogged_,
         [&](sqlite3_stmt* s) { out = static_cast<float>(sqlite3_column_double(s, 1)); });
  return out;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::string out = defaultValue;
  Lookup(db_->db.get(), db_->select.get(), key, static_cast<int>(Kind::String), wrongKindLogged_, [&](sqlite3_stmt* s) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    out.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
  });
  return out;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return Lookup(db_->db.get(), db_->select.get(), key, -1, wrongKindLogged_, [](sqlite3_stmt*) {});
}

void PreferenceStore::DeleteKey(const std::string& key) {
  sqlite3_stmt* s = db_->remove.get();
  if (!s) return;
  StmtUse use(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_DONE) Log::Error("Preferences: deleting '" + key + "' failed: " + db_->Error());
  else Written();
}

void PreferenceStore::DeleteAll() {
  sqlite3_stmt* s = db_->removeAll.get();
  if (!s) return;
  StmtUse use(s);
  if (sqlite3_step(s) != SQLITE_DONE) Log::Error("Preferences: erasing all values failed: " + db_->Error());
  else Written();
}

void PreferenceStore::Save() {
  // Every write is already committed with a full sync; a write-ahead log is folded back into
  // the database file here. Another process reading or writing the store may keep the log
  // from being folded back whole (busy): that loses nothing, the log is folded later.
  if (journal_ != Journal::WriteAhead || !persistent_ || readOnly_) return;
  const int rc = sqlite3_wal_checkpoint_v2(db_->db.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Error("Preferences: saving failed: " + db_->Error());
}

// ---------------------------------------------------------------------------- static access

PreferenceStore* Preferences::store_ = nullptr;

namespace {
PreferenceStore* Need() {
  PreferenceStore* s = Preferences::Store();
  if (!s) Log::Error("Preferences: no store is open");
  return s;
}
}  // namespace

void Preferences::SetInt(const std::string& key, int value) { if (auto* s = Need()) s->SetInt(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { if (auto* s = Need()) s->SetFloat(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { if (auto* s = Need()) s->SetString(key, value); }
int Preferences::GetInt(const std::string& key, int defaultValue) { auto* s = Need(); return s ? s->GetInt(key, defaultValue) : defaultValue; }
float Preferences::GetFloat(const std::string& key, float defaultValue) { auto* s = Need(); return s ? s->GetFloat(key, defaultValue) : defaultValue; }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) { auto* s = Need(); return s ? s->GetString(key, defaultValue) : defaultValue; }
bool Preferences::HasKey(const std::string& key) { auto* s = Need(); return s && s->HasKey(key); }
void Preferences::DeleteKey(const std::string& key) { if (auto* s = Need()) s->DeleteKey(key); }
void Preferences::DeleteAll() { if (auto* s = Need()) s->DeleteAll(); }
void Preferences::Save() { if (auto* s = Need()) s->Save(); }

}  // namespace Mirel
