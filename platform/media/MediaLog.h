#pragma once
// The media layer's log lines go through the engine's log.

#include <string>

namespace Mirel::MediaLog {

void Error(const std::string& message);
void Warning(const std::string& message);
void Info(const std::string& message);

}  // namespace Mirel::MediaLog
