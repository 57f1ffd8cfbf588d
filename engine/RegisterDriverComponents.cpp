/*
 * Connects scene data to the story driver's components by telling the registry which member names
 * three classes accept and how each value is stored. AudioManager's members are bound directly,
 * while VNParser and VNDataController use custom readers that get the component, its JSON value
 * and the read context. The two catalogue readers share one pattern: report unknown members, take
 * what a folder holds, then append the entries named one by one. Readers for compiled story files
 * resolve a path against the content folder and check it before loading.
 */
#include "engine/RegisterDriverComponents.h"

#include <algorithm>

#include <filesystem>

#include "engine/AudioManager.h"
#include "engine/VNDataController.h"
#include "engine/VNParser.h"
#include "platform/Log.h"
#include "platform/SceneData.h"

namespace TesselEngine {

namespace {
// The members of a catalogue object other than `allowed` are an error.
void OnlyMembers(const nlohmann::json& j, std::initializer_list<const char*> allowed, Mirel::SceneReadContext& ctx) {
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    // Compares characters, not addresses: key is a std::string, so == against a const char* looks
    // at the text.
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end()) {
      Mirel::PathScope scope(ctx, key);
      ctx.Fail("unknown member of a catalogue");
    }
  }
}
}  // namespace

// Both accepted forms end in one flat list, and duplicates stay in it: a folder holding a and b
// with "sprites" [b, c] gives a, b, b, c. VNDataController::GetSprite takes the first entry with a
// matching name, so the folder's picture wins over a later one of the same name.
void ReadSpriteCatalogue(const nlohmann::json& j, std::vector<const Mirel::Sprite*>& out,
                         Mirel::SceneReadContext& ctx) {
  using SpriteList = std::vector<const Mirel::Sprite*>;
  // Cleared first, so an object with neither "folder" nor "sprites" leaves an empty catalogue
  // instead of the previous one.
  out.clear();
  if (j.is_array()) {
    Mirel::FieldReader<SpriteList>::Read(j, out, ctx);
    return;
  }
  if (!j.is_object()) ctx.Fail("expected a list of sprite names or {\"folder\": path, \"sprites\": [names]}");
  OnlyMembers(j, {"folder", "sprites"}, ctx);
  if (j.contains("folder")) {
    Mirel::PathScope scope(ctx, "folder");
    std::string folder;
    Mirel::FieldReader<std::string>::Read(j["folder"], folder, ctx);
    out = ctx.SpritesInFolder(folder);
    // Tested before the named sprites are added, so the warning is about the folder alone and can
    // appear for a catalogue that ends up with entries.
    if (out.empty()) Mirel::Log::Warning("The picture folder " + folder + " holds no picture");
  }
  if (j.contains("sprites")) {
    Mirel::PathScope scope(ctx, "sprites");
    // A list of its own keeps the folder's pictures in place whatever the reader does to its
    // target.
    SpriteList named;
    Mirel::FieldReader<SpriteList>::Read(j["sprites"], named, ctx);
    out.insert(out.end(), named.begin(), named.end());
  }
}

void ReadAudioCollection(const nlohmann::json& j, AudioDataContainer& out, Mirel::SceneReadContext& ctx) {
  using ClipList = std::vector<const Mirel::AudioClip*>;
  // Only the clips are reset. A name already in `out` survives unless the data gives a new one,
  // and it also keeps the folder from becoming the name.
  out.audioClips.clear();
  if (j.is_array()) {
    Mirel::FieldReader<ClipList>::Read(j, out.audioClips, ctx);
    return;
  }
  if (!j.is_object()) ctx.Fail("expected a list of clip names or {\"folder\": path, \"clips\": [names]}");
  OnlyMembers(j, {"name", "folder", "clips"}, ctx);
  // Read before the folder, because the folder path serves as the name only while the name is
  // still empty.
  if (j.contains("name")) {
    Mirel::PathScope scope(ctx, "name");
    Mirel::FieldReader<std::string>::Read(j["name"], out.name, ctx);
  }
  if (j.contains("folder")) {
    Mirel::PathScope scope(ctx, "folder");
    std::string folder;
    Mirel::FieldReader<std::string>::Read(j["folder"], folder, ctx);
    out.audioClips = ctx.ClipsInFolder(folder);
    if (out.name.empty()) out.name = folder;
    if (out.audioClips.empty()) Mirel::Log::Warning("The audio folder " + folder + " holds no clip");
  }
  if (j.contains("clips")) {
    Mirel::PathScope scope(ctx, "clips");
    ClipList named;
    Mirel::FieldReader<ClipList>::Read(j["clips"], named, ctx);
    out.audioClips.insert(out.audioClips.end(), named.begin(), named.end());
  }
}

namespace {
using Json = nlohmann::json;
using Reader = std::function<void(VNParser&, const Json&, Mirel::SceneReadContext&)>;

// True when `path`, with its links followed, lies inside the folder `root`.
bool InsideFolder(const std::filesystem::path& root, const std::filesystem::path& path) {
  // Both paths are resolved and then compared component by component. With root /game/content,
  // /game/content/story/a.bin uses up the root and has "story" left, so it is inside;
  // /game/content2/a.bin differs at "content2" and is not, though a plain text prefix would match.
  // The root itself is refused because nothing is left after it. The error_code overloads turn a
  // path that cannot be resolved into false.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(root, ec);
  if (ec) return false;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  const auto mismatch = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
  return mismatch.first == folder.end() && mismatch.second != target.end();
}

// A compiled story file named by its path in the content folder. A path that leads out of the
// content folder is refused: scene data never makes the game read files of the system.
Reader CompiledFile(BinaryAsset EditionLoader::*member, std::filesystem::path root) {
  // Captures by value, since the reader is called after this function has returned and its
  // parameters are gone.
  return [member, root](VNParser& parser, const Json& j, Mirel::SceneReadContext& ctx) {
    std::string file;
    Mirel::FieldReader<std::string>::Read(j, file, ctx);
    std::filesystem::path path(file);
    if (!root.empty()) {
      // An absolute path is not joined to the root, but it still has to pass the check below.
      if (path.is_relative()) path = root / path;
      if (!InsideFolder(root, path)) ctx.Fail("the story file \"" + file + "\" is not inside the content folder");
    }
    // The pointer to member picks the field, so one reader body serves the script and string files
    // of each edition.
    parser.editionLoader.*member = BinaryAsset::FromFile(path);
  };
}

Reader SourceFolder(std::string EditionLoader::*member) {
  return [member](VNParser& parser, const Json& j, Mirel::SceneReadContext& ctx) {
    Mirel::FieldReader<std::string>::Read(j, parser.editionLoader.*member, ctx);
  };
}
}  // namespace

void RegisterDriverComponents(Mirel::ComponentRegistry& registry, const std::string& contentRoot) {
  // Each CompiledFile call copies this path into its reader, so contentRoot need not outlive the
  // registration.
  const std::filesystem::path root(contentRoot);
  registry.Register<VNParser>("VNParser")
      .Custom("editorRpyScriptsPathKOR_IOS", SourceFolder(&EditionLoader::editorRpyScriptsPathKOR_IOS))
      .Custom("editorRpyScriptsPathJPN", SourceFolder(&EditionLoader::editorRpyScriptsPathJPN))
      .Custom("editorRpyScriptsPathKOR", SourceFolder(&EditionLoader::editorRpyScriptsPathKOR))
      .Custom("binaryScriptKOR_IOS", CompiledFile(&EditionLoader::binaryScriptKOR_IOS, root))
      .Custom("binaryStringsKOR_IOS", CompiledFile(&EditionLoader::binaryStringsKOR_IOS, root))
      .Custom("binaryScriptKOR", CompiledFile(&EditionLoader::binaryScriptKOR, root))
      .Custom("binaryStringsKOR", CompiledFile(&EditionLoader::binaryStringsKOR, root))
      .Custom("binaryScriptJPN", CompiledFile(&EditionLoader::binaryScriptJPN, root))
      .Custom("binaryStringsJPN", CompiledFile(&EditionLoader::binaryStringsJPN, root))
      .Custom("clips", [](VNParser& parser, const Json& j, Mirel::SceneReadContext& ctx) {
        ReadAudioCollection(j, parser.clipCollection, ctx);
      });

  registry.Register<VNDataController>("VNDataController")
      .Custom("allSpritesForUse", [](VNDataController& data, const Json& j, Mirel::SceneReadContext& ctx) {
        ReadSpriteCatalogue(j, data.allSpritesForUse, ctx);
      });

  registry.Register<AudioManager>("AudioManager")
      .Field("musicPlayer", &AudioManager::musicPlayer)
      .Field("sfxPlayer", &AudioManager::sfxPlayer)
      .Field("voicePlayer", &AudioManager::voicePlayer)
      .Field("uiButtonSound", &AudioManager::uiButtonSound)
      .Field("vnSelectionButtonSound", &AudioManager::vnSelectionButtonSound)
      .Field("dummyVoiceAudio", &AudioManager::dummyVoiceAudio);
}

}  // namespace TesselEngine
