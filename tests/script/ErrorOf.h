#pragma once
// The message of the exception `f` throws, or "(no error)": lets a table of cases compare
// error texts in full.

#include <exception>
#include <functional>
#include <string>

namespace Vellum::test_util {

inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace Vellum::test_util
