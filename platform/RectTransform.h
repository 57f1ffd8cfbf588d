#pragma once
// Rectangle layout of canvas elements. The arithmetic is pure functions over RectLayout, a
// plain value; RectTransform is the component that carries one, with a local scale.
//
// Anchors are fractions of the parent's rectangle ((0, 0) bottom-left, (1, 1) top-right); the
// pivot is a fraction of the element's own rectangle; the anchored position is the offset of
// the pivot from the anchor reference point (the anchors' point, interpolated by the pivot,
// when they are apart); the size delta is what the rectangle adds to the span between the
// anchors.

#include "platform/Component.h"
#include "platform/Math.h"

namespace Mirel {

struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
};

namespace Layout {
/// The element's rectangle inside `parent`.
Rect Compute(const RectLayout& layout, const Rect& parent);
/// Width and height of the element's rectangle inside `parent`.
Vector2 Size(const RectLayout& layout, const Rect& parent);
/// Lower-left and upper-right edge offsets from the anchors.
Vector2 OffsetMin(const RectLayout& layout);
Vector2 OffsetMax(const RectLayout& layout);
void SetOffsetMin(RectLayout& layout, Vector2 offset);
void SetOffsetMax(RectLayout& layout, Vector2 offset);
/// Gives the rectangle `size` while its pivot point stays where it is: with delta = size -
/// current size, the lower-left offsets move by -delta * pivot and the upper-right ones by
/// +delta * (1 - pivot).
void SetSize(RectLayout& layout, const Rect& parent, Vector2 size);
/// The pivot point of the element in its parent's coordinates.
Vector2 PivotPoint(const RectLayout& layout, const Rect& parent);
}  // namespace Layout

/// Maps an element's coordinates to canvas coordinates: canvas = offset + scale * p.
struct CanvasTransform {
  Vector2 scale{1, 1};
  Vector2 offset{0, 0};
  Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  Rect Apply(const Rect& r) const;
};

class RectTransform : public Component {
  MIREL_COMPONENT(RectTransform)
 public:
  RectLayout layout;
  Vector3 localScale{1, 1, 1};

  Vector2 AnchorMin() const { return layout.anchorMin; }
  Vector2 AnchorMax() const { return layout.anchorMax; }
  Vector2 Pivot() const { return layout.pivot; }
  Vector2 AnchoredPosition() const { return layout.anchoredPosition; }
  Vector2 SizeDelta() const { return layout.sizeDelta; }
  void SetAnchorMin(Vector2 v) { layout.anchorMin = v; }
  void SetAnchorMax(Vector2 v) { layout.anchorMax = v; }
  void SetPivot(Vector2 v) { layout.pivot = v; }
  void SetAnchoredPosition(Vector2 v) { layout.anchoredPosition = v; }

  /// The parent element's rectangle in its own coordinates, or the canvas rectangle for an
  /// element whose parent has no RectTransform.
  Rect ParentRect() const;
  /// This element's rectangle in its parent's coordinates (local scale not applied).
  Rect LocalRect() const { return Layout::Compute(layout, ParentRect()); }
  Vector2 Size() const { return LocalRect().Size(); }
  /// Resizes with the pivot point kept in place.
  void SetSize(Vector2 size) { Layout::SetSize(layout, ParentRect(), size); }

  /// The pivot point relative to the parent's pivot point, with z kept by the element.
  Vector3 LocalPosition() const;
  /// Moves the element so that LocalPosition() becomes `p` (changes the anchored position).
  void SetLocalPosition(Vector3 p);

  /// Transform from this element's coordinates (those its children's rectangles are in) to
  /// the canvas: the parents' transforms and local scales about each pivot.
  CanvasTransform ToCanvas() const;
  /// The rectangle on the canvas, local scales applied.
  Rect CanvasRect() const { return ToCanvas().Apply(LocalRect()); }

 private:
  CanvasTransform ParentToCanvas() const;
  float localZ_ = 0;
};

}  // namespace Mirel
