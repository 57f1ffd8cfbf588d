#pragma once
// An edition's two compiled files (the script file and the text table file) belong together:
// a script refers to texts of its own table only. Writers replace both files while holding
// the lock exclusively, readers read both while holding it shared, so a reader never sees a
// new file of one kind beside an old one of the other.
//
// The lock is an advisory lock on the folder that holds the file (on both folders, in order of
// their paths, when the two files lie apart). A folder and not a file is locked because
// replacing a file by renaming gives the name a new file, while the folder stays the same.
// Where a folder cannot be opened (it does not exist yet, or the system has no such locks)
// there is nothing to lock and nothing to wait for.

#include <string>
#include <vector>

namespace Vellum {

class CompiledPairLock {
 public:
  enum class Mode { Read, Write };
  CompiledPairLock(const std::string& script_path, const std::string& strings_path, Mode mode);
  ~CompiledPairLock();
  CompiledPairLock(const CompiledPairLock&) = delete;
  CompiledPairLock& operator=(const CompiledPairLock&) = delete;

 private:
  std::vector<int> folders_;
};

}  // namespace Vellum
