/*
 * Checks lazy, coroutine-based sequences by advancing small coroutines with MoveNext and reading
 * Current after each success. The tests cover the ways a sequence can end: running out, throwing,
 * being destroyed while suspended and being destroyed while running. Probe counts live objects to
 * show when a coroutine's locals are released. The last test does the same for steps, whose items
 * can carry a further sequence.
 */
#include "script/Enumerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "script/StepSequence.h"

namespace Vellum {
namespace {

Enumerator<int> Count(int n, std::vector<int>* trace) {
  for (int i = 0; i < n; ++i) {
    if (trace) trace->push_back(i);
    co_yield i;
  }
}

TEST(Enumerator, IsLazyAndYieldsInOrder) {
  std::vector<int> trace;
  auto e = Count(3, &trace);
  // Creating the enumerator runs nothing of the body; the first MoveNext does.
  EXPECT_TRUE(trace.empty());
  std::vector<int> got;
  while (e.MoveNext()) got.push_back(e.Current());
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(e.HasEnded());
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW(e.Reset(), std::logic_error);
}

TEST(Enumerator, EmptyEnumeratorReportsNoItem) {
  Enumerator<int> e;
  EXPECT_FALSE(e.MoveNext());
  EXPECT_TRUE(e.HasEnded());
  EXPECT_THROW(e.Current(), std::logic_error);
}

Enumerator<int> ReentrantBody(Enumerator<int>* self, std::vector<bool>* inner) {
  inner->push_back(self->MoveNext());
  co_yield 1;
  inner->push_back(self->MoveNext());
  co_yield 2;
}

TEST(Enumerator, ReentrantAdvanceReportsNoItem) {
  std::vector<bool> inner;
  Enumerator<int> e;
  // The body receives the address of e before e holds the coroutine. This works because the body
  // starts only at the first MoveNext, when the assignment is done.
  e = ReentrantBody(&e, &inner);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 1);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 2);
  EXPECT_FALSE(e.MoveNext());
  EXPECT_EQ(inner, (std::vector<bool>{false, false}));
}

Enumerator<int> Throws() {
  co_yield 1;
  throw std::runtime_error("boom");
}

TEST(Enumerator, ExceptionEndsTheEnumerator) {
  auto e = Throws();
  ASSERT_TRUE(e.MoveNext());
  // The exception passes through MoveNext to the caller, and the enumerator counts as ended from
  // then on.
  EXPECT_THROW(e.MoveNext(), std::runtime_error);
  EXPECT_TRUE(e.HasEnded());
  EXPECT_FALSE(e.MoveNext());
}

struct Probe {
  int* alive;
  explicit Probe(int* a) : alive(a) { ++*alive; }
  ~Probe() { --*alive; }
};

Enumerator<int> Holds(int* alive) {
  Probe p(alive);
  co_yield 1;
  co_yield 2;
}

Enumerator<int> Outer(int* alive) {
  Probe p(alive);
  auto inner = Holds(alive);
  while (inner.MoveNext()) co_yield inner.Current();
}

TEST(Enumerator, DestroyingReleasesNestedEnumerators) {
  int alive = 0;
  {
    auto e = Outer(&alive);
    ASSERT_TRUE(e.MoveNext());
    // One Probe lives in Outer and one in the Holds it is iterating. Destroying the suspended
    // outer coroutine must release both.
    EXPECT_EQ(alive, 2);
  }
  EXPECT_EQ(alive, 0);
}

Enumerator<int> DestroysItsOwner(std::unique_ptr<Enumerator<int>>* owner, int* alive) {
  Probe p(alive);
  // Destroys the enumerator that is running this coroutine. The frame has to survive until the
  // body suspends, and the value yielded next is not reported.
  owner->reset();
  co_yield 1;
}

TEST(Enumerator, DestroyedWhileRunningIsTornDownAfterTheAdvance) {
  int alive = 0;
  auto owner = std::make_unique<Enumerator<int>>();
  *owner = DestroysItsOwner(&owner, &alive);
  // owner becomes null during the advance, so the call goes through a plain pointer.
  Enumerator<int>* raw = owner.get();
  EXPECT_FALSE(raw->MoveNext());  // owner is gone by the end of the advance
  EXPECT_EQ(alive, 0);
}

StepSequence Steps() {
  co_yield Step::NextFrame();
  co_yield Step::Wait(0.5);
  // The lambda object is gone before its coroutine runs, so it must not capture anything.
  co_yield Step::Run([]() -> StepSequence { co_yield Step::NextFrame(); }());
}

TEST(StepSequence, ItemsCarryWhatTheRunnerMustDo) {
  auto s = Steps();
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(s.Current().kind, Step::Kind::NextFrame);
  ASSERT_TRUE(s.MoveNext());
  EXPECT_EQ(s.Current().kind, Step::Kind::Seconds);
  EXPECT_DOUBLE_EQ(s.Current().seconds, 0.5);
  ASSERT_TRUE(s.MoveNext());
  ASSERT_EQ(s.Current().kind, Step::Kind::Nested);
  // Moving the nested sequence out lets it run to its end independently of s.
  StepSequence nested = std::move(s.Current().nested);
  EXPECT_TRUE(nested.MoveNext());
  EXPECT_FALSE(nested.MoveNext());
  EXPECT_FALSE(s.MoveNext());
}

}  // namespace
}  // namespace Vellum
