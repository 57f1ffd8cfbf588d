// The one-time tutorial overlay.
#include "ScreensFixture.h"

namespace ScreensTesting {
namespace {

using MirelGame::TutorialOverlay;

// Loading is a separate step instead of part of SetUp(), so that a test can replace the engine and
// its screen before the overlay is created.
class Tutorial : public ScreensTest {
 protected:
  void LoadTutorial() {
    Load(CanvasScene(R"(
      { "name": "Tutorial", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "components": [ { "type": "Image", "color": [0, 0, 0, 0.6] },
                        { "type": "TutorialOverlay", "shiftingTargets": [ "Canvas/Tutorial/Hint" ] } ],
        "children": [ { "name": "Hint", "rect": { "anchoredPosition": [0, 700], "sizeDelta": [600, 200] },
                        "components": [ { "type": "Text", "text": "hint" } ] } ] })"));
    overlay = TutorialOverlay::Instance();
    ASSERT_NE(overlay, nullptr);
  }
  bool Shown() { return Find("Canvas/Tutorial")->ActiveSelf(); }
  // Press and release fall in separate frames, at the middle of a 1080x1920 screen. The overlay
  // has handled the release when this returns.
  void Release() {
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {540, 960});
    Frames(1);
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {540, 960});
    Frames(1);
  }
  TutorialOverlay* overlay = nullptr;
};

TEST_F(Tutorial, ShownOncePerSavedProgressAndClosedByARelease) {
  LoadTutorial();
  EXPECT_FALSE(Shown()) << "hidden at creation";
  overlay->Show();
  EXPECT_TRUE(Shown());
  // The key is written on showing, not on closing, so an overlay that was never dismissed also
  // counts as shown.
  EXPECT_EQ(Mirel::Preferences::GetInt("AlreadyShown"), 1);
  Frames(2);
  EXPECT_TRUE(Shown()) << "stays until the pointer is released";
  Release();
  EXPECT_FALSE(Shown());
  overlay->Show();
  EXPECT_FALSE(Shown()) << "the second time does nothing";

  Mirel::Preferences::DeleteAll();  // what a progress reset does to the key
  overlay->Show();
  EXPECT_TRUE(Shown());
}

TEST_F(Tutorial, TheReleaseOfTheFrameThatOpenedItDoesNotCloseIt) {
  LoadTutorial();
  engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {540, 960});
  // The press gets its own frame, so the release and the call to Show() meet in the next one.
  Frames(1);
  engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {540, 960});
  // Opened from a click handler, as the story does when a tap advances to "InvokeTutorialPage".
  engine->Schedule(0, [this] { overlay->Show(); });
  Frames(1);
  EXPECT_TRUE(Shown());
  // A complete new press and release closes it, so the ignored release does not leave the overlay
  // stuck.
  Release();
  EXPECT_FALSE(Shown());
}

TEST_F(Tutorial, TargetsMoveDownByTheTopUnsafeArea) {
  struct Case {
    const char* name;
    Mirel::Rect safeArea;
    float canvasScale;
    float expectedY;
  };
  // The shift is the gap above the safe area divided by the canvas scale. With the notch, 1920 -
  // (60 + 1770) = 90 gives 700 - 90 = 610; the 60 pixels at the bottom do not count. On the
  // half-size screen, 960 - 915 = 45, and 45 / 0.5 = 90.
  for (const Case& c : {Case{"no notch", {0, 0, 1080, 1920}, 1, 700},
                        Case{"a 90 pixel notch", {0, 60, 1080, 1770}, 1, 610},
                        Case{"a notch on a half-size screen", {0, 0, 540, 915}, 0.5f, 610}}) {
    engine = std::make_unique<Mirel::Engine>();
    engine->SetRegistry(&registry);
    engine->Screen().width = int(1080 * c.canvasScale);
    engine->Screen().height = int(1920 * c.canvasScale);
    engine->Screen().safeArea = c.safeArea;
    engine->Screen().canvasScale = c.canvasScale;
    // No frame runs after this, so the targets must already have moved when loading ends.
    LoadTutorial();
    EXPECT_FLOAT_EQ(Find("Canvas/Tutorial/Hint")->GetRectTransform()->AnchoredPosition().y, c.expectedY) << c.name;
  }
}

}  // namespace
}  // namespace ScreensTesting
