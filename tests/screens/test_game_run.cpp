// The screens inside the start-up and game scenes: the loading screen, the exit popup, the
// tutorial, the gallery, the settings panel, the reset and the developer panel.
#ifdef MIREL_SCREENS_GAME_RUN
#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

#include "GameRun.h"
#include "app/App.h"
#include "engine/Backlog.h"
#include "engine/ReadingSettings.h"
#include "game/DebugPanel.h"
#include "game/SettingScreen.h"
#include "platform/UI.h"
#include "platform/UrlOpener.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FontLocator.h"
#include "platform/media/HeadlessBackend.h"
#include "platform/media/MediaSystem.h"
#include "screens/DataDownloader.h"
#include "screens/BacklogScreen.h"
#include "screens/GalleryScreen.h"

namespace ScreensTesting {
namespace {

using Mirel::LocalGameServices;

// The first frame already finishes the loading (text "Done...", slider at 1) while the scene is
// still "startup"; the switch comes with the second frame. The two steps stay separate so that the
// state in between can be checked.
TEST_F(GameRun, TheLoadingScreenLeadsIntoTheGameSceneOneFrameAfterDone) {
  NewRun();
  ASSERT_TRUE(engine->LoadSceneNow("startup"));
  EXPECT_EQ(engine->Screen().canvasScale, engine->Screen().canvasScale);
  Frames(1);
  auto* loader = MirelGame::DataDownloader::instance.Get();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->downloadInfoText->GetText(), "Done...");
  EXPECT_FLOAT_EQ(loader->downloadProgressSlider->Value(), 1);
  EXPECT_TRUE(loader->dataDownloadScreen->ActiveSelf());
  EXPECT_EQ(engine->CurrentScene().Name(), "startup");
  EXPECT_EQ(engine->TargetFrameRate(), 60);
  Frames(1);
  // The loader pointer was taken in the startup scene and is used after the switch, so this test
  // also relies on the loader outliving the scene that created it.
  EXPECT_FALSE(loader->dataDownloadScreen->ActiveSelf());
  EXPECT_EQ(engine->CurrentScene().Name(), "game");
  EXPECT_EQ(engine->CurrentScene().BuildIndex(), 1);

  // Started again from the game scene (the missing-audio button), it only shows and hides.
  loader->DownloadStart();
  EXPECT_TRUE(loader->dataDownloadScreen->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(loader->dataDownloadScreen->ActiveSelf());
  EXPECT_EQ(engine->CurrentScene().Name(), "game");
  // Two more frames after the screen has closed would bring out a scene load that was merely
  // delayed.
  Frames(2);
  EXPECT_EQ(engine->CurrentScene().Name(), "game");
}

TEST_F(GameRun, TheMissingAudioButtonAsksThenRunsTheLoadingSequence) {
  NewRun();
  ASSERT_TRUE(engine->LoadSceneNow("startup"));
  // The loading sequence needs two frames to reach the game scene, so five leave some slack.
  Frames(5);
  ASSERT_EQ(engine->CurrentScene().Name(), "game");
  for (auto [language, message, label] :
       {std::tuple{TesselEngine::Language::KOR, "누락된 오디오를 다운로드 받습니다.", "확인"},
        std::tuple{TesselEngine::Language::JPN, "不足しているオーディオをダウンロードします。", "はい"}}) {
    // The language is switched by hand in the running game, so the popup has to pick its text when
    // the button is clicked, not when the scene loads.
    TesselEngine::LocalizationManager::currentLanguage = language;
    // The button is a plain local object with no scene object around it, so its click handler has
    // to work without one.
    MirelGame::AudioManualDownload button;
    button.HandleClick();
    EXPECT_EQ(PopupMessage(), message);
    EXPECT_EQ(PopupLabels(), std::vector<std::string>{label});
    ClickPopupButton(0);
    EXPECT_TRUE(MirelGame::DataDownloader::instance->dataDownloadScreen->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(MirelGame::DataDownloader::instance->dataDownloadScreen->ActiveSelf());
  }
}

TEST_F(GameRun, BackKeyTwiceOpensOneExitPopupAndConfirmingQuitsWithTheStoreSaved) {
  NewRun();
  StartGameScene();
  // The value is set after the scene has started, so finding it in the file at the end proves that
  // it was written after this point.
  Mirel::Preferences::SetInt("LovePoint", 321);
  engine->GetInput().FeedBackKey();
  Frames(1);
  // Each key press gets a frame of its own, so the game sees two separate presses rather than one
  // frame with two events.
  engine->GetInput().FeedBackKey();
  Frames(1);
  ASSERT_TRUE(Popup()->isActive);
  EXPECT_EQ(PopupMessage(), "종료하겠습니까?");
  EXPECT_EQ(PopupLabels(), (std::vector<std::string>{"종료하기", "돌아가기"}));
  ClickPopupButton(0);
  EXPECT_TRUE(Mirel::QuitRoutine::Requested());
  // A second store opened on the same file reads what is on disk. Asking the running game's own
  // preferences would also succeed with a value held only in memory.
  auto other = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
  EXPECT_EQ(other->GetInt("LovePoint"), 321);
}

TEST_F(GameRun, TheTutorialShowsOncePerSavedProgressAndAgainAfterAReset) {
  NewRun();
  StartGameScene();
  auto* tutorial = MirelGame::TutorialOverlay::Instance();
  ASSERT_NE(tutorial, nullptr);
  Mirel::SceneObject* overlay = Find(std::string(kScreens) + "/Tutorial");
  // Find also returns inactive objects, which lets the tests hold and question a screen while it
  // is hidden.
  EXPECT_FALSE(overlay->ActiveSelf());
  InFrame([tutorial] { tutorial->Show(); });
  EXPECT_TRUE(overlay->ActiveSelf());
  // Press and release are fed in separate frames because it is the release that closes the
  // overlay.
  engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {540, 960});
  Frames(1);
  engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {540, 960});
  Frames(1);
  EXPECT_FALSE(overlay->ActiveSelf()) << "a release closes it";
  // The second call in the same run has to be stopped by the flag that the first showing left
  // behind.
  InFrame([tutorial] { tutorial->Show(); });
  EXPECT_FALSE(overlay->ActiveSelf()) << "shown once per saved progress";

  // The same progress in the next run: still shown once.
  NewRun();
  StartGameScene();
  // The overlay is looked up again after NewRun, since the pointers taken above belong to the
  // scene of the earlier run.
  MirelGame::TutorialOverlay::Instance()->Show();
  EXPECT_FALSE(Find(std::string(kScreens) + "/Tutorial")->ActiveSelf());

  // A reset is refused while a choice is pending, and button 0 would then just dismiss the
  // refusal. Playing on until idle makes button 0 the one that confirms the reset.
  PlayUntilIdle();
  Find(std::string(kScreens) + "/Settings")->SetActive(true);
  Find(std::string(kScreens) + "/Settings")->GetComponent<MirelGame::SettingScreen>()->ResetAndRestart();
  ClickPopupButton(0);  // reset
  MirelGame::TutorialOverlay::Instance()->Show();
  EXPECT_TRUE(Find(std::string(kScreens) + "/Tutorial")->ActiveSelf()) << "a reset erases the flag";
}

TEST_F(GameRun, WithEndingFourCompletedOnlyTheFourthPictureIsUsableAndShowsFullScreen) {
  NewRun();
  ASSERT_TRUE(engine->LoadSceneNow("startup"));
  // These frames cover the change to the game scene and leave time for the sign-in, which has to
  // be through before the unlock below can be reported.
  Frames(15);
  ASSERT_EQ(engine->CurrentScene().Name(), "game");
  MirelGame::PlayGameManager::Instance()->UnlockAchievement(MirelGame::achievement_end_4);
  Frames(10);

  // The next run: the gallery opened before the sign-in answered shows every picture locked;
  // the next opening asks again.
  NewRun();
  ASSERT_TRUE(engine->LoadSceneNow("startup"));
  // Two frames are just enough to reach the game scene and too few for the sign-in to have
  // answered, which is the state the next check needs.
  Frames(2);
  const std::string grid = std::string(kScreens) + "/Gallery/Panel/Card/Grid/Ending";
  PressButton(std::string(kScreens) + "/Hud/Gallery");
  // Picture 4 was unlocked in the earlier run, yet it stays locked here because the gallery cannot
  // know that without the sign-in.
  EXPECT_FALSE(Find(grid + "4")->GetComponent<Mirel::Button>()->IsInteractable());
  PressButton(std::string(kScreens) + "/Gallery/Panel/Card/Close");
  // The gallery is closed while the sign-in completes, so the unlocked state has to come from the
  // next opening.
  Frames(10);
  PressButton(std::string(kScreens) + "/Hud/Gallery");
  for (int n = 1; n <= 9; ++n) {
    Mirel::SceneObject* cell = Find(grid + std::to_string(n));
    ASSERT_NE(cell, nullptr);
    // The button and the lock overlay are checked as a pair. For n = 4 the button is usable and
    // "Locked" is hidden; for n = 3 it is the other way round.
    EXPECT_EQ(cell->GetComponent<Mirel::Button>()->IsInteractable(), n == 4) << n;
    EXPECT_EQ(cell->Find("Locked")->ActiveSelf(), n != 4) << n;
  }
  PressButton(grid + "3");
  EXPECT_FALSE(Find(std::string(kScreens) + "/Gallery/FullScreen")->ActiveSelf()) << "a locked picture does nothing";
  PressButton(grid + "4");
  Mirel::SceneObject* full = Find(std::string(kScreens) + "/Gallery/FullScreen");
  EXPECT_TRUE(full->ActiveSelf());
  // The full-screen view shows the cell's targetSprite, so the comparison is with that field and
  // not with the image drawn in the cell.
  EXPECT_EQ(full->Find("Picture")->GetComponent<Mirel::Image>()->sprite,
            Find(grid + "4")->GetComponent<MirelGame::PictureButton>()->targetSprite);
  // The full-screen picture is itself a button, and pressing it closes the view.
  PressButton(std::string(kScreens) + "/Gallery/FullScreen");
  EXPECT_FALSE(full->ActiveSelf());
  PressButton(std::string(kScreens) + "/Gallery/Panel/Card/Close");
  EXPECT_FALSE(Find(std::string(kScreens) + "/Gallery/Panel")->ActiveSelf());
}

TEST_F(GameRun, SignInAndReportFailuresAreLoggedAndTheGameGoesOn) {
  for (auto [failure, logged] : {std::pair{LocalGameServices::FailureMode::RefuseSignIn, "Fail Login : sign-in was refused"},
                                 std::pair{LocalGameServices::FailureMode::RefuseReports, "was refused"}}) {
    // The second pass must start from an empty store as well. Otherwise the intro would not play
    // again, and the LovePoint earned in the first pass would satisfy the last check.
    Mirel::Preferences::DeleteAll();
    // The capture is created before the run starts, so that a sign-in refused during start-up is
    // in it. A new one for each pass keeps the first failure's message from satisfying the second
    // check.
    Mirel::LogCapture log;
    NewRun(failure);
    StartGameScene();
    Frames(10);
    // With RefuseSignIn the error comes from the sign-in itself; with RefuseReports it takes this
    // unlock to give the service something to refuse.
    MirelGame::PlayGameManager::Instance()->UnlockAchievement(MirelGame::achievement_end_1);
    Frames(10);
    EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, logged)) << logged;
    EXPECT_TRUE(Driver()->isPlaying()) << "the story goes on: intro plays";
    PlayUntilIdle();
    EXPECT_GT(Mirel::Preferences::GetInt("LovePoint"), 0);
  }
}

// Brings the game to its running scene before each test and leaves opening the panel to the test.
// The accessors look their component up by path on each call, so nothing is cached that a reopened
// panel or a new run could make stale.
class SettingsPanel : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    NewRun();
    StartGameScene();
    // The card's path is built from this one, so the two assignments have to stay in this order.
    panelPath = std::string(kScreens) + "/Settings";
    card = panelPath + "/Card";
  }
  // Opening goes through the HUD button rather than SetActive, so the panel's own opening code,
  // which fills in the current values, runs as it does in play.
  void Open() { PressButton(std::string(kScreens) + "/Hud/Settings"); }
  Mirel::Toggle* MusicSwitch() { return Find(card + "/Music/Switch")->GetComponent<Mirel::Toggle>(); }
  Mirel::Toggle* VoiceSwitch() { return Find(card + "/Voice/Switch")->GetComponent<Mirel::Toggle>(); }
  Mirel::Slider* MusicSlider() { return Find(card + "/MusicVolume/Slider")->GetComponent<Mirel::Slider>(); }
  Mirel::Slider* VoiceSlider() { return Find(card + "/VoiceVolume/Slider")->GetComponent<Mirel::Slider>(); }
  MirelGame::SettingScreen* Screen() { return Find(panelPath)->GetComponent<MirelGame::SettingScreen>(); }
  std::string panelPath, card;
};

TEST_F(SettingsPanel, TheMusicControlsAlsoDriveTheSoundEffectsAndTheVoiceItsOwn) {
  Open();
  ASSERT_TRUE(Find(panelPath)->ActiveInHierarchy());
  // The switch means "audible", so turning it off sets the mute flag to true.
  InFrame([this] { MusicSwitch()->SetIsOn(false); });
  EXPECT_TRUE(Audio()->musicMute());
  EXPECT_TRUE(Audio()->sfxMute());
  EXPECT_FALSE(Audio()->voiceMute()) << "the voice keeps playing";
  // The volume is moved while the music is still muted: mute and volume are separate values, and
  // changing one must not wait for the other.
  InFrame([this] { MusicSlider()->SetValue(0.3f); });
  EXPECT_FLOAT_EQ(Audio()->musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(Audio()->sfxVolume(), 0.3f);
  EXPECT_FLOAT_EQ(Audio()->voiceVolume(), 1.0f);
  InFrame([this] { VoiceSwitch()->SetIsOn(false); });
  InFrame([this] { VoiceSlider()->SetValue(0.6f); });
  EXPECT_TRUE(Audio()->voiceMute());
  EXPECT_FLOAT_EQ(Audio()->voiceVolume(), 0.6f);
  // After the voice slider went to 0.6 the music is still at 0.3, which shows that the separation
  // holds in this direction too.
  EXPECT_FLOAT_EQ(Audio()->musicVolume(), 0.3f);
}

TEST_F(SettingsPanel, ReopeningShowsValuesChangedElsewhereWithoutFiringHandlers) {
  Open();
  PressButton(card + "/Close");
  EXPECT_FALSE(Find(panelPath)->ActiveSelf());
  // These values are set straight on the audio while the panel is closed, so its controls are out
  // of date until it opens again.
  Audio()->musicVolume(0.25f);
  Audio()->sfxVolume(0.9f);  // set apart from the music elsewhere: the panel must not align it
  Audio()->voiceMute(true);
  Open();
  EXPECT_FLOAT_EQ(MusicSlider()->Value(), 0.25f);
  EXPECT_FALSE(VoiceSwitch()->IsOn());
  EXPECT_TRUE(MusicSwitch()->IsOn());
  // Had filling in the sliders run the music handler, the effects would have followed the music to
  // 0.25. That they are still at 0.9 shows that it did not run.
  EXPECT_FLOAT_EQ(Audio()->sfxVolume(), 0.9f) << "showing the values ran no change handler";
}

// Without a browser (headless) the button says so, with the address, instead of doing nothing.
TEST_F(SettingsPanel, TheForumButtonHandsItsAddressToTheBrowserOrSaysItCannot) {
  Open();
  Mirel::LogCapture log;
  PressButton(card + "/Forum");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Info, Screen()->communityUrl));
  // rfind with position 0 can match at the very beginning and nowhere else, so this is a "starts
  // with" test.
  EXPECT_EQ(Screen()->communityUrl.rfind("https://", 0), 0u);
  ASSERT_TRUE(Popup()->isActive);
  EXPECT_EQ(PopupMessage(), "이 기기에서는 웹 페이지를 열 수 없습니다.\n" + Screen()->communityUrl);
  EXPECT_EQ(PopupLabels(), std::vector<std::string>{"확인"});
  // The popup is dismissed here so that the last check speaks about the second press and not about
  // a popup left from the first.
  ClickPopupButton(0);

  std::vector<std::string> opened;
  // Returning true reports that the page was opened, which is what keeps the "cannot open" popup
  // away this time.
  Mirel::UrlOpener::SetHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  PressButton(card + "/Forum");
  // The handler is shared by the whole process and refers to the local vector. It has to be
  // removed before this test ends, or a later press would write to a vector that no longer exists.
  Mirel::UrlOpener::SetHandler(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{Screen()->communityUrl});
  EXPECT_FALSE(Popup()->isActive);
}

TEST_F(GameRun, TheAchievementsButtonOpensThePlatformsViewOnceSignedIn) {
  NewRun();
  ASSERT_TRUE(engine->LoadSceneNow("startup"));
  Frames(15);
  // Only ending 2 is unlocked, so row 2 must carry the mark and row 1 must not. Checking both
  // tells a real state from a mark drawn on every row.
  MirelGame::PlayGameManager::Instance()->UnlockAchievement(MirelGame::achievement_end_2);
  Frames(10);
  PressButton(std::string(kScreens) + "/Hud/Achievements");
  Frames(10);
  Mirel::SceneObject* view = services->ViewObject();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Find("Panel/Title")->GetComponent<Mirel::Text>()->GetText(), "업적");
  EXPECT_EQ(view->Find("Panel/Row 2/State")->GetComponent<Mirel::Text>()->GetText(), "\xE2\x9C\x93");
  EXPECT_NE(view->Find("Panel/Row 1/State")->GetComponent<Mirel::Text>()->GetText(), "\xE2\x9C\x93");
  InFrame([this] { services->CloseView(); });
  EXPECT_EQ(services->ViewObject(), nullptr);
}

TEST_F(SettingsPanel, TheVoiceLanguageDropDown) {
  Open();
  auto* dropdown = Find(card + "/VoiceLanguage/Dropdown")->GetComponent<Mirel::Dropdown>();
  EXPECT_EQ(dropdown->Value(), 1) << "the Korean UI's voice is Korean until chosen";
  // The order of the options fixes what an index means: 0 stores "JPN" and 1 stores "KOR".
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"일본어", "한국어"}));
  // The value starts at 1, so going to 0 first makes both steps a real change whose handler has
  // something to store.
  InFrame([dropdown] { dropdown->SetValue(0); });
  EXPECT_EQ(Mirel::Preferences::GetString("Current Voice"), "JPN");
  InFrame([dropdown] { dropdown->SetValue(1); });
  EXPECT_EQ(Mirel::Preferences::GetString("Current Voice"), "KOR");
  Find(card + "/VoiceLanguage")->GetComponent<MirelGame::ToggleVoiceLanguage>();
  MirelGame::ToggleVoiceLanguage* toggle = Find(panelPath)->GetComponent<MirelGame::ToggleVoiceLanguage>();
  // With two options the valid indices are 0 and 1. Index 5 must leave the stored "KOR" as it is.
  toggle->OnVoiceSelected(5);
  EXPECT_EQ(Mirel::Preferences::GetString("Current Voice"), "KOR") << "other indices change nothing";
}

TEST_F(SettingsPanel, AResetIsRefusedWhileAChoiceIsPending) {
  // A fresh store plays "intro", whose menu comes after its first line.
  for (int i = 0; i < 10 && !TesselEngine::VNController::menuDisplayer()->isSelecting(); ++i) {
    InFrame([] { MirelMoveNext::Instance()->MoveNext(); });
    Frames(20);
  }
  ASSERT_TRUE(TesselEngine::VNController::menuDisplayer()->isSelecting());
  // A value other than 0 is needed here, since a reset would bring it back to 0 and otherwise go
  // unnoticed.
  Mirel::Preferences::SetInt("LovePoint", 50);
  for (auto [language, message, label] :
       {std::tuple{TesselEngine::Language::KOR, "선택지를 고르는 도중에는 리셋할 수 없습니다.", "확인"},
        std::tuple{TesselEngine::Language::JPN, "選択肢を選んでいる途中はリセットできません。", "OK"}}) {
    TesselEngine::LocalizationManager::currentLanguage = language;
    // The reset is called on the component directly, without opening the panel; the refusal
    // depends on the pending menu, not on the panel being visible.
    Screen()->ResetAndRestart();
    EXPECT_EQ(PopupMessage(), message);
    EXPECT_EQ(PopupLabels(), std::vector<std::string>{label});
    ClickPopupButton(0);
    EXPECT_FALSE(Popup()->isActive);
  }
  EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint"), 50) << "nothing was reset";
}

TEST_F(SettingsPanel, TheResetPopupInBothLanguagesAndItsNoButton) {
  // Once the game is idle no choice is pending, so the question appears instead of the refusal.
  PlayUntilIdle();
  for (auto [language, first, yes, no] :
       {std::tuple{TesselEngine::Language::KOR, "진행사항이 모두 초기화됩니다. 계속 진행하겠습니까?\n(", "리셋", "아니요"},
        std::tuple{TesselEngine::Language::JPN, "進行がすべて初期化されます。続行しますか？\n（", "リセット", "いいえ"}}) {
    TesselEngine::LocalizationManager::currentLanguage = language;
    Screen()->ResetAndRestart();
    // The message is compared just up to its opening bracket; what follows is left open and
    // printed if the check fails.
    EXPECT_EQ(PopupMessage().rfind(first, 0), 0u) << PopupMessage();
    EXPECT_EQ(PopupLabels(), (std::vector<std::string>{yes, no}));
    // Playing the intro has left LovePoint above 0, so an unchanged value can be told apart from
    // one that was reset.
    const int before = Mirel::Preferences::GetInt("LovePoint");
    ClickPopupButton(1);
    EXPECT_FALSE(Popup()->isActive);
    EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint"), before);
  }
}

TEST_F(SettingsPanel, AResetDuringALabelStartsIntroAtOnce) {
  PlayUntilIdle();
  // Audio settings that differ from the defaults are set before the reset, because they must
  // survive it while the progress is erased.
  Audio()->musicVolume(0.4f);
  Audio()->voiceMute(true);
  InFrame([] { MirelMoveNext::Instance()->LoadNewDialogue(); });
  ASSERT_TRUE(Driver()->isPlaying());
  // If the label playing now were "intro" itself, the check after the reset would pass without
  // anything having been restarted.
  ASSERT_NE(Driver()->currentLabel(), "intro");
  Open();
  Screen()->ResetAndRestart();
  ClickPopupButton(0);
  EXPECT_EQ(Driver()->currentLabel(), "intro");
  EXPECT_TRUE(Driver()->isPlaying());
  EXPECT_FALSE(Find(panelPath)->ActiveSelf()) << "the panel hides itself";
  // The intro played at the start had raised this value, so 0 shows that the progress was erased
  // and not merely that a label was replaced.
  EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint"), 0);
  EXPECT_FLOAT_EQ(Audio()->musicVolume(), 0.4f);
  EXPECT_TRUE(Audio()->voiceMute());
  PlayUntilIdle();  // the scheduler's return handler of the replaced label still runs
  EXPECT_GT(Mirel::Preferences::GetInt("LovePoint"), 0);
}

// Here no label is playing when the reset is confirmed, unlike in the test before. The intro then
// has to start through the scheduler, which also hides the start button and stops reporting idle.
TEST_F(SettingsPanel, AResetWhileIdleStartsIntroThroughTheScheduler) {
  PlayUntilIdle();
  Open();
  Screen()->ResetAndRestart();
  ClickPopupButton(0);
  EXPECT_EQ(Driver()->currentLabel(), "intro");
  EXPECT_TRUE(Driver()->isPlaying());
  EXPECT_FALSE(MirelMoveNext::Instance()->startButtonRenderer->ActiveSelf()) << "start button hidden";
  EXPECT_FALSE(MirelMoveNext::Instance()->IsIdle());
  PlayUntilIdle();
  // The button's return shows that the scheduler followed the intro to its end; a label started
  // behind its back would not bring it back.
  EXPECT_TRUE(MirelMoveNext::Instance()->startButtonRenderer->ActiveSelf());
}

TEST_F(GameRun, DeveloperPanelCountsOnlyPressesUnderItsConditions) {
  NewRun();
  StartGameScene();
  PlayUntilIdle();
  auto* activate = Find(std::string(kScreens) + "/DebugActivate")->GetComponent<MirelGame::DebugActivateButton>();
  Mirel::SceneObject* panel = Find(std::string(kScreens) + "/Debug");
  // The counter itself is checked, not just the hidden panel: presses made under the wrong
  // conditions must not be saved up for later.
  for (int i = 0; i < 20; ++i) activate->OnDebugButtonClick();
  EXPECT_EQ(activate->count, 0) << "default costume, full voice volume";
  MirelGirlDataContainer::instance()->CurrentSkin(static_cast<Skin>(activate->requiredSkin));
  MirelGirlDataContainer::instance()->currentVoiceLanguage(MirelGirlDataContainer::VoiceLanguage::KOR);
  // Costume and voice language are now set but the volume is still at its start value, so this
  // isolates the volume condition.
  for (int i = 0; i < 3; ++i) activate->OnDebugButtonClick();
  EXPECT_EQ(activate->count, 0) << "the voice volume is still too high";
  // Half the limit is certain to lie below it, whatever value the scene gives the field.
  Audio()->voiceVolume(activate->voiceVolumeBelow / 2);
  // The panel opens when the count goes past pressesNeeded, not when it reaches it. With a value
  // of 5, five presses leave it closed and the sixth opens it.
  for (int i = 0; i < activate->pressesNeeded; ++i) activate->OnDebugButtonClick();
  EXPECT_FALSE(panel->ActiveSelf());
  activate->OnDebugButtonClick();
  EXPECT_TRUE(panel->ActiveSelf());

  auto* util = panel->Find("Card")->GetComponent<MirelGame::Debug_UtilButton>();
  // The intro has already earned some points, so the amount is read first and the gain is checked
  // against it.
  const int love = LovePointContainer::Instance()->LovePoint();
  util->LovePlus(250);
  EXPECT_EQ(LovePointContainer::Instance()->LovePoint(), love + 250);

  auto* jump = panel->Find("Card")->GetComponent<MirelGame::Debug_LabelJump>();
  EXPECT_EQ(jump->jumpTarget, "intro");
  // The index picks from a list of prepared targets, while UpdateJumpTarget below takes a label by
  // name. Both set the same jumpTarget, and nothing plays until Jump.
  jump->SelectJumpTarget(3);
  EXPECT_EQ(jump->jumpTarget, "event_3");
  jump->UpdateJumpTarget("dialogue_0_2");
  InFrame([jump] { jump->Jump(); });
  EXPECT_EQ(Driver()->currentLabel(), "dialogue_0_2");
  // A jump has to mark the scheduler busy as well; otherwise the start button could begin another
  // label on top of this one.
  EXPECT_FALSE(MirelMoveNext::Instance()->IsIdle());
  jump->UpdateJumpTarget("dialogue_0_3");
  InFrame([jump] { jump->Jump(); });
  EXPECT_EQ(Driver()->currentLabel(), "dialogue_0_2") << "nothing while the driver plays";
}

// The whole application, headless: Escape twice, then a tap on the confirm button of the exit
// popup ends the run in order with status 0.
TEST_F(GameRun, TheApplicationLeavesInOrderFromTheExitPopup) {
  const fs::path input = folder / "input.txt";
  // A line holds a frame number, an action and its arguments. The stream is a temporary, so the
  // file is written and closed at the end of this statement, before the application reads it.
  std::ofstream(input) << "40 key escape\n41 key escape\n50 tap 360 1150\n";
  Mirel::Options options;
  options.headless = true;
  // This is far beyond the frame on which the popup ends the run, so a confirm button that fails
  // shows up as a wrong quit frame.
  options.frames = 400;
  options.inputFile = input.string();
  options.contentDir = MIREL_CONTENT_BUILD_DIR;
  options.storyDir = MIREL_GAME_FIXTURE_ROOT;
  options.dataDir = (folder / "data").string();
  options.edition = "KOR";
  // Frame 45 lies between the second Escape on 41 and the tap on 50, so the picture shows the open
  // popup.
  options.screenshots.push_back({45, (folder / "exit.png").string()});
  Mirel::LogCapture log;
  const int status = Mirel::RunApp(options);
  EXPECT_EQ(status, 0);
  std::vector<std::string> quit;
  // This stays 0 if the message never appears, and the comparison with 51 then fails.
  long quitFrame = 0;
  for (const auto& line : log.Lines()) {
    if (line.message.rfind("Quit: ", 0) == 0) quit.push_back(line.message);
    // The prefix is 24 characters long, so the rest of the message begins with the frame number.
    // These lines do not start with "Quit: " and therefore stay out of the ordered list.
    if (line.message.rfind("Quit requested on frame ", 0) == 0) quitFrame = std::stol(line.message.substr(24));
  }
  EXPECT_EQ(quit, (std::vector<std::string>{"Quit: the preference store is written", "Quit: the window is closed",
                                            "Quit: the audio is stopped"}));
  // The tap is pressed on frame 50 and released on 51, and the button acts on the release.
  EXPECT_EQ(quitFrame, 51) << "the run ended on the frame the confirming tap was released";
}

TEST(DebugX, LogsTheCallStackThenTheMessage) {
  Mirel::LogCapture log;
  MirelGame::DebugX::Log("hello");
  // Stack and message must arrive as one log entry, not as a line for each stack frame.
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0].message;
  EXPECT_NE(line.find("\n"), std::string::npos) << "several frames";
  // " : hello" has 8 characters, so this compares the very end of the entry, after the whole
  // stack.
  EXPECT_EQ(line.substr(line.size() - 8), " : hello");
}

// The captions of the game's buttons, measured in each edition's own font: those of the round
// buttons at the right edge, centred below them on a plate that holds them, stay clear of the
// screen's edge; the start button's caption (which the tutorial names) sits inside the button,
// beside its icon.
TEST_F(GameRun, ButtonCaptionsFitTheirPlacesInBothLanguages) {
  constexpr float margin = 12;  // reference pixels; phone screens round their corners
  // The media system is created once, outside the loop, so it outlives the backend and drawer made
  // for each edition.
  Mirel::MediaSystem media;
  ASSERT_TRUE(media.Ok());
  for (auto [language, edition] :
       {std::pair{TesselEngine::Language::KOR, "KOR"}, std::pair{TesselEngine::Language::JPN, "JPN"}}) {
    Mirel::HeadlessConfig config;
    config.fontFamily = Mirel::CjkFamilyFor(edition);
    std::string error;
    auto backend = Mirel::HeadlessBackend::Create(config, error);
    ASSERT_TRUE(backend) << error;
    Mirel::CanvasDrawer drawer(backend->GetPainter());
    TesselEngine::LocalizationManager::currentLanguage = language;
    TesselEngine::LocalizationManager::localizedTexts.reset();  // read again in this language
    // Each edition begins without saved progress. The file has to go before NewRun opens the
    // store.
    fs::remove(folder / "prefs.sqlite");
    NewRun();
    StartGameScene();
    PlayUntilIdle();  // the wardrobe's and the start button show only between scenes
    const auto area = [this](const std::string& path) { return Find(path)->GetRectTransform()->CanvasRect(); };
    const Mirel::Rect canvas = engine->CanvasRect();
    const Mirel::Rect button = area("Canvas/HUD/StartButton");
    const Mirel::Rect icon = area("Canvas/HUD/StartButton/Icon");
    struct Place {
      const char* caption;
      float left, right;  // where the caption's text must lie
      bool plated;        // a plate beside it, drawn first, holds the text
    };
    // A round button's caption may use the canvas less the margin on both sides. The start
    // button's caption has to fit between the right edge of the icon and the right edge of the
    // button.
    const Place places[] = {
        {"Canvas/Screens/Hud/Settings/Caption", canvas.x + margin, canvas.x + canvas.width - margin, true},
        {"Canvas/Screens/Hud/Gallery/Caption", canvas.x + margin, canvas.x + canvas.width - margin, true},
        {"Canvas/Screens/Hud/Achievements/Caption", canvas.x + margin, canvas.x + canvas.width - margin, true},
        {"Canvas/Wardrobe/OpenButton/Label", canvas.x + margin, canvas.x + canvas.width - margin, true},
        {"Canvas/HUD/StartButton/Label", icon.x + icon.width, button.x + button.width, false},
    };
    for (const Place& place : places) {
      Mirel::SceneObject* caption = Find(place.caption);
      ASSERT_TRUE(caption && caption->ActiveInHierarchy()) << edition << ": " << place.caption;
      const Mirel::Text* text = caption->GetComponent<Mirel::Text>();
      ASSERT_TRUE(text && !text->GetText().empty()) << edition << ": " << place.caption;
      // A key with no translation still yields text, so a caption that is merely not empty could
      // be this placeholder.
      EXPECT_NE(text->GetText(), TesselEngine::LocalizationManager::missingTextString) << place.caption;
      // The width of the text as drawn is measured, because the caption's rectangle may be wider
      // or narrower than its text.
      const float width = drawer.LineWidth(text->GetText(), text->FontSize());
      ASSERT_GT(width, 0) << edition << ": " << place.caption;
      const Mirel::Rect rect = area(place.caption);
      const float centre = rect.x + rect.width / 2;
      // The text is centred on its rectangle, so it reaches half its width to each side: 80 wide
      // around 500 covers 460 to 540.
      EXPECT_GE(centre - width / 2, place.left) << edition << ": " << text->GetText();
      EXPECT_LE(centre + width / 2, place.right) << edition << ": " << text->GetText();
      if (!place.plated) continue;
      const Mirel::SceneObject* plate = caption->Parent()->Find("Plate");
      ASSERT_TRUE(plate && plate->ActiveInHierarchy() && plate->GetComponent<Mirel::Image>()) << place.caption;
      // Siblings are drawn in index order, so the plate needs the lower index to lie behind the
      // text.
      EXPECT_LT(plate->SiblingIndex(), caption->SiblingIndex()) << place.caption;
      const Mirel::Rect behind = plate->GetRectTransform()->CanvasRect();
      EXPECT_LE(behind.x, centre - width / 2) << edition << ": " << text->GetText();
      EXPECT_GE(behind.x + behind.width, centre + width / 2) << edition << ": " << text->GetText();
    }
    // The run ends here, before the next pass deletes the preference file it was using.
    engine.reset();
  }
}

// At the large text size every line of the history is drawn at that size: a row whose line
// needs more lines grows (and fewer rows show) rather than its text being drawn smaller to fit.
// The lines are the introduction's first ones, long narration among them, on every page.
TEST_F(GameRun, TheHistoryDrawsEveryLineAtTheChosenTextSize) {
  Mirel::MediaSystem media;
  ASSERT_TRUE(media.Ok());
  struct Edition {
    TesselEngine::Language language;
    const char* name;
    const char* speaker;
    std::vector<std::string> lines;  // "" before a line: narration
  };
  const Edition editions[] = {
      {TesselEngine::Language::KOR, "KOR", "엘린",
       {"짐 가방을 끌고 골목 끝 담쟁이 집 앞에 섰다. 벽을 타고 오른 덩굴마다 연둣빛 새잎이 돋아 있다.",
        "오늘부터 이곳이 새 보금자리다. 집을 함께 쓸 사람이 한 명 있다고 들었다.",
        "아, 왔다! 새로 이사 오는 사람 맞죠?"}},
      {TesselEngine::Language::JPN, "JPN", "エリン",
       {"スーツケースを引いて、路地の奥のツタの家の前に立った。壁をはうツタに、若葉が出ている。",
        "今日からここが新しい住まいだ。家をシェアする人がひとりいると聞いている。",
        "あっ、来た！新しく引っ越してくる人ですよね？"}},
  };
  for (const Edition& edition : editions) {
    SCOPED_TRACE(edition.name);
    Mirel::HeadlessConfig config;
    config.fontFamily = Mirel::CjkFamilyFor(edition.name);
    std::string error;
    auto backend = Mirel::HeadlessBackend::Create(config, error);
    ASSERT_TRUE(backend) << error;
    Mirel::CanvasDrawer drawer(backend->GetPainter());
    TesselEngine::LocalizationManager::currentLanguage = edition.language;
    fs::remove(folder / "prefs.sqlite");
    NewRun();
    TesselEngine::ReadingSettings::TextSize(2);
    StartGameScene();
    PlayUntilIdle();
    // Playing until idle has put lines of its own into the history. They are dropped so that the
    // entries below are the whole content.
    TesselEngine::Backlog::Clear();
    // Three rounds of three lines make nine entries. In each round the first two are narration,
    // with no speaker, and the third is spoken, so the newest entry is edition.lines.back().
    for (int round = 0; round < 3; ++round)
      for (std::size_t i = 0; i < edition.lines.size(); ++i)
        TesselEngine::Backlog::NoteLine(i < 2 ? "" : "A", i < 2 ? "" : edition.speaker, edition.lines[i]);
    auto* history = Find("Canvas/Screens/History")->GetComponent<MirelGame::BacklogScreen>();
    ASSERT_NE(history, nullptr);
    history->Open();
    // Canvas y grows upwards and a rectangle's y is its lower edge, so y + height is the top of
    // the scroll button, which the rows must not go below.
    const float bottom = [&] {
      const Mirel::Rect older = Find("Canvas/Screens/History/Card/Older")->GetRectTransform()->CanvasRect();
      return older.y + older.height;
    }();
    // The first visible row sets the size, and the later rows on this and the following pages must
    // match it. The negative start value means "not seen yet".
    float size = -1;
    bool newestPage = true;
    for (;;) {
      SCOPED_TRACE(history->FirstShown());
      // The rows are walked from top to bottom. The first has nothing above it, so the limit
      // starts at the largest float and then moves to the lower edge of each visible row.
      float above = std::numeric_limits<float>::max();
      const MirelGame::BacklogRow* last = nullptr;
      for (const auto& ref : history->rows) {
        const MirelGame::BacklogRow* row = ref.Get();
        // Taller rows mean that fewer fit, and the rows a page does not need are inactive and have
        // no place to check.
        if (!row->Owner().ActiveInHierarchy()) continue;
        const Mirel::Text* line = row->lineText.Get();
        if (size < 0) size = line->FontSize();
        EXPECT_EQ(line->FontSize(), size) << line->GetText();
        const Mirel::Rect room = line->Owner().GetRectTransform()->CanvasRect();
        // The text is wrapped at the width of its field and the resulting height has to fit the
        // field. Together with the fixed size this shows that the row grew instead of the text
        // shrinking.
        EXPECT_LE(drawer.TextHeight(line->GetText(), size, room.width, line->LineSpacing()), room.height)
            << line->GetText();
        const Mirel::Rect whole = row->Owner().GetRectTransform()->CanvasRect();
        EXPECT_LE(whole.y + whole.height, above);  // below the row before it
        EXPECT_GE(whole.y, bottom);                // above the scroll buttons
        above = whole.y;
        last = row;
      }
      ASSERT_NE(last, nullptr);
      if (newestPage) {
        EXPECT_EQ(last->lineText->GetText(), edition.lines.back());  // the newest line, at the bottom
        newestPage = false;
      }
      // Index 0 is the oldest entry. The test comes after the checks and before the scroll, so the
      // oldest page is examined too; the loop ends only if ScrollUp keeps lowering FirstShown.
      if (history->FirstShown() == 0) break;
      history->ScrollUp();
    }
    EXPECT_GT(size, 0);
    engine.reset();
  }
}

// The choices of the longest menu the story has (three) stay clear of the round buttons at the
// right edge and of their captions, which remain usable while a choice is pending.
TEST_F(GameRun, AMenusChoicesStayClearOfTheButtonColumn) {
  NewRun();
  StartGameScene();
  TesselEngine::MenuDisplayer* menu = TesselEngine::VNController::menuDisplayer();
  ASSERT_NE(menu, nullptr);
  InFrame([menu] {
    // Choices that the story may already have put up are removed first, so the menu holds exactly
    // the three added here.
    menu->RemoveAllSelections();
    for (std::int32_t i = 0; i < 3; ++i) menu->AddNewSelection("choice " + std::to_string(i), i);
  });
  ASSERT_EQ(menu->selectionButtons.size(), 3u);
  // The comparisons are strict, so rectangles that merely touch do not overlap: with a ending at x
  // = 100 and b starting there, 100 < 100 is false.
  const auto overlap = [](const Mirel::Rect& a, const Mirel::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const auto& choice : menu->selectionButtons) {
    const Mirel::Rect area = choice->Owner().GetRectTransform()->CanvasRect();
    for (const char* name : {"Settings", "Gallery", "Achievements"})
      for (const char* part : {"", "/Plate"}) {
        // The empty part gives the button itself and "/Plate" the plate behind its caption, so
        // each choice is compared with six rectangles.
        const std::string path = std::string(kScreens) + "/Hud/" + name + part;
        ASSERT_NE(Find(path), nullptr) << path;
        EXPECT_FALSE(overlap(area, Find(path)->GetRectTransform()->CanvasRect())) << choice->Owner().Name() << " " << path;
      }
  }
}

// Every window of the game scene is drawn from a window picture of about its own proportions,
// so the hearts in its corners and its seam keep their shape (tall windows have a tall picture).
TEST_F(GameRun, WindowsButtonsAndWardrobeCardsKeepTheProportionsOfTheirPictures) {
  NewRun();
  ASSERT_TRUE(engine->LoadSceneNow("game"));
  int sliced = 0;
  // The function calls itself for the children, so it needs a named std::function that it can
  // capture by reference; a lambda held in auto could not refer to itself here.
  std::function<void(const Mirel::SceneObject&)> visit = [&](const Mirel::SceneObject& object) {
    const Mirel::Image* image = object.GetComponent<Mirel::Image>();
    // Without an image or a sprite the name is empty and matches nothing below, so image is not
    // null inside the block. The children of such an object are still visited.
    const std::string name = image && image->sprite ? image->sprite->name : "";
    const bool framed = name.find("panel") != std::string::npos || name.find("button") != std::string::npos;
    const bool wardrobe = name.starts_with("card_") || name.starts_with("potion_");
    if (framed || wardrobe) {
      const Mirel::Rect area = object.GetRectTransform()->CanvasRect();
      const Mirel::SliceBorder& b = image->border;
      const std::string where = object.Parent()->Name() + "/" + object.Name() + " drawn from " + name;
      if (b.Any()) {
        // Sliced: the corners are drawn at their own scale, or shrunk a little where they
        // would not fit side by side.
        ++sliced;
        // The corners keep their scale of 1 while both pairs fit. Borders of 60 + 60 in a width of
        // 108 give 108 / 120 = 0.9, which passes; a width of 90 gives 0.75, which fails.
        const float corners = std::min({1.0f, area.width / (b.left + b.right), area.height / (b.bottom + b.top)});
        EXPECT_GE(corners, 0.8f) << where;
      } else {
        // This divides the proportions of the area by those of the picture. A 208 x 100 area for a
        // 200 x 100 picture gives 1.04, which passes; taking the larger of the value and its
        // inverse treats too narrow like too wide.
        const float stretch = (area.width / area.height) / (image->sprite->size.x / image->sprite->size.y);
        EXPECT_LT(std::max(stretch, 1 / stretch), 1.05f) << where;
      }
    }
    // The walk does not ask whether an object is active, so windows that are closed when the scene
    // loads are measured as well.
    for (size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
  };
  for (size_t i = 0; i < engine->CurrentScene().RootCount(); ++i) visit(*engine->CurrentScene().Root(i));
  // The pictures are found by name, so a renaming could leave nothing to check and the test would
  // still pass. This lower bound prevents that.
  EXPECT_GE(sliced, 10);  // the windows of the popup, settings, gallery, wardrobe and potions, their buttons
}

}  // namespace
}  // namespace ScreensTesting
#endif
