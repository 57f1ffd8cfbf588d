#include "game/LovePointContainer.h"

#include <limits>
#include <utility>

#include "game/GameFacts.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform/Preferences.h"

namespace MirelRules {

namespace {
Mirel::ObjectRef<LovePointContainer>& KnownInstance() {
  static Mirel::ObjectRef<LovePointContainer> instance;
  return instance;
}
}  // namespace

LovePointContainer::LovePointContainer() { OnLovePointChange.AddListener([](int) {}); }

LovePointContainer::LovePointContainer(const LovePointContainer& other)
    : Component(other), devMode(other.devMode), devLovePoint(other.devLovePoint) {
  OnLovePointChange.AddListener([](int) {});
}

LovePointContainer* LovePointContainer::Instance() {
  if (LovePointContainer* known = KnownInstance().Get(); known && !known->IsPendingDestroy()) return known;
  Mirel::Engine& engine = Mirel::Engine::Current();
  if (auto* found = engine.FindObjectOfType<LovePointContainer>(); found && found->isSurvivor_) return found;
  return engine.CreateObject(containerObjectName)->AddComponent<LovePointContainer>();
}

void LovePointContainer::OnCreate() {
  LovePointContainer* known = KnownInstance().Get();
  if (known && known != this && !known->IsPendingDestroy()) {
    Mirel::Engine::Current().Destroy(&Owner());
    return;
  }
  KnownInstance() = this;
  isSurvivor_ = true;
  m_lovePoint = Mirel::Preferences::GetInt(LovePointKey, 0);
  Mirel::Engine::Current().KeepAcrossScenes(&Owner());
}

void LovePointContainer::OnStart() {
  if (!isSurvivor_) return;
  OnLovePointChange.Invoke(m_lovePoint);
  if (devMode) LovePoint(devLovePoint);
}

void LovePointContainer::LovePoint(int value) {
  Mirel::Preferences::SetInt(LovePointKey, value);
  m_lovePoint = value;
  OnLovePointChange.Invoke(value);
}

void LovePointContainer::AddLovePoint(int gain) { LovePoint(SaturatingAdd(m_lovePoint, gain)); }

int LovePointContainer::SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int LovePointContainer::GroupOf(int lovePoint) {
  // From the ending's affection on, the groups begin again.
  if (lovePoint >= GameFacts::endingLovePoint) return 0;
  int group = 0;
  for (int n = 0; n < static_cast<int>(GameFacts::dialogueGroups.size()); ++n)
    if (lovePoint >= GameFacts::dialogueGroups[n].floor) group = n;
  return group;
}

}  // namespace MirelRules
