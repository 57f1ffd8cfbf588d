/*
 * Finds script files, splits text into rows, and reads and writes whole files through POSIX
 * descriptors. GetScriptFiles seeds a list of visited directories and hands it to Collect, which
 * lists one directory at a time and recurses. Directory walking and key lookup report failure by
 * throwing, while the file functions return a reason string that is empty on success. ReplaceFile
 * builds on SyncedFile: the bytes are written, synced and closed under a temporary name before the
 * rename.
 */
#include "script/Utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Vellum {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void CannotRead(const fs::path& path, const std::error_code& error) {
  throw SourceError(Format("Cannot read '{0}': {1}!", path.string(), error.message()), path.string(), 0);
}

// Regular files named *.rpy and subdirectories of `dir`, each sorted by name in byte order. An
// entry that cannot be looked at (a link that loops or leads nowhere) is passed over, unless it
// is named *.rpy: then it is an error naming it.
void ListDirectory(const fs::path& dir, std::vector<std::string>& files, std::vector<fs::path>& subdirs) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(dir, error);
  if (error) CannotRead(dir, error);
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) CannotRead(dir, error);
    const fs::directory_entry& entry = *it;
    std::string name = entry.path().filename().string();
    // The match is case-sensitive, and a file named just ".rpy" counts.
    const bool source = name.size() >= 4 && name.ends_with(".rpy");
    // The status follows symbolic links, so a link to a directory lands in `subdirs`; that is why
    // Collect needs its `visited` list.
    const fs::file_status status = entry.status(error);
    if (error) {
      if (source) CannotRead(entry.path(), error);
      error.clear();
      continue;
    }
    if (fs::is_directory(status)) {
      subdirs.push_back(entry.path());
    } else if (fs::is_regular_file(status) && source) {
      names.push_back(std::move(name));
    }
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  std::sort(subdirs.begin(), subdirs.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
  for (const std::string& name : names) files.push_back((dir / name).string());
}

// Depth-first collection; `visited` holds the canonical form of every directory entered, so a
// symbolic link back to an ancestor cannot recurse forever.
void Collect(const fs::path& dir, bool recursive, std::vector<std::string>& files, std::vector<fs::path>& visited) {
  std::vector<fs::path> subdirs;
  ListDirectory(dir, files, subdirs);
  if (!recursive) return;
  for (const fs::path& sub : subdirs) {
    std::error_code error;
    // The canonical form serves only for comparison. The recursion goes on with `sub`, so
    // collected paths keep the prefix the caller gave.
    fs::path canonical = fs::canonical(sub, error);
    if (error) CannotRead(sub, error);
    // `visited` spans the whole walk, not just the ancestors: a directory reachable by two paths
    // is collected once, under the path met first.
    if (std::find(visited.begin(), visited.end(), canonical) != visited.end()) continue;
    visited.push_back(std::move(canonical));
    Collect(sub, true, files, visited);
  }
}

}  // namespace

// Must not return: GetFromDictionary dereferences its result straight after this call.
void Utils::MissingKey(const std::string& key, const Logger* logger) {
  if (logger) logger->Log(Format("Tag not found: '{0}'", key), true);
  throw KeyNotFoundError(Format("The given key '{0}' was not present in the dictionary.", key));
}

std::vector<std::string> Utils::GetScriptFiles(const fs::path& dir, bool recursive) {
  if (!fs::is_directory(dir)) throw ScriptError("Directory not found!");
  std::vector<std::string> files;
  std::error_code error;
  // The starting directory counts as visited, so a link back to it is not collected again.
  std::vector<fs::path> visited{fs::canonical(dir, error)};
  if (error) CannotRead(dir, error);
  Collect(dir, recursive, files, visited);
  return files;
}

std::vector<std::string> Utils::SplitRows(std::string_view text) {
  const std::vector<std::string_view> views = SplitRowViews(text);
  return std::vector<std::string>(views.begin(), views.end());
}

// Two passes: the first counts line feeds so that `rows` is allocated once, the second cuts.
// "a\r\nb\n" has two line feeds and gives three rows: "a", "b" and an empty one.
std::vector<std::string_view> Utils::SplitRowViews(std::string_view text) {
  // Line feeds are found with memchr, which scans many bytes per step.
  const auto next = [&](std::size_t from) -> std::size_t {
    const void* lf = from < text.size() ? std::memchr(text.data() + from, '\n', text.size() - from) : nullptr;
    return lf ? std::size_t(static_cast<const char*>(lf) - text.data()) : std::string_view::npos;
  };
  std::size_t rows_count = 1;
  for (std::size_t lf = next(0); lf != std::string_view::npos; lf = next(lf + 1)) ++rows_count;
  std::vector<std::string_view> rows;
  rows.reserve(rows_count);
  std::size_t start = 0;
  for (std::size_t lf = next(0); lf != std::string_view::npos; lf = next(start)) {
    std::size_t end = lf;
    // `end > start` keeps the look-back inside the current row; for a line feed at offset 0 it
    // would otherwise read before the text.
    if (end > start && text[end - 1] == '\r') --end;
    rows.emplace_back(text.substr(start, end - start));
    start = lf + 1;
  }
  // No line feed ends this row, so a trailing carriage return stays in it.
  rows.emplace_back(text.substr(start));
  return rows;
}

std::string Utils::ReadFileBounded(const std::filesystem::path& path, std::size_t max_bytes, std::string& text) {
  text.clear();
  std::error_code ec;
  // Opening a folder read-only can succeed on POSIX, so it is checked first to get its own
  // message. If the check itself fails, the open below decides.
  if (std::filesystem::is_directory(path, ec)) return "is a folder";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot be read";
  std::string why;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = "cannot be read";
      break;
    }
    if (n == 0) break;
    // Checked before appending, so `text` never exceeds the limit. With a limit of 10 and 8 bytes
    // held, 2 more are accepted and 3 are refused.
    if (text.size() + static_cast<std::size_t>(n) > max_bytes) {
      why = "is larger than " + std::to_string(max_bytes) + " bytes";
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Swapping with a fresh string also gives up the buffer, which clear() would normally keep.
  if (!why.empty()) std::string().swap(text);
  return why;
}

Utils::SyncedFile::SyncedFile(const std::filesystem::path& path, bool& created)
    : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
  // `created` is only ever set to true, so the caller must start it at false.
  if (fd_ < 0) why_ = std::string("the file cannot be created: ") + std::strerror(errno);
  else created = true;
}

Utils::SyncedFile::~SyncedFile() {
  if (fd_ >= 0) ::close(fd_);
}

void Utils::SyncedFile::Write(std::string_view bytes) {
  std::size_t done = 0;
  // A failed open has already filled `why_`, so the loop never writes to an invalid descriptor. A
  // short write resumes at `done`: if 4 of 10 bytes were taken, the next call offers the other 6.
  while (why_.empty() && done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure, since retrying without progress could loop forever.
    if (n <= 0) why_ = std::string("writing failed: ") + (n < 0 ? std::strerror(errno) : "nothing was written");
    else done += static_cast<std::size_t>(n);
  }
}

std::string Utils::SyncedFile::Finish() {
  if (fd_ < 0) return why_;
  if (why_.empty() && ::fsync(fd_) != 0) why_ = std::string("writing failed: ") + std::strerror(errno);
  const int fd = fd_;
  // Cleared before closing so that the destructor cannot close the same descriptor again.
  fd_ = -1;
  // A close error is recorded only when nothing failed earlier, so the first cause is the one
  // returned.
  if (::close(fd) != 0 && why_.empty()) why_ = std::string("writing failed: ") + std::strerror(errno);
  return why_;
}

std::string Utils::WriteFileSynced(const std::filesystem::path& path, std::string_view bytes, bool& created) {
  SyncedFile file(path, created);
  file.Write(bytes);
  return file.Finish();
}

std::string Utils::ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path aside = path;
  // Staying in the same folder keeps the rename within one file system, where it replaces the
  // target in a single step.
  aside += ".partial";
  bool created = false;
  std::string why = WriteFileSynced(aside, bytes, created);
  std::error_code ec;
  if (why.empty()) {
    std::filesystem::rename(aside, path, ec);
    if (!ec) {
      SyncFolder(path.parent_path());
      return {};
    }
    why = "the file cannot be put in place: " + ec.message();
  }
  // `why` already holds the rename's message, so `ec` can be reused here and a failed removal goes
  // unreported.
  if (created) std::filesystem::remove(aside, ec);
  return why;
}

void Utils::SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current directory.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace Vellum
