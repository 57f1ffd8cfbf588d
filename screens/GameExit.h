#pragma once
// The exit confirmation on the device's back key (Escape on desktops): asks before quitting;
// the back key does nothing while a popup is open, and closes the topmost open panel
// (platform/BackPanel.h) while one is open. Confirming writes the preference store to
// permanent storage and asks the platform to end the app.

#include "platform/Component.h"

namespace MirelGame {

class GameExit : public Mirel::Component {
  MIREL_COMPONENT(GameExit)
 public:
  /// Shows the exit popup (what the back key does when no popup is open).
  static void ShowExitPopup();
  /// The confirm button: store saved, then the quit routine.
  static void QuitApp();

 protected:
  void OnUpdate() override;
};

}  // namespace MirelGame
