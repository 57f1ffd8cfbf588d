#pragma once
// Makes the story driver's components known to scene data: VNParser, VNDataController and
// AudioManager with their fields.

#include <string>

namespace Mirel {
class ComponentRegistry;
}

namespace TesselEngine {

/// Registers the classes. The compiled story files named in scene data are paths; relative
/// ones are taken from `contentRoot` (the folder the game's content ships in).
void RegisterDriverComponents(Mirel::ComponentRegistry& registry, const std::string& contentRoot = "");

}  // namespace TesselEngine
