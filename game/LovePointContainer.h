#pragma once
// The heroine's affection for the player: one integer kept under "LovePoint" in the
// preference store. One container lives for the whole run; every write is stored first and
// then announced to the listeners, in the order they subscribed.

#include <functional>
#include <limits>

#include "platform/Component.h"
#include "platform/Event.h"

namespace MirelRules {

/// A change notification carrying the new affection.
using LovePointDelegate = std::function<void(int lovePoint)>;

class LovePointContainer : public Mirel::Component {
  MIREL_COMPONENT(LovePointContainer)

 public:
  static constexpr char LovePointKey[] = "LovePoint";
  /// Name of the object made when a container is asked for and the scene has none.
  static constexpr char containerObjectName[] = "LovePoint Container";
  /// Value of m_lovePoint until the stored one is loaded.
  static constexpr int notLoaded = -999;

  LovePointContainer();
  /// A copy (a template's) has its own listeners and the not-loaded value.
  LovePointContainer(const LovePointContainer& other);

  /// The container of the run: the known one, else the first in the scene, else a new object
  /// "LovePoint Container" whose affection is loaded from the store.
  static LovePointContainer* Instance();

  // Scene data: the development switch forces a start value on the first frame.
  bool devMode = false;
  int devLovePoint = 0;

  int LovePoint() const { return m_lovePoint; }
  /// Stores the value, then notifies every listener with it (also when it is unchanged).
  void LovePoint(int value);
  /// LovePoint(LovePoint() + gain), saturating at the limits of int.
  void AddLovePoint(int gain);

  /// Subscribes a listener; the id unsubscribes it.
  int AddListener(LovePointDelegate listener) { return OnLovePointChange.AddListener(std::move(listener)); }
  void RemoveListener(int id) { OnLovePointChange.RemoveListener(id); }

  /// The affection group 0..9 of the current affection (1200 and above is group 0).
  int GetLabelGroupIDByLove() const { return GroupOf(m_lovePoint); }
  static int GroupOf(int lovePoint);

  /// a + b clamped to the range of int.
  static int SaturatingAdd(int a, int b);

  /// The change notification; starts with one empty handler.
  Mirel::Event<int> OnLovePointChange;

 protected:
  /// A second container removes its whole object; the first loads the store and survives
  /// scene changes.
  void OnCreate() override;
  /// Announces the current value, then applies the development switch.
  void OnStart() override;

 private:
  int m_lovePoint = notLoaded;
  bool isSurvivor_ = false;
};

}  // namespace MirelRules
