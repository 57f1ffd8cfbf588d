/*
 * Holds the run's affection, loads it from the preference store and announces each write. The
 * first container to claim the place at creation loads the value and is kept across scenes; a
 * later one destroys its object. Gains go through the same store-then-announce write as direct
 * values.
 */
#include "game/LovePointContainer.h"

#include <limits>
#include <utility>

#include "game/GameFacts.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"

namespace MirelRules {

namespace {
// The first container of the run stays.
Mirel::SingleInstance<LovePointContainer> known;
}  // namespace

LovePointContainer::LovePointContainer() { OnLovePointChange.AddListener([](int) {}); }

LovePointContainer::LovePointContainer(const LovePointContainer& other)
    : Component(other), devMode(other.devMode), devLovePoint(other.devLovePoint) {
  OnLovePointChange.AddListener([](int) {});
}

LovePointContainer* LovePointContainer::Instance() {
  if (LovePointContainer* live = known.Live()) return live;
  Mirel::Engine& engine = Mirel::Engine::Current();
  // A container that has not claimed the place, such as a duplicate about to go, still holds -999
  // and is passed over.
  if (auto* found = engine.FindObjectOfType<LovePointContainer>(); found && found->isSurvivor_) return found;
  return engine.CreateObject(containerObjectName)->AddComponent<LovePointContainer>();
}

void LovePointContainer::OnCreate() {
  if (!known.ClaimIfFirst(this)) {
    Mirel::Engine::Current().Destroy(&Owner());
    return;
  }
  isSurvivor_ = true;
  m_lovePoint = Mirel::Preferences::GetInt(LovePointKey, 0);
  Mirel::Engine::Current().KeepAcrossScenes(&Owner());
}

void LovePointContainer::OnStart() {
  // Keeps a duplicate from announcing -999 or writing the development value to the store.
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
  // Overflow needs two operands of the same sign, so b tells which limit was passed: 2147483640 +
  // 10 gives 2147483647.
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int LovePointContainer::GroupOf(int lovePoint) {
  // From the ending's affection on, the groups begin again.
  if (lovePoint >= GameFacts::endingLovePoint) return 0;
  int group = 0;
  // Floors rise with the row, so the last match wins: 150 passes 50 and 100 but not 200, giving
  // group 2.
  for (int n = 0; n < static_cast<int>(GameFacts::dialogueGroups.size()); ++n)
    if (lovePoint >= GameFacts::dialogueGroups[n].floor) group = n;
  return group;
}

}  // namespace MirelRules
