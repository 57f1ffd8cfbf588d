#pragma once
// Scopes the engine's own sources share; not part of the engine's public face.

#include "platform/Engine.h"

namespace Mirel {

/// Marks code that runs hooks or sequences: destroy requests made meanwhile wait for its end
/// (outside a frame) so that nothing is deleted under a running hook.
class Engine::BusyScope {
 public:
  explicit BusyScope(Engine& e) : engine_(e) { ++engine_.busy_; }
  ~BusyScope() {
    if (--engine_.busy_ != 0 || engine_.inFrame_) return;
    engine_.FlushDestroyed();
    if (engine_.pendingScene_ >= 0 && !engine_.changingScene_ && !engine_.tearingDown_ &&
        engine_.busy_ == 0)
      engine_.PerformSceneChange();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Engine& engine_;
};

}  // namespace Mirel
