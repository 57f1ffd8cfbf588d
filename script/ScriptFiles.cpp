// The compiled script file and the text table file of a script.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <system_error>

#include "script/CompiledPairLock.h"
#include "script/Format.h"
#include "script/Script.h"
#include "script/Serialization.h"
#include "script/TextManager.h"
#include "script/Threads.h"
#include "script/Utils.h"
#include "script/nrbf/ScriptLayout.h"

#if VELLUM_THREADS
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace Vellum {

namespace {

// Writes to a temporary file beside `path`, then renames it over `path`, so that a failed write
// leaves any earlier file untouched and never a partial one.
void WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target(path);
  std::filesystem::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw ScriptError(Format("Cannot write the file '{0}'!", path));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw ScriptError(Format("Cannot write the file '{0}'!", path));
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw ScriptError(Format("Cannot write the file '{0}'!", path));
  }
}

}  // namespace

std::vector<std::uint8_t> Script::ToBinary() const { return Serialization::GetBinary(*this); }

std::unique_ptr<Script> Script::FromBinary(std::span<const std::uint8_t> bytes) {
  return Serialization::FromBinary<Script>(bytes);
}

void Script::ToFile(const std::string& path) const { WriteFileReplacing(path, ToBinary()); }

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the pieces of a file handed to it, on a thread of its own where there can be one, so
// that the next piece is made while the last one is written. One piece waits at most.
class PieceWriter {
 public:
  explicit PieceWriter(int fd) : fd_(fd) {
#if VELLUM_THREADS
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: each piece is written as it comes.
    }
#endif
  }
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;
  ~PieceWriter() { Finish(); }

  void Write(std::string_view piece) {
#if VELLUM_THREADS
    if (thread_.joinable()) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !full_; });
      next_.assign(piece);
      full_ = true;
      changed_.notify_all();
      return;
    }
#endif
    failed_ = failed_ || !WriteAll(fd_, piece);
  }

  /// Waits until every piece is written; whether all were.
  bool Finish() {
#if VELLUM_THREADS
    if (thread_.joinable()) {
      {
        const std::lock_guard lock(mutex_);
        closing_ = true;
      }
      changed_.notify_all();
      thread_.join();
    }
#endif
    return !failed_;
  }

 private:
#if VELLUM_THREADS
  void Run() {
    std::string current;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return full_ || closing_; });
        if (!full_) return;
        current.swap(next_);
        full_ = false;
      }
      changed_.notify_all();
      failed_ = failed_ || !WriteAll(fd_, current);
    }
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string next_;
  bool full_ = false, closing_ = false;
#endif
  const int fd_;
  bool failed_ = false;  // the writing thread's own until it is joined
};

// Writes what `produce` hands to the writer it is given into a new file `path`, synced to the
// disk. Returns why it failed, or empty; an error `produce` raises closes the file and goes on.
template <typename Produce>
std::string WriteSyncedWith(const std::filesystem::path& path, bool& created, Produce&& produce) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "the file cannot be created";
  created = true;
  bool written = false;
  {
    PieceWriter pieces(fd);
    try {
      produce([&pieces](std::string_view piece) { pieces.Write(piece); });
    } catch (...) {
      pieces.Finish();
      ::close(fd);
      throw;
    }
    written = pieces.Finish();
  }
  const bool synced = written && ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced ? std::string() : "writing failed";
}

// Writes `bytes` to a new file `path`, synced to the disk. Returns why it failed, or empty.
std::string WriteSynced(const std::filesystem::path& path, std::string_view bytes, bool& created) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "the file cannot be created";
  created = true;
  const bool synced = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced ? std::string() : "writing failed";
}

}  // namespace

// Both files are written aside in full first; only then are both put in place, the text table
// first, under the pair's write lock (see CompiledPairLock), so readers wait until both are new.
// The files they replace are kept by a second name until both are in place: when the second
// rename fails the first is undone. A failed write therefore leaves the previous pair as it was.
void Script::ToFiles(const std::string& script_path, const std::string& strings_path) const {
  namespace fs = std::filesystem;
  if (!_text_manager) throw ScriptError("The script has no text table to save!");
  const fs::path scriptAside = script_path + ".partial", stringsAside = strings_path + ".partial";
  bool scriptCreated = false, stringsCreated = false;
  const auto dropAside = [&] {
    std::error_code ignored;
    if (scriptCreated) fs::remove(scriptAside, ignored);
    if (stringsCreated) fs::remove(stringsAside, ignored);
  };
  const auto scriptFailure = [&] { return ScriptError(Format("Cannot write the file '{0}'!", script_path)); };
  const auto tableFailure = [&](const std::string& why) {
    return ScriptError(Format("Could not write the text table file '{0}': {1}!", strings_path, why));
  };
  // The two files are made and written aside side by side; the graph's takes the longer.
  std::string scriptWhy, tableWhy;
  try {
    RunBoth(
        [&] {
          // The graph's bytes go to the file piece by piece as they are made.
          scriptWhy = WriteSyncedWith(scriptAside, scriptCreated, [this](const auto& write) {
            Nrbf::WriteScript(*this, [&write](std::span<const std::uint8_t> piece) {
              write(std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
            });
          });
        },
        [&] { tableWhy = WriteSynced(stringsAside, _text_manager->ToCSVText(), stringsCreated); });
  } catch (...) {
    dropAside();
    throw;
  }
  if (!scriptWhy.empty()) {
    dropAside();
    throw scriptFailure();
  }
  if (!tableWhy.empty()) {
    dropAside();
    throw tableFailure(tableWhy);
  }

  CompiledPairLock lock(script_path, strings_path, CompiledPairLock::Mode::Write);
  const fs::path stringsKept = strings_path + ".previous";
  std::error_code ec;
  fs::remove(stringsKept, ec);
  const bool hadStrings = fs::is_regular_file(strings_path, ec);
  if (hadStrings) {
    fs::create_hard_link(strings_path, stringsKept, ec);
    if (ec) fs::copy_file(strings_path, stringsKept, ec);  // a file system without hard links
    if (ec) {
      dropAside();
      throw tableFailure("the text table in place cannot be kept until the new one is in place: " + ec.message());
    }
  }
  const auto dropKept = [&] {
    std::error_code ignored;
    if (hadStrings) fs::remove(stringsKept, ignored);
  };
  fs::rename(stringsAside, strings_path, ec);
  if (ec) {
    dropAside();
    dropKept();
    throw tableFailure(ec.message());
  }
  fs::rename(scriptAside, script_path, ec);
  if (ec) {
    // Undo the first rename: the earlier text table back, or none when there was none.
    std::error_code ignored;
    if (hadStrings)
      fs::rename(stringsKept, strings_path, ignored);
    else
      fs::remove(strings_path, ignored);
    dropAside();
    throw scriptFailure();
  }
  dropKept();
}

void Script::SaveStrings(const std::string& path) const {
  if (!_text_manager) throw ScriptError("The script has no text table to save!");
  _text_manager->ToCSV(path);
}

void Script::LoadStrings(const std::vector<std::string>& rows) {
  if (!_text_manager) _text_manager = std::make_shared<TextManager>();
  _text_manager->FromCSV(rows);
}

void Script::LoadStrings(std::span<const std::string_view> rows) {
  if (!_text_manager) _text_manager = std::make_shared<TextManager>();
  _text_manager->FromCSV(rows);
}

std::unique_ptr<Script> Script::FromCompiledFiles(std::span<const std::uint8_t> script_bytes,
                                                  std::string_view text_table) {
  const auto load_table = [text_table] {
    auto table = std::make_shared<TextManager>();
    table->FromCSV(Utils::SplitRowViews(text_table));
    return table;
  };
  // Below this size a second thread costs more than it saves.
  constexpr std::size_t kAsideFrom = std::size_t(256) << 10;
  if (text_table.size() < kAsideFrom) {
    std::unique_ptr<Script> script = FromBinary(script_bytes);
    script->SetTextManager(load_table());
    return script;
  }
  std::future<std::shared_ptr<TextManager>> table;
  try {
    table = std::async(std::launch::async, load_table);
  } catch (const std::system_error&) {
    // No thread to be had: one after the other, then.
    table = std::async(std::launch::deferred, load_table);
  }
  // If the graph fails, leaving this scope waits for the table and drops it, error or not.
  std::unique_ptr<Script> script = FromBinary(script_bytes);
  script->SetTextManager(table.get());
  return script;
}

}  // namespace Vellum
