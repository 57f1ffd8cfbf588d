/*
 * Gives the other classes access to the scene's main components without passing pointers around.
 * Each accessor goes through Locate, which reuses a remembered object while it is alive and
 * searches again otherwise.
 */
#include "engine/VNController.h"

#include "engine/AudioManager.h"
#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/MenuDisplayer.h"
#include "engine/TextDisplayer.h"
#include "engine/VNDataController.h"
#include "engine/VNEffectPlayer.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"

namespace TesselEngine {

namespace {
template <typename T>
Mirel::ObjectRef<T>& Cache() {
  // One static per class T, shared by Locate and ClearCache.
  static Mirel::ObjectRef<T> cached;
  return cached;
}

// The cached object, or the first active one of the loaded scenes once the cache is empty or
// its object was destroyed.
template <typename T>
T* Locate() {
  Mirel::ObjectRef<T>& cached = Cache<T>();
  if (T* alive = cached.Get()) return alive;
  Mirel::Engine* engine = Mirel::Engine::CurrentOrNull();
  // Without an engine the slot is emptied and the accessor returns null, so callers check the
  // result, as SelectionButton::OnSelect does. A failed search is repeated on the next call.
  cached = engine ? engine->FindObjectOfType<T>() : nullptr;
  return cached.Get();
}
}  // namespace

VNDataController* VNController::dataController() { return Locate<VNDataController>(); }
TextDisplayer* VNController::textDisplayer() { return Locate<TextDisplayer>(); }
AudioManager* VNController::audioManager() { return Locate<AudioManager>(); }
DisplayableDisplayer* VNController::displayableDisplayer() { return Locate<DisplayableDisplayer>(); }
BackgroundDisplayer* VNController::backgroundDisplayer() { return Locate<BackgroundDisplayer>(); }
VNParser* VNController::parser() { return Locate<VNParser>(); }
MenuDisplayer* VNController::menuDisplayer() { return Locate<MenuDisplayer>(); }
VNEffectPlayer* VNController::effectPlayer() { return Locate<VNEffectPlayer>(); }

// The slots are separate statics, so a new accessor needs its own line here or its object outlasts
// the reset.
void VNController::ClearCache() {
  Cache<VNDataController>() = nullptr;
  Cache<TextDisplayer>() = nullptr;
  Cache<AudioManager>() = nullptr;
  Cache<DisplayableDisplayer>() = nullptr;
  Cache<BackgroundDisplayer>() = nullptr;
  Cache<VNParser>() = nullptr;
  Cache<MenuDisplayer>() = nullptr;
  Cache<VNEffectPlayer>() = nullptr;
}

}  // namespace TesselEngine
