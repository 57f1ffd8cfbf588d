#pragma once
// Helpers of the stream tests: hex text to bytes, and running a reader expecting a failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/nrbf/Records.h"

namespace NrbfTest {

/// "00 0a ff" (spaces ignored) to bytes.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
  std::vector<std::uint8_t> out;
  int half = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    if (half < 0) {
      half = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(half * 16 + v));
      half = -1;
    }
  }
  EXPECT_EQ(half, -1) << "odd number of hex digits in " << text;
  return out;
}

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string s;
  for (std::uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

/// The message of the ScriptError `f` raises; fails the test when it raises none.
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Vellum::ScriptError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no error was raised";
  return {};
}

}  // namespace NrbfTest
