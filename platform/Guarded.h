#pragma once
// Code the engine calls on behalf of others (hooks, callbacks, step sequences) runs guarded:
// an exception it throws is logged and the engine carries on with the next piece.

#include <exception>
#include <string>

#include "platform/Log.h"

namespace Mirel {

/// Logs the exception `failure` as "<what> failed: <message>" ("<what> failed" when it carries
/// no message).
inline void LogFailure(const std::string& what, std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    Log::Error(what + " failed: " + e.what());
  } catch (...) {
    Log::Error(what + " failed");
  }
}

/// Calls `call()`. An exception is logged as "<describe()> failed: <what>" and swallowed;
/// `describe` runs only then. Returns false when `call` threw.
template <typename Call, typename Describe>
bool CallGuarded(Call&& call, Describe&& describe) {
  try {
    call();
    return true;
  } catch (...) {
    LogFailure(describe(), std::current_exception());
  }
  return false;
}

}  // namespace Mirel
