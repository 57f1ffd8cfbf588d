#pragma once
// Panels that the back key closes. A panel joins by carrying a BackPanel on its object (in the
// scene data: {"type": "BackPanel", "onBack": [{"target": PANEL, "method": CLOSE}]}, or in code:
// AddComponent<BackPanel>()->onBack.AddListener(close)). While its object is active the panel
// counts as open; the one opened last is the topmost, and the back key closes that one before
// anything else.

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace Mirel {

class BackPanel : public Component {
  MIREL_COMPONENT(BackPanel)
 public:
  BackPanel() = default;
  /// A copy is not open until its object is.
  BackPanel(const BackPanel& other) : Component(other), onBack(other.onBack) {}

  /// What closes the panel.
  UIEvent<> onBack;

  /// The topmost open panel, or nullptr when none is open.
  static BackPanel* Topmost();
  /// Closes the topmost open panel; false when none is open.
  static bool CloseTopmost();
  /// Closes the open panels drawn above `element` (those kept across scenes, which are drawn
  /// over the current scene, when `element` belongs to the current scene), so that what opens
  /// there is seen.
  static void CloseThoseAbove(const SceneObject& element);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Runs onBack, then hides the panel's object if the handler left it open.
  void Close();
  static std::vector<ObjectRef<BackPanel>>& Open();
};

}  // namespace Mirel
