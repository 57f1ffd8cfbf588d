#pragma once
// Writing an object graph of the persisted classes to a byte array and reading it back, in the
// compiled script file's format (MS-NRBF; layout in docs/script-file-layout.md).

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum {

struct Serialization {
  Serialization() = delete;

  /// The graph rooted in `thing` as a new byte array.
  static std::vector<std::uint8_t> GetBinary(const Script& thing) { return Nrbf::WriteScript(thing); }
  static std::vector<std::uint8_t> GetBinary(const Logger& thing) { return Nrbf::WriteLogger(thing); }

  /// The root object of `bytes` as a `T` (Script or Logger). A malformed stream raises
  /// Nrbf::FormatError; a root of another class raises InvalidCastError.
  template <typename T>
  static std::unique_ptr<T> FromBinary(std::span<const std::uint8_t> bytes) {
    static_assert(std::is_same_v<T, Script> || std::is_same_v<T, Logger>, "not a persisted root class");
    if constexpr (std::is_same_v<T, Script>) {
      return Nrbf::ReadScript(bytes);
    } else {
      return Nrbf::ReadLogger(bytes);
    }
  }
};

}  // namespace Vellum
