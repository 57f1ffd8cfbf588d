#pragma once
// Draws the canvas of a running engine: every active element of the current scene and then of
// the kept objects, depth first in sibling order (later siblings on top). Images draw their
// sprite (or a plain rectangle of their colour without one), texts their laid-out lines; the
// alpha of canvas groups multiplies down the tree, and a subtree whose alpha reaches 0 is
// skipped (its pictures are warmed up: decoded ahead, on worker threads, for when it fades in).
//
// Drawing is in two steps: Collect gathers what the canvas shows into a list and tells whether
// it differs from what was last painted, Paint paints that list. A window that finds nothing
// changed need not paint (or present) at all.

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/media/Painter.h"

namespace Mirel {

class Engine;
class SceneObject;
class Text;
struct Sprite;

class CanvasDrawer {
 public:
  explicit CanvasDrawer(Painter& painter) : painter_(painter) {}

  /// Draws one frame on an output of the given size (Collect, then Paint).
  void Draw(Engine& engine, int outputWidth, int outputHeight);
  /// Gathers what the engine's canvas shows on an output of the given size; true when that
  /// differs from what was painted last (or nothing was painted yet, or the last painting left
  /// out a picture that was still decoding).
  bool Collect(Engine& engine, int outputWidth, int outputHeight);
  /// Paints what Collect gathered last.
  void Paint();

  /// The colour of the canvas behind every element.
  Rgba background{0.08f, 0.09f, 0.12f, 1};

 private:
  struct Item {
    RefRect rect;
    Rgba colour;
    const Sprite* sprite = nullptr;  // an image (a plain rectangle without a sprite) ...
    const Text* text = nullptr;      // ... or a text
    float fontSize = 0;
    TextStyle style;
  };

  void CollectObject(const SceneObject& object, float alpha);
  void CollectWarm(const SceneObject& object);
  RefRect ToReference(const Rect& canvasRect) const;
  uint64_t Fingerprint() const;

  Painter& painter_;
  Rect canvas_;
  float toRefX_ = 1, toRefY_ = 1;
  int outputWidth_ = 0, outputHeight_ = 0;
  std::vector<Item> items_;
  std::vector<const Sprite*> warm_;  // pictures of invisible subtrees
  uint64_t collected_ = 0, painted_ = 0;
  bool everPainted_ = false;
};

}  // namespace Mirel
