#pragma once
// Errors of the script library. Every error carries its fixed message text.

#include <cstdint>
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

/// A compile error and the source it stems from. what() is the message as the compiler words
/// it; Where() is "<file>:<line>" (1-based, as editors count) or "<file>" when no one line is
/// to blame.
class SourceError : public ScriptError {
 public:
  SourceError(const std::string& message, std::string source, std::int32_t line)
      : ScriptError(message), source_(std::move(source)), line_(line) {}
  const std::string& Source() const noexcept { return source_; }
  /// 1-based; 0 when the whole file is meant.
  std::int32_t Line() const noexcept { return line_; }
  std::string Where() const { return line_ > 0 ? source_ + ":" + std::to_string(line_) : source_; }

 private:
  std::string source_;
  std::int32_t line_;
};

}  // namespace Vellum
