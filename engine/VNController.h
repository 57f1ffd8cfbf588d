#pragma once
// The static locator of the engine's single scene objects. Every accessor returns its cached
// object; when nothing is cached, or the cached object has been destroyed, it searches the
// loaded scenes for the first active object of that class and caches what it found (which
// may be none). Derived roles of the game layer are found through their engine class.

namespace TesselEngine {

class VNDataController;
class TextDisplayer;
class AudioManager;
class DisplayableDisplayer;
class BackgroundDisplayer;
class VNParser;
class MenuDisplayer;
class VNEffectPlayer;

class VNController {
 public:
  VNController() = delete;

  static VNDataController* dataController();
  static TextDisplayer* textDisplayer();
  static AudioManager* audioManager();
  static DisplayableDisplayer* displayableDisplayer();
  static BackgroundDisplayer* backgroundDisplayer();
  static VNParser* parser();
  static MenuDisplayer* menuDisplayer();
  static VNEffectPlayer* effectPlayer();

  /// Forgets every cached object (a new engine in tests, a fresh start).
  static void ClearCache();
};

}  // namespace TesselEngine
