#pragma once
// Whether the script library may start threads of its own. A build for a platform where no
// thread can be made defines VELLUM_THREADS 0; every use of a thread sits behind it, and the
// serial path it leaves gives the same result.

#ifndef VELLUM_THREADS
#define VELLUM_THREADS 1
#endif

#include <cstddef>
#include <exception>
#include <utility>

#if VELLUM_THREADS
#if defined(__linux__)
#include <sched.h>
#endif
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>
#endif

namespace Vellum {

/// How many threads a task split into parts may use, this one included: the cores the process
/// may run on up to `most`, or 1 when there can be no threads.
inline unsigned ThreadsToUse(unsigned most) {
#if VELLUM_THREADS
  unsigned cores = std::thread::hardware_concurrency();
#if defined(__linux__)
  // A process held to some of the machine's cores (taskset, a container's cpuset) has only
  // those: more threads than that would take turns on them.
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0 && static_cast<unsigned>(count) < cores) cores = static_cast<unsigned>(count);
  }
#endif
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

#if VELLUM_THREADS
/// Threads started ahead of the work they will share, so that their start overlaps what the
/// caller does meanwhile. Each Share hands a task to the threads then waiting, which run it
/// beside the caller; they end when this is dropped. The first thread starts the others, so
/// that the caller pays for one start only, and a Share never waits for a thread to start.
class StandbyThreads {
 public:
  /// Up to `count` threads beside the caller: fewer when the system gives no more.
  explicit StandbyThreads(unsigned count) {
    if (count == 0) return;
    try {
      first_ = std::thread([this, count] { StartOthersAndWait(count); });
    } catch (const std::system_error&) {
      // None to be had: every Share runs on the caller alone.
    }
  }
  ~StandbyThreads() {
    Release();
    if (first_.joinable()) first_.join();
  }
  StandbyThreads(const StandbyThreads&) = delete;
  StandbyThreads& operator=(const StandbyThreads&) = delete;

  /// Lets the threads end without waiting for them (dropping this then joins them): called
  /// after the last Share, they end while the caller goes on. A later Share runs on the caller
  /// alone.
  void Release() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    wake_.notify_all();
  }

  /// Runs `task` on this thread and on each standby thread that is ready for it, and returns
  /// once every run has ended: `task` must work with any number of runs (one, the caller's, at
  /// least). An error of this thread's run is raised after the others ended; the standby
  /// threads' runs must not throw. One Share at a time.
  void Share(const std::function<void()>& task) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      task_ = &task;
      ++generation_;
    }
    wake_.notify_all();
    std::exception_ptr error;
    try {
      task();
    } catch (...) {
      error = std::current_exception();
    }
    {
      // A thread that wakes after this takes nothing of the task.
      std::unique_lock<std::mutex> lock(mutex_);
      ended_.wait(lock, [this] { return running_ == 0; });
      task_ = nullptr;
    }
    if (error) std::rethrow_exception(error);
  }

 private:
  void StartOthersAndWait(unsigned count) {
    for (unsigned i = 1; i < count; ++i) {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (released_) break;
      }
      try {
        others_.emplace_back([this] { Wait(); });
      } catch (const std::system_error&) {
        break;  // no more threads to be had
      }
    }
    Wait();
    for (std::thread& t : others_) t.join();
  }
  // A thread's life: it takes part in each task handed out while it waits, until the release.
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A thread that starts while a task is under way takes part in it too.
    unsigned seen = task_ ? generation_ - 1 : generation_;
    for (;;) {
      wake_.wait(lock, [&] { return generation_ != seen || released_; });
      if (released_) return;
      seen = generation_;
      if (!task_) continue;  // that task is over
      const std::function<void()>* task = task_;
      ++running_;
      lock.unlock();
      (*task)();
      lock.lock();
      if (--running_ == 0) ended_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, ended_;
  const std::function<void()>* task_ = nullptr;
  bool released_ = false;
  unsigned running_ = 0, generation_ = 0;
  std::thread first_;
  std::vector<std::thread> others_;  // started and joined by first_
};
#else
class StandbyThreads;
#endif

/// Calls `part(begin, end)` for consecutive pieces of [0, count) of about `piece` items each, on
/// the `helpers` and this thread (all on this one when there are none); returns when all are
/// done. An error of a piece is raised once every piece has ended: that of the first piece in
/// order that failed.
template <typename Part>
void ForPieces(StandbyThreads* helpers, std::size_t count, std::size_t piece, Part&& part) {
#if VELLUM_THREADS
  if (!helpers || count <= piece) return part(std::size_t(0), count);
  const std::size_t pieces = (count + piece - 1) / piece;
  std::vector<std::exception_ptr> errors(pieces);
  std::atomic<std::size_t> next{0};
  helpers->Share([&] {
    for (std::size_t k; (k = next.fetch_add(1)) < pieces;) {
      try {
        part(k * piece, std::min(count, (k + 1) * piece));
      } catch (...) {
        errors[k] = std::current_exception();
      }
    }
  });
  for (std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
#else
  (void)helpers;
  (void)piece;
  part(std::size_t(0), count);
#endif
}

}  // namespace Vellum
