// Threads started ahead of their work: a shared task has ended on every thread that took it
// when Share returns, pieces of a range are each done once, and the first failing piece in
// order gives the error.
#include "script/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

#if VELLUM_THREADS

using Vellum::StandbyThreads;

// The threads that ran `helpers`' next task, which notes them, waits a little and counts its end.
struct SharedRun {
  std::mutex mutex;
  std::set<std::thread::id> ran;
  std::atomic<unsigned> ended{0};

  void In(StandbyThreads& helpers) {
    helpers.Share([&] {
      {
        const std::lock_guard<std::mutex> lock(mutex);
        ran.insert(std::this_thread::get_id());
      }
      // Long enough that a Share returning early would see a run still under way.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++ended;
    });
  }
};

TEST(StandbyThreads, EachShareReturnsOnceEveryRunOfItHasEnded) {
  for (unsigned count : {0u, 1u, 4u}) {
    StandbyThreads helpers(count);
    for (int share = 0; share < 3; ++share) {
      SharedRun run;
      run.In(helpers);
      EXPECT_EQ(run.ended.load(), run.ran.size()) << count << ' ' << share;
      EXPECT_TRUE(run.ran.count(std::this_thread::get_id())) << count << ' ' << share;
      EXPECT_LE(run.ran.size(), count + 1) << count << ' ' << share;
    }
    // Released, the threads take no more: a Share runs on this thread alone.
    helpers.Release();
    SharedRun alone;
    alone.In(helpers);
    EXPECT_EQ(alone.ran, std::set<std::thread::id>{std::this_thread::get_id()}) << count;
  }
  // Dropped without a task, the threads end (the destructor joins them).
  { StandbyThreads unused(4); }
}

TEST(StandbyThreads, TheCallersErrorComesOnceTheOtherRunsEnded) {
  StandbyThreads helpers(3);
  const std::thread::id self = std::this_thread::get_id();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the helpers are waiting by now
  std::atomic<unsigned> others{0};
  EXPECT_THROW(helpers.Share([&] {
    if (std::this_thread::get_id() == self) throw std::runtime_error("mine");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++others;
  }),
               std::runtime_error);
  // Each other thread that took the task had ended by then: none is counted later.
  const unsigned seen = others.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(others.load(), seen);
}

#endif

TEST(ForPieces, DoesEveryItemOnceAndRaisesTheFirstFailingPiecesError) {
#if VELLUM_THREADS
  Vellum::StandbyThreads helpers(4);
  Vellum::StandbyThreads* const threads = &helpers;
#else
  Vellum::StandbyThreads* const threads = nullptr;
#endif
  for (Vellum::StandbyThreads* h : {threads, static_cast<Vellum::StandbyThreads*>(nullptr)}) {
    std::vector<std::atomic<int>> done(10'007);
    Vellum::ForPieces(h, done.size(), 100, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) ++done[i];
    });
    for (std::size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i].load(), 1) << i;

    try {
      Vellum::ForPieces(h, done.size(), 100, [&](std::size_t begin, std::size_t end) {
        for (std::size_t bad : {700u, 300u})
          if (begin <= bad && bad < end) throw std::runtime_error("piece at " + std::to_string(begin));
      });
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // Without threads the pieces are one, which fails at its start.
      EXPECT_EQ(std::string(e.what()), h ? "piece at 300" : "piece at 0") << (h != nullptr);
    }
  }
}

}  // namespace
