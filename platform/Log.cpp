/*
 * Every message passes through one function, which stores it in the innermost live capture and
 * then prints it to standard error unless that capture or the level filter holds it back.
 */
#include "platform/Log.h"

#include <cstdio>

namespace Mirel {

namespace {
LogLevel g_level = LogLevel::Info;
// Head of a chain linked through outer_; null while no capture is alive.
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "[error] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Info: break;
  }
  return "[info] ";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  bool echo = true;
  if (g_capture) {
    g_capture->lines_.push_back({level, message});
    echo = g_capture->echo_;
  }
  // Relies on the enum's ascending order: at Warning (1), Info (0) is dropped and Error (2)
  // printed.
  if (echo && level >= g_level) std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
}

void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::GetLevel() { return g_level; }

LogCapture::LogCapture(bool echo) : echo_(echo), outer_(g_capture) { g_capture = this; }
// Captures must end in reverse order of creation, or g_capture is left pointing at a destroyed
// one.
LogCapture::~LogCapture() { g_capture = outer_; }

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  for (const Line& l : lines_)
    if (l.level == level && l.message.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const Line& l : lines_) n += l.level == level;
  return n;
}

}  // namespace Mirel
