#pragma once
// The one resumable-sequence type of the project: the script runner's enumerators and the
// engine's step sequences are both Enumerator<T> coroutines.
//
// Promises:
//  - lazy: nothing of the body runs until the first MoveNext();
//  - single pass: Reset() always fails;
//  - re-entrant MoveNext() (called from code that the same enumerator is running) reports
//    no item and has no effect;
//  - an exception thrown by the body leaves MoveNext() and leaves the enumerator ended;
//  - destroying an enumerator destroys its frame, and with it every nested enumerator the
//    body holds. An enumerator destroyed while it is running is torn down as soon as the
//    running advance returns.

#include "script/Coroutine.h"
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Vellum {

template <typename T>
class Enumerator {
 public:
  struct promise_type {
    std::optional<T> current;
    std::exception_ptr error;
    bool running = false;
    bool orphaned = false;  // owner went away during an advance

    Enumerator get_return_object() noexcept {
      return Enumerator(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    coro::suspend_always final_suspend() const noexcept { return {}; }
    template <typename U = T>
    coro::suspend_always yield_value(U&& value) {
      current.emplace(std::forward<U>(value));
      return {};
    }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  using Handle = coro::coroutine_handle<promise_type>;

  /// An empty enumerator: it reports no items.
  Enumerator() noexcept = default;
  Enumerator(Enumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Enumerator& operator=(Enumerator&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Enumerator(const Enumerator&) = delete;
  Enumerator& operator=(const Enumerator&) = delete;
  ~Enumerator() { Release(); }

  /// Runs the body up to its next item. True when an item was produced; false at the end,
  /// on an empty enumerator, and when called while this enumerator is already running.
  bool MoveNext() {
    if (!handle_ || handle_.done()) return false;
    promise_type& p = handle_.promise();
    if (p.running) return false;
    Handle h = handle_;  // `this` may be destroyed by the body; the frame is not
    p.running = true;
    p.current.reset();
    h.resume();
    p.running = false;
    if (p.orphaned) {
      h.destroy();
      return false;
    }
    if (p.error) {
      std::exception_ptr e = std::exchange(p.error, nullptr);
      Release();
      std::rethrow_exception(e);
    }
    if (h.done()) {
      Release();
      return false;
    }
    return true;
  }

  /// The item of the last successful MoveNext(). Fails when there is none.
  T& Current() {
    if (!handle_ || !handle_.promise().current)
      throw std::logic_error("Enumerator has no current item!");
    return *handle_.promise().current;
  }

  [[noreturn]] void Reset() { throw std::logic_error("Enumerators cannot be reset!"); }

  /// True while an advance of this enumerator is in progress.
  bool IsRunning() const noexcept { return handle_ && handle_.promise().running; }
  /// True once the body has ended (normally or by an exception) or for an empty enumerator.
  bool HasEnded() const noexcept { return !handle_ || handle_.done(); }
  explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

 private:
  explicit Enumerator(Handle h) noexcept : handle_(h) {}

  void Release() noexcept {
    if (!handle_) return;
    Handle h = std::exchange(handle_, {});
    if (h.promise().running)
      h.promise().orphaned = true;
    else
      h.destroy();
  }

  Handle handle_{};
};

}  // namespace Vellum
