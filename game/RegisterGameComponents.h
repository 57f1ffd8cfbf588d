#pragma once
// Makes the game's components known to scene data, with their fields and bound methods.

namespace Mirel {
class ComponentRegistry;
}

namespace MirelRules {

/// Registers the game's classes; the engine's own must be registered first (the game's
/// roles take over the fields of the engine classes they derive from).
void RegisterGameComponents(Mirel::ComponentRegistry& registry);

}  // namespace MirelRules
