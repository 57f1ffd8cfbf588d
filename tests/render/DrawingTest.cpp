// The canvas drawn headless: group alpha down the tree, sprite tint, letterbox bars.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"
#include "platform/media/CanvasDrawer.h"
#include "tests/render/ImageCompare.h"
#include "tests/render/MediaFixture.h"

namespace Mirel {
namespace {

using Testing::PixelAt;

// The drawer refers to the painter, so it is made after the back end exists.
class DrawingFixture : public Testing::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    drawer = std::make_unique<CanvasDrawer>(backend->GetPainter());
    drawer->background = Rgba{0, 0, 0, 1};
    // The canvas in reference pixels, whatever the output size.
    engine.Screen().canvasScale = float(width) / 1080.0f;
  }
  SceneObject* FullElement(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = engine.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->layout.anchorMin = {0, 0};
    rect->layout.anchorMax = {1, 1};
    rect->layout.sizeDelta = {0, 0};
    return object;
  }
  SDL_Surface* Draw() {
    backend->UpdateScreen(engine);
    engine.Screen().canvasScale = float(engine.Screen().width) / 1080.0f;
    engine.StepFrame();
    int w = 0, h = 0;
    backend->OutputSize(w, h);
    drawer->Draw(engine, w, h);
    SDL_RenderFlush(backend->GetPainter().Renderer());
    return backend->Surface();
  }
  static int Red(Uint32 argb) { return (argb >> 16) & 0xFF; }
  static int Green(Uint32 argb) { return (argb >> 8) & 0xFF; }
  static int Blue(Uint32 argb) { return argb & 0xFF; }

  Engine engine;
  std::unique_ptr<CanvasDrawer> drawer;
};

TEST_F(DrawingFixture, GroupAlphaMultipliesDownTheTree) {
  SceneObject* outer = FullElement("Outer");
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  SceneObject* inner = FullElement("Inner", outer);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  SceneObject* square = FullElement("Square", inner);
  auto* image = square->AddComponent<Image>();
  image->color = Color{1, 1, 1, 1};
  SDL_Surface* s = Draw();
  // White at a quarter over black.
  EXPECT_NEAR(Red(PixelAt(s, width / 2, height / 2)), 64, 2);

  outer->GetComponent<CanvasGroup>()->alpha = 0;  // the whole subtree disappears
  s = Draw();
  EXPECT_EQ(Red(PixelAt(s, width / 2, height / 2)), 0);
}

TEST_F(DrawingFixture, ImagesFollowTheirRectangleAndColour) {
  SceneObject* panel = engine.CreateObject("Panel");
  auto* rect = panel->AddComponent<RectTransform>();
  // The lower-left quarter of the canvas (canvas y grows upward).
  rect->layout.anchorMin = {0, 0};
  rect->layout.anchorMax = {0.5f, 0.5f};
  rect->layout.sizeDelta = {0, 0};
  panel->AddComponent<Image>()->color = Color{0.2f, 0.4f, 0.6f, 1};
  SDL_Surface* s = Draw();
  const Uint32 inside = PixelAt(s, width / 4, height * 3 / 4);
  EXPECT_NEAR(Red(inside), 51, 1);
  EXPECT_NEAR(Green(inside), 102, 1);
  EXPECT_NEAR(Blue(inside), 153, 1);
  EXPECT_EQ(PixelAt(s, width * 3 / 4, height / 4) & 0xFFFFFF, 0u);  // upper right stays black
}

TEST_F(DrawingFixture, LaterSiblingsDrawOnTopAndInactiveOnesNotAtAll) {
  SceneObject* below = FullElement("Below");
  below->AddComponent<Image>()->color = Color{1, 0, 0, 1};
  SceneObject* above = FullElement("Above");
  above->AddComponent<Image>()->color = Color{0, 1, 0, 1};
  SDL_Surface* s = Draw();
  EXPECT_EQ(Green(PixelAt(s, 10, 10)), 255);
  EXPECT_EQ(Red(PixelAt(s, 10, 10)), 0);
  above->SetActive(false);
  s = Draw();
  EXPECT_EQ(Red(PixelAt(s, 10, 10)), 255);
}

class LetterboxDrawing : public DrawingFixture {
 protected:
  LetterboxDrawing() {
    width = 400;  // a square output: bars left and right
    height = 400;
  }
};

TEST_F(LetterboxDrawing, CanvasIsCentredBetweenBars) {
  drawer->background = Rgba{1, 1, 1, 1};
  SDL_Surface* s = Draw();
  // 1080 x 1920 into 400 x 400: 225 wide, bars of 87.5 on each side.
  EXPECT_EQ(PixelAt(s, 40, 200) & 0xFFFFFF, 0u);
  EXPECT_EQ(PixelAt(s, 360, 200) & 0xFFFFFF, 0u);
  EXPECT_EQ(PixelAt(s, 200, 200) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(engine.Screen().width, 225);
  EXPECT_EQ(engine.Screen().height, 400);
  EXPECT_EQ(engine.Screen().safeArea, (Rect{0, 0, 225, 400}));  // the whole canvas by default

  backend->SetSafeArea(Rect{0, 20, 225, 360});  // a notch above, a bar below
  backend->UpdateScreen(engine);
  EXPECT_EQ(engine.Screen().safeArea, (Rect{0, 20, 225, 360}));
}

}  // namespace
}  // namespace Mirel
