#include "platform/BackPanel.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace Mirel {

std::vector<ObjectRef<BackPanel>>& BackPanel::Open() {
  static std::vector<ObjectRef<BackPanel>> open;
  return open;
}

void BackPanel::OnEnable() {
  OnDisable();
  Open().emplace_back(this);
}

void BackPanel::OnDisable() {
  auto& open = Open();
  open.erase(std::remove_if(open.begin(), open.end(), [this](const ObjectRef<BackPanel>& p) { return !p || p == this; }),
             open.end());
}

BackPanel* BackPanel::Topmost() {
  auto& open = Open();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (BackPanel* panel = it->Get(); panel && panel->IsActiveAndEnabled()) return panel;
  return nullptr;
}

bool BackPanel::CloseTopmost() {
  BackPanel* panel = Topmost();
  if (!panel) return false;
  ObjectRef<BackPanel> keep = panel;
  panel->onBack.Invoke();
  // A panel whose handler left it open would take every later back press: close it here.
  if (keep && keep->IsActiveAndEnabled()) keep->Owner().SetActive(false);
  return true;
}

}  // namespace Mirel
