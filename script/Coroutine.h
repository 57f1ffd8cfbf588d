#pragma once
// The coroutine support types under one name, from <coroutine> where the standard library has
// it and from its experimental forerunner where it has only that (older libc++).

#if __has_include(<coroutine>)
#include <coroutine>
namespace Vellum::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Vellum::coro
#else
#include <experimental/coroutine>
namespace Vellum::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Vellum::coro
#endif
