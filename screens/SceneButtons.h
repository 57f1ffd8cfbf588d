#pragma once
// Small controls of the screens: the voice preview, the scene-change button, the spacer that
// keeps the interface clear of the bottom unsafe edge, and the achievements button.

#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace Mirel {
class CanvasScaler;
class SoundPlayer;
}  // namespace Mirel

namespace MirelGame {

/// Plays the voice sample of the UI language once.
class PlayPreview : public Mirel::Component {
  MIREL_COMPONENT(PlayPreview)
 public:
  Mirel::ObjectRef<Mirel::SoundPlayer> m_AudioSource;
  const Mirel::AudioClip* jpnClip = nullptr;
  const Mirel::AudioClip* korClip = nullptr;
  void Play();
};

/// Replaces the current scene by the named one.
class LoadSceneButton : public Mirel::Component {
  MIREL_COMPONENT(LoadSceneButton)
 public:
  /// The scene a bound click loads.
  std::string sceneName;
  void LoadScene(const std::string& name);
  /// Bound to the button: LoadScene(sceneName).
  void LoadConfiguredScene() { LoadScene(sceneName); }
};

/// Its own rectangle takes the height of the screen's bottom unsafe area.
class SafeAreaAdjust : public Mirel::Component {
  MIREL_COMPONENT(SafeAreaAdjust)
 public:
  Mirel::ObjectRef<Mirel::CanvasScaler> canvasScaler;

 protected:
  void OnStart() override;
};

/// Opens the achievements view of the game-services platform.
class AchivementButton : public Mirel::Component {
  MIREL_COMPONENT(AchivementButton)
 public:
  void ShowAchivementUI();
};

}  // namespace MirelGame
