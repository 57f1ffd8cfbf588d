#pragma once
// Makes the touch, idle-line, presentation and wardrobe classes of the game known to scene
// data.

namespace Mirel {
class ComponentRegistry;
}

namespace MirelRules {

void RegisterTouchComponents(Mirel::ComponentRegistry& registry);

}  // namespace MirelRules
