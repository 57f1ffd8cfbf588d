#pragma once
// The script library's diagnostic output: a named logger that hands each message to a sink.

#include <functional>
#include <string>
#include <string_view>

namespace Vellum {

class Logger {
 public:
  /// Receives every message the logger emits, already formatted.
  using Sink = std::function<void(const std::string&)>;

  static constexpr char DEFAULT_NAME[] = "Logger";
  /// Shown in place of an absent message.
  static constexpr char NULL_TEXT[] = "Null";

  /// When false, Log does nothing.
  bool Enabled;
  /// When false, trace messages (the running account of what happens, such as each name bound
  /// while priming) are not even formatted; other messages still go out. Set it when the sink
  /// drops such lines anyway.
  bool Traces = true;
  /// Shown in the prefix of every message.
  std::string Name;
  Sink sink;

  /// A logger named "Logger" writing to standard output.
  explicit Logger(bool enabled = true);
  /// A logger with its own name and sink; an empty sink means standard output.
  Logger(std::string name, Sink sink, bool enabled);

  /// Sends "[Name] s" (or `s` alone without the prefix) to the sink when enabled.
  void Log(std::string_view s, bool logger_prefix = true) const;
  /// As above; a null pointer is shown as "Null".
  void Log(const char* s, bool logger_prefix = true) const;

  /// Whether a trace message would reach the sink; callers check it before formatting one.
  bool WantsTraces() const noexcept { return Enabled && Traces; }

  /// The default sink: the message as one line on standard output.
  static void WriteToStandardOutput(const std::string& message);
};

}  // namespace Vellum
