// The touch regions, the idle lines, the rooms, the costumes and the side stories, played in
// the game scene headless through the same taps a player makes.

#include <regex>

#include "engine/AudioManager.h"
#include "engine/BackgroundDisplayer.h"
#include "game/MirelBackgroundDisplayer.h"
#include "game/WardrobeScreen.h"
#include "screens/UIPopupDisplayer.h"
#include "tests/game/TouchScene.h"

using namespace MirelRules;

namespace {

using TesselEngine::Language;
using TesselEngine::LocalizationManager;
using TouchTesting::TouchSceneTest;

// Both paths end in a slash, so a region's or card's object name can be appended directly.
constexpr const char* pose = "Canvas/Touch/PoseA/";
constexpr const char* cards = "Canvas/Wardrobe/Screen/Cards/";

// Affection 120, the introduction and the first two events seen: "init" is followed by an
// everyday dialogue of group 2, then the game waits for the player.
const std::vector<std::pair<std::string, int>> idleAt120 = {
    {"LovePoint", 120}, {"intro", 1}, {"event1", 1}, {"event2", 1}};

// The helpers bring the scene to the point where it waits for the player, and read the popup as
// the player would see it.
class TouchPlayTest : public TouchSceneTest {
 protected:
  /// Starts the scene and plays the first label to its end.
  void StartIdle(const std::vector<std::pair<std::string, int>>& keys, const std::string& story = TouchTesting::TouchStory()) {
    // A fatal assertion inside Start leaves only Start; the macro makes this helper stop as well
    // instead of going on with a half-started scene.
    ASSERT_NO_FATAL_FAILURE(Start(keys, story));
    ASSERT_TRUE(PlayThrough());
    ASSERT_TRUE(StartButtonShown());
    ASSERT_TRUE(touch->IsTouchEnabled());
  }
  int Love() const { return LovePointContainer::Instance()->LovePoint(); }
  MirelGame::UIPopupDisplayer* Popup() const { return MirelGame::UIPopupDisplayer::Instance(); }
  // Empty text stands for no popup, a closed popup or one without a message, so comparing with an
  // expected message also checks that the popup is open.
  std::string PopupText() const {
    auto* popup = Popup();
    return popup && popup->isActive && popup->messageText ? popup->messageText->GetText() : "";
  }
  // Labels come in button order, and buttons without a text are skipped. Unlike PopupText this
  // does not ask whether the popup is open, and it needs one to exist.
  std::vector<std::string> PopupButtons() const {
    std::vector<std::string> labels;
    for (const auto& b : Popup()->popupButtons)
      if (b && b->buttonText) labels.push_back(b->buttonText->GetText());
    return labels;
  }
  /// Taps the popup's button number `index`.
  void TapPopupButton(size_t index) {
    // The index counts all of popupButtons, also those PopupButtons would skip; in the yes and no
    // popups 0 is yes and 1 is no.
    ASSERT_LT(index, Popup()->popupButtons.size());
    Tap(&Popup()->popupButtons[index]->Owner());
  }
  void OpenWardrobe() {
    Tap("Canvas/Wardrobe/OpenButton");
    ASSERT_TRUE(WardrobeScreen::instance()->IsOpen());
  }
};

// A reaction label is made of the group, the region's number and a line from 0 to 3: HeadTouch in
// group 2 may play action_2_1_0 to action_2_1_3. The numbers have a gap, as no region here has 5.
TEST_F(TouchPlayTest, EachRegionPlaysItsReactionOfTheGroupAndGainsAtMostOne) {
  StartIdle(idleAt120);
  const struct {
    const char* region;
    int number;
  } regions[] = {{"HeadTouch", 1}, {"LipTouch", 2}, {"BoobTouch", 3}, {"LegsTouch", 4}, {"HandTouch", 6}, {"HipTouch", 7}};
  for (const auto& r : regions) {
    const int before = Love();
    // Affection may rise by one per touch, so six touches take 120 to 126 at most; the check makes
    // sure the expected labels still belong to group 2.
    ASSERT_EQ(LovePointContainer::GroupOf(before), 2);
    Tap(std::string(pose) + r.region);
    ASSERT_TRUE(parser->isPlaying()) << r.region;
    EXPECT_TRUE(std::regex_match(parser->currentLabel(), std::regex("action_2_" + std::to_string(r.number) + "_[0-3]")))
        << parser->currentLabel();
    // Touch and start button go off together while a reaction plays and come back together once it
    // has ended.
    EXPECT_FALSE(touch->IsTouchEnabled());
    EXPECT_FALSE(StartButtonShown());
    ASSERT_TRUE(PlayThrough());
    EXPECT_GE(Love(), before) << r.region;
    EXPECT_LE(Love(), before + 1) << r.region;
    EXPECT_TRUE(touch->IsTouchEnabled());
    EXPECT_TRUE(StartButtonShown());
  }
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
}

// A touch she refuses is answered by the region's reactions in order, each firmer than the last,
// the firmest again once all four are said; none of them gains affection.
TEST_F(TouchPlayTest, ARepeatedRefusedTouchIsAnsweredFirmerAndGainsNothing) {
  StartIdle(idleAt120);
  const int love = Love();
  for (const char* region : {"LipTouch", "HipTouch"}) {
    // One side is made a std::string because comparing two character pointers would compare
    // addresses and not the text.
    const std::string number = region == std::string("LipTouch") ? "2" : "7";
    for (const char* line : {"0", "1", "2", "3", "3"}) {
      Tap(std::string(pose) + region);
      ASSERT_TRUE(parser->isPlaying()) << region;
      EXPECT_EQ(parser->currentLabel(), "action_2_" + number + "_" + line);
      ASSERT_TRUE(PlayThrough());
    }
  }
  EXPECT_EQ(Love(), love);
}

TEST_F(TouchPlayTest, AReturnStartsADueEvent) {
  StartIdle(idleAt120);
  // The event is made due only after the scene has gone idle, so it is the return from the hand's
  // reaction that starts it; PlayThrough ends with the reaction and leaves event_2 playing.
  Mirel::Preferences::SetInt("event2", 0);
  Tap(std::string(pose) + "HandTouch");
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(parser->currentLabel(), "event_2");
  EXPECT_TRUE(parser->isPlaying());
}

TEST_F(TouchPlayTest, TouchesDuringALabelOrASideStoryStartNothing) {
  // Start and not StartIdle, because the first label must still be playing when the touches come.
  Start(idleAt120);
  ASSERT_TRUE(parser->isPlaying());
  const std::string playing = parser->currentLabel();
  // The first check asks what a tap at that place would hit; the second calls the handler
  // directly, so the refusal does not depend on the region being switched off.
  EXPECT_EQ(HitAt(std::string(pose) + "HandTouch")->Name(), "TapSurface");  // the regions are off
  touch->OnHandTouch();                                                     // and refuse when called
  EXPECT_EQ(parser->currentLabel(), playing);
  ASSERT_TRUE(PlayThrough());

  // A stored progress above 0 is enough to count as a running side story. Nothing plays here, so
  // the refused touch shows in the label staying the same.
  Mirel::Preferences::SetInt("dlc_witch_progress", 1);
  Tap(std::string(pose) + "HeadTouch");
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_EQ(parser->currentLabel(), playing);
}

TEST_F(TouchPlayTest, IdleLineStartsWithin48SecondsAndGainsNothing) {
  StartIdle(idleAt120);
  // The wait is measured from here, when the scene has just gone idle, and has to fall between 37
  // and 48 seconds. The limit of 3600 frames is 60 s, so a line that never comes ends the test
  // instead of hanging it.
  const double lastPress = engine->Time();
  const int before = Love();
  ASSERT_TRUE(FramesUntil([&] { return parser->isPlaying(); }, 60 * 60));
  const double waited = engine->Time() - lastPress;
  EXPECT_GE(waited, 37);
  EXPECT_LE(waited, 48);
  // Idle lines use 0 in place of a region number and have two variants, action_2_0_0 and
  // action_2_0_1.
  EXPECT_TRUE(std::regex_match(parser->currentLabel(), std::regex("action_2_0_[01]"))) << parser->currentLabel();
  EXPECT_FALSE(touch->IsTouchEnabled());
  EXPECT_FALSE(StartButtonShown());
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Love(), before);
  EXPECT_TRUE(touch->IsTouchEnabled());
  EXPECT_TRUE(StartButtonShown());
}

TEST_F(TouchPlayTest, HeldPressesOrAnOpenWardrobePutTheIdleLineOff) {
  StartIdle(idleAt120);
  // Pointer input counts y from the top while clearSpot counts from the bottom, hence the
  // subtraction. The press is left without a release for the whole 60 s, well past the longest
  // idle wait.
  engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {clearSpot.x, 1920 - clearSpot.y});
  for (int i = 0; i < 60 * 60 && !parser->isPlaying(); ++i) Frame();
  EXPECT_FALSE(parser->isPlaying());
  engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {clearSpot.x, 1920 - clearSpot.y});
  OpenWardrobe();
  // The open wardrobe must hold the line back for another 60 s with no pointer down, so this wait
  // tests the window and not the held press.
  for (int i = 0; i < 60 * 60 && !parser->isPlaying(); ++i) Frame();
  EXPECT_FALSE(parser->isPlaying());
  Tap("Canvas/Wardrobe/Screen/Close");
  // The wait starts over at the tap on Close, and 49 s leave one second beyond the longest wait of
  // 48.
  EXPECT_TRUE(FramesUntil([&] { return parser->isPlaying(); }, 49 * 60));  // the close was a press too
}

TEST_F(TouchPlayTest, TheOtherScreensButtonsGiveWayToTheOpenWardrobe) {
  StartIdle(idleAt120);
  Mirel::SceneObject* hud = Object("Canvas/Screens/Hud");
  Mirel::SceneObject* openButton = Object("Canvas/Wardrobe/OpenButton");
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(openButton, nullptr);
  EXPECT_TRUE(hud->ActiveInHierarchy());
  // A frame is run after opening and after closing, before the buttons are looked at, so the check
  // does not ask for the change within the tap itself.
  OpenWardrobe();
  Frame();
  EXPECT_FALSE(hud->ActiveInHierarchy());  // drawn after the wardrobe, they would cover its cards
  EXPECT_FALSE(openButton->ActiveInHierarchy());  // its caption reaches past the panel
  Tap("Canvas/Wardrobe/Screen/Close");
  Frame();
  EXPECT_TRUE(hud->ActiveInHierarchy());
  EXPECT_TRUE(openButton->ActiveInHierarchy());
}

TEST_F(TouchPlayTest, UpwardSwipeOpensTheWardrobe) {
  StartIdle(idleAt120);
  auto& input = engine->GetInput();
  // These positions count from the top, so going from 1500 to 1000 is a rise of 500 px, or 0.26 of
  // the height, in 10 frames. That is just past the quarter a swipe needs.
  input.FeedPointer(Mirel::PointerEventType::Pressed, {clearSpot.x, 1500});
  Frames(10);
  input.FeedPointer(Mirel::PointerEventType::Moved, {clearSpot.x, 1000});
  Frame();
  input.FeedPointer(Mirel::PointerEventType::Released, {clearSpot.x, 1000});
  Frame();
  EXPECT_TRUE(WardrobeScreen::instance()->IsOpen());
}

TEST_F(TouchPlayTest, EveryCostumeShowsTheHeroineAtOnceAlsoFromPoseB) {
  StartIdle(idleAt120);
  // The scene is taken to pose B first, since putting on a costume has to bring back pose A and
  // its touch regions as well as change the picture.
  parser->Play("pose_b");
  ASSERT_TRUE(PlayThrough());
  ASSERT_EQ(ShownHeroine(), "B_smile");
  ASSERT_FALSE(touch->IsPoseA());
  OpenWardrobe();
  // Each costume adds its suffix to the picture's name, as in A_default_doggy. Kimono has to stay
  // last: the steps after the loop rely on it being the costume worn.
  const struct {
    const char* card;
    const char* suffix;
  } costumes[] = {{"SkinDoggy", "_doggy"}, {"SkinDress", "_dress"},   {"SkinBikini", "_bikini"}, {"SkinWitch", "_witch"},
                  {"SkinSister", "_sister"}, {"Hanbok", "_hanbok"}, {"SkinSweater", "_sweater"}, {"Kimono", "_kimono"}};
  for (const auto& c : costumes) {
    Tap(std::string(cards) + c.card);
    EXPECT_EQ(ShownHeroine(), std::string("A_default") + c.suffix);
    EXPECT_TRUE(touch->IsPoseA());
    // Comparing addresses within the one array is true for the worn costume alone, so this checks
    // both that its indicator is on and that the other seven are off.
    for (const auto& other : costumes)
      EXPECT_EQ(Object(std::string(cards) + other.card + "/Indicator")->ActiveSelf(), &other == &c)
          << c.card << " worn, " << other.card;
  }
  Tap("Canvas/Wardrobe/Screen/Close");
  // The Kimono is still worn here, yet the expected picture is B_smile_witch with no second
  // suffix.
  parser->Play("pose_b_witch");  // a costume the story names itself is not dressed again
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(ShownHeroine(), "B_smile_witch");
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
  OpenWardrobe();
  // Tapping the worn costume's own card takes it off, so the card works as a switch and the
  // picture loses its suffix.
  Tap(std::string(cards) + "Kimono");  // the worn costume comes off
  EXPECT_EQ(data->CurrentSkin(), Skin::Mirel);
  EXPECT_EQ(ShownHeroine(), "A_default");
  EXPECT_FALSE(Object(std::string(cards) + "Kimono/Indicator")->ActiveSelf());
}

TEST_F(TouchPlayTest, TheEndingShowsTheHeroineWithoutCostume) {
  // Skin 7 is the Kimono, as the check on CurrentSkin shows. The costume stays stored during the
  // ending and is only left out of the picture, which would otherwise be A_default_kimono.
  Start({{"LovePoint", 1250}, {"intro", 1}, {"Skin", 7}});
  ASSERT_EQ(parser->currentLabel(), "event_10");
  // The label is already current while no heroine may be shown yet, so frames run until there is a
  // picture to compare.
  FramesUntil([&] { return !ShownHeroine().empty(); });
  EXPECT_EQ(data->CurrentSkin(), Skin::Kimono);
  EXPECT_EQ(ShownHeroine(), "A_default");
  EXPECT_TRUE(touch->IsPoseA());
}

TEST_F(TouchPlayTest, RoomAndMusicFollowTheAffectionBands) {
  StartIdle(idleAt120);
  auto* room = dynamic_cast<MirelBackgroundDisplayer*>(TesselEngine::VNController::backgroundDisplayer());
  ASSERT_NE(room, nullptr);
  Mirel::SoundPlayer* music = TesselEngine::VNController::audioManager()->musicPlayer.Get();
  ASSERT_NE(music, nullptr);
  // Pairs such as 49 and 50 or 199 and 200 lie on either side of a band's edge. Music is listed
  // apart from the room because one does not follow from the other: BG_Playroom has shop_04 at 50
  // and shop_01(main) at 199. At 0 and 1200 both stay as they were.
  const struct {
    int love;
    const char* room;  // nullptr: as it was
    const char* music;
  } bands[] = {{0, nullptr, nullptr},      {1, "BG_Corridor", "mati"},           {49, "BG_Corridor", "mati"},
               {50, "BG_Playroom", "shop_04"}, {199, "BG_Playroom", "shop_01(main)"}, {200, "BG_Corridor", "mati"},
               {499, "BG_Bed", "event_04"},  {650, "BG_DiningRoom", "shop_02"},      {899, "BG_Bed", "mati"},
               {950, "BG_Bed", "shop_04"},   {1000, "BG_Stair", "mati"},            {1199, "BG_Corridor", "hitoriame"},
               {1200, nullptr, nullptr}};
  for (const auto& b : bands) {
    // Room and music are noted before the affection changes, so the rows without a room can be
    // checked against whatever the previous row left behind.
    const Mirel::Sprite* roomBefore = room->CurrentSprite();
    const Mirel::AudioClip* musicBefore = music->GetClip();
    LovePointContainer::Instance()->LovePoint(b.love);
    room->UpdateBackgroundForLovePoint();
    // 40 frames, two thirds of a second, pass before the result is read, which leaves time for the
    // change of room.
    Frames(40);
    if (!b.room) {
      EXPECT_EQ(room->CurrentSprite(), roomBefore) << b.love;
      EXPECT_EQ(music->GetClip(), musicBefore) << b.love;
      continue;
    }
    ASSERT_NE(room->CurrentSprite(), nullptr);
    EXPECT_EQ(room->CurrentSprite()->name, b.room) << b.love;
    ASSERT_NE(music->GetClip(), nullptr);
    EXPECT_EQ(music->GetClip()->name, b.music) << b.love;
  }
  // Asked again with the room unchanged, the music is asked for again too.
  LovePointContainer::Instance()->LovePoint(650);
  room->UpdateBackgroundForLovePoint();
  Frames(40);
  // Taking the clip away makes a new request visible: the room is already right, so nothing is
  // drawn, but the clip must be back without a frame having run.
  music->SetClip(nullptr);
  room->UpdateBackgroundForLovePoint();
  EXPECT_FALSE(room->IsDrawing());
  ASSERT_NE(music->GetClip(), nullptr);
  EXPECT_EQ(music->GetClip()->name, "shop_02");
  // During a side story affection changes nothing.
  Mirel::Preferences::SetInt("dlc_sister_progress", 2);
  // The room expected here is the one from 650, since the new value of 1050 must not be acted on.
  LovePointContainer::Instance()->LovePoint(1050);
  room->UpdateBackgroundForLovePoint();
  EXPECT_EQ(room->CurrentSprite()->name, "BG_DiningRoom");
}

// `story` is the middle part of both the stored key and the labels: bikini gives
// dlc_bikini_progress and dlc_bikini_1. `potion` is null for stories that start straight from
// their card.
struct SideStoryCase {
  const char* card;
  const char* story;
  const char* potion;  // the potion window's button, for the potion stories
};

// The fixture joins the scene helpers with the parameter, so each story runs as a separate test in
// a fresh scene.
class SideStoryTest : public TouchPlayTest, public testing::WithParamInterface<SideStoryCase> {};

TEST_P(SideStoryTest, StartsPlaysItsChaptersRefusesChangesAndEnds) {
  const SideStoryCase c = GetParam();
  const std::string key = std::string("dlc_") + c.story + "_progress";
  // Set before the scene starts, because the popup texts below are compared in Korean.
  LocalizationManager::currentLanguage = Language::KOR;
  StartIdle(idleAt120);
  const int love = Love();
  OpenWardrobe();
  Tap(std::string(cards) + c.card + "/Story");
  EXPECT_EQ(PopupButtons(), (std::vector<std::string>{"예", "아니요"}));
  TapPopupButton(0);
  EXPECT_FALSE(WardrobeScreen::instance()->IsOpen());
  // For a potion story the yes does not start anything yet: it opens the window, and only the
  // potion tapped there decides which story plays.
  if (c.potion) {
    ASSERT_TRUE(Object("Canvas/Wardrobe/PotionWindow")->ActiveSelf());
    EXPECT_FALSE(parser->isPlaying());
    Frame();  // the other screens' buttons would cover the window's close button
    EXPECT_FALSE(Object("Canvas/Screens/Hud")->ActiveInHierarchy());
    EXPECT_FALSE(Object("Canvas/Wardrobe/OpenButton")->ActiveInHierarchy());
    Tap(std::string("Canvas/Wardrobe/PotionWindow/Panel/") + c.potion);
    EXPECT_FALSE(Object("Canvas/Wardrobe/PotionWindow")->ActiveSelf());
    Frame();
    EXPECT_TRUE(Object("Canvas/Screens/Hud")->ActiveInHierarchy());
  }
  EXPECT_EQ(parser->currentLabel(), std::string("dlc_") + c.story + "_1");
  EXPECT_TRUE(parser->isPlaying());
  // The stored number is the chapter to play: 1 during the first, 2 once it has ended, and 0 again
  // when the story is over. Affection stays the same throughout.
  EXPECT_EQ(Mirel::Preferences::GetInt(key, 0), 1);
  EXPECT_TRUE(Object("Canvas/HUD/LoveGauge/SideStory")->ActiveSelf());
  EXPECT_EQ(Object("Canvas/HUD/LoveGauge/Number")->GetComponent<Mirel::Text>()->GetText(), std::to_string(love));
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Mirel::Preferences::GetInt(key, 0), 2);
  EXPECT_EQ(Love(), love);

  // Costumes and other stories are refused; touches start nothing.
  OpenWardrobe();
  Tap(std::string(cards) + "Kimono");
  EXPECT_EQ(PopupText(), "사이드 스토리 플레이 도중에는 옷을 갈아입을 수 없습니다.");
  EXPECT_EQ(PopupButtons(), std::vector<std::string>{"확인"});
  EXPECT_EQ(data->CurrentSkin(), Skin::Mirel);
  TapPopupButton(0);
  Tap(std::string(cards) + "SkinWitch/Story");
  EXPECT_EQ(PopupText(), "사이드 스토리를 플레이하는 도중에는 다른 스토리로 전환할 수 없습니다.");
  TapPopupButton(0);
  Tap("Canvas/Wardrobe/Screen/Close");
  Tap(std::string(pose) + "HeadTouch");
  EXPECT_FALSE(parser->isPlaying());

  // The start button plays the next chapter; the script ends the story.
  MirelMoveNext::Instance()->LoadNewDialogue();
  EXPECT_EQ(parser->currentLabel(), std::string("dlc_") + c.story + "_2");
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Mirel::Preferences::GetInt(key, 0), 0);
  EXPECT_FALSE(data->isONDLC());
  EXPECT_EQ(log.Count(Mirel::LogLevel::Error), 0u);
}

// The three potion stories share one card and differ in the window's button. The tests are
// therefore named after the story, since GoogleTest needs unique names made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EverySideStory, SideStoryTest,
                         testing::Values(SideStoryCase{"SkinBikini", "bikini", nullptr},
                                         SideStoryCase{"SkinDoggy", "doggy", nullptr},
                                         SideStoryCase{"SkinDress", "dress", nullptr},
                                         SideStoryCase{"SkinWitch", "witch", nullptr},
                                         SideStoryCase{"SkinSister", "sister", nullptr},
                                         SideStoryCase{"Portions", "med_pink", "Pink"},
                                         SideStoryCase{"Portions", "med_yellow", "Yellow"},
                                         SideStoryCase{"Portions", "med_trans", "Trans"}),
                         [](const testing::TestParamInfo<SideStoryCase>& info) { return std::string(info.param.story); });

TEST_F(TouchPlayTest, PopupsSpeakTheInterfaceLanguage) {
  LocalizationManager::currentLanguage = Language::JPN;
  StartIdle(idleAt120);
  OpenWardrobe();
  Tap(std::string(cards) + "SkinDress/Story");
  EXPECT_EQ(PopupText(),
            "サイドストーリーを開始すると、途中で服を着替えたり、他のストーリーに切り替えたりすることはできません。\n"
            "サイドストーリーを始めますか？");
  EXPECT_EQ(PopupButtons(), (std::vector<std::string>{"はい", "いいえ"}));
  TapPopupButton(1);  // no: nothing starts, the wardrobe stays
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(WardrobeScreen::instance()->IsOpen());

  // The progress is written directly, as if two chapters had been played, so both refusals can be
  // seen without playing the story.
  Mirel::Preferences::SetInt("dlc_dress_progress", 3);
  Tap(std::string(cards) + "SkinDress/Story");
  EXPECT_EQ(PopupText(), "サイドストーリーをプレイ中は、他のストーリーに切り替えることができません。");
  EXPECT_EQ(PopupButtons(), std::vector<std::string>{"OK"});
  TapPopupButton(0);
  Tap(std::string(cards) + "Hanbok");
  EXPECT_EQ(PopupText(), "サイドストーリープレイ中は服を着替えることができません。");
  TapPopupButton(0);
  Tap("Canvas/Wardrobe/Screen/Close");
  // The chapter formed from the key is not in the story: the side story counts as finished.
  MirelMoveNext::Instance()->LoadNewDialogue();
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "The side story dlc_dress_progress is at chapter 3"));
  // The default of -1 tells a key stored as 0 from one that is missing.
  EXPECT_EQ(Mirel::Preferences::GetInt("dlc_dress_progress", -1), 0);
}

// An event that fails while it plays (here the introduction, calling itself past the nesting
// bound) is not played again from inside its own return, which would never end: the game
// waits for the player, and the next dialogue plays.
TEST_F(TouchPlayTest, AFailingEventIsNotPlayedAgainFromItsOwnReturn) {
  // The stock intro is left out of the story and one that calls itself is added in its place. With
  // no keys set the introduction is due at once, so it fails during Start.
  Start({}, TouchTesting::TouchStory({"intro"}) + "label intro:\n    call intro\n");
  EXPECT_EQ(parser->failedLabel(), "intro");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Warning, "The event intro failed"));
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(StartButtonShown());
  MirelMoveNext::Instance()->LoadNewDialogue();
  EXPECT_TRUE(parser->isPlaying());
  // The search is tied to position 0, so this is a test for the prefix; any dialogue of group 0
  // will do.
  EXPECT_EQ(parser->currentLabel().rfind("dialogue_0_", 0), 0u) << parser->currentLabel();
}

TEST_F(TouchPlayTest, MissingReactionIdleOrSideStoryLabelsGoBackToIdle) {
  // All four hand reactions and both idle lines are left out, so whichever variant is picked, its
  // label is missing.
  std::vector<std::string> missing = {"dlc_witch_1"};
  for (int line = 0; line <= 3; ++line) missing.push_back("action_2_6_" + std::to_string(line));
  for (int line = 0; line <= 1; ++line) missing.push_back("action_2_0_" + std::to_string(line));
  StartIdle(idleAt120, TouchTesting::TouchStory(missing));
  const int love = Love();

  Tap(std::string(pose) + "HandTouch");
  EXPECT_FALSE(parser->isPlaying());
  EXPECT_TRUE(touch->IsTouchEnabled());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "action_2_6_"));

  // An idle line without a label never shows as playing, so the error in the log is the sign that
  // the attempt was made.
  ASSERT_TRUE(FramesUntil([&] { return log.Contains(Mirel::LogLevel::Error, "action_2_0_"); }, 60 * 60));
  EXPECT_TRUE(touch->IsTouchEnabled());
  EXPECT_TRUE(StartButtonShown());

  OpenWardrobe();
  Tap(std::string(cards) + "SkinWitch/Story");
  TapPopupButton(0);
  EXPECT_FALSE(parser->isPlaying());
  // The story was confirmed, but its first chapter does not exist. The progress must not stay at
  // 1, which would refuse touches and costumes as during a running story.
  EXPECT_EQ(Mirel::Preferences::GetInt("dlc_witch_progress", 0), 0);
  EXPECT_FALSE(data->isONDLC());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_EQ(Love(), love);
}

}  // namespace
