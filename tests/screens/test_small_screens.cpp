// The small pieces of the screens: localized texts and options, the gallery buttons' numbers,
// the voice preview, the scene button, the safe-area spacer, the start-up settings and the
// opening of web addresses.
#include "ScreensFixture.h"
#include "platform/LocalGameServices.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "platform/UrlOpener.h"
#include "screens/DataDownloader.h"
#include "screens/GalleryScreen.h"
#include "screens/LocalizedText.h"
#include "screens/SceneButtons.h"

namespace ScreensTesting {
namespace {

// Each key maps to one text per language. The key "nope", used below, is left out on purpose to
// reach the text for a missing entry.
constexpr const char* kTable = R"({ "items": [
  { "key": "hello", "value": { "koreanText": "안녕하세요", "japaneseText": "こんにちは" } },
  { "key": "jp", "value": { "koreanText": "일본어", "japaneseText": "日本語" } },
  { "key": "kr", "value": { "koreanText": "한국어", "japaneseText": "韓国語" } } ] })";

// The fixture prepares the table and the sound player but loads no scene, because the tests differ
// in their scenes and some replace the engine first.
class SmallScreens : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    assets.AddTextAsset("localizationData", kTable);
    Mirel::RegisterSoundPlayer(registry);
  }
};

TEST_F(SmallScreens, LocalizedTextsFollowTheUiLanguageAndAnEmptyKeyKeepsTheText) {
  // Each row holds a language, the text expected for "hello", and the options expected for "jp"
  // and "kr" in the order the component lists its keys.
  for (auto [language, hello, options] :
       {std::tuple{TesselEngine::Language::KOR, "안녕하세요", std::vector<std::string>{"일본어", "한국어"}},
        std::tuple{TesselEngine::Language::JPN, "こんにちは", std::vector<std::string>{"日本語", "韓国語"}}}) {
    // The localization state is static and outlives the engine, so the previous pass would leak
    // into this one. The language is assigned after the reset so that it is the one in force when
    // the scene loads.
    TesselEngine::LocalizationManager::ResetToDefaults();
    TesselEngine::LocalizationManager::currentLanguage = language;
    // A new engine knows neither the component registry nor the assets, so both are handed over
    // again before loading.
    engine = std::make_unique<Mirel::Engine>();
    engine->SetRegistry(&registry);
    engine->SetAssets(&assets);
    // The start-up settings come first, as in the start-up scene: they install the table's loader.
    Load(R"({ "name": "stage", "objects": [ { "name": "Settings", "components": [ { "type": "InitSettings" } ] },
      { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "children": [
      { "name": "Hello", "rect": {}, "components": [ { "type": "Text", "text": "scene" }, { "type": "LocalizedText", "key": "hello" } ] },
      { "name": "Plain", "rect": {}, "components": [ { "type": "Text", "text": "scene" }, { "type": "LocalizedText", "key": "" } ] },
      { "name": "Missing", "rect": {}, "components": [ { "type": "Text", "text": "scene" }, { "type": "LocalizedText", "key": "nope" } ] },
      { "name": "Choice", "rect": {}, "components": [ { "type": "Image" }, { "type": "Dropdown", "options": ["a", "b"], "value": 1 },
                                                      { "type": "LocalizedOptions", "keys": ["jp", "kr"] } ] } ] } ] })");
    EXPECT_EQ(Find("Canvas/Hello")->GetComponent<Mirel::Text>()->GetText(), hello);
    // An empty key leaves the scene's own text alone, whereas a key absent from the table replaces
    // it with a fixed notice.
    EXPECT_EQ(Find("Canvas/Plain")->GetComponent<Mirel::Text>()->GetText(), "scene");
    EXPECT_EQ(Find("Canvas/Missing")->GetComponent<Mirel::Text>()->GetText(), "Localized Text Not Found");
    auto* dropdown = Find("Canvas/Choice")->GetComponent<Mirel::Dropdown>();
    // The options "a" and "b" are replaced as a whole while the value stays 1, so the selection
    // now means the text for "kr".
    EXPECT_EQ(dropdown->options, options);
    EXPECT_EQ(dropdown->Value(), 1) << "the chosen index is kept";
  }
}

TEST_F(SmallScreens, InitSettingsSetsTheFrameRateInstallsFallbacksAndRemovesADuplicate) {
  // Starting from 30 makes the 60 read below attributable to the settings component.
  engine->SetTargetFrameRate(30);
  assets.AddTextAsset("fallbackTable", kTable);
  Mirel::LogCapture log;
  // Both scenes use this same text, so loading the second one creates a second InitSettings beside
  // the first.
  const std::string scene = CanvasScene("", R"({ "name": "Settings", "components": [ { "type": "InitSettings", "localizationFallBack": "fallbackTable" } ] })");
  engine->SetScenes({{"first", "", scene}, {"second", "", scene}});
  ASSERT_TRUE(engine->LoadSceneNow("first"));
  EXPECT_EQ(engine->TargetFrameRate(), 60);
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "game-services settings were missing"));
  ASSERT_NE(Mirel::GameServices::Current(), nullptr) << "the fallback service";
  // The fallback holds the content of the named asset, not the name "fallbackTable".
  EXPECT_EQ(TesselEngine::LocalizationManager::localizationFallBack, std::optional<std::string>(kTable));
  auto* first = MirelGame::InitSettings::Instance();
  // This load is carried out during the following frames, unlike LoadSceneNow() above. The first
  // instance has to survive the change of scene.
  engine->LoadScene("second");
  Frames(2);
  EXPECT_EQ(MirelGame::InitSettings::Instance(), first);
  // Comparing Instance() alone would miss a duplicate that is still alive, so the active objects
  // carrying the component are counted too.
  size_t count = 0;
  engine->VisitActive([&](Mirel::SceneObject& o) {
    count += o.GetComponent<MirelGame::InitSettings>() != nullptr;
    return true;
  });
  EXPECT_EQ(count, 1u);
}

TEST_F(SmallScreens, InitSettingsInstanceWithoutOneLogsTheError) {
  Load(CanvasScene(""));
  // Capturing starts after the load, so the matched error comes from the Instance() call.
  Mirel::LogCapture log;
  EXPECT_EQ(MirelGame::InitSettings::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "instance == null after FindObjectOfType"));
}

TEST_F(SmallScreens, PictureButtonOutsideTheEndingsIsLoggedAndStaysUnusable) {
  MirelGame::PlayGameManager::developmentBuild = false;
  // The capture must exist before Load(), because the error is logged while the scene is being set
  // up. Ending number 0 appears at the end of the message.
  Mirel::LogCapture log;
  Load(CanvasScene(R"(
    { "name": "Picture", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "PictureButton", "endingNumber": 0, "button": "Canvas/Picture" } ] })"));
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "Undefined Ending! : 0"));
  EXPECT_FALSE(Find("Canvas/Picture")->GetComponent<Mirel::Button>()->interactable);
}

TEST_F(SmallScreens, TheVoicePreviewPlaysTheSampleOfTheUiLanguage) {
  assets.AddAudioClip("preview_kor", 1.0);
  assets.AddAudioClip("preview_jpn", 1.0);
  Mirel::SoundRecorder recorder;
  // The output keeps a pointer to this local recorder, which is why the test ends with an explicit
  // teardown.
  Mirel::SoundOutput::SetCurrent(&recorder);
  Load(CanvasScene("", R"({ "name": "Preview", "components": [ { "type": "SoundPlayer" },
      { "type": "PlayPreview", "m_AudioSource": "Preview", "jpnClip": "preview_jpn", "korClip": "preview_kor" } ] })"));
  auto* preview = engine->CurrentScene().Find("Preview")->GetComponent<MirelGame::PlayPreview>();
  for (auto [language, clip] : {std::pair{TesselEngine::Language::KOR, "preview_kor"},
                                std::pair{TesselEngine::Language::JPN, "preview_jpn"}}) {
    TesselEngine::LocalizationManager::currentLanguage = language;
    // Without clearing, events of the Korean pass would still be in the list during the Japanese
    // one.
    recorder.Clear();
    preview->Play();
    bool played = false;
    // Other events may be recorded as well; one PlayOneShot with the expected clip is enough.
    for (const auto& e : recorder.Events())
      played = played || (e.kind == Mirel::SoundEvent::Kind::PlayOneShot && e.clip == clip);
    EXPECT_TRUE(played) << clip;
  }
  // The engine goes first, while the recorder is still installed. The pointer is then cleared
  // before the recorder leaves scope, or later sounds would reach a dead object.
  engine.reset();
  Mirel::SoundOutput::SetCurrent(nullptr);
}

TEST_F(SmallScreens, TheSceneButtonReplacesTheScene) {
  const std::string first = CanvasScene(R"({ "name": "Go", "rect": {}, "components": [ { "type": "LoadSceneButton", "sceneName": "second" } ] })");
  engine->SetScenes({{"first", "", first}, {"second", "", CanvasScene("")}});
  ASSERT_TRUE(engine->LoadSceneNow("first"));
  // The scene is still replaced by a frame, not within this call, so the name is read after
  // Frames(1).
  Find("Canvas/Go")->GetComponent<MirelGame::LoadSceneButton>()->LoadConfiguredScene();
  Frames(1);
  EXPECT_EQ(engine->CurrentScene().Name(), "second");
}

TEST_F(SmallScreens, TheSafeAreaSpacerTakesTheBottomUnsafeHeightInCanvasPixels) {
  struct Case {
    int width, height;
    Mirel::Rect safeArea;
    float expected;
  };
  // The expected height is the safe area's y converted to canvas pixels. In the last case the
  // screen is half as wide as the 1080 canvas, so 34 screen pixels become 34 * 2 = 68.
  for (const Case& c : {Case{1080, 1920, {0, 0, 1080, 1920}, 0}, Case{1080, 1920, {0, 68, 1080, 1852}, 68},
                        Case{540, 960, {0, 34, 540, 926}, 68}}) {
    engine = std::make_unique<Mirel::Engine>();
    engine->SetRegistry(&registry);
    engine->Screen().width = c.width;
    engine->Screen().height = c.height;
    engine->Screen().safeArea = c.safeArea;
    // Both vertical anchors are 0, so the height equals the y of sizeDelta. It starts at 10, so
    // even the case without an unsafe area has to overwrite it with 0.
    Load(CanvasScene(R"({ "name": "Spacer", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 10] },
                          "components": [ { "type": "SafeAreaAdjust", "canvasScaler": "Canvas" } ] })"));
    Frames(1);
    EXPECT_FLOAT_EQ(Find("Canvas/Spacer")->GetRectTransform()->Size().y, c.expected) << c.width << "x" << c.height;
  }
}

TEST(UrlOpener, HandsTheAddressToTheOpenerOrOnlyLogsIt) {
  Mirel::LogCapture log;
  // With no handler set, opening an address is reported at Info level and nothing else is
  // expected.
  Mirel::UrlOpener::SetHandler(nullptr);
  Mirel::UrlOpener::Open("https://example.org/a");
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Info, "https://example.org/a"));
  std::vector<std::string> opened;
  Mirel::UrlOpener::SetHandler([&](const std::string& url) {
    opened.push_back(url);
    // Returning false tells the opener that the address could not be opened, which produces the
    // Error entry checked below.
    return false;
  });
  Mirel::UrlOpener::Open("https://example.org/b");
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/b"});
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "could not open https://example.org/b"));
  // The handler is static and refers to the local vector, so it must be removed before the vector
  // is destroyed.
  Mirel::UrlOpener::SetHandler(nullptr);
}

}  // namespace
}  // namespace ScreensTesting
