#include "script/CompiledPair.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <vector>

#include "script/CompiledPairLock.h"
#include "script/Errors.h"
#include "script/Format.h"
#include "script/Threads.h"
#include "script/Utils.h"

namespace Vellum {

namespace fs = std::filesystem;

namespace {

constexpr char kAside[] = ".partial";
constexpr char kMark[] = ".replacing";
constexpr char kKept[] = ".previous";

void Reached(std::string_view step) {
  if (compiledPairFaultHook) compiledPairFaultHook(step);
}

fs::path Suffixed(const std::string& path, const char* suffix) { return fs::path(path + suffix); }

std::string WriteSynced(const fs::path& path, std::string_view bytes, bool& created) {
  return Utils::WriteFileSynced(path, bytes, created);
}

// A file written piece by piece, each piece going to the disk on a thread of its own while the
// next is made (one after the other without threads). A large piece, which a writer hands over
// when it is done making it, is written from the caller's thread once the pieces before it are
// written, without a copy. Finish tells why writing failed, or "".
class PipedFile {
 public:
  PipedFile(const fs::path& path, bool& created) : file_(path, created) {}
  ~PipedFile() { Stop(); }
  PipedFile(const PipedFile&) = delete;
  PipedFile& operator=(const PipedFile&) = delete;

  void Put(std::span<const std::uint8_t> bytes) {
#if VELLUM_THREADS
    if (!writer_.joinable() && !noThread_) {
      try {
        writer_ = std::thread([this] { Run(); });
      } catch (const std::system_error&) {
        noThread_ = true;
      }
    }
    if (writer_.joinable()) {
      std::unique_lock lock(mutex_);
      if (bytes.size() >= kLarge) {
        changed_.wait(lock, [&] { return !full_ && !writing_; });
        lock.unlock();  // the writer thread has nothing to write until the next piece
        file_.Write(View(bytes));
        return;
      }
      changed_.wait(lock, [&] { return !full_; });
      next_.assign(bytes.begin(), bytes.end());
      full_ = true;
      changed_.notify_all();
      return;
    }
#endif
    file_.Write(View(bytes));
  }

  std::string Finish() {
    Stop();
    return file_.Finish();
  }

 private:
  static std::string_view View(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

  // Waits for the pieces handed over to be written, and ends the thread.
  void Stop() {
#if VELLUM_THREADS
    if (!writer_.joinable()) return;
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
    }
    changed_.notify_all();
    writer_.join();
#endif
  }

#if VELLUM_THREADS
  void Run() {
    std::vector<std::uint8_t> writing;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return full_ || ended_; });
        if (!full_) return;
        writing.swap(next_);
        full_ = false;
        writing_ = true;
      }
      changed_.notify_all();
      file_.Write(View(writing));
      {
        const std::lock_guard lock(mutex_);
        writing_ = false;
      }
      changed_.notify_all();
    }
  }

  static constexpr std::size_t kLarge = std::size_t(1) << 20;

  std::thread writer_;
  bool noThread_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::uint8_t> next_;
  bool full_ = false, ended_ = false, writing_ = false;
#endif
  Utils::SyncedFile file_;
};

// Makes the renames and removals done in the folders of `paths` durable.
void SyncFolders(std::initializer_list<const std::string*> paths) {
  std::vector<fs::path> synced;  // the two files of a pair mostly share their folder
  for (const std::string* path : paths) {
    fs::path folder = fs::path(*path).parent_path();
    if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
    Utils::SyncFolder(folder);
    synced.push_back(std::move(folder));
  }
}

// Under the write lock: puts in place what a replacing cut short after its mark had left
// aside, then removes the mark. Every new file was complete and synced before the mark was.
void FinishUnfinished(const std::string& script_path, const std::string& strings_path) {
  std::error_code ec;
  if (!fs::exists(Suffixed(script_path, kMark), ec)) return;
  for (const std::string* path : {&strings_path, &script_path})
    if (fs::exists(Suffixed(*path, kAside), ec)) {
      fs::rename(Suffixed(*path, kAside), *path, ec);
      if (ec) throw ScriptError(Format("Cannot write the file '{0}'!", *path));
    }
  SyncFolders({&strings_path, &script_path});
  fs::remove(Suffixed(script_path, kMark), ec);
  fs::remove(Suffixed(strings_path, kKept), ec);
  SyncFolders({&script_path});
}

}  // namespace

CompiledPairFiles CompiledPairInPlace(const std::string& script_path, const std::string& strings_path) {
  CompiledPairFiles files{script_path, strings_path, false};
  std::error_code ec;
  if (!fs::exists(Suffixed(script_path, kMark), ec)) return files;
  files.unfinished = true;
  if (fs::exists(Suffixed(script_path, kAside), ec)) files.script = Suffixed(script_path, kAside);
  if (fs::exists(Suffixed(strings_path, kAside), ec)) files.strings = Suffixed(strings_path, kAside);
  return files;
}

void ReplaceCompiledPair(const std::string& script_path, const std::string& strings_path,
                         std::string_view script_bytes, std::string_view table_bytes) {
  ReplaceCompiledPair(
      script_path, strings_path,
      [script_bytes](const PieceSink& put) {
        put({reinterpret_cast<const std::uint8_t*>(script_bytes.data()), script_bytes.size()});
      },
      [table_bytes] { return table_bytes; });
}

void ReplaceCompiledPair(const std::string& script_path, const std::string& strings_path,
                         const std::function<void(const PieceSink&)>& script,
                         const std::function<std::string_view()>& table) {
  const fs::path scriptAside = Suffixed(script_path, kAside), stringsAside = Suffixed(strings_path, kAside);
  const fs::path mark = Suffixed(script_path, kMark), stringsKept = Suffixed(strings_path, kKept);
  const auto scriptFailure = [&] { return ScriptError(Format("Cannot write the file '{0}'!", script_path)); };
  const auto tableFailure = [&](const std::string& why) {
    return ScriptError(Format("Could not write the text table file '{0}': {1}!", strings_path, why));
  };

  CompiledPairLock lock(script_path, strings_path, CompiledPairLock::Mode::Write);
  // A replacing that a kill cut short is finished first: its files aside are about to be
  // written over.
  FinishUnfinished(script_path, strings_path);

  bool scriptCreated = false, stringsCreated = false, marked = false;
  const auto dropAside = [&] {
    std::error_code ignored;
    if (scriptCreated) fs::remove(scriptAside, ignored);
    if (stringsCreated) fs::remove(stringsAside, ignored);
    if (marked) fs::remove(mark, ignored);
  };
  // The two files aside are made and written side by side: the script's, which takes the
  // longer, on this thread, which is running already, the text table's on a thread started
  // for it. A failure of the script's is told first.
  std::string scriptWhy, tableWhy;
  std::exception_ptr scriptError, tableError;
  RunBoth(
      [&] {
        try {
          tableWhy = WriteSynced(stringsAside, table(), stringsCreated);
        } catch (...) {
          tableError = std::current_exception();
        }
      },
      [&] {
        try {
          PipedFile file(scriptAside, scriptCreated);
          script([&](std::span<const std::uint8_t> piece) { file.Put(piece); });
          scriptWhy = file.Finish();
        } catch (...) {
          scriptError = std::current_exception();
        }
      });
  if (scriptError || tableError) {
    dropAside();
    std::rethrow_exception(scriptError ? scriptError : tableError);
  }
  if (!scriptWhy.empty()) {
    dropAside();
    throw scriptFailure();
  }
  if (!tableWhy.empty()) {
    dropAside();
    throw tableFailure(tableWhy);
  }
  SyncFolders({&script_path, &strings_path});
  Reached("written aside");

  // The text table in place is kept by a second name until the script is in place too, so
  // that a failed second rename can be undone.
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
  bool markCreated = false;
  if (!WriteSynced(mark, strings_path, markCreated).empty()) {
    if (markCreated) marked = true;
    dropAside();
    dropKept();
    throw scriptFailure();
  }
  marked = true;
  SyncFolders({&script_path});
  Reached("marked");

  fs::rename(stringsAside, strings_path, ec);
  if (ec) {
    dropAside();
    dropKept();
    throw tableFailure(ec.message());
  }
  stringsCreated = false;
  Reached("text table in place");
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
  SyncFolders({&strings_path, &script_path});
  Reached("script in place");
  fs::remove(mark, ec);
  dropKept();
  SyncFolders({&script_path});
  Reached("done");
}

}  // namespace Vellum
