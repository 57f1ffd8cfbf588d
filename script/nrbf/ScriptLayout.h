#pragma once
// The script graph inside an MS-NRBF stream: the class records our graph uses (library, class
// names, members in order, member types), and the writer and loader of a whole graph. The layout
// is described for readers outside this code in docs/script-file-layout.md.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "script/Errors.h"
#include "script/nrbf/Writer.h"

namespace Vellum {

class Script;
class Logger;

/// A well-formed stream whose root object is not of the class asked for.
class InvalidCastError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

namespace Nrbf {

/// Name of the one library every class record of a script file names.
inline constexpr std::string_view kLibraryName = "Vellum";
/// The library's id, and the root object's id, in the files we write.
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kRootId = 1;
/// Deepest nesting of containers a loaded graph may have (the compiler allows far less).
inline constexpr int kMaxNesting = 256;

/// Every class our files hold.
enum class ClassId : std::uint8_t {
  Script,
  BlockMap,
  Logger,
  VelBlock,
  Conditional,
  If,
  ElseIf,
  Else,
  VelIfElse,
  VelWhile,
  VelNamedChoice,
  VelAnonymousChoice,
  VelMenu,
  VelDialogueLine,
  VelGoTo,
  VelReference,
  VelFunction,
  VelPass,
  VelReturn,
};
inline constexpr std::size_t kClassCount = 19;

/// The class record of a class: its full name and its members in stored order.
const ClassDef& Schema(ClassId id);

/// The whole graph of `script` as a stream (root object id 1). Fails with ScriptError when the
/// graph holds a line that is never stored (a definition) or refers to a container that is not
/// part of it.
std::vector<std::uint8_t> WriteScript(const Script& script);
/// The same stream handed to `put` in pieces of about `piece` bytes, in order, as it is made
/// (so that it can be written out while the rest is made, from one buffer used again and
/// again). A failure may come after some pieces were handed over.
void WriteScript(const Script& script, const std::function<void(std::span<const std::uint8_t>)>& put,
                 std::size_t piece);
/// As above on at most `threads` threads: a large script is laid out in parts, a run of blocks
/// each, on six threads or more, and joined; the stream is the same for any count. True when
/// it was laid out in parts, false when written in one pass.
bool WriteScript(const Script& script, const std::function<void(std::span<const std::uint8_t>)>& put,
                 std::size_t piece, unsigned threads);
/// A stream whose root is this logger.
std::vector<std::uint8_t> WriteLogger(const Logger& logger);

/// The script a stream holds. A malformed stream, a class or member our graph does not have, or
/// a member holding the wrong kind of value raise FormatError; a well-formed stream whose root is
/// no script raises InvalidCastError. A stream laid out as WriteScript lays it out is read in one
/// pass (ReadScriptInOrder); any other goes to ReadScriptAnyOrder, which also words the errors.
std::unique_ptr<Script> ReadScript(std::span<const std::uint8_t> bytes);
/// The general loader: the stream read into a document of records first, in any order the
/// format allows, then the graph built from it.
std::unique_ptr<Script> ReadScriptAnyOrder(std::span<const std::uint8_t> bytes);
/// The one-pass loader: the same script as ReadScriptAnyOrder gives, or null when the stream is
/// laid out otherwise or is not a valid script file at all (it raises nothing).
std::unique_ptr<Script> ReadScriptInOrder(std::span<const std::uint8_t> bytes);
std::unique_ptr<Logger> ReadLogger(std::span<const std::uint8_t> bytes);

}  // namespace Nrbf
}  // namespace Vellum
