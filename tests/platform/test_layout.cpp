// Rectangle layout arithmetic and the canvas scaler.

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"

namespace Mirel {
namespace {

// The y axis grows upwards from the bottom left corner, and the expected rectangles depend on it:
// a pivot y of 1 means the top edge.
const Rect kParent{0, 0, 400, 800};

struct LayoutCase {
  const char* name;
  RectLayout layout;
  Rect expected;
};

class LayoutCompute : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCompute, GivesTheRectangleInsideTheParent) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(Layout::Compute(c.layout, kParent), c.expected);
}

// Size is the anchor span times the parent's size plus sizeDelta; the corner is the pivot point
// minus pivot times size. StretchWithMargins: 400 - 20 = 380 wide with the pivot point at x 200,
// so x = 200 - 0.5 * 380 = 10. TopLeftPivotAtBottomLeftAnchor: the pivot point is at y 60, so y =
// 60 - 1 * 50 = 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutCompute,
    ::testing::Values(
        LayoutCase{"CentredPoint", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {150, 375, 100, 50}},
        LayoutCase{"Offset", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}}, {160, 355, 100, 50}},
        LayoutCase{"TopLeftPivotAtBottomLeftAnchor", {{0, 0}, {0, 0}, {0, 1}, {30, 60}, {100, 50}}, {30, 10, 100, 50}},
        LayoutCase{"StretchAll", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 400, 800}},
        LayoutCase{"StretchWithMargins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20, 380, 760}},
        LayoutCase{"HorizontalStretchTop", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}}, {0, 700, 400, 100}},
        LayoutCase{"StretchWithOffPivot", {{0, 0}, {1, 0}, {0, 0}, {5, 5}, {0, 10}}, {5, 5, 400, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, SetSizeKeepsThePivotPointInPlace) {
  struct Case {
    Vector2 pivot;
    Vector2 anchorMin, anchorMax;
  };
  // Point and stretched anchors are mixed. In the third case the anchors span 240 by 320 of the
  // parent, so a size of 250 by 120 takes a sizeDelta of 10 by -200.
  const Case cases[] = {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
                        {{0, 1}, {0, 0}, {0, 0}},
                        {{1, 0}, {0.2f, 0.2f}, {0.8f, 0.6f}},
                        {{0.25f, 0.75f}, {0, 0}, {1, 1}}};
  for (const Case& c : cases) {
    RectLayout l;
    l.pivot = c.pivot;
    l.anchorMin = c.anchorMin;
    l.anchorMax = c.anchorMax;
    l.anchoredPosition = {12, -7};
    l.sizeDelta = {30, 40};
    const Vector2 pivotBefore = Layout::PivotPoint(l, kParent);
    Layout::SetSize(l, kParent, {250, 120});
    EXPECT_EQ(Layout::Size(l, kParent), (Vector2{250, 120}));
    const Vector2 pivotAfter = Layout::PivotPoint(l, kParent);
    EXPECT_FLOAT_EQ(pivotAfter.x, pivotBefore.x);
    EXPECT_FLOAT_EQ(pivotAfter.y, pivotBefore.y);
    // sizeDelta has to absorb the whole resize, leaving the stored position as it was.
    EXPECT_EQ(l.anchoredPosition, (Vector2{12, -7}));
  }
}

TEST(Layout, OffsetsMatchTheEdges) {
  RectLayout l{{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-40, -20}};
  // OffsetMin is anchoredPosition - pivot * sizeDelta, so x = 10 + 20 = 30. OffsetMax is
  // anchoredPosition + (1 - pivot) * sizeDelta, so x = 10 - 20 = -10.
  EXPECT_EQ(Layout::OffsetMin(l), (Vector2{30, 10}));    // edges moved in from the anchors
  EXPECT_EQ(Layout::OffsetMax(l), (Vector2{-10, -10}));
  Layout::SetOffsetMin(l, {0, 0});
  // Setting this corner must leave the other one in place, or the result would not fill the
  // parent.
  Layout::SetOffsetMax(l, {0, 0});
  EXPECT_EQ(Layout::Compute(l, kParent), kParent);
}

TEST(Layout, NestedScalesAboutEachPivot) {
  Engine engine;
  SceneObject* panel = engine.CreateObject("Panel");
  auto* p = panel->AddComponent<RectTransform>();
  p->layout = {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}};
  p->localScale = {2, 2, 1};
  SceneObject* item = engine.CreateObject("Item", panel);
  auto* i = item->AddComponent<RectTransform>();
  i->layout = {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}};  // inside the panel's rectangle
  EXPECT_EQ(p->CanvasRect(), (Rect{100, 100, 400, 400}));
  EXPECT_EQ(i->LocalRect(), (Rect{110, 110, 20, 20}));
  // The panel's scale applies to the item's offset as well as its size: 100 + 2 * 10 = 120 and 2 *
  // 20 = 40. LocalRect leaves the scale out.
  EXPECT_EQ(i->CanvasRect(), (Rect{120, 120, 40, 40}));
  // Local position: pivot relative to the parent's pivot.
  EXPECT_EQ(i->LocalPosition(), (Vector3{10, 10, 0}));
  // The item's anchor and the panel's pivot share one corner, so x and y pass unchanged into the
  // anchored position, while z is kept apart from the 2D layout.
  i->SetLocalPosition({-5, 0, 3});
  EXPECT_EQ(i->AnchoredPosition(), (Vector2{-5, 0}));
  EXPECT_EQ(i->LocalPosition(), (Vector3{-5, 0, 3}));
}

TEST(CanvasScaling, ReferenceResolutionFitsTheScreen) {
  const Vector2 ref{1080, 1920};
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({1080, 1920}, ref, 0), 1.0f);
  // The width ratio is 540 / 1080 = 0.5 and the height ratio 1200 / 1920 = 0.625. A last argument
  // of 0 takes the width ratio, 1 the height ratio.
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({540, 1200}, ref, 0), 0.5f);
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({540, 1200}, ref, 1), 0.625f);
  // Halfway is the geometric mean, about 0.559; the plain average, 0.5625, would miss the
  // tolerance.
  EXPECT_NEAR(CanvasScaler::ScaleFactorFor({540, 1200}, ref, 0.5f), std::sqrt(0.5f * 0.625f), 1e-6);

  Engine engine;
  // The screen size is set before the scaler is added, because the factor is read back without
  // running a frame.
  engine.Screen().width = 540;
  engine.Screen().height = 1200;
  engine.CreateObject("Canvas")->AddComponent<CanvasScaler>();
  EXPECT_FLOAT_EQ(engine.Screen().canvasScale, 0.5f);
  // The canvas is measured in scaled units: 540 / 0.5 = 1080 and 1200 / 0.5 = 2400.
  EXPECT_EQ(engine.CanvasRect(), (Rect{0, 0, 1080, 2400}));
}

}  // namespace
}  // namespace Mirel
