// The canvas drawn headless: group alpha down the tree, sprite tint, sliced pictures,
// letterbox bars.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FileAssets.h"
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

struct SliceCase {
  const char* name;
  SliceBorder border;
  RefRect rect;
  std::vector<SlicePiece> pieces;
};

class SlicedPieces : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SlicedPieces, CornersKeepTheirScaleAndEdgesStretchAlongTheirLength) {
  // A 300 x 200 picture; texture rows count from the bottom, drawn rows from the top.
  Sprite sprite{"frame", Rect{0, 0, 300, 200}, Vector2{300, 200}, nullptr};
  const SliceCase& c = GetParam();
  const std::vector<SlicePiece> pieces = SlicePieces(sprite, c.border, c.rect);
  ASSERT_EQ(pieces.size(), c.pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].source, c.pieces[i].source);
    const RefRect& got = pieces[i].rect;
    const RefRect& want = c.pieces[i].rect;
    EXPECT_EQ((std::array{got.x, got.y, got.w, got.h}), (std::array{want.x, want.y, want.w, want.h}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlicedPieces,
    ::testing::Values(
        // Larger than the picture: corners 1:1, the middle takes the rest.
        SliceCase{"Grown", {40, 20, 60, 30}, {10, 10, 600, 300}, {
            {{0, 170, 40, 30}, {10, 10, 40, 30}}, {{40, 170, 200, 30}, {50, 10, 500, 30}}, {{240, 170, 60, 30}, {550, 10, 60, 30}},
            {{0, 20, 40, 150}, {10, 40, 40, 250}}, {{40, 20, 200, 150}, {50, 40, 500, 250}}, {{240, 20, 60, 150}, {550, 40, 60, 250}},
            {{0, 0, 40, 20}, {10, 290, 40, 20}}, {{40, 0, 200, 20}, {50, 290, 500, 20}}, {{240, 0, 60, 20}, {550, 290, 60, 20}}}},
        // Too narrow for the left and right corners (100 wide): all corners shrink to half, so
        // they stay as round as they are drawn; the middle column has no width left.
        SliceCase{"Shrunk", {40, 20, 60, 30}, {0, 0, 50, 300}, {
            {{0, 170, 40, 30}, {0, 0, 20, 15}}, {{240, 170, 60, 30}, {20, 0, 30, 15}},
            {{0, 20, 40, 150}, {0, 15, 20, 275}}, {{240, 20, 60, 150}, {20, 15, 30, 275}},
            {{0, 0, 40, 20}, {0, 290, 20, 10}}, {{240, 0, 60, 20}, {20, 290, 30, 10}}}},
        // Top and bottom take the whole height, the rectangle is taller: the row where they
        // meet is stretched over the room between them instead of leaving a gap.
        SliceCase{"BordersMeet", {40, 100, 60, 100}, {0, 0, 300, 300}, {
            {{0, 100, 40, 100}, {0, 0, 40, 100}}, {{40, 100, 200, 100}, {40, 0, 200, 100}}, {{240, 100, 60, 100}, {240, 0, 60, 100}},
            {{0, 99, 40, 1}, {0, 100, 40, 100}}, {{40, 99, 200, 1}, {40, 100, 200, 100}}, {{240, 99, 60, 1}, {240, 100, 60, 100}},
            {{0, 0, 40, 100}, {0, 200, 40, 100}}, {{40, 0, 200, 100}, {40, 200, 200, 100}}, {{240, 0, 60, 100}, {240, 200, 60, 100}}}},
        // Ends only (a pill): three pieces, the middle stretched along its length alone.
        SliceCase{"EndsOnly", {100, 0, 100, 0}, {0, 0, 900, 200}, {
            {{0, 0, 100, 200}, {0, 0, 100, 200}}, {{100, 0, 100, 200}, {100, 0, 700, 200}},
            {{200, 0, 100, 200}, {800, 0, 100, 200}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingFixture, SlicedImageKeepsItsCornersSquareWhereAStretchedOneWouldNot) {
  // A white picture with a red square in its top-left corner and a blue one in its top-right.
  const auto folder = std::filesystem::temp_directory_path() / ("mirel-slices-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "frame.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='300'>"
         "<rect width='300' height='300' fill='#ffffff'/><rect width='100' height='100' fill='#ff0000'/>"
         "<rect x='200' width='100' height='100' fill='#0000ff'/></svg>";
  FileAssetSource assets(folder.string());
  SceneObject* frame = FullElement("Frame");  // 1080 x 1920 reference pixels, 270 x 480 drawn
  auto* image = frame->AddComponent<Image>();
  image->sprite = assets.GetSprite("frame");
  ASSERT_NE(image->sprite, nullptr);

  SDL_Surface* s = Draw();  // stretched: the red corner is 90 x 160 pixels
  EXPECT_EQ(Red(PixelAt(s, 12, 120)), 255);
  EXPECT_EQ(Green(PixelAt(s, 12, 120)), 0);

  image->border = SliceBorder{100, 100, 100, 100};
  s = Draw();  // sliced: each corner 100 reference pixels, 25 drawn, square
  EXPECT_EQ(Red(PixelAt(s, 12, 12)), 255);
  EXPECT_EQ(Green(PixelAt(s, 12, 12)), 0);
  EXPECT_EQ(Blue(PixelAt(s, width - 12, 12)), 255);
  EXPECT_EQ(Red(PixelAt(s, width - 12, 12)), 0);
  for (const auto& [x, y] : {std::pair{12, 40}, {40, 12}, {width - 40, 12}, {width - 12, 40}, {width / 2, height / 2}})
    EXPECT_EQ(PixelAt(s, x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
  std::filesystem::remove_all(folder);
}

// A figure that ends above the screen's bottom fades out over the stage's soft edge instead of
// ending at a hard line; a picture that fills the screen, or one reaching below its figure's
// edge, is drawn as it is.
TEST_F(DrawingFixture, ASoftBottomEdgeFadesOutFiguresThatEndAboveTheBottom) {
  const auto folder = std::filesystem::temp_directory_path() / ("mirel-soft-edge-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const auto& [name, fill] : {std::pair{"red", "#ff0000"}, {"blue", "#0000ff"}, {"green", "#00ff00"}})
    std::ofstream(folder / (std::string(name) + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' fill='"
        << fill << "'/></svg>";
  FileAssetSource assets(folder.string());
  const auto picture = [&](SceneObject* object, const char* name) {
    auto* image = object->AddComponent<Image>();
    image->sprite = assets.GetSprite(name);
    ASSERT_NE(image->sprite, nullptr);
  };
  // Reference pixels from the top: the stage is the whole canvas, the figures end at 1400.
  const auto band = [&](const std::string& name, SceneObject* parent, float top, float bottom) {
    SceneObject* object = FullElement(name, parent);
    auto* rect = object->GetRectTransform();
    rect->layout.anchorMin = {0, (1920 - bottom) / 1920};
    rect->layout.anchorMax = {1, (1920 - top) / 1920};
    return object;
  };
  SceneObject* stage = FullElement("Stage");
  auto* soft = stage->AddComponent<SoftBottomEdge>();
  soft->height = 400;
  picture(FullElement("Room", stage), "blue");
  SceneObject* left = band("Figure", stage, 200, 1400);
  left->GetRectTransform()->layout.anchorMax.x = 0.5f;
  picture(FullElement("Body", left), "red");
  // Its picture reaches down past the figure's edge, to the screen's bottom.
  SceneObject* right = band("Picture", stage, 200, 1400);
  right->GetRectTransform()->layout.anchorMin.x = 0.5f;
  SceneObject* whole = FullElement("Whole", right);
  whole->GetRectTransform()->layout.anchorMin.y = -520.0f / 1200;  // 520 below the figure's 1200
  picture(whole, "green");

  const auto at = [&](int x, float referenceY) { return PixelAt(Draw(), x, int(referenceY * height / 1920)); };
  const int l = width / 4, r = width * 3 / 4;
  struct Row {
    float y;            // reference pixels from the top
    int red, blue;      // the figure over the room, left
  };
  const Row rows[] = {{800, 255, 0}, {1200, 128, 127}, {1396, 3, 252}, {1600, 0, 255}};
  for (const Row& row : rows) {
    const Uint32 figure = at(l, row.y), whole = at(r, row.y);
    EXPECT_NEAR(Red(figure), row.red, 6) << row.y;
    EXPECT_NEAR(Blue(figure), row.blue, 6) << row.y;
    EXPECT_EQ(Green(whole), 255) << row.y;
  }
  soft->SetEnabled(false);  // a hard line again
  EXPECT_EQ(Red(at(l, 1396)), 255);
  EXPECT_EQ(Blue(at(l, 1600)), 255);
  std::filesystem::remove_all(folder);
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
