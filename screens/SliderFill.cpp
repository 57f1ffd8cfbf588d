/*
 * Moves anchors, which are fractions of the parent: at 0.25 the fill's anchors span the left
 * quarter.
 */
#include "screens/SliderFill.h"

#include "platform/UI.h"

namespace MirelGame {

void SliderFill::Refresh() {
  if (!slider) return;
  const float t = slider->NormalizedValue();
  if (fill) {
    fill->layout.anchorMin = {0, 0};
    fill->layout.anchorMax = {t, 1};
  }
  if (handle) handle->layout.anchorMin = handle->layout.anchorMax = {t, 0.5f};
}

}  // namespace MirelGame
