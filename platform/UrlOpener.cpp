/*
 * Hands a web address to one process-wide handler, created on first use inside Handler_, and
 * reports both a missing handler and a failing one as false.
 */
#include "platform/UrlOpener.h"

#include "platform/Log.h"

namespace Mirel {

UrlOpener::Handler& UrlOpener::Handler_() {
  static Handler handler;
  return handler;
}

bool UrlOpener::Open(const std::string& url) {
  const Handler& handler = Handler_();
  if (!handler) {
    Log::Info("Open URL (no browser in this run): " + url);
    return false;
  }
  Log::Info("Open URL: " + url);
  if (handler(url)) return true;
  Log::Error("The browser could not open " + url);
  return false;
}

}  // namespace Mirel
