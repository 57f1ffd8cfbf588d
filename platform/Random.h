#pragma once
// The one seeded random source every part draws from. Results depend only on the seed (the
// generator and the range mapping are our own, not the standard library's distributions).

#include <cstdint>

#include "platform/Math.h"

namespace Mirel {

class Random {
 public:
  explicit Random(uint64_t seed = 0x6d6972656cULL) { Seed(seed); }
  void Seed(uint64_t seed);

  /// Uniform integer in [min, max], both ends included; min > max swaps them.
  int Range(int min, int max);
  /// Uniform float in [0, 1).
  float Value();
  /// Uniform float in [min, max).
  float Range(float min, float max);
  /// Uniform point inside the unit sphere (length < 1).
  Vector3 InsideUnitSphere();
  uint64_t NextBits();

 private:
  uint64_t state_[4];
};

}  // namespace Mirel
