#pragma once
// Draws the canvas of a running engine: every active element of the current scene and then of
// the kept objects, depth first in sibling order (later siblings on top). Images draw their
// sprite (in nine pieces when they have a slice border; a plain rectangle of their colour
// without a sprite), texts their laid-out lines; the alpha of canvas groups multiplies down
// the tree, and a subtree whose alpha reaches 0 is skipped (its pictures are warmed up:
// decoded ahead, on worker threads, for when it fades in).
//
// Drawing is in two steps: Collect gathers what the canvas shows into a list and tells whether
// it differs from what was last painted, Paint paints that list. A window that finds nothing
// changed need not paint (or present) at all.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/UI.h"
#include "platform/media/Painter.h"

namespace Mirel {

class Engine;
class SceneObject;
class Text;
struct Sprite;

/// One of the pieces a sliced image is drawn in: `source` in the sprite's texture pixels
/// (origin at the bottom-left, as Sprite::pixelRect), `rect` in reference pixels.
struct SlicePiece {
  Rect source;
  RefRect rect;
};

/// The up to nine pieces of `sprite` sliced by `border` over `rect`; pieces with nothing to
/// draw are left out. The corners keep the sprite's scale, or all shrink by one factor when
/// two of them would not fit side by side.
std::vector<SlicePiece> SlicePieces(const Sprite& sprite, const SliceBorder& border, const RefRect& rect);

/// A band where a picture fades out downward: full at `top`, nothing from `bottom` on
/// (reference pixels from the top); none when `bottom` is not below `top`.
struct Fade {
  float top = 0, bottom = 0;
  bool Any() const { return bottom > top; }
};

/// While alive, the drawer also measures text for the engine (TextMeasure), in canvas units.
class CanvasDrawer : public TextMeasure {
 public:
  explicit CanvasDrawer(Painter& painter);
  ~CanvasDrawer() override;
  CanvasDrawer(const CanvasDrawer&) = delete;
  CanvasDrawer& operator=(const CanvasDrawer&) = delete;

  float LineWidth(std::string_view line, float fontSize) override;
  float TextHeight(std::string_view text, float fontSize, float width, float lineSpacing) override;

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
    SliceBorder border;              // ... drawn in pieces when it has a border
    const Text* text = nullptr;      // ... or a text
    float fontSize = 0;
    float minFontSize = 0;
    TextStyle style;  // its sizingText views the text's own, valid until the text changes
    Fade fade;        // a picture that fades out towards its figure's lower edge
  };

  void CollectObject(const SceneObject& object, float alpha, const Fade& fade);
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
