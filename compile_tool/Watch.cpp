#include "compile_tool/Watch.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "compile_tool/Compile.h"
#include "script/Parser.h"
#include "script/Utils.h"

namespace VellumCompile {

namespace fs = std::filesystem;

namespace {

// The story's source lines, file by file, as last read. A refresh reads again only the files
// that are new, changed (by time or size) or named by the watcher; the others keep their lines.
class StorySources {
 public:
  /// Brings the lines up to date; false when no file was added, changed or removed.
  bool Refresh(const Options& options, const std::set<std::string>& touched) {
    try {
      return Reread(options, touched);
    } catch (...) {
      // Some lines were already moved out: every file is read again next time.
      files_.clear();
      lines_.clear();
      throw;
    }
  }

  std::span<const Vellum::RawLine> Lines() const noexcept { return lines_; }

 private:
  bool Reread(const Options& options, const std::set<std::string>& touched) {
    const std::vector<std::string> paths = Vellum::Utils::GetScriptFiles(options.source, options.recursive);
    if (paths.empty()) throw Vellum::SourceError("No .rpy file in the folder!", options.source, 0);
    std::vector<File> files;
    std::vector<Vellum::RawLine> lines;
    bool changed = paths.size() != files_.size();
    for (const std::string& path : paths) {
      File file{path, Stamp(path), 0, 0};
      const File* before = Find(path);
      file.first = lines.size();
      if (before && before->stamp == file.stamp && !touched.count(fs::path(path).filename().string())) {
        std::move(lines_.begin() + static_cast<std::ptrdiff_t>(before->first),
                  lines_.begin() + static_cast<std::ptrdiff_t>(before->first + before->count), std::back_inserter(lines));
      } else {
        changed = true;
        std::vector<Vellum::RawLine> read = Vellum::Script::Parser::ReadLines(path, options.ignore_unsupported_renpy);
        std::move(read.begin(), read.end(), std::back_inserter(lines));
      }
      file.count = lines.size() - file.first;
      files.push_back(std::move(file));
    }
    files_ = std::move(files);
    lines_ = std::move(lines);
    return changed;
  }

  struct Stamped {
    fs::file_time_type time;
    std::uintmax_t size = 0;
    bool operator==(const Stamped&) const = default;
  };
  struct File {
    std::string path;
    Stamped stamp;
    std::size_t first, count;
  };

  static Stamped Stamp(const std::string& path) {
    std::error_code ec;
    Stamped s{fs::last_write_time(path, ec), 0};
    s.size = fs::file_size(path, ec);
    return s;
  }

  const File* Find(const std::string& path) const {
    for (const File& f : files_)
      if (f.path == path) return &f;
    return nullptr;
  }

  std::vector<File> files_;
  std::vector<Vellum::RawLine> lines_;
};

class Watcher {
 public:
  explicit Watcher(const Options& options) : options_(options) {}

  int Run() {
    std::error_code ec;
    if (!fs::is_directory(options_.source, ec)) {
      std::cerr << options_.source << ": --watch needs a folder of .rpy files\n";
      return 1;
    }
    try {
      vocabulary_ = PrepareCompile(options_);
    } catch (const std::exception& e) {
      std::cerr << Describe(e) << std::endl;
      return 1;
    }
    if (!StartWatching()) return 1;
    Build({}, true);
    for (;;) {
      const std::set<std::string> touched = WaitForChange();
      Build(touched, false);
    }
  }

 private:
  void Build(const std::set<std::string>& touched, bool first) {
    const auto start = std::chrono::steady_clock::now();
    try {
      if (!sources_.Refresh(options_, touched) && !first && !failed_) return;
      const std::unique_ptr<Vellum::Script> script =
          CompileLines(sources_.Lines(), options_, vocabulary_ ? &*vocabulary_ : nullptr);
      const std::string wrote = WritePair(*script, OutputFolder(options_));
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      std::cout << wrote << " (" << ms.count() << " ms)" << std::endl;
      failed_ = false;
    } catch (const std::exception& e) {
      // The previous pair stays; a file that could not be read is read again next time.
      std::cerr << Describe(e) << std::endl;
      failed_ = true;
    }
  }

#if defined(__linux__)
  bool StartWatching() {
    fd_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd_ < 0) {
      std::cerr << options_.source << ": cannot watch the folder\n";
      return false;
    }
    constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;
    bool watched = inotify_add_watch(fd_, options_.source.c_str(), kEvents) >= 0;
    if (options_.recursive) {
      std::error_code ec;
      for (auto it = fs::recursive_directory_iterator(options_.source, ec); !ec && it != fs::end(it); it.increment(ec))
        if (it->is_directory(ec)) watched = inotify_add_watch(fd_, it->path().c_str(), kEvents) >= 0 && watched;
    }
    if (!watched) std::cerr << options_.source << ": cannot watch the folder\n";
    return watched;
  }

  // Blocks until a .rpy file is written, moved, made or removed, then waits for the burst of
  // events an editor's save makes to end. Returns the file names the events named.
  std::set<std::string> WaitForChange() {
    std::set<std::string> names;
    pollfd p{fd_, POLLIN, 0};
    int timeout = -1;
    while (::poll(&p, 1, timeout) > 0) {
      alignas(inotify_event) char buffer[16384];
      for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(at);
          const std::string name = event->len ? std::string(event->name) : std::string();
          if (name.ends_with(".rpy")) names.insert(name);
          at += sizeof(inotify_event) + event->len;
        }
      }
      if (!names.empty()) timeout = kSettleMs;
    }
    return names;
  }
#else
  bool StartWatching() { return true; }

  // Without a notification service: the files' times are looked at twice a second.
  std::set<std::string> WaitForChange() {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return {};
  }
#endif

  const Options& options_;
  std::optional<Vellum::HostNames> vocabulary_;
  StorySources sources_;
  bool failed_ = false;
#if defined(__linux__)
  static constexpr int kSettleMs = 15;
  int fd_ = -1;
#endif
};

}  // namespace

int RunWatch(const Options& options) { return Watcher(options).Run(); }

}  // namespace VellumCompile
