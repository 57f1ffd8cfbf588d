#pragma once
// The gallery of ending pictures: a panel of picture buttons, one per ending, usable only for
// endings whose achievement is completed, and a full-screen view of one picture.

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace Mirel {
class Button;
class Image;
class SceneObject;
}  // namespace Mirel

namespace MirelGame {

class GalleryScreen : public Mirel::Component {
  MIREL_COMPONENT(GalleryScreen)
 public:
  Mirel::ObjectRef<Mirel::SceneObject> screenHolder;
  Mirel::ObjectRef<Mirel::SceneObject> fullScreenHolder;
  Mirel::ObjectRef<Mirel::Image> fullScreen;

  /// Shows or hides the gallery panel; hiding it also hides the full-screen view.
  void SetActiveScreen(bool active);
  void ShowFullscreen(const Mirel::Sprite* sprite);
  /// Bound to the full-screen view: back to the panel.
  void HideFullscreen();

 protected:
  void OnCreate() override { SetActiveScreen(false); }
};

/// The gallery button: plays the UI button sound and opens the gallery.
class GalleryOpenButton : public Mirel::Component {
  MIREL_COMPONENT(GalleryOpenButton)
 public:
  Mirel::ObjectRef<GalleryScreen> gallery;
  void OpenGallery();
};

/// One ending's picture in the gallery.
class PictureButton : public Mirel::Component {
  MIREL_COMPONENT(PictureButton)
 public:
  int endingNumber = 1;
  const Mirel::Sprite* targetSprite = nullptr;
  Mirel::ObjectRef<Mirel::Button> button;
  /// Shown over the picture while it is not usable (optional); a tap on it explains.
  Mirel::ObjectRef<Mirel::SceneObject> lockedCover;

  /// Bound to the button: the gallery shows this picture full screen.
  void ClickHandler();
  /// Bound to the locked cover: a popup says which ending opens the picture.
  void ExplainLocked();

 protected:
  void OnEnable() override;
};

}  // namespace MirelGame
