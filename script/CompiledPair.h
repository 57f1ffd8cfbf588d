#pragma once
// Replacing an edition's two compiled files (the script file and the text table file) as one,
// so that no single kill of the writing process leaves a new file of one kind beside an old
// one of the other that a reader would take for a pair.
//
// Both new files are first written in full beside their targets ("<file>.partial") and synced.
// Then a mark "<script file>.replacing" is written and synced, and only then are the two
// renamed into place, the mark removed last. While the mark is there, the pair to read is the
// new one: each file at its ".partial" name when that is still there, else at its own name.
// The next replacing finishes what a killed writer began. The files' contents are exactly
// what they would be otherwise, so any other reader of either file reads them as before.
//
// Writers hold CompiledPairLock in write mode around the renames, readers hold it in read
// mode while they find and read the pair.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Vellum {

/// Where the two files of the pair are to be read now. Call while holding the pair's read lock.
struct CompiledPairFiles {
  std::filesystem::path script, strings;
  /// True while a replacing that was cut short is still to be finished (the files are read
  /// from where that replacing left them).
  bool unfinished = false;
};
CompiledPairFiles CompiledPairInPlace(const std::string& script_path, const std::string& strings_path);

/// Replaces both files with the bytes given (see above), taking the pair's write lock for the
/// renames. A failure throws ScriptError ("Cannot write the file '<script>'!" or "Could not
/// write the text table file '<strings>': <why>!") and leaves the previous pair as it was.
void ReplaceCompiledPair(const std::string& script_path, const std::string& strings_path,
                         std::string_view script_bytes, std::string_view table_bytes);

/// Hands the bytes of a file over piece by piece, in order.
using PieceSink = std::function<void(std::span<const std::uint8_t>)>;
/// As above, with the two files' bytes made while they are written: `script` hands the script
/// file's bytes to the sink it is given (each piece goes to the disk while the next is made),
/// `table` gives the text table file's bytes (a view of them, valid until the replacing ends).
/// The two run side by side. An error either raises leaves the previous pair as it was and is
/// raised again as it was.
void ReplaceCompiledPair(const std::string& script_path, const std::string& strings_path,
                         const std::function<void(const PieceSink&)>& script,
                         const std::function<std::string_view()>& table);

/// For tests: called with the name of each step of ReplaceCompiledPair as it is reached
/// ("written aside", "marked", "text table in place", "script in place", "done").
inline void (*compiledPairFaultHook)(std::string_view step) = nullptr;

}  // namespace Vellum
