#pragma once
// Makes the touch, idle-line, presentation and wardrobe classes of the game known to scene
// data.

namespace Mirel {
class ComponentRegistry;
}

void RegisterTouchComponents(Mirel::ComponentRegistry& registry);
