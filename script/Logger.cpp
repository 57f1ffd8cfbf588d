/*
 * Builds each message once and passes it to a replaceable sink, falling back to standard output.
 */
#include "script/Logger.h"

#include <cstdio>
#include <utility>

#include "script/Format.h"

namespace Vellum {

Logger::Logger(bool enabled) : Enabled(enabled), Name(DEFAULT_NAME), sink(&WriteToStandardOutput) {}

Logger::Logger(std::string name, Sink sink_, bool enabled)
    : Enabled(enabled), Name(std::move(name)), sink(sink_ ? std::move(sink_) : Sink(&WriteToStandardOutput)) {}

void Logger::Log(std::string_view s, bool logger_prefix) const {
  if (!Enabled) return;
  const std::string message = logger_prefix ? Format("[{0}] {1}", Name, s) : std::string(s);
  // The public sink can be emptied after construction, and calling an empty std::function throws.
  if (sink) {
    sink(message);
  } else {
    WriteToStandardOutput(message);
  }
}

void Logger::Log(const char* s, bool logger_prefix) const {
  // A string_view cannot be built from null, so the text is swapped first.
  Log(std::string_view(s ? s : NULL_TEXT), logger_prefix);
}

void Logger::WriteToStandardOutput(const std::string& message) {
  // Writing by length keeps embedded zero bytes.
  std::fwrite(message.data(), 1, message.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace Vellum
