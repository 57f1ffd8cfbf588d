#pragma once
// Makes the game's panels known to scene data: the settings screen and the developer panel.

namespace Mirel {
class ComponentRegistry;
}

namespace MirelGame {

void RegisterGamePanels(Mirel::ComponentRegistry& registry);

}  // namespace MirelGame
