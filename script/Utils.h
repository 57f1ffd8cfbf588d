#pragma once
// Static helpers shared by the script library: table lookups, index searches, array logging,
// source file discovery and splitting a text table file into rows.

#include <concepts>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "script/Errors.h"
#include "script/Format.h"
#include "script/Logger.h"
#include "script/OrderedMap.h"

namespace Vellum {

namespace detail {
template <typename T>
concept HasToText = requires(const T& v) {
  { ToText(v) } -> std::convertible_to<std::string>;
};
template <typename T>
std::string ItemText(const T& v) {
  if constexpr (HasToText<T>) {
    return ToText(v);
  } else {
    std::ostringstream out;
    out << v;
    return out.str();
  }
}
}  // namespace detail

struct Utils {
  Utils() = delete;

  /// The value under `key`; nullptr for an empty key (no lookup is made). A missing key logs
  /// "Tag not found: '<key>'" through `logger` (when given) and throws KeyNotFoundError.
  template <class Map>
  static const typename Map::mapped_type* GetFromDictionary(const std::string& key, const Map& d,
                                                            const Logger* logger) {
    if (key.empty()) return nullptr;
    auto it = d.find(key);
    if (it == d.end()) MissingKey(key, logger);
    return &it->second;
  }
  template <class Value>
  static const Value* GetFromDictionary(const std::string& key, const OrderedMap<Value>& d,
                                        const Logger* logger) {
    if (key.empty()) return nullptr;
    const Value* v = d.Find(key);
    if (!v) MissingKey(key, logger);
    return v;
  }

  /// The 0-based positions of every element equal to `val`, ascending.
  template <class Range, class T>
  static std::vector<int> FindAllIndexOf(const Range& values, const T& val) {
    std::vector<int> found;
    int i = 0;
    for (const auto& v : values) {
      if (v == val) found.push_back(i);
      ++i;
    }
    return found;
  }

  /// Logs "<label>: a, b, c" (with the logger's prefix).
  template <class Range>
  static void LogArray(std::string_view label, const Range& items, const Logger& logger) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
      if (!first) joined += ", ";
      joined += detail::ItemText(item);
      first = false;
    }
    logger.Log(Format("{0}: {1}", label, joined), true);
  }
  template <class Range>
  static void LogArray(std::string_view label, const Range& items, const Logger* logger) {
    if (logger) LogArray(label, items, *logger);
  }

  /// The "*.rpy" files of `dir`, sorted by name (byte order), followed, when `recursive`, by
  /// those of each subdirectory in name order, depth first. Each path is `dir` joined with
  /// the file name. A path that is not a directory fails with "Directory not found!".
  static std::vector<std::string> GetScriptFiles(const std::filesystem::path& dir, bool recursive);

  /// Reads the whole of `path` into `text`, at most `max_bytes` of it: a device, a pipe or a
  /// file that grows is read no further. Returns "" on success, else why it failed ("is a
  /// folder", "cannot be read", "is larger than N bytes"); `text` is then empty.
  static std::string ReadFileBounded(const std::filesystem::path& path, std::size_t max_bytes, std::string& text);

  /// Writes `bytes` as the whole of the file `path` (created or truncated) and syncs it to the
  /// disk. Returns "" on success, else why it failed; every write, the sync and the close are
  /// checked. `created` tells whether the file was made (and so may need removing).
  static std::string WriteFileSynced(const std::filesystem::path& path, std::string_view bytes, bool& created);
  /// A file written as WriteFileSynced writes it, piece after piece.
  class SyncedFile {
   public:
    /// Creates or truncates `path`; `created` tells whether the file was made.
    SyncedFile(const std::filesystem::path& path, bool& created);
    /// Closes the file when Finish was not reached.
    ~SyncedFile();
    SyncedFile(const SyncedFile&) = delete;
    SyncedFile& operator=(const SyncedFile&) = delete;
    /// Appends `bytes`; nothing once something failed.
    void Write(std::string_view bytes);
    /// Syncs and closes the file. Returns "" when every step succeeded, else why the first
    /// failure happened.
    std::string Finish();

   private:
    int fd_ = -1;
    std::string why_;
  };
  /// Replaces the file `path` with `bytes` through a synced file beside it ("<path>.partial")
  /// and a rename, so a failed write leaves the earlier file as it was and no partial one.
  /// Returns "" on success, else why it failed.
  static std::string ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
  /// Makes renames and removals in `folder` durable (nothing when it cannot be opened).
  static void SyncFolder(const std::filesystem::path& folder);

  /// Splits a text table file's text into rows at line feeds, dropping one carriage return
  /// directly before each line feed. The piece after the last line feed is the final row.
  static std::vector<std::string> SplitRows(std::string_view text);
  /// The same rows as views into `text`, which must outlive them.
  static std::vector<std::string_view> SplitRowViews(std::string_view text);

 private:
  [[noreturn]] static void MissingKey(const std::string& key, const Logger* logger);
};

}  // namespace Vellum
