#pragma once
// The story driver's editions: per UI language, the source folder and the two compiled files
// (script and text table). Compiles the current edition at authoring time and loads it into a
// bound, primed and validated script at play time.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/Bindings.h"
#include "script/Logger.h"
#include "script/Script.h"

namespace TesselEngine {

/// A packed file of the game: its bytes held in memory, or read from a path on demand.
struct BinaryAsset {
  /// Shown in messages: the asset's name or its path.
  std::string name;
  std::filesystem::path path;
  std::shared_ptr<const std::vector<std::uint8_t>> data;

  static BinaryAsset FromFile(const std::filesystem::path& file);
  static BinaryAsset FromBytes(std::string name, std::vector<std::uint8_t> bytes);

  /// The largest compiled file read (a story of a million lines stays well below it).
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(256) << 20;

  bool IsSet() const noexcept { return data != nullptr || !path.empty(); }
  /// The asset's bytes; an unset asset, an unreadable file, anything but a regular file and a
  /// file larger than kMaxFileBytes throw Vellum::ScriptError.
  std::shared_ptr<const std::vector<std::uint8_t>> Bytes() const;
  /// The bytes of `file`, read with this asset's name and checks (the file of a compiled pair
  /// may be read from where an unfinished replacing left it).
  std::shared_ptr<const std::vector<std::uint8_t>> BytesAt(const std::filesystem::path& file) const;
};

/// Reads those of the two files of a compiled pair that are not given yet (null), from where
/// the pair is to be read now (see Vellum::CompiledPairInPlace). Call while holding the
/// pair's read lock. Assets held in memory give their bytes.
void ReadPairInPlace(const BinaryAsset& script, const BinaryAsset& strings,
                     std::shared_ptr<const std::vector<std::uint8_t>>& scriptBytes,
                     std::shared_ptr<const std::vector<std::uint8_t>>& stringBytes);

class EditionLoader {
 public:
  static constexpr char serializedScripFileName[] = "script.bytes";
  static constexpr char serializedStringFileName[] = "string.bytes";

  // Source folders, relative to the application's data folder.
  std::string editorRpyScriptsPathKOR_IOS = "/RPY_KOR_IOS";
  std::string editorRpyScriptsPathJPN = "/RPY_JPN";
  std::string editorRpyScriptsPathKOR = "/RPY";

  // The compiled files of each edition (set from the scene data). The KOR_IOS pair is kept
  // for the authoring folder but no UI language selects it.
  BinaryAsset binaryScriptKOR_IOS, binaryStringsKOR_IOS;
  BinaryAsset binaryScriptJPN, binaryStringsJPN;
  BinaryAsset binaryScriptKOR, binaryStringsKOR;

  /// The current script; replaced by each successful LoadScript and SerializeScript.
  std::unique_ptr<Vellum::Script> loadedScript;

  /// Where a loaded script's own diagnostics (its priming trace, missing names) go; empty keeps
  /// the script library's default, standard output. The game routes them to its log.
  Vellum::Logger::Sink scriptLogSink;
  /// Whether a loaded script formats its trace lines (each name bound while priming); off when
  /// nobody reads them, which saves most of the cost of priming a large story.
  bool scriptTraces = true;

  // The current edition, chosen anew on every access: KOR selects the Korean edition, any
  // other UI language the Japanese one.
  const std::string& editorRpyScriptsPath() const;
  const BinaryAsset& binaryScript() const;
  const BinaryAsset& binaryStrings() const;

  /// Compiles the current edition's sources in `dataFolder` + editorRpyScriptsPath (only the
  /// folder's own files, inferred indentation, nothing dropped) and writes "script.bytes" and
  /// "string.bytes" next to them. Compile errors propagate and nothing is written.
  void SerializeScript(const std::string& dataFolder);

  /// The labels of loadedScript that failed their validation (a call the host cannot make, ...),
  /// each with its message: they are not played, every other label is.
  std::map<std::string, std::string> invalidLabels;

  /// Rebuilds loadedScript from the current edition's two files, hands it the three binding
  /// maps, primes and validates it. A label that fails its validation is kept out of play
  /// (invalidLabels) and logged once per edition load; other errors propagate, and the
  /// previous loadedScript then stays.
  void LoadScript(std::shared_ptr<Vellum::ConditionMap> conditions, std::shared_ptr<Vellum::ActionMap> actions,
                  std::shared_ptr<Vellum::FunctionMap> functions);

 private:
  // The label and message of each invalid label already logged.
  std::map<std::string, std::string> reportedInvalid_;
};

}  // namespace TesselEngine
