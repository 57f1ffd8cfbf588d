/*
 * Reduces two file paths to a sorted set of their folders, takes a flock on each, and keeps the
 * descriptors open until destruction.
 */
#include "script/CompiledPairLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace Vellum {

CompiledPairLock::CompiledPairLock(const std::string& script_path, const std::string& strings_path, Mode mode) {
  std::set<std::string> folders;  // sorted: two lockers always lock in the same order
  for (const std::string* path : {&script_path, &strings_path}) {
    if (path->empty()) continue;
    std::filesystem::path folder = std::filesystem::path(*path).parent_path();
    // A bare file name has no parent path; its folder is the working directory.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // Two spellings of one folder must become one entry: flock treats separately opened
    // descriptors as rivals, so a writer would wait for itself.
    const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ec);
    folders.insert(ec ? folder.string() : absolute.string());
  }
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    int rc;
    // A signal can interrupt the wait, so only EINTR retries.
    do {
      rc = ::flock(fd, mode == Mode::Write ? LOCK_EX : LOCK_SH);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      ::close(fd);
      continue;
    }
    folders_.push_back(fd);
  }
}

CompiledPairLock::~CompiledPairLock() {
  for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) ::close(*it);  // closing unlocks
}

}  // namespace Vellum
