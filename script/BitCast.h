#pragma once
// std::bit_cast for standard libraries that lack it: the compiler's own built-in, which both
// g++ and clang provide and which std::bit_cast is made of.

#include <type_traits>

namespace Vellum {

template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace Vellum
