#pragma once
// Makes the presentation components known to scene data: the character layer and its images,
// the background, the dialogue box, the choice menu with its buttons and pool, the tap
// surface, the effect player, the camera shake and the fade cover.

namespace Mirel {
class ComponentRegistry;
}

namespace TesselEngine {

void RegisterPresentationComponents(Mirel::ComponentRegistry& registry);

}  // namespace TesselEngine
