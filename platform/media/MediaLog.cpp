/*
 * Writes messages to stderr behind a level word, passing them as %s arguments so that percent
 * signs print unchanged.
 */
#include "platform/media/MediaLog.h"

#include <cstdio>

namespace Mirel::MediaLog {

void Error(const std::string& message) { std::fprintf(stderr, "error: %s\n", message.c_str()); }
void Warning(const std::string& message) { std::fprintf(stderr, "warning: %s\n", message.c_str()); }
void Info(const std::string& message) { std::fprintf(stderr, "info: %s\n", message.c_str()); }

}  // namespace Mirel::MediaLog
