#pragma once

#include <cstdint>

namespace Vellum {

/// The compiler's choice of indentation character.
enum class IndentChar : std::int32_t {
  Auto = 0,        // infer it from the sources
  Whitespace = 1,  // spaces
  Tab = 2,         // tabs
};

}  // namespace Vellum
