// Threads started ahead of their work: a shared task has ended on every thread when Share
// returns, and threads never handed a task end when they are dropped.
#include "script/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#if VELLUM_THREADS

namespace {

using Vellum::StandbyThreads;

TEST(StandbyThreads, ShareReturnsOnceEveryThreadsRunHasEnded) {
  for (unsigned count : {0u, 1u, 4u}) {
    StandbyThreads helpers(count);
    std::mutex mutex;
    std::set<std::thread::id> ran;
    std::atomic<unsigned> ended{0};
    helpers.Share([&] {
      {
        const std::lock_guard<std::mutex> lock(mutex);
        ran.insert(std::this_thread::get_id());
      }
      // Long enough that a Share returning early would see a run still under way.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++ended;
    });
    EXPECT_EQ(ended.load(), ran.size()) << count;
    EXPECT_TRUE(ran.count(std::this_thread::get_id())) << count;
    EXPECT_LE(ran.size(), count + 1) << count;
  }
}

TEST(StandbyThreads, TheCallersErrorComesAfterTheOthersEndedAndUnusedThreadsEnd) {
  StandbyThreads helpers(3);
  const std::thread::id self = std::this_thread::get_id();
  std::atomic<unsigned> others{0};
  EXPECT_THROW(helpers.Share([&] {
    if (std::this_thread::get_id() == self) throw std::runtime_error("mine");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++others;
  }),
               std::runtime_error);
  EXPECT_LE(others.load(), 3u);
  // Each other thread that took the task had ended by then: none is counted later.
  const unsigned seen = others.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(others.load(), seen);

  // Dropped without a task, the threads end (the destructor joins them).
  { StandbyThreads unused(4); }
}

}  // namespace

#endif
