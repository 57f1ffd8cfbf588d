#pragma once
// Code the engine calls on behalf of others (hooks, callbacks, step sequences) runs guarded:
// an exception it throws is logged and the engine carries on with the next piece.

#include <exception>
#include <string>

#include "platform/Log.h"

namespace Mirel {

/// Calls `call()`. An exception is logged as "<describe()> failed: <what>" and swallowed;
/// `describe` runs only then. Returns false when `call` threw.
template <typename Call, typename Describe>
bool CallGuarded(Call&& call, Describe&& describe) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error(describe() + " failed: " + e.what());
  } catch (...) {
    Log::Error(describe() + " failed");
  }
  return false;
}

}  // namespace Mirel
