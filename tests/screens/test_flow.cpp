// The player's flow through the game scene, driven by scripted input as --input drives it: the
// back key and the panels, the tutorial page over the story, taps on the story and its menus.
#ifdef MIREL_SCREENS_GAME_RUN
#include <cstdint>
#include <functional>
#include <string>

#include "GameRun.h"
#include "engine/TextDisplayer.h"
#include "game/BodyTouchPannel.h"
#include "platform/media/ImageFile.h"
#include "screens/GalleryScreen.h"
#include "screens/TutorialOverlay.h"

using namespace MirelRules;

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

  // An open drop-down list over the settings goes first, then the settings.
  TapAt(kColumnX, kSettingsY);
  auto* dropdown = Find("Canvas/Screens/Settings/Card/VoiceLanguage/Dropdown")->GetComponent<Mirel::Dropdown>();
  InFrame([dropdown] { dropdown->Show(); });
  ASSERT_TRUE(dropdown->IsExpanded());
  Back();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(Open("Canvas/Screens/Settings"));
  Back();
  EXPECT_FALSE(Open("Canvas/Screens/Settings"));

  // A popup that opens while the platform's view covers the game closes the view: it is seen.
  TapAt(kColumnX, kAchievementsY, 8);
  ASSERT_NE(services->ViewObject(), nullptr);
  InFrame([this] { Popup()->ShowPopup("notice"); });
  EXPECT_EQ(services->ViewObject(), nullptr);
  EXPECT_TRUE(Popup()->isActive);
  InFrame([this] { Popup()->ClosePopup(); });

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

// Taps far faster than anyone reads, two in every frame, where a menu's first choice appears:
// every line is drawn whole at least once, a menu keeps its question in view above the
// choices, and no choice is taken before the menu has shown for 0.3 s.
TEST_F(FlowOnTheGameStory, FastTapsShowEveryLineWholeAndPickNoChoiceAsTheMenuAppears) {
  NewRun();
  StartGameScene();
  PlayToTheTutorial();
  TapAt(540, 960, 60);
  PlayUntilIdle();
  auto* text = TesselEngine::VNController::textDisplayer();
  auto* menu = TesselEngine::VNController::menuDisplayer();
  std::vector<std::string> unseen;  // lines given to the box and not yet drawn whole
  std::string line = text->m_currentTypingDialgoue, lastSeen;
  // A talk whose menu comes right after a line.
  InFrame([] { MirelMoveNext::Instance()->LoadNewDialogueMannually("dialogue_0_2"); });
  double menuSince = -1;
  int menus = 0;
  for (int frame = 0; frame < 900 && Driver()->isPlaying(); ++frame) {
    Input("1 press 180 1225\n1 release 180 1225\n1 press 180 1225\n1 release 180 1225", 0);
    if (text->m_currentTypingDialgoue != line) {
      line = text->m_currentTypingDialgoue;
      unseen.push_back(line);
    }
    if (!unseen.empty() && text->sayDisplayer->GetText() == unseen.back() && text->dialougeWindowHolder->ActiveSelf()) {
      lastSeen = unseen.back();
      unseen.pop_back();
    }
    if (menu->isSelecting() && menuSince < 0) {
      menuSince = engine->Time();
      ++menus;
      ASSERT_TRUE(menu->questionHolder->ActiveSelf());
      EXPECT_EQ(menu->questionText->GetText(), lastSeen) << "the question stays in view";
    } else if (!menu->isSelecting() && menuSince >= 0) {
      EXPECT_GE(engine->Time() - menuSince, 0.3 - 1e-6) << "a choice taken as the menu appeared";
      EXPECT_FALSE(menu->questionHolder->ActiveSelf());
      menuSince = -1;
    }
  }
  EXPECT_FALSE(Driver()->isPlaying()) << "the talk ends";
  EXPECT_GE(menus, 1);
  EXPECT_TRUE(unseen.empty()) << "never drawn whole: " << unseen.front();
}

// The knob of a full volume slider stands half beyond its track: pressed on its outer half and
// dragged, it takes the volume down with it.
TEST_F(Flow, AFullSlidersKnobDragsFromAnyPartOfIt) {
  NewRun();
  StartGameScene();
  PlayUntilIdle();
  TapAt(kColumnX, kSettingsY);
  ASSERT_TRUE(Open("Canvas/Screens/Settings"));
  ASSERT_FLOAT_EQ(Audio()->musicVolume(), 1);
  const std::string slider = "Canvas/Screens/Settings/Card/MusicVolume/Slider";
  const Mirel::Rect knob = Find(slider + "/Handle")->GetRectTransform()->CanvasRect();
  const Mirel::Rect track = Find(slider)->GetRectTransform()->CanvasRect();
  ASSERT_GT(knob.x + knob.width, track.x + track.width) << "the knob stands out of the track";
  const int x = int(knob.x + knob.width - 6), y = int(engine->CanvasRect().height - (knob.y + knob.height / 2));
  const int to = x - int(track.width / 2);
  Input("1 press " + std::to_string(x) + " " + std::to_string(y) + "\n3 move " + std::to_string(to) + " " +
        std::to_string(y) + "\n5 release " + std::to_string(to) + " " + std::to_string(y));
  EXPECT_NEAR(Audio()->musicVolume(), 0.5f, 0.02f);
  EXPECT_NEAR(Audio()->sfxVolume(), 0.5f, 0.02f);
}

// The wardrobe: the everyday outfit has a card of its own, and only what is worn (or, on the
// potion card, a potion story in progress) carries the check mark.
TEST_F(Flow, WardrobeCardsMarkWhatIsWornAndTheEverydayCardPutsHerOwnClothesBack) {
  NewRun();
  StartGameScene();
  PlayUntilIdle();
  const std::string cards = "Canvas/Wardrobe/Screen/Cards/";
  auto marked = [&] {
    std::vector<std::string> lit;
    Mirel::SceneObject* holder = Find("Canvas/Wardrobe/Screen/Cards");
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (Mirel::SceneObject* mark = holder->Child(i)->Find("Indicator"); mark && mark->ActiveSelf())
        lit.push_back(holder->Child(i)->Name());
    return lit;
  };
  auto tapCard = [&](const std::string& name) {
    const Mirel::Rect r = Find(cards + name)->GetRectTransform()->CanvasRect();
    TapAt(int(r.x + r.width / 2), int(engine->CanvasRect().height - (r.y + r.height * 0.7f)));
  };
  TapAt(kColumnX, kWardrobeY);
  ASSERT_TRUE(Open("Canvas/Wardrobe/Screen"));
  EXPECT_EQ(marked(), std::vector<std::string>{"Everyday"});
  tapCard("Kimono");
  EXPECT_EQ(MirelGirlDataContainer::instance()->CurrentSkin(), Skin::Kimono);
  EXPECT_EQ(marked(), std::vector<std::string>{"Kimono"});
  tapCard("Everyday");
  EXPECT_EQ(MirelGirlDataContainer::instance()->CurrentSkin(), Skin::Mirel);
  EXPECT_EQ(marked(), std::vector<std::string>{"Everyday"});
  tapCard("Everyday");  // a second tap keeps her own clothes on
  EXPECT_EQ(MirelGirlDataContainer::instance()->CurrentSkin(), Skin::Mirel);

  Mirel::Preferences::SetInt("dlc_med_yellow_progress", 2);
  Back();
  TapAt(kColumnX, kWardrobeY);
  EXPECT_EQ(marked(), (std::vector<std::string>{"Everyday", "Portions"}));
  tapCard("SkinWitch");  // refused during a side story
  EXPECT_TRUE(Popup()->isActive);
  EXPECT_EQ(MirelGirlDataContainer::instance()->CurrentSkin(), Skin::Mirel);
}

// Locked entries say how to open them: a tap on a locked picture of the gallery, and the rows
// of the achievements view.
TEST_F(Flow, LockedPicturesAndAchievementsSayHowToOpenThem) {
  NewRun();
  StartGameScene();
  PlayUntilIdle();
  TapAt(kColumnX, kGalleryY);
  Mirel::SceneObject* cell = Find("Canvas/Screens/Gallery/Panel/Card/Grid/Ending3");
  ASSERT_TRUE(cell->Find("Locked")->ActiveSelf());
  EXPECT_EQ(cell->Find("Locked/Hint")->GetComponent<Mirel::Text>()->GetText(), "엔딩을 보면 열립니다");
  const Mirel::Rect r = cell->GetRectTransform()->CanvasRect();
  TapAt(int(r.x + r.width / 2), int(engine->CanvasRect().height - (r.y + r.height / 2)));
  ASSERT_TRUE(Popup()->isActive);
  EXPECT_EQ(PopupMessage(), "엔딩 3에 도달하면 이 그림이 열립니다.");
  EXPECT_FALSE(Open("Canvas/Screens/Gallery/FullScreen"));
  ClickPopupButton(0);
  TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::JPN;
  TapAt(int(r.x + r.width / 2), int(engine->CanvasRect().height - (r.y + r.height / 2)));
  EXPECT_EQ(PopupMessage(), "エンディング3を迎えると、この絵が見られるようになります。");
  EXPECT_EQ(PopupLabels(), std::vector<std::string>{"確認"});
  ClickPopupButton(0);
  TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
  Back();

  TapAt(kColumnX, kAchievementsY, 8);
  ASSERT_NE(services->ViewObject(), nullptr);
  Mirel::SceneObject* how = services->ViewObject()->Find("Panel/Row 3/HowToComplete");
  ASSERT_NE(how, nullptr);
  EXPECT_EQ(how->GetComponent<Mirel::Text>()->GetText(), "엔딩 3에 도달하면 달성됩니다");
}

// The heroine's picture as the stage shows it: 800 x 1400 figure pixels at the canvas's centre.
constexpr int kFigureLeft = 140, kFigureTop = 260;

/// The alpha of a built picture's pixel (x, y from its top-left), or -1 when it cannot be read.
int AlphaOf(const std::string& sprite, int x, int y) {
  const std::string path = std::string(MIREL_CONTENT_BUILD_DIR) + "/sprites/" + sprite + ".png";
  Mirel::PictureHeader header;
  std::string error;
  if (!Mirel::ReadPictureHeader(path, header, error)) return -1;
  Mirel::SurfacePtr surface = Mirel::DecodePicture(path, header, 0, 0, error);
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return -1;
  const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
  return int(row[x] >> 24);
}

// Points on the drawing of each pose (figure pixels), the layer that draws them with its place
// in the figure, and the region number whose reaction a tap there must start.
TEST_F(FlowOnTheGameStory, ATapOnWhatIsDrawnOfEitherPoseTouchesThatRegion) {
  store->SetInt("intro", 1);
  NewRun();
  StartGameScene();
  PlayUntilIdle();
  struct Case {
    const char* name;
    bool poseA;
    int x, y;           // figure pixels
    const char* layer;  // the picture that draws the point, and its offset in the figure
    int layerX, layerY;
    int region;
  };
  const Case cases[] = {
      {"A: clasped hands", true, 402, 881, "ellin_A_body", 0, 0, 6},
      {"A: mouth", true, 400, 404, "ellin_A_default", 300, 270, 2},
      {"A: forehead", true, 400, 200, "ellin_A_head", 240, 120, 1},
      {"A: chest", true, 400, 600, "ellin_A_body", 0, 0, 3},
      {"A: hip beside the hands", true, 320, 860, "ellin_A_body", 0, 0, 7},
      {"A: knee", true, 360, 1180, "ellin_A_body", 0, 0, 4},
      {"B: palm on her chest", false, 452, 672, "ellin_B_body", 0, 0, 6},
      {"B: hand at her side", false, 300, 930, "ellin_B_body", 0, 0, 6},
      {"B: mouth of the leaning head", false, 404, 404, "ellin_B_default", 290, 250, 2},
      {"B: forehead of the leaning head", false, 422, 201, "ellin_B_head", 230, 100, 1},
      {"B: chest beside the palm", false, 340, 600, "ellin_B_body", 0, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_GT(AlphaOf(c.layer, c.x - c.layerX, c.y - c.layerY), 128) << c.name << ": the point is drawn";
    // Every costume keeps the pose's outline: the body's points are drawn in each of them.
    if (std::string(c.layer).find("_body") != std::string::npos) {
      for (const char* costume : {"doggy", "bikini", "dress", "witch", "sister", "hanbok", "kimono"})
        EXPECT_GT(AlphaOf(std::string(c.layer) + "_" + costume, c.x, c.y), 128) << c.name << " in " << costume;
    }
    InFrame([&c] { BodyTouchPannel::instnace()->ToggleBodyPose(c.poseA); });
    TapAt(kFigureLeft + c.x, kFigureTop + c.y, 2);
    ASSERT_TRUE(Driver()->isPlaying()) << c.name << ": no region answered";
    const std::string& label = Driver()->currentLabel();
    EXPECT_EQ(label.substr(0, 7), "action_") << c.name;
    const std::string region = std::to_string(c.region);
    EXPECT_EQ(label.substr(label.find('_', 7), 3), std::string("_").append(region).append("_")) << c.name << ": " << label;
    PlayUntilIdle();
  }
}

}  // namespace
}  // namespace ScreensTesting
#endif
