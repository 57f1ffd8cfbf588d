#pragma once
// One subscription of a return handler to the story driver's onReturn, for the game's own
// starters of labels (touch reactions, idle lines). Play() also tells a label the driver
// refused (missing from the script, so no return will ever come) from one that started.

#include <functional>
#include <string>

#include "engine/VNParser.h"
#include "platform/ObjectRef.h"

namespace MirelRules {

class ReturnHook {
 public:
  ReturnHook() = default;
  ReturnHook(const ReturnHook&) {}  // a copied component starts unsubscribed
  ReturnHook& operator=(const ReturnHook&) = delete;
  ~ReturnHook() { Unsubscribe(); }

  void Subscribe(TesselEngine::VNParser& parser, std::function<void()> handler);
  void Unsubscribe();
  bool IsSubscribed() const { return id_ != 0; }

  /// Subscribes `handler`, then plays `label`. False when the driver refused the label: the
  /// handler is unsubscribed again and an error naming `who` and the label is logged.
  bool Play(TesselEngine::VNParser& parser, const std::string& label, std::function<void()> handler,
            const std::string& who);

 private:
  Mirel::ObjectRef<TesselEngine::VNParser> parser_;
  int id_ = 0;
};

}  // namespace MirelRules
