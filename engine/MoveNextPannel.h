#pragma once
// The full-screen tap surface behind the interface: a tap completes the line being typed,
// or asks the story for its next step unless a menu or a dissolve is under way.

#include "platform/Component.h"

namespace TesselEngine {

class MoveNextPannel : public Mirel::Component {
  MIREL_COMPONENT(MoveNextPannel)

 public:
  /// A tap; bound to the surface's click.
  virtual void MoveNext();
};

}  // namespace TesselEngine
