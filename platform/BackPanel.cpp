/*
 * Tracks open panels in one static list, ordered from first to last opened, and closes them from
 * the end. The enable and disable hooks maintain the list, while the closing functions also check
 * that an entry is still alive and active.
 */
#include "platform/BackPanel.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Mirel {

std::vector<ObjectRef<BackPanel>>& BackPanel::Open() {
  static std::vector<ObjectRef<BackPanel>> open;
  return open;
}

void BackPanel::OnEnable() {
  // Removing the panel first keeps it listed once and moves it to the end: opening A, B and A
  // again gives B, A.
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

void BackPanel::Close() {
  // The handler may destroy this panel, so the reference is tested before any member is used
  // again.
  ObjectRef<BackPanel> self = this;
  onBack.Invoke();
  // A panel whose handler left it open would take every later back press: close it here.
  if (self && IsActiveAndEnabled() && !Owner().IsPendingDestroy()) Owner().SetActive(false);
}

bool BackPanel::CloseTopmost() {
  BackPanel* panel = Topmost();
  if (!panel) return false;
  panel->Close();
  return true;
}

namespace {
bool IsKept(const SceneObject& object) {
  const SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  Scene& kept = Engine::Current().KeptScene();
  for (size_t i = 0; i < kept.RootCount(); ++i)
    if (kept.Root(i) == root) return true;
  return false;
}
}  // namespace

void BackPanel::CloseThoseAbove(const SceneObject& element) {
  if (IsKept(element)) return;
  // Works on a copy because closing a panel runs OnDisable, which erases from Open() and would
  // upset a walk over it. Each reference is tested again, as one handler may destroy another
  // panel.
  std::vector<ObjectRef<BackPanel>> above;
  for (const auto& panel : Open())
    if (panel && panel->IsActiveAndEnabled() && IsKept(panel->Owner())) above.push_back(panel);
  for (auto it = above.rbegin(); it != above.rend(); ++it)
    if (BackPanel* panel = it->Get()) panel->Close();
}

}  // namespace Mirel
