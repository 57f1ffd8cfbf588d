// The player's flow through the game scene, driven by scripted input as --input drives it: the
// back key and the panels, the tutorial page over the story, taps on the story and its menus.
#ifdef MIREL_SCREENS_GAME_RUN
#include <functional>
#include <string>

#include "GameRun.h"
#include "engine/TextDisplayer.h"
#include "screens/GalleryScreen.h"
#include "screens/TutorialOverlay.h"

namespace ScreensTesting {
namespace {

// The right-hand column of round buttons (reference pixels from the top-left).
constexpr int kColumnX = 970, kSettingsY = 430, kGalleryY = 600, kAchievementsY = 770, kWardrobeY = 940;

class Flow : public GameRun {
 protected:
  void Back(int after = 2) { Input("1 key escape", after); }
  bool Open(const std::string& path) {
    Mirel::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  std::string DialogueText() { return TesselEngine::VNController::textDisplayer()->sayDisplayer->GetText(); }
};

TEST_F(Flow, BackClosesTheTopmostPanelAndOnlyThenOffersToQuit) {
  NewRun();
  StartGameScene();
  PlayUntilIdle();
  struct Case {
    const char* name;
    int buttonY;
    std::function<bool()> open;
  };
  const Case cases[] = {
      {"settings", kSettingsY, [this] { return Open("Canvas/Screens/Settings"); }},
      {"gallery", kGalleryY, [this] { return Open("Canvas/Screens/Gallery/Panel"); }},
      {"achievements view", kAchievementsY, [this] { return services->ViewObject() != nullptr; }},
      {"wardrobe", kWardrobeY, [this] { return Open("Canvas/Wardrobe/Screen"); }},
  };
  for (const Case& c : cases) {
    TapAt(kColumnX, c.buttonY, 8);  // the platform's view answers a few frames later
    ASSERT_TRUE(c.open()) << c.name;
    Back();
    EXPECT_FALSE(c.open()) << c.name;
    EXPECT_FALSE(Popup()->isActive) << c.name << ": the back key closed the panel, it did not offer to quit";
  }

  // A full-screen picture over the gallery: the picture goes first, then the gallery.
  TapAt(kColumnX, kGalleryY);
  auto* gallery = Find("Canvas/Screens/Gallery")->GetComponent<MirelGame::GalleryScreen>();
  InFrame([gallery] { gallery->ShowFullscreen(nullptr); });
  Back();
  EXPECT_FALSE(Open("Canvas/Screens/Gallery/FullScreen"));
  EXPECT_TRUE(Open("Canvas/Screens/Gallery/Panel"));
  Back();
  EXPECT_FALSE(Open("Canvas/Screens/Gallery/Panel"));
  EXPECT_FALSE(Popup()->isActive);

  // With nothing open it asks; a second press while the question is open is ignored.
  Back();
  ASSERT_TRUE(Popup()->isActive);
  EXPECT_EQ(PopupMessage(), "종료하겠습니까?");
  Back();
  EXPECT_TRUE(Popup()->isActive);
  EXPECT_EQ(PopupLabels(), (std::vector<std::string>{"종료하기", "돌아가기"}));
  EXPECT_FALSE(Mirel::QuitRoutine::Requested());
}

// The game's own story, whose introduction opens the tutorial page.
class FlowOnTheGameStory : public Flow {
 protected:
  std::string StoryRoot() const override { return MIREL_CONTENT_BUILD_DIR; }
  /// Taps the story on as a new player does (left of the heroine, where the menus' first
  /// choices lie) until the tutorial page is open.
  void PlayToTheTutorial() {
    for (int i = 0; i < 120 && !MirelGame::TutorialOverlay::Instance()->IsShown(); ++i) TapAt(180, 1225, 19);
    ASSERT_TRUE(MirelGame::TutorialOverlay::Instance()->IsShown());
  }
};

TEST_F(FlowOnTheGameStory, TheTutorialPageHoldsTheStoryUntilItIsTappedAndOutlastsAPopupOverIt) {
  NewRun();
  StartGameScene();
  PlayToTheTutorial();
  auto* tutorial = MirelGame::TutorialOverlay::Instance();
  Frames(30);  // the heroine's dissolve behind the page ends
  const std::string held = DialogueText();
  Frames(180);
  EXPECT_EQ(DialogueText(), held) << "no line types behind the page";
  EXPECT_TRUE(Driver()->isHeld());

  // A notice over the page, closed by a tap on its button: the page stays.
  InFrame([this] {
    Popup()->ShowPopup("notice");
    Popup()->AddPopupButton("OK");
  });
  Mirel::Button* ok = Popup()->popupButtons.front()->Owner().GetComponent<Mirel::Button>();
  const Mirel::Rect r = ok->Owner().GetRectTransform()->CanvasRect();
  TapAt(int(r.x + r.width / 2), int(engine->CanvasRect().height - (r.y + r.height / 2)), 30);
  EXPECT_FALSE(Popup()->isActive);
  EXPECT_TRUE(tutorial->IsShown());
  EXPECT_EQ(DialogueText(), held);

  // A tap on the page closes it and the story goes on with its next line.
  TapAt(540, 960, 60);
  EXPECT_FALSE(tutorial->IsShown());
  EXPECT_FALSE(Driver()->isHeld());
  EXPECT_NE(DialogueText(), held);
}

TEST_F(FlowOnTheGameStory, BackClosesTheTutorialPageAndTheStoryGoesOn) {
  NewRun();
  StartGameScene();
  PlayToTheTutorial();
  Frames(30);
  const std::string held = DialogueText();
  Back(60);
  EXPECT_FALSE(MirelGame::TutorialOverlay::Instance()->IsShown());
  EXPECT_FALSE(Popup()->isActive);
  EXPECT_NE(DialogueText(), held);
}

}  // namespace
}  // namespace ScreensTesting
#endif
