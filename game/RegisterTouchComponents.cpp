#include "game/RegisterTouchComponents.h"

#include "game/DragRecog.h"
#include "game/MirelTextDisplayer.h"
#include "platform/SceneData.h"

void RegisterTouchComponents(Mirel::ComponentRegistry& registry) {
  registry.Register<DragRecog>("DragRecog")
      .Field("overlayUIs", &DragRecog::overlayUIs)
      .Field("onDragUp", &DragRecog::onDragUp)
      .Field("onScreenClick", &DragRecog::onScreenClick)
      .Field("timeThreshold", &DragRecog::timeThreshold)
      .Field("verticalThreshold", &DragRecog::verticalThreshold);
  registry.Register<MirelTextDisplayer>("MirelTextDisplayer")
      .Inherit("TextDisplayer")
      .Field("defaultColor", &MirelTextDisplayer::defaultColor)
      .Field("ellinColor", &MirelTextDisplayer::ellinColor);
}
