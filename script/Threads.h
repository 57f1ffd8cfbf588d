#pragma once
// Whether the script library may start threads of its own. A build for a platform where no
// thread can be made defines VELLUM_THREADS 0; every use of a thread sits behind it, and the
// serial path it leaves gives the same result.

#ifndef VELLUM_THREADS
#define VELLUM_THREADS 1
#endif

#include <exception>
#include <utility>

#if VELLUM_THREADS
#include <system_error>
#include <thread>
#endif

namespace Vellum {

/// How many threads a task split into parts may use, this one included: the machine's cores up
/// to `most`, or 1 when there can be no threads.
inline unsigned ThreadsToUse(unsigned most) {
#if VELLUM_THREADS
  const unsigned cores = std::thread::hardware_concurrency();
  return cores < 1 ? 1 : cores > most ? most : cores;
#else
  (void)most;
  return 1;
#endif
}

/// Runs `first` and `second`, on two threads when there can be threads, else one after the
/// other. An error of `first` wins over one of `second`, as it would when run in turn; in turn,
/// `second` is not run once `first` has failed.
template <typename First, typename Second>
void RunBoth(First&& first, Second&& second) {
#if VELLUM_THREADS
  std::exception_ptr firstError;
  std::thread aside;
  try {
    aside = std::thread([&] {
      try {
        first();
      } catch (...) {
        firstError = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: one after the other.
    first();
    second();
    return;
  }
  std::exception_ptr secondError;
  try {
    second();
  } catch (...) {
    secondError = std::current_exception();
  }
  aside.join();
  if (firstError) std::rethrow_exception(firstError);
  if (secondError) std::rethrow_exception(secondError);
#else
  first();
  second();
#endif
}

}  // namespace Vellum
