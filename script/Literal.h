#pragma once
// The literal argument values a function line of the script carries, and the parameter types a
// bound function may declare.

#include <cstdint>
#include <string>
#include <variant>

namespace Vellum {

/// One literal argument: a bool, a string, a 32-bit integer, a 32-bit float or a 64-bit float.
using Literal = std::variant<bool, std::string, std::int32_t, float, double>;

/// Parameter types of a bound function. `Script` may only stand first (a context parameter).
enum class ArgType { String, Bool, Int32, Single, Double, Script };

}  // namespace Vellum
