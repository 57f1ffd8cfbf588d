/*
 * Works out where canvas elements lie, first as arithmetic on plain layout values, then as
 * component methods that look up the parent chain. Each element's rectangle is computed in its
 * parent's coordinates without scale; ToCanvas then folds in the local scales from the outermost
 * ancestor inwards. Nothing is cached, so a changed layout shows in the next call, at the cost of
 * walking the ancestors again.
 */
#include "platform/RectTransform.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Mirel {

namespace Layout {

// Example on one axis: a parent 1080 wide at x 0, anchors 0 and 1, pivot 0.5, position 0 and
// sizeDelta -40 give size 1040, reference 540 and a left edge at 540 - 520 = 20.
Rect Compute(const RectLayout& l, const Rect& parent) {
  const Vector2 lo{parent.x + parent.width * l.anchorMin.x, parent.y + parent.height * l.anchorMin.y};
  const Vector2 hi{parent.x + parent.width * l.anchorMax.x, parent.y + parent.height * l.anchorMax.y};
  const Vector2 size{hi.x - lo.x + l.sizeDelta.x, hi.y - lo.y + l.sizeDelta.y};
  // The anchor reference point is the point between the anchors that the pivot picks.
  const Vector2 reference{lo.x + (hi.x - lo.x) * l.pivot.x, lo.y + (hi.y - lo.y) * l.pivot.y};
  const Vector2 pivotPoint = reference + l.anchoredPosition;
  return {pivotPoint.x - size.x * l.pivot.x, pivotPoint.y - size.y * l.pivot.y, size.x, size.y};
}

Vector2 Size(const RectLayout& layout, const Rect& parent) { return Compute(layout, parent).Size(); }

Vector2 OffsetMin(const RectLayout& l) {
  return {l.anchoredPosition.x - l.sizeDelta.x * l.pivot.x,
          l.anchoredPosition.y - l.sizeDelta.y * l.pivot.y};
}

Vector2 OffsetMax(const RectLayout& l) {
  return {l.anchoredPosition.x + l.sizeDelta.x * (1 - l.pivot.x),
          l.anchoredPosition.y + l.sizeDelta.y * (1 - l.pivot.y)};
}

namespace {
// The inverse of OffsetMin and OffsetMax: both edges are set at once, with anchors and pivot
// unchanged. A caller that moves one edge must pass the other edge's current offset to hold it
// still.
void SetOffsets(RectLayout& l, Vector2 lo, Vector2 hi) {
  l.sizeDelta = hi - lo;
  l.anchoredPosition = {lo.x + l.sizeDelta.x * l.pivot.x, lo.y + l.sizeDelta.y * l.pivot.y};
}
}  // namespace

void SetOffsetMin(RectLayout& l, Vector2 offset) { SetOffsets(l, offset, OffsetMax(l)); }
void SetOffsetMax(RectLayout& l, Vector2 offset) { SetOffsets(l, OffsetMin(l), offset); }

void SetSize(RectLayout& l, const Rect& parent, Vector2 size) {
  // With pivot 0.25 and a width growing by 40, the left edge moves by -10 and the right by +30,
  // which leaves the pivot point in place.
  const Vector2 delta = size - Size(l, parent);
  const Vector2 lo = OffsetMin(l) - delta * l.pivot;
  const Vector2 hi = OffsetMax(l) + delta * (Vector2{1, 1} - l.pivot);
  SetOffsets(l, lo, hi);
}

Vector2 PivotPoint(const RectLayout& l, const Rect& parent) {
  const Rect r = Compute(l, parent);
  return {r.x + r.width * l.pivot.x, r.y + r.height * l.pivot.y};
}

}  // namespace Layout

Rect CanvasTransform::Apply(const Rect& r) const {
  const Vector2 a = Apply(r.Min());
  const Vector2 b = Apply(r.Max());
  // A negative scale swaps the corners, so the minimum and the absolute difference keep width and
  // height non-negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {
// Walks past ancestors without a RectTransform, so the nearest one that has it counts as the
// parent.
const RectTransform* ParentRectTransform(const RectTransform& t) {
  for (const SceneObject* o = t.Owner().Parent(); o; o = o->Parent())
    if (o->GetRectTransform()) return o->GetRectTransform();
  return nullptr;
}
}  // namespace

Rect RectTransform::ParentRect() const {
  if (const RectTransform* p = ParentRectTransform(*this)) return p->LocalRect();
  const Engine* e = Engine::CurrentOrNull();
  // Without a current engine a fixed portrait canvas stands in, so layouts can still be computed.
  return e ? e->CanvasRect() : Rect{0, 0, 1080, 1920};
}

Vector3 RectTransform::LocalPosition() const {
  const Rect parent = ParentRect();
  const Vector2 mine = Layout::PivotPoint(layout, parent);
  // An element with no RectTransform above it measures its position from the centre of the canvas.
  Vector2 origin{parent.x + parent.width * 0.5f, parent.y + parent.height * 0.5f};
  if (const RectTransform* p = ParentRectTransform(*this)) origin = Layout::PivotPoint(p->layout, p->ParentRect());
  return {mine.x - origin.x, mine.y - origin.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  const Vector3 now = LocalPosition();
  // Moving the anchored position moves the pivot point by the same amount and leaves the size
  // alone, so adding the difference lands exactly on p.
  layout.anchoredPosition = layout.anchoredPosition + Vector2{p.x - now.x, p.y - now.y};
  localZ_ = p.z;
}

CanvasTransform RectTransform::ParentToCanvas() const {
  if (const RectTransform* p = ParentRectTransform(*this)) return p->ToCanvas();
  return {};
}

CanvasTransform RectTransform::ToCanvas() const {
  const CanvasTransform outer = ParentToCanvas();
  // Scaling about the pivot point P: p -> P + s (p - P).
  const Vector2 pivot = Layout::PivotPoint(layout, ParentRect());
  const Vector2 s{localScale.x, localScale.y};
  // With pivot 100 and scale 2 the offset is -100: point 100 stays at 100 while 110 goes to 120.
  // The outer transform is then applied to this result.
  const Vector2 o{pivot.x * (1 - s.x), pivot.y * (1 - s.y)};
  return {outer.scale * s, outer.offset + outer.scale * o};
}

}  // namespace Mirel
