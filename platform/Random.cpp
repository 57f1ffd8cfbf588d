/*
 * Turns one 64-bit seed into a repeatable stream of draws. Seed fills four state words, NextBits
 * advances them, and the other functions map its bits to their own ranges, so one extra draw
 * shifts every result that follows.
 */
#include "platform/Random.h"

#include <utility>

namespace Mirel {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256** generator.
uint64_t Random::NextBits() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (min > max) std::swap(min, max);
  // Widened to 64 bits because max - min can overflow int: the full int range gives a span of
  // 2^32. The span is at least 1, so the modulo below never divides by zero.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = NextBits();
  while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216
// and never rounds up to 1.
float Random::Value() { return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Redraws until a point of the surrounding cube falls inside the sphere, so the number of draws
// used varies from call to call.
Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
    if (p.x * p.x + p.y * p.y + p.z * p.z < 1.0f) return p;
  }
}

}  // namespace Mirel
