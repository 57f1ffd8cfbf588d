#pragma once
// Makes the story driver's components known to scene data: VNParser, VNDataController and
// AudioManager with their fields.

namespace Mirel {
class ComponentRegistry;
}

namespace TesselEngine {

void RegisterDriverComponents(Mirel::ComponentRegistry& registry);

}  // namespace TesselEngine
