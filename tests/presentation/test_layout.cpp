// The layout presets and the rectangle helpers, on plain elements of a bare engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DisplayableImage.h"
#include "engine/RectTransformExtensions.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"

namespace {

using Mirel::Vector2;

// Checks layout arithmetic on one element of 200 x 100 inside a parent of 1000 x 2000, in an
// engine with no story or scene loaded. The preset tests walk tables of expected values and then
// pass a number outside the table. The later tests resize an element and then a picture made of
// parts, comparing rectangles before and after. Coordinates grow to the right and upwards, so a
// rectangle's y is its bottom edge and its top is y + height.
class LayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Mirel::Engine>();
    parent = engine->CreateObject("Parent");
    auto* parentRect = parent->AddComponent<Mirel::RectTransform>();
    parentRect->layout.sizeDelta = {1000, 2000};
    element = engine->CreateObject("Element", parent)->AddComponent<Mirel::RectTransform>();
    element->layout.sizeDelta = {200, 100};
  }
  std::unique_ptr<Mirel::Engine> engine;
  Mirel::SceneObject* parent = nullptr;
  Mirel::RectTransform* element = nullptr;
};

// Pivots are shares of the element's own size: (0, 0) is its bottom-left corner and (1, 1) its
// top-right.
struct PivotCase {
  PivotPresets preset;
  Vector2 pivot;
};

TEST_F(LayoutTest, EveryPivotPresetGivesItsPoint) {
  const PivotCase cases[] = {
      {PivotPresets::TopLeft, {0, 1}},        {PivotPresets::TopCenter, {0.5f, 1}},
      {PivotPresets::TopRight, {1, 1}},       {PivotPresets::MiddleLeft, {0, 0.5f}},
      {PivotPresets::MiddleCenter, {0.5f, 0.5f}}, {PivotPresets::MiddleRight, {1, 0.5f}},
      {PivotPresets::BottomLeft, {0, 0}},     {PivotPresets::BottomCenter, {0.5f, 0}},
      {PivotPresets::BottomRight, {1, 0}},
  };
  for (const PivotCase& c : cases) {
    // No preset gives this point, so a preset that did nothing would fail instead of passing on
    // the value of the case before.
    element->SetPivot({0.25f, 0.75f});
    RectTransformExtensions::SetPivot(*element, c.preset);
    EXPECT_EQ(element->Pivot(), c.pivot) << "preset " << static_cast<int>(c.preset);
  }
  element->SetPivot({0.25f, 0.75f});
  // The nine presets end below 9, so this cast falls outside the table.
  RectTransformExtensions::SetPivot(*element, static_cast<PivotPresets>(9));
  EXPECT_EQ(element->Pivot(), Vector2(0.25f, 0.75f)) << "a value outside the table changes nothing";
}

// Anchors are shares of the parent's size. Equal min and max pin the element to a point; where
// they differ on an axis, the element stretches with the parent along it.
struct AnchorCase {
  AnchorPresets preset;
  Vector2 min, max;
};

TEST_F(LayoutTest, EveryAnchorPresetGivesItsAnchorsAndTheOffsetFirst) {
  const AnchorCase cases[] = {
      {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
      {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
      {AnchorPresets::TopRight, {1, 1}, {1, 1}},
      {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
      {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
      {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
      {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
      {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
      {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
      {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
      {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
      {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
      {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
      {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
      {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
  };
  for (const AnchorCase& c : cases) {
    // The offset is passed with each preset and must come out unchanged, whichever anchors the
    // preset sets.
    RectTransformExtensions::SetAnchor(*element, c.preset, 12, -7);
    EXPECT_EQ(element->AnchorMin(), c.min) << "preset " << static_cast<int>(c.preset);
    EXPECT_EQ(element->AnchorMax(), c.max) << "preset " << static_cast<int>(c.preset);
    EXPECT_EQ(element->AnchoredPosition(), Vector2(12, -7));
  }
  // Gives the anchors a known value, so that the next call can be seen to leave them alone.
  RectTransformExtensions::SetAnchor(*element, AnchorPresets::TopRight);
  RectTransformExtensions::SetAnchor(*element, static_cast<AnchorPresets>(16), 5, 6);
  EXPECT_EQ(element->AnchorMin(), Vector2(1, 1)) << "a value outside the table keeps the anchors";
  // The position is written before the preset is looked up, so an unknown preset has half an
  // effect: anchors kept, offset applied.
  EXPECT_EQ(element->AnchoredPosition(), Vector2(5, 6)) << "but still sets the position";
}

TEST_F(LayoutTest, SetSizeKeepsThePivotPointInPlace) {
  // One call sets the pivot and both anchors to the same point, here the top-left corner.
  RectTransformExtensions::SetPivotAndAnchors(*element, {0, 1});
  EXPECT_EQ(element->AnchorMin(), Vector2(0, 1));
  EXPECT_EQ(element->AnchorMax(), Vector2(0, 1));
  element->SetAnchoredPosition({30, -40});
  const Mirel::Rect before = element->LocalRect();
  // With the pivot at the top left, growing from 200 x 100 to 500 x 300 must push only the right
  // and bottom edges outwards.
  RectTransformExtensions::SetSize(*element, {500, 300});
  const Mirel::Rect after = element->LocalRect();
  EXPECT_EQ(RectTransformExtensions::GetSize(*element), Vector2(500, 300));
  EXPECT_FLOAT_EQ(after.x, before.x) << "the top-left pivot stays";
  // Compares the top edges; the bottom edge, y alone, does move.
  EXPECT_FLOAT_EQ(after.y + after.height, before.y + before.height);

  // A stretched element: the edges move around the pivot by the share the pivot gives.
  element->SetAnchorMin({0, 0});
  element->SetAnchorMax({1, 1});
  element->SetPivot({0.25f, 0.5f});
  // With stretched anchors sizeDelta is added to the parent's size, so zero fills the parent: 1000
  // x 2000.
  element->layout.sizeDelta = {0, 0};
  element->SetAnchoredPosition({0, 0});
  const Mirel::Rect full = element->LocalRect();
  // Narrows 1000 to 800. A pivot at 0.25 takes 200 x 0.25 = 50 from the left and 200 x 0.75 = 150
  // from the right, so the point a quarter of the way across stays put.
  RectTransformExtensions::SetSize(*element, {full.width - 200, full.height});
  const Mirel::Rect narrow = element->LocalRect();
  EXPECT_FLOAT_EQ(narrow.width, full.width - 200);
  EXPECT_FLOAT_EQ(narrow.x, full.x + 50) << "left edge moved in by 200 x 0.25";
  EXPECT_FLOAT_EQ(narrow.x + narrow.width, full.x + full.width - 150) << "right edge by 200 x 0.75";
}

TEST_F(LayoutTest, ResizingAPictureRescalesEveryPart) {
  auto* image = element->Owner().AddComponent<TesselEngine::DisplayableImage>();
  auto data = std::make_shared<TesselEngine::Displayable>();
  data->name = "figure";
  data->tag = "fig";
  data->canvasSize = {400, 800};
  Mirel::Sprite body{"body", {}, {400, 800}, nullptr};
  Mirel::Sprite face{"face", {}, {200, 100}, nullptr};
  data->spriteMappers.push_back(std::make_shared<TesselEngine::SpriteMapper>(TesselEngine::SpriteMapper{&body, {0, 0}, {400, 800}}));
  // The position counts from the canvas's top-left corner, with y downwards: the face lies 100 to
  // the right and 200 down.
  data->spriteMappers.push_back(std::make_shared<TesselEngine::SpriteMapper>(TesselEngine::SpriteMapper{&face, {100, 200}, {200, 100}}));
  image->Setup(data);

  EXPECT_EQ(element->Owner().Name(), "figure");
  EXPECT_EQ(element->Pivot(), Vector2(0.5f, 0.5f));
  // Fatal, because the next line takes the second part.
  ASSERT_EQ(image->childRects.size(), 2u);
  Mirel::RectTransform* facePart = image->childRects[1].Get();
  EXPECT_EQ(facePart->Owner().Name(), "face");
  EXPECT_EQ(facePart->Pivot(), Vector2(0, 1));
  // Placement turns the downward y into an upward one: 800 - 200 = 600, measured to the part's
  // top-left pivot.
  EXPECT_EQ(facePart->AnchoredPosition(), Vector2(100, 600)) << "top-left corner 200 below the top";

  // Half the canvas size, so sizes and positions of the parts halve too: the face goes from 200 x
  // 100 at (100, 600) to 100 x 50 at (50, 300).
  image->UpdateSize({200, 400});
  EXPECT_EQ(RectTransformExtensions::GetSize(*image->imageRect()), Vector2(200, 400));
  EXPECT_EQ(RectTransformExtensions::GetSize(*image->childRects[0]), Vector2(200, 400));
  EXPECT_EQ(RectTransformExtensions::GetSize(*facePart), Vector2(100, 50));
  EXPECT_EQ(facePart->AnchoredPosition(), Vector2(50, 300));

  // Changing the picture replaces the parts.
  auto other = std::make_shared<TesselEngine::Displayable>(*data);
  other->name = "figure2";
  other->spriteMappers.resize(1);
  image->ChangeDisplayable(other);
  // The old parts are destroyed by the end of the frame, so the child count is right only after
  // one has run.
  engine->RunFrames(1);
  EXPECT_EQ(image->childRects.size(), 1u);
  EXPECT_EQ(element->Owner().ChildCount(), 1u);
  EXPECT_EQ(element->Owner().Name(), "figure2");
  // The earlier resize to 200 x 400 belonged to the old picture and does not carry over.
  EXPECT_EQ(RectTransformExtensions::GetSize(*image->imageRect()), Vector2(400, 800)) << "the canvas size again";
}

TEST_F(LayoutTest, AnEmptyPictureResizesWithoutDividingByZero) {
  auto* image = element->Owner().AddComponent<TesselEngine::DisplayableImage>();
  auto data = std::make_shared<TesselEngine::Displayable>();
  // A resize scales the parts by new size over canvas size, and here that would be 100 / 0.
  data->canvasSize = {0, 0};
  Mirel::Sprite dot{"dot", {}, {10, 10}, nullptr};
  data->spriteMappers.push_back(std::make_shared<TesselEngine::SpriteMapper>(TesselEngine::SpriteMapper{&dot, {0, 0}, {10, 10}}));
  image->Setup(data);
  image->UpdateSize({100, 100});
  // With no usable ratio the part keeps its 10 x 10, while the picture itself still takes the new
  // size.
  EXPECT_EQ(RectTransformExtensions::GetSize(*image->childRects[0]), Vector2(10, 10));
  EXPECT_EQ(RectTransformExtensions::GetSize(*image->imageRect()), Vector2(100, 100));
}

}  // namespace
