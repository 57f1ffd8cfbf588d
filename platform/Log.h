#pragma once
// The engine's log: error, warning and information lines to standard error, with a level
// filter. Tests capture the lines with a LogCapture.

#include <functional>
#include <string>
#include <vector>

namespace Mirel {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
 public:
  static void Error(const std::string& message);
  static void Warning(const std::string& message);
  static void Info(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  /// Lines below `level` are dropped (captures still see them). Default: Info.
  static void SetLevel(LogLevel level);
  static LogLevel GetLevel();
};

/// While alive, records every log line (and keeps it off standard error unless `echo`).
/// Captures nest: the innermost one receives the lines.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };

  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  /// True when some line of `level` contains `fragment`.
  bool Contains(LogLevel level, const std::string& fragment) const;
  size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<Line> lines_;
  bool echo_;
  LogCapture* outer_;
};

}  // namespace Mirel
