#pragma once
// Named layout presets and the static helpers that apply them to an element's rectangle.
// These live outside any namespace: story vocabulary and scene code name them bare.

#include "platform/Math.h"
#include "platform/RectTransform.h"

/// Pivot presets; the script names them by member name.
enum class PivotPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

/// Anchor presets. `BottonCenter` (sic) is the bottom-centre preset; the stretch presets have
/// no script names.
enum class AnchorPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  VertStretchLeft = 9,
  VertStretchRight = 10,
  VertStretchCenter = 11,
  HorStretchTop = 12,
  HorStretchMiddle = 13,
  HorStretchBottom = 14,
  StretchAll = 15,
};

class RectTransformExtensions {
 public:
  RectTransformExtensions() = delete;

  /// The pivot of a preset; false (and `out` untouched) for a value outside the table.
  static bool PivotOf(PivotPresets preset, Mirel::Vector2& out);
  /// Anchor min and max of a preset; false for a value outside the table.
  static bool AnchorsOf(AnchorPresets preset, Mirel::Vector2& min, Mirel::Vector2& max);

  /// Pivot, anchor min and anchor max all become `aVec`.
  static void SetPivotAndAnchors(Mirel::RectTransform& trans, Mirel::Vector2 aVec);
  /// Current width and height of the element's rectangle.
  static Mirel::Vector2 GetSize(const Mirel::RectTransform& trans);
  /// Resizes the rectangle to `newSize` keeping the pivot point where it is.
  static void SetSize(Mirel::RectTransform& trans, Mirel::Vector2 newSize);
  /// Anchored position becomes (offsetX, offsetY); then the anchors of the preset (a value
  /// outside the table leaves the anchors as they are).
  static void SetAnchor(Mirel::RectTransform& source, AnchorPresets allign, float offsetX = 0,
                        float offsetY = 0);
  /// Pivot of the preset; a value outside the table changes nothing.
  static void SetPivot(Mirel::RectTransform& source, PivotPresets preset);
};
