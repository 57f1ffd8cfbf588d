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
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>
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

#if VELLUM_THREADS
/// Threads started ahead of the work they will share, so that their start overlaps what the
/// caller does meanwhile. They wait until Share hands them a task, run it beside the caller and
/// end; threads never handed one end when this is dropped. The first thread starts the others,
/// so that the caller pays for one start only.
class StandbyThreads {
 public:
  /// Up to `count` threads beside the caller: fewer when the system gives no more.
  explicit StandbyThreads(unsigned count) {
    if (count == 0) return;
    started_ = 1;
    spawning_ = true;
    try {
      first_ = std::thread([this, count] { StartOthersAndWait(count); });
    } catch (const std::system_error&) {
      started_ = 0;
      spawning_ = false;
    }
  }
  ~StandbyThreads() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    wake_.notify_all();
    if (first_.joinable()) first_.join();
  }
  StandbyThreads(const StandbyThreads&) = delete;
  StandbyThreads& operator=(const StandbyThreads&) = delete;

  /// Runs `task` on every standby thread and on this one, and returns once every run has
  /// ended; at most once. An error of this thread's run is raised after the others ended; the
  /// standby threads' runs must not throw.
  void Share(const std::function<void()>& task) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      task_ = &task;
    }
    wake_.notify_all();
    std::exception_ptr error;
    try {
      task();
    } catch (...) {
      error = std::current_exception();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [this] { return !spawning_ && finished_ == started_; });
    if (error) std::rethrow_exception(error);
  }

 private:
  void StartOthersAndWait(unsigned count) {
    for (unsigned i = 1; i < count; ++i) {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++started_;
      }
      try {
        others_.emplace_back([this] { Wait(); });
      } catch (const std::system_error&) {
        const std::lock_guard<std::mutex> lock(mutex_);
        --started_;
        break;
      }
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      spawning_ = false;
    }
    ended_.notify_all();
    Wait();
    for (std::thread& t : others_) t.join();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return task_ || released_; });
    if (task_) {
      const std::function<void()>* task = task_;
      lock.unlock();
      (*task)();
      lock.lock();
    }
    ++finished_;
    lock.unlock();
    ended_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_, ended_;
  const std::function<void()>* task_ = nullptr;
  bool released_ = false, spawning_ = false;
  unsigned started_ = 0, finished_ = 0;
  std::thread first_;
  std::vector<std::thread> others_;  // started and joined by first_
};
#endif

}  // namespace Vellum
