#pragma once
// Makes the story driver's components known to scene data: VNParser, VNDataController and
// AudioManager with their fields.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AudioDataContainer.h"

namespace Mirel {
class ComponentRegistry;
class SceneReadContext;
}  // namespace Mirel

namespace TesselEngine {

/// Reads an audio collection from scene data: a list of clip names, or an object with a
/// "folder" of clips (a path below the content root: every clip directly in it), a list of
/// "clips", or both (the folder's clips first), and an optional "name". A folder that holds
/// no clip is logged as a warning, so the collection may be empty.
void ReadAudioCollection(const nlohmann::json& j, AudioDataContainer& out, Mirel::SceneReadContext& ctx);

/// Reads a sprite catalogue from scene data: a list of sprite names, or an object with a
/// "folder" of pictures (every picture directly in it, in name order), a list of "sprites", or
/// both (the folder's first).
void ReadSpriteCatalogue(const nlohmann::json& j, std::vector<const Mirel::Sprite*>& out,
                         Mirel::SceneReadContext& ctx);

/// Registers the classes. The compiled story files named in scene data are paths; relative
/// ones are taken from `contentRoot` (the folder the game's content ships in).
void RegisterDriverComponents(Mirel::ComponentRegistry& registry, const std::string& contentRoot = "");

}  // namespace TesselEngine
