#pragma once
// Displayables: the named, tagged pictures the story shows. A displayable is a canvas of
// layered sprite parts; at most one image per tag is on screen at a time.

#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Math.h"

namespace TesselEngine {

/// One part of a displayable: a sprite drawn at `pos` (top-left corner, measured from the
/// canvas's top-left corner, y downward) with the displayed `size`.
struct SpriteMapper {
  const Mirel::Sprite* sprite = nullptr;
  Mirel::Vector2 pos{0, 0};
  Mirel::Vector2 size{100, 100};
};

class Displayable {
 public:
  std::string name;
  std::string tag;
  Mirel::Vector2 canvasSize{0, 0};
  /// Added to the position of every part; x to the right, y upward.
  Mirel::Vector2 offset{0, 0};
  /// Drawn in list order, later parts over earlier ones. Shared with whoever built them.
  std::vector<std::shared_ptr<SpriteMapper>> spriteMappers;

  /// Multiplies the canvas size, the offset and every part's position and size in place.
  void Resize(float percentage);

  /// Where a part's top-left corner lies measured from the canvas's bottom-left corner, y up.
  Mirel::Vector2 PartTopLeft(const SpriteMapper& part) const {
    return {part.pos.x + offset.x, canvasSize.y - part.pos.y + offset.y};
  }
};

}  // namespace TesselEngine
