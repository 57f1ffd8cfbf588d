/*
 * Turns a pair of compiled files into a playable script, and script sources into such a pair. The
 * UI language held by LocalizationManager picks the edition, so it has to be set before either is
 * asked for. On loading, the bytes come from memory or, under a read lock, from disk; they are
 * parsed, bound, primed and validated, and the result replaces the current script only at the very
 * end. Compiling goes the opposite way, from the edition's source folder to two files beside the
 * sources.
 */
#include "engine/EditionLoader.h"

#include <fstream>
#include <span>
#include <string_view>
#include <utility>

#include "engine/LocalizationManager.h"
#include "platform/Log.h"
#include "script/CompiledPair.h"
#include "script/CompiledPairLock.h"
#include "script/Errors.h"
#include "script/Format.h"
#include "script/Logger.h"

namespace TesselEngine {

namespace {
bool KoreanEdition() { return LocalizationManager::currentLanguage == Language::KOR; }
}  // namespace

BinaryAsset BinaryAsset::FromFile(const std::filesystem::path& file) {
  BinaryAsset asset;
  asset.name = file.string();
  asset.path = file;
  return asset;
}

// The bytes move into one shared, constant block, so copying the asset copies a pointer and not
// the data. The path stays empty: there is no file to look up.
BinaryAsset BinaryAsset::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  BinaryAsset asset;
  asset.name = std::move(name);
  asset.data = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  return asset;
}

// Memory wins over the path when both are set, so the disk is then not touched.
std::shared_ptr<const std::vector<std::uint8_t>> BinaryAsset::Bytes() const {
  if (data) return data;
  if (path.empty()) throw Vellum::ScriptError(Vellum::Format("Asset '{0}' is not set!", name));
  return BytesAt(path);
}

std::shared_ptr<const std::vector<std::uint8_t>> BinaryAsset::BytesAt(const std::filesystem::path& file) const {
  const std::filesystem::path& path = file;
  // Only a regular file of a sane size is read: a device or a pipe named here would hang the
  // game or have it allocate without bound.
  std::error_code ec;
  // These queries report through `ec` instead of throwing. A missing file passes both checks and
  // fails at the open below, so callers get a ScriptError with the asset's name and not a
  // filesystem_error.
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw Vellum::ScriptError(Vellum::Format("Asset '{0}' is not a regular file!", name));
  const auto fileSize = std::filesystem::file_size(path, ec);
  if (!ec && fileSize > kMaxFileBytes)
    throw Vellum::ScriptError(Vellum::Format("Asset '{0}' is larger than {1} bytes!", name, kMaxFileBytes));
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw Vellum::ScriptError(Vellum::Format("Asset '{0}' cannot be read!", name));
  // One read of the whole file: the size first, then the bytes.
  const std::streamoff size = in.tellg();
  // The size is checked again on the opened stream, since the query above may have failed or the
  // file may have grown meanwhile. The limit is 256 << 20 = 268435456 bytes, and a file of exactly
  // that size still passes; a failed tellg gives -1.
  if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes) throw Vellum::ScriptError(Vellum::Format("Asset '{0}' cannot be read!", name));
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  // A file cut short after it was measured delivers fewer bytes and is refused, as the rest of the
  // buffer would be zeros. An empty file passes and gives an empty vector.
  if (in.gcount() != static_cast<std::streamsize>(bytes->size()))
    throw Vellum::ScriptError(Vellum::Format("Asset '{0}' cannot be read!", name));
  return bytes;
}

void ReadPairInPlace(const BinaryAsset& script, const BinaryAsset& strings,
                     std::shared_ptr<const std::vector<std::uint8_t>>& scriptBytes,
                     std::shared_ptr<const std::vector<std::uint8_t>>& stringBytes) {
  if (scriptBytes && stringBytes) return;
  // Finding a pair takes two paths. With one missing, each asset still needed is fetched alone,
  // and an unset one throws from Bytes().
  if (script.path.empty() || strings.path.empty()) {
    if (!scriptBytes) scriptBytes = script.Bytes();
    if (!stringBytes) stringBytes = strings.Bytes();
    return;
  }
  const Vellum::CompiledPairFiles files = Vellum::CompiledPairInPlace(script.path.string(), strings.path.string());
  if (!scriptBytes) scriptBytes = script.BytesAt(files.script);
  if (!stringBytes) stringBytes = strings.BytesAt(files.strings);
}

const std::string& EditionLoader::editorRpyScriptsPath() const {
  return KoreanEdition() ? editorRpyScriptsPathKOR : editorRpyScriptsPathJPN;
}

const BinaryAsset& EditionLoader::binaryScript() const { return KoreanEdition() ? binaryScriptKOR : binaryScriptJPN; }

const BinaryAsset& EditionLoader::binaryStrings() const {
  return KoreanEdition() ? binaryStringsKOR : binaryStringsJPN;
}

void EditionLoader::SerializeScript(const std::string& dataFolder) {
  // Joined as strings because the edition's folder starts with a slash: the path operator `/`
  // would take it as a rooted path and drop the folders of `dataFolder`.
  const std::filesystem::path folder = dataFolder + editorRpyScriptsPath();
  std::unique_ptr<Vellum::Script> script =
      Vellum::Script::FromSource(folder.string(), false, Vellum::IndentChar::Auto, false);
  // Reached only when the compile succeeded, so a compile error leaves the previous script in
  // place.
  loadedScript = std::move(script);
  loadedScript->ToFiles((folder / serializedScripFileName).string(), (folder / serializedStringFileName).string());
}

void EditionLoader::LoadScript(std::shared_ptr<Vellum::ConditionMap> conditions,
                               std::shared_ptr<Vellum::ActionMap> actions,
                               std::shared_ptr<Vellum::FunctionMap> functions) {
  // Both assets are chosen once, so one load never mixes two editions.
  const BinaryAsset& scriptAsset = binaryScript();
  const BinaryAsset& stringsAsset = binaryStrings();
  std::shared_ptr<const std::vector<std::uint8_t>> scriptBytes, stringBytes;
  {
    // Both files of one compile: an authoring compile replacing the pair waits for this read.
    Vellum::CompiledPairLock pair(scriptAsset.path.string(), stringsAsset.path.string(),
                                  Vellum::CompiledPairLock::Mode::Read);
    // Assets held in memory fill their pointer here; one left null is read from disk by the call
    // below.
    scriptBytes = scriptAsset.data;
    stringBytes = stringsAsset.data;
    ReadPairInPlace(scriptAsset, stringsAsset, scriptBytes, stringBytes);
  }
  // A view and not a copy, so `stringBytes` has to stay alive during the parse. The lock is
  // already released: parsing needs only the bytes in memory.
  const std::string_view text(reinterpret_cast<const char*>(stringBytes->data()), stringBytes->size());
  std::unique_ptr<Vellum::Script> script =
      Vellum::Script::FromCompiledFiles(std::span<const std::uint8_t>(*scriptBytes), text);
  // Sink and trace switch are set before Prime(), which already writes trace lines.
  if (scriptLogSink) script->GetLogger().sink = scriptLogSink;
  script->GetLogger().Traces = scriptTraces;
  script->SetConditions(std::move(conditions));
  script->SetActions(std::move(actions));
  script->SetFunctions(std::move(functions));
  script->Prime();
  // Label by label: a label that cannot be played keeps none of the others from playing.
  std::map<std::string, std::string> invalid;
  for (auto& [label, block] : script->Blocks) {
    // Unlike a failed validation, a null block ends the whole load, and the previous script stays.
    if (!block) throw Vellum::ScriptError(Vellum::Format("Invalid '{0}'!", Vellum::Logger::NULL_TEXT));
    try {
      block->Validate();
    } catch (const Vellum::ScriptError& e) {
      invalid[label] = e.what();
    }
  }
  // Logs a label when it is new or its message has changed. Failing twice with the same message
  // gives one line, and a different message on a third load gives a second. The record is kept
  // between loads.
  for (const auto& [label, message] : invalid)
    if (auto [at, added] = reportedInvalid_.emplace(label, message); added || at->second != message) {
      at->second = message;
      Mirel::Log::Error("The label " + label + " cannot be played and is passed over: " + message);
    }
  // Both members change together after the last step that can throw, so `invalidLabels` describes
  // the script in `loadedScript`.
  invalidLabels = std::move(invalid);
  loadedScript = std::move(script);
}

}  // namespace TesselEngine
