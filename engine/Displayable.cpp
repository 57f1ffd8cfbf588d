/*
 * Scales a displayable's geometry in place, shared parts included; factors multiply, so 0.5 twice
 * leaves a quarter.
 */
#include "engine/Displayable.h"

namespace TesselEngine {

void Displayable::Resize(float percentage) {
  canvasSize = canvasSize * percentage;
  offset = offset * percentage;
  for (const auto& part : spriteMappers) {
    part->pos = part->pos * percentage;
    part->size = part->size * percentage;
  }
}

}  // namespace TesselEngine
