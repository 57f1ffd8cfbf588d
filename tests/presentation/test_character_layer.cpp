// The character layer alone: showing, replacing, hiding, placing, moving and scaling images,
// and the messages of what it cannot do.
#include "StoryScene.h"

namespace PresentationTesting {
namespace {

// Calls the layer's methods directly, with a story script only in the last test, and steps frames
// to watch pictures fade, move and scale. SetUp plays the init script to its end, so no test
// starts while it still runs. Images are registered under a tag but their objects carry a name:
// "cup" and "cup_b" share the tag "prop", and "face" has the tag "mirel". The registry changes
// within a call while the pictures fade over later frames, so the tests look both before and after
// EndDissolves.
class CharacterLayer : public StoryScene {
 protected:
  void SetUp() override {
    StoryScene::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // next line could use a parser that was not set up.
    if (HasFatalFailure()) return;
    parser->Play("init");
    ASSERT_TRUE(FramesUntil([&] { return !parser->isPlaying(); }, 60));
  }
  // Looks up by tag, not by name; the tests check the pointer for null where a missing entry is
  // possible.
  TesselEngine::DisplayableImage* Image(const std::string& tag) { return characters->displayableImages.Find(tag); }
  void EndDissolves() {
    // An ASSERT here ends this helper, not the test that called it. The limit of 120 frames is two
    // seconds, well above the half second a dissolve takes.
    ASSERT_TRUE(FramesUntil([&] { return !characters->isDrawing(); }, 120));
    Frame();
  }
};

TEST_F(CharacterLayer, ANewImageStartsClearCentredAndIsOpaqueAfterTheDissolve) {
  characters->Show(Get("cup"));
  TesselEngine::DisplayableImage* image = Image("prop");
  ASSERT_TRUE(image);
  // Read before any frame has run: the image is registered at once, but its picture has yet to
  // fade in.
  EXPECT_LT(image->alpha(), 0.05f);
  Mirel::RectTransform* rect = image->imageRect();
  EXPECT_EQ(rect->Pivot(), Mirel::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->AnchorMin(), Mirel::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->AnchorMax(), Mirel::Vector2(0.5f, 0.5f));
  EXPECT_EQ(rect->AnchoredPosition(), Mirel::Vector2(0, 0));
  EXPECT_EQ(image->Owner().Name(), "cup");
  EXPECT_EQ(image->Owner().Parent(), characters->displayablesHolder.Get());
  // Fifteen frames are 0.25 s, about half of the dissolve, so alpha should be near 0.5; the range
  // leaves room for a frame or two of difference.
  Frames(15);
  EXPECT_GT(image->alpha(), 0.4f);
  EXPECT_LT(image->alpha(), 0.6f);
  EndDissolves();
  EXPECT_EQ(image->alpha(), 1);
}

TEST_F(CharacterLayer, ShowingTheSameTagCrossFadesInPlaceKeepingThePosition) {
  characters->Show(Get("cup"));
  EndDissolves();
  // Both values are moved away from their defaults so that the checks after the second Show can
  // tell what is kept from what is reset.
  characters->UpdatePosition("prop", {120, -80});
  characters->UpdatePivot("prop", PivotPresets::TopLeft);
  EndDissolves();
  TesselEngine::DisplayableImage* image = Image("prop");

  characters->Show(Get("cup_b"));
  EXPECT_EQ(characters->displayableImages.size(), 1u);
  EXPECT_EQ(Image("prop"), image) << "the same element stays registered";
  EXPECT_EQ(image->Owner().Name(), "cup_b");
  EXPECT_EQ(image->imageRect()->AnchoredPosition(), Mirel::Vector2(120, -80));
  // Showing a new picture centres the pivot again, while the anchored position is left as it was.
  EXPECT_EQ(image->imageRect()->Pivot(), Mirel::Vector2(0.5f, 0.5f)) << "the pivot is lost";
  Mirel::SceneObject* holder = characters->displayablesHolder.Get();
  ASSERT_EQ(holder->ChildCount(), 2u);
  // Later children are drawn on top, so the old picture must be the second child to cover the new
  // one while it fades out.
  EXPECT_EQ(holder->Child(1)->Name(), "cup_prev") << "the old picture, drawn over the new one";
  EXPECT_GT(holder->Child(1)->GetComponent<TesselEngine::DisplayableImage>()->alpha(), 0.95f);
  EndDissolves();
  EXPECT_EQ(holder->ChildCount(), 1u);
}

TEST_F(CharacterLayer, HideTakesATagOrAShownName) {
  characters->Show(Get("cup"));
  characters->Show(Get("face"));
  EndDissolves();
  characters->Hide("cup");  // the name; the entry of its tag goes
  EXPECT_FALSE(characters->displayableImages.Contains("prop"));
  // The entry is already gone while the picture still fades, so an empty registry does not mean
  // that the layer is idle.
  EXPECT_TRUE(characters->isDrawing());
  characters->Hide("mirel");
  EXPECT_TRUE(characters->displayableImages.empty());
  EndDissolves();
  EXPECT_EQ(characters->displayablesHolder->ChildCount(), 0u);
}

TEST_F(CharacterLayer, HideAllFadesEveryImageOut) {
  characters->Show(Get("cup"));
  characters->Show(Get("face"));
  EndDissolves();
  characters->HideAll();
  EXPECT_TRUE(characters->displayableImages.empty());
  // One routine per fading picture; both must finish before isDrawing turns false.
  EXPECT_EQ(characters->currentDrawingRoutine.size(), 2u);
  EndDissolves();
  EXPECT_EQ(characters->displayablesHolder->ChildCount(), 0u);
}

TEST_F(CharacterLayer, UpdateAnchorAlsoResetsThePosition) {
  characters->Show(Get("cup"));
  // A position other than zero, so that the reset by UpdateAnchor shows.
  characters->UpdatePosition("prop", {50, 60});
  characters->UpdateAnchor("prop", AnchorPresets::BottonCenter);
  Mirel::RectTransform* rect = Image("prop")->imageRect();
  EXPECT_EQ(rect->AnchorMin(), Mirel::Vector2(0.5f, 0));
  EXPECT_EQ(rect->AnchoredPosition(), Mirel::Vector2(0, 0));
  characters->UpdateSize("prop", {120, 100});
  EXPECT_EQ(RectTransformExtensions::GetSize(*rect), Mirel::Vector2(120, 100));
}

TEST_F(CharacterLayer, MovesAndScalesFollowTheirCurveAndNeverAdvance) {
  characters->Show(Get("cup"));
  EndDissolves();
  Mirel::RectTransform* rect = Image("prop")->imageRect();
  characters->MoveDisplayable("cup", {0, 300}, 1.0f, TesselEngine::DisplayableDisplayer::TweenType::Linear);
  // At 60 frames per second this is 0.5 s of a 1 s move: 300 x 0.5 = 150. The tolerance of 6 is a
  // little more than the 5 units covered in one frame.
  Frames(30);
  EXPECT_NEAR(rect->AnchoredPosition().y, 150, 6) << "by name, half-way after half the time";
  // Starts while the move is only half done. The tag reaches the same image as the name did above,
  // and with it the same tween key.
  characters->ScaleDisplayable("prop", 2, 1.0f, TesselEngine::DisplayableDisplayer::TweenType::CubicEaseIn);
  Frames(30);
  // The scale runs from 1 to 2, so half-way it is 1 + (2 - 1) x 0.5³ = 1.125.
  EXPECT_NEAR(rect->localScale.x, 1.125f, 0.03f) << "t³ at t = 0.5";
  Frames(40);
  // Seventy frames after the scale began, a move still alive would have reached 300; staying near
  // 150 shows that it was replaced and not resumed.
  EXPECT_NEAR(rect->AnchoredPosition().y, 150, 6) << "moves and scales share one tween key: the scale took over";
  EXPECT_EQ(rect->localScale, Mirel::Vector3(2, 2, 2));
  characters->MoveDisplayable("prop", {0, 300}, 0.5f, TesselEngine::DisplayableDisplayer::TweenType::CubicEaseOut);
  // The move takes 0.5 s, or 30 frames; the ten extra frames let it land exactly on its target.
  Frames(40);
  EXPECT_EQ(rect->AnchoredPosition(), Mirel::Vector2(0, 300));
  EXPECT_FALSE(characters->isDrawing());
}

TEST_F(CharacterLayer, ATweenTypeOutsideTheFourDoesNothingAndSaysNothing) {
  characters->Show(Get("cup"));
  EndDissolves();
  Mirel::RectTransform* rect = Image("prop")->imageRect();
  Mirel::LogCapture log;
  // The cast makes a value that no enumerator has, which a switch over the four curves leaves
  // unhandled.
  const auto four = static_cast<TesselEngine::DisplayableDisplayer::TweenType>(4);
  characters->MoveDisplayable("prop", {0, 300}, 0.2f, four);
  characters->ScaleDisplayable("prop", 3, 0.2f, four);
  // Longer than the 12 frames that a tween of 0.2 s would need, so a late start would show as
  // well.
  Frames(30);
  EXPECT_EQ(rect->AnchoredPosition(), Mirel::Vector2(0, 0));
  EXPECT_EQ(rect->localScale, Mirel::Vector3(1, 1, 1));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CharacterLayer, AHiddenImageStopsFollowingItsTween) {
  characters->Show(Get("cup"));
  EndDissolves();
  TesselEngine::DisplayableImage* image = Image("prop");
  // A reference that turns false once its object is destroyed, so the test can tell a still image
  // from a deleted one.
  Mirel::ObjectRef<Mirel::RectTransform> rect = image->imageRect();
  characters->MoveDisplayable("prop", {0, 300}, 1.0f, TesselEngine::DisplayableDisplayer::TweenType::Linear);
  Frames(10);
  characters->Hide("prop");
  // Taken after Hide and before the next frame. The linear move covers about 5 units a frame, so
  // ten more frames of it would shift the image by about 50.
  const Mirel::Vector2 at = rect->AnchoredPosition();
  Frames(10);
  // Ten frames are less than a dissolve, so the fading image must still exist for the comparison
  // to mean anything.
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->AnchoredPosition(), at);
}

TEST_F(CharacterLayer, ADissolveStoppedFromOutsideLeavesTheLayerNotDrawing) {
  characters->Show(Get("cup"));
  // Five frames in, the dissolve is still under way, which the next line makes sure of.
  Frames(5);
  ASSERT_TRUE(characters->isDrawing());
  characters->Owner().SetActive(false);  // stops the layer's dissolves
  Frame();
  EXPECT_FALSE(characters->isDrawing()) << "taps would otherwise be ignored for ever";
}

// One row of the table below. The action is a plain function pointer, so its lambda cannot capture
// and gets the layer as its argument; the name only labels failures.
struct MessageCase {
  const char* name;
  void (*act)(TesselEngine::DisplayableDisplayer&);
  Mirel::LogLevel level;
  const char* message;
};

TEST_F(CharacterLayer, WhatItCannotDoIsLoggedWithItsMessage) {
  using TesselEngine::DisplayableDisplayer;
  // Messages are compared character for character, so any change to their wording in the layer
  // must be made here too. Position, anchor, pivot and size share one message.
  const MessageCase cases[] = {
      {"show none", [](DisplayableDisplayer& d) { d.Show(nullptr); }, Mirel::LogLevel::Error,
       "Show Displayable Error: Null displayable"},
      {"position", [](DisplayableDisplayer& d) { d.UpdatePosition("ghost", {1, 2}); }, Mirel::LogLevel::Warning,
       "Updapte Position Error: Can't find ghost"},
      {"anchor", [](DisplayableDisplayer& d) { d.UpdateAnchor("ghost", AnchorPresets::TopLeft); },
       Mirel::LogLevel::Warning, "Updapte Position Error: Can't find ghost"},
      {"pivot", [](DisplayableDisplayer& d) { d.UpdatePivot("ghost", PivotPresets::TopLeft); },
       Mirel::LogLevel::Warning, "Updapte Position Error: Can't find ghost"},
      {"size", [](DisplayableDisplayer& d) { d.UpdateSize("ghost", {1, 2}); }, Mirel::LogLevel::Warning,
       "Updapte Position Error: Can't find ghost"},
      {"hide", [](DisplayableDisplayer& d) { d.Hide("ghost"); }, Mirel::LogLevel::Error,
       "Hide Error : no displayable has tag : ghost"},
      {"scale", [](DisplayableDisplayer& d) { d.ScaleDisplayable("ghost", 2, 1, DisplayableDisplayer::TweenType::Linear); },
       Mirel::LogLevel::Error, "SetScale Error : 해당하는 키가 없음 : ghost"},
  };
  for (const MessageCase& c : cases) {
    Mirel::LogCapture log;
    c.act(*characters);
    // Must be fatal, since the next lines index the first entry.
    ASSERT_FALSE(log.Lines().empty()) << c.name;
    EXPECT_EQ(log.Lines()[0].level, c.level) << c.name;
    EXPECT_EQ(log.Lines()[0].message, c.message) << c.name;
    // The cases share one layer, so a failed call that left a routine or an entry behind would be
    // noticed here.
    EXPECT_FALSE(characters->isDrawing()) << c.name;
    EXPECT_TRUE(characters->displayableImages.empty()) << c.name;
  }
}

TEST_F(CharacterLayer, APlacementOfAMissingTagStillAdvancesTheStoryOnce) {
  parser->Play("show_then_lines");
  ASSERT_NE(FramesUntilLine("L1"), -1);
  // Called from the test while the script waits at L1. The tag is missing, yet the story still
  // moves on, and within the call itself: L2 is read before another frame runs.
  characters->UpdatePosition("ghost", {1, 2});
  EXPECT_EQ(Line(), "L2");
  // Twice the length of a dissolve, so an advance at the end of one would have happened by now.
  Frames(60);
  EXPECT_EQ(Line(), "L2") << "no dissolve, no second advance";
}

}  // namespace
}  // namespace PresentationTesting
