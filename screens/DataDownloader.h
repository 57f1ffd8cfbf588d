#pragma once
// The start-up loading screen and the start-up settings object.
//
// DataDownloader shows the loading screen, sets its progress to complete with "Done...", and
// one frame later hides it and, when the start-up scene (build index 0) is the active one,
// loads the game scene (build index 1). The voice and sound collections are part of the
// game's data; where they arrive after the start (the browser build), the loading screen first
// waits for them, its progress bar showing how much has come. The missing-audio button (AudioManualDownload) runs the
// same sequence again after a notice.
//
// InitSettings installs what the run needs before anything else: the fallback copy of the
// localization table, the game-services fallback when the application installed none, and
// the target frame rate of 60.

#include <memory>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SingleInstance.h"
#include "script/StepSequence.h"

namespace Mirel {
class GameServices;
class SceneObject;
class Slider;
class Text;
}  // namespace Mirel

namespace MirelGame {

class DataDownloader : public Mirel::Component {
  MIREL_COMPONENT(DataDownloader)
 public:
  static constexpr int startupSceneIndex = 0;
  static constexpr int gameSceneIndex = 1;
  static inline Mirel::SingleInstance<DataDownloader> instance;

  Mirel::ObjectRef<Mirel::SceneObject> downloadPopup;
  Mirel::ObjectRef<Mirel::Text> downloadInfoText;
  Mirel::ObjectRef<Mirel::Slider> downloadProgressSlider;
  Mirel::ObjectRef<Mirel::SceneObject> dataDownloadScreen;

  void DownloadStart();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Vellum::StepSequence Loading();
};

class AudioManualDownload : public Mirel::Component {
  MIREL_COMPONENT(AudioManualDownload)
 public:
  /// Bound to the missing-audio button.
  void HandleClick();
};

class InitSettings : public Mirel::Component {
  MIREL_COMPONENT(InitSettings)
 public:
  static constexpr int targetFrameRate = 60;
  static inline Mirel::SingleInstance<InitSettings> instance;
  /// The known instance; else the first in the scene; else none, with a logged error.
  static InitSettings* Instance();

  /// The copy of the localization table used when the packed one is missing.
  const Mirel::TextAsset* localizationFallBack = nullptr;


 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace MirelGame
