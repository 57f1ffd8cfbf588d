#pragma once
// Draws the canvas of a running engine: every active element of the current scene and then of
// the kept objects, depth first in sibling order (later siblings on top). Images draw their
// sprite (or a plain rectangle of their colour without one), texts their laid-out lines; the
// alpha of canvas groups multiplies down the tree, and a subtree whose alpha reaches 0 is
// skipped.

#include <string_view>

#include "platform/Math.h"
#include "platform/UI.h"
#include "platform/media/Painter.h"

namespace Mirel {

class Engine;
class SceneObject;

/// While alive, the drawer also measures text for the engine (TextMeasure), in canvas units.
class CanvasDrawer : public TextMeasure {
 public:
  explicit CanvasDrawer(Painter& painter);
  ~CanvasDrawer() override;
  CanvasDrawer(const CanvasDrawer&) = delete;
  CanvasDrawer& operator=(const CanvasDrawer&) = delete;

  float LineWidth(std::string_view line, float fontSize) override;

  /// Draws one frame on an output of the given size.
  void Draw(Engine& engine, int outputWidth, int outputHeight);

  /// The colour of the canvas behind every element.
  Rgba background{0.08f, 0.09f, 0.12f, 1};

 private:
  void DrawObject(const SceneObject& object, float alpha);
  RefRect ToReference(const Rect& canvasRect) const;

  Painter& painter_;
  Rect canvas_;
  float toRefX_ = 1, toRefY_ = 1;
};

}  // namespace Mirel
