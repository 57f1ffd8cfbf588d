#pragma once
// Opening a web address in the system's browser. The application installs the opener of its
// back end (the window back end's); without one (headless) the address is only logged.

#include <functional>
#include <string>

namespace Mirel {

class UrlOpener {
 public:
  /// Opens the address; false when the system could not.
  using Handler = std::function<bool(const std::string& url)>;

  static void SetHandler(Handler handler) { Handler_() = std::move(handler); }
  /// Logs the address and hands it to the installed opener; a failure is logged. False when
  /// the address could not be opened (no opener in this run, or the opener failed).
  static bool Open(const std::string& url);

 private:
  static Handler& Handler_();
};

}  // namespace Mirel
