#pragma once
// Counts every heap allocation of the process, so a benchmark can show how many its measured
// work makes: read AllocationCount() before and after. Include it in exactly one source file of
// a benchmark program, since it replaces the global allocation functions (which pair malloc
// with free).

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocationCount{0};
inline long long AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }
}  // namespace bench

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
