#pragma once
// Errors of the script library. Every error carries its fixed message text.

#include <stdexcept>
#include <string>

namespace Vellum {

/// Any failure raised by the script library.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A name missing from a table (a binding, a label, a text). Priming catches exactly this kind.
class KeyNotFoundError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

}  // namespace Vellum
