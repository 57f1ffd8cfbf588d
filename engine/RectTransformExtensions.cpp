/*
 * Translates preset values into pivot and anchor coordinates through two constant tables and
 * applies them to a rectangle. PivotOf and AnchorsOf do the bounded lookup, and SetPivot and
 * SetAnchor build on them. In the tables x runs from 0 at the left to 1 at the right, y from 0 at
 * the bottom to 1 at the top.
 */
#include "engine/RectTransformExtensions.h"

#include <array>
#include <cstddef>

namespace {
using Mirel::Vector2;

struct AnchorPair {
  Vector2 min, max;
};

// Indexed by the preset's value.
constexpr std::array<Vector2, 9> pivotTable{{
    {0, 1}, {0.5f, 1}, {1, 1},
    {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f},
    {0, 0}, {0.5f, 0}, {1, 0},
}};

// The row order must match AnchorPresets. The first nine rows have equal min and max, a single
// point; the others span an axis or both, as row 12, HorStretchTop, runs from (0, 1) to (1, 1).
constexpr std::array<AnchorPair, 16> anchorTable{{
    {{0, 1}, {0, 1}},
    {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},
    {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{1, 0}, {1, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

// Guards the indexing against values cast into the enum: for pivots 8 passes, while 9 and -1 fail.
template <typename Table, typename Enum>
bool InTable(const Table& table, Enum value) {
  const auto i = static_cast<long long>(value);
  return i >= 0 && static_cast<std::size_t>(i) < table.size();
}
}  // namespace

bool RectTransformExtensions::PivotOf(PivotPresets preset, Vector2& out) {
  if (!InTable(pivotTable, preset)) return false;
  out = pivotTable[static_cast<std::size_t>(preset)];
  return true;
}

bool RectTransformExtensions::AnchorsOf(AnchorPresets preset, Vector2& min, Vector2& max) {
  if (!InTable(anchorTable, preset)) return false;
  min = anchorTable[static_cast<std::size_t>(preset)].min;
  max = anchorTable[static_cast<std::size_t>(preset)].max;
  return true;
}

void RectTransformExtensions::SetPivotAndAnchors(Mirel::RectTransform& trans, Vector2 aVec) {
  trans.SetPivot(aVec);
  trans.SetAnchorMin(aVec);
  trans.SetAnchorMax(aVec);
}

Vector2 RectTransformExtensions::GetSize(const Mirel::RectTransform& trans) { return trans.Size(); }

void RectTransformExtensions::SetSize(Mirel::RectTransform& trans, Vector2 newSize) { trans.SetSize(newSize); }

void RectTransformExtensions::SetAnchor(Mirel::RectTransform& source, AnchorPresets allign, float offsetX,
                                        float offsetY) {
  // The position is set before the lookup, so it takes effect even for an unknown preset.
  source.SetAnchoredPosition({offsetX, offsetY});
  Vector2 min, max;
  if (!AnchorsOf(allign, min, max)) return;
  source.SetAnchorMin(min);
  source.SetAnchorMax(max);
}

void RectTransformExtensions::SetPivot(Mirel::RectTransform& source, PivotPresets preset) {
  Vector2 pivot;
  if (PivotOf(preset, pivot)) source.SetPivot(pivot);
}
