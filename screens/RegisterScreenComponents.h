#pragma once
// Makes the screens' components known to scene data.

namespace Mirel {
class ComponentRegistry;
}

namespace MirelGame {

void RegisterScreenComponents(Mirel::ComponentRegistry& registry);

}  // namespace MirelGame
