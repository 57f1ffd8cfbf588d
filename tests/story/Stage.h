/*
 * Builds a complete engine scene in code and lets a test play a story on it by stepping frames and
 * tapping. SetUp routes sound to a recorder and registers the assets, then creates the displays,
 * menu, audio, tap and data objects. A test next calls one of the driver makers, which start a
 * parser on a compiled story, and from there alternates Settle or Frames with Tap and reads the
 * outcome through small accessors. Components whose fields must be filled first are added to an
 * inactive object, and activating it runs their creation.
 */
#pragma once
// A headless stage for whole-label tests: every engine role on its own object, memory assets
// named after the demo content's sprites and clips, a fixed 60 fps frame step, and a story
// driver fed with an edition compiled for the test.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/AudioManager.h"
#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/DisplayableImage.h"
#include "engine/MenuDisplayer.h"
#include "engine/MoveNextPannel.h"
#include "engine/SelectionButton.h"
#include "engine/TextDisplayer.h"
#include "engine/VNDataController.h"
#include "engine/VNEffectPlayer.h"
#include "engine/VNParser.h"
#include "platform/Animator.h"
#include "platform/RectTransform.h"
#include "platform/SoundOutput.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "platform/UI.h"

namespace StoryTesting {

/// The story vocabulary is the engine's; a test may swap the driver class.
class Stage : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The recorder must be current before MakeAudio creates the players, so that it is the output
    // they find.
    Mirel::SoundOutput::SetCurrent(&recorder);
    // Has to run before the data object is filled at the end, since it collects the sprites listed
    // there.
    AddDemoAssets();
    canvas = Element("Canvas", nullptr);
    MakeBackground();
    MakeCharacters();
    MakeDialogue();
    MakeMenu();
    MakeAudio();
    tap = Element("Tap", canvas)->AddComponent<TesselEngine::MoveNextPannel>();
    auto* effects = Element("Effects", canvas);
    effects->AddComponent<Mirel::Animator>();
    effects->AddComponent<TesselEngine::VNEffectPlayer>();
    data = engine->CreateObject("Data")->AddComponent<TesselEngine::VNDataController>();
    for (const Mirel::Sprite* sprite : sprites) data->allSpritesForUse.push_back(sprite);
  }
  void TearDown() override {
    // The engine goes first, while the recorder is still the current output for players being
    // destroyed. After that the global pointer is cleared, because the recorder dies with this
    // fixture.
    EngineTest::TearDown();
    Mirel::SoundOutput::SetCurrent(nullptr);
  }

  /// Creates the driver of class T on an inactive object, hands it the edition compiled in
  /// `editionFolder` and activates it, which runs its creation (vocabulary, first load).
  template <typename T = TesselEngine::VNParser>
  T* MakeDriver(const std::filesystem::path& editionFolder) {
    auto* holder = engine->CreateObject("Driver");
    // Added to an active object, the driver would run its creation while the loader fields are
    // still empty.
    holder->SetActive(false);
    T* driver = holder->AddComponent<T>();
    driver->editionLoader.binaryScriptKOR = TesselEngine::BinaryAsset::FromFile(editionFolder / "script.bytes");
    driver->editionLoader.binaryStringsKOR = TesselEngine::BinaryAsset::FromFile(editionFolder / "string.bytes");
    // Only the Korean pair is filled in, so the language is set to match before activation starts
    // the first load.
    TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
    holder->SetActive(true);
    // Holds the latest driver; a second call replaces the pointer but does not remove the earlier
    // object from the engine.
    parser = driver;
    return driver;
  }
  /// Compiles `source` and makes the engine's own driver for it.
  TesselEngine::VNParser* DriverFor(const std::string& source) {
    return MakeDriver(CompileKoreanEdition(folder / "story", source));
  }
  /// The demo story of the content folder (Korean edition), compiled into the test folder.
  TesselEngine::VNParser* DemoDriver() {
    // The scripts are copied so that the compiled files land in the temporary folder, which
    // TearDown deletes, and not among the content sources. SerializeScript takes the folder above
    // RPY, while the driver reads its two files from RPY itself.
    const fs::path data = folder / "demo";
    fs::create_directories(data / "RPY");
    for (const auto& entry : fs::directory_iterator(fs::path(MIREL_CONTENT_SOURCE_DIR) / "DEMO_KOR"))
      if (entry.path().extension() == ".rpy") fs::copy_file(entry.path(), data / "RPY" / entry.path().filename());
    TesselEngine::LocalizationManager::currentLanguage = TesselEngine::Language::KOR;
    TesselEngine::EditionLoader compiler;
    compiler.SerializeScript(data.string());
    return MakeDriver(data / "RPY");
  }

  void Frames(int count) { engine->RunFrames(count); }
  /// Runs frames until `done` holds (at most `limit`); true when it did.
  template <typename F>
  bool FramesUntil(F done, int limit = 600) {
    // The condition is tested before each frame, so nothing runs when it already holds, and once
    // more at the end, so it counts if the last frame brings it about. It must therefore tolerate
    // repeated calls. The default of 600 frames is ten seconds at 60 frames a second.
    for (int i = 0; i < limit && !done(); ++i) engine->StepFrame();
    return done();
  }
  void Tap() { tap->MoveNext(); }

  std::string Said() const { return text->m_currentTypingDialgoue; }
  std::string Speaker() const { return text->nameDisplayer->GetText(); }
  bool DialogueShown() const { return text->dialougeWindowHolder->ActiveSelf(); }
  std::vector<SelectionButton*> Buttons() const {
    // These are raw pointers, a snapshot of the menu's list at this moment; take them again after
    // the menu changes.
    std::vector<SelectionButton*> buttons;
    for (const auto& b : menu->selectionButtons) buttons.push_back(b.Get());
    return buttons;
  }
  const Mirel::AudioClip* Clip(const std::string& name) { return assets.GetAudioClip(name); }
  /// Frames until nothing dissolves and no line is typing: the story waits for a tap.
  void Settle() {
    // The result is ignored: if something is still moving after 600 frames the method goes on
    // regardless, so a stuck line shows up only in the test's own checks. One more frame then runs
    // even if the stage was at rest to begin with.
    FramesUntil([&] { return !characters->isDrawing() && !background->IsDrawing() && !text->isTyping(); });
    Frames(1);
  }

  Mirel::SoundRecorder recorder;
  Mirel::SceneObject* canvas = nullptr;
  // These point to sprites registered in the base class's asset source, which outlives this list.
  std::vector<const Mirel::Sprite*> sprites;
  TesselEngine::VNDataController* data = nullptr;
  TesselEngine::BackgroundDisplayer* background = nullptr;
  TesselEngine::DisplayableDisplayer* characters = nullptr;
  TesselEngine::TextDisplayer* text = nullptr;
  TesselEngine::MenuDisplayer* menu = nullptr;
  TesselEngine::MoveNextPannel* tap = nullptr;
  TesselEngine::AudioManager* audio = nullptr;
  Mirel::SoundPlayer *music = nullptr, *voice = nullptr, *sfx = nullptr;
  // Stays null until MakeDriver has run.
  TesselEngine::VNParser* parser = nullptr;

 private:
  Mirel::SceneObject* Element(const std::string& name, Mirel::SceneObject* parent) {
    auto* o = engine->CreateObject(name, parent);
    o->AddComponent<Mirel::RectTransform>();
    return o;
  }
  void AddDemoAssets() {
    const fs::path content(MIREL_CONTENT_SOURCE_DIR);
    // Only the file names matter: each .svg stem becomes a sprite of 200 by 300, and the drawing
    // itself is not read. The .wav files below likewise give clips of length 2.0, whatever the
    // recording lasts.
    for (const auto& entry : fs::directory_iterator(content / "sprites"))
      if (entry.path().extension() == ".svg")
        sprites.push_back(&assets.AddSprite(entry.path().stem().string(), {200, 300}));
    for (const auto& entry : fs::directory_iterator(content / "audio"))
      if (entry.path().extension() == ".wav") assets.AddAudioClip(entry.path().stem().string(), 2.0);
  }
  void MakeBackground() {
    auto* o = Element("Background", canvas);
    o->AddComponent<Mirel::Image>();
    background = o->AddComponent<TesselEngine::BackgroundDisplayer>();
  }
  void MakeCharacters() {
    auto* holder = Element("Characters", canvas);
    auto* templates = Element("Templates", nullptr);
    // The template parent lies outside the canvas and is inactive before anything is put under it,
    // so the prefab is a source for the displayer and not itself part of the stage.
    templates->SetActive(false);
    auto* image = Element("DisplayableImage", templates);
    image->AddComponent<Mirel::CanvasGroup>();
    image->AddComponent<TesselEngine::DisplayableImage>();
    auto* layer = Element("CharacterLayer", canvas);
    // Stays inactive until the holder and prefab are set, so that they are in place when
    // activation runs the creation.
    layer->SetActive(false);
    characters = layer->AddComponent<TesselEngine::DisplayableDisplayer>();
    characters->displayablesHolder = holder;
    characters->displayableImagePrefab = image;
    layer->SetActive(true);
  }
  void MakeDialogue() {
    auto* window = Element("DialogueWindow", canvas);
    auto* name = Element("Name", window)->AddComponent<Mirel::Text>();
    auto* say = Element("Say", window)->AddComponent<Mirel::Text>();
    auto* o = Element("Dialogue", canvas);
    // The window and both text fields are connected before the activation below, for the same
    // reason as in MakeCharacters.
    o->SetActive(false);
    text = o->AddComponent<TesselEngine::TextDisplayer>();
    text->dialougeWindowHolder = window;
    text->nameDisplayer = name;
    text->sayDisplayer = say;
    text->timeBetUpdateLetters = 0;  // lines show at once unless a test types them
    o->SetActive(true);
  }
  void MakeMenu() {
    auto* templates = Element("ButtonTemplates", nullptr);
    templates->SetActive(false);
    auto* button = Element("Choice", templates);
    auto* label = Element("Label", button)->AddComponent<Mirel::Text>();
    button->AddComponent<SelectionButton>()->m_text = label;
    auto* blocker = Element("RayBlocker", canvas)->AddComponent<Mirel::Image>();
    auto* o = Element("Menu", canvas);
    o->SetActive(false);
    menu = o->AddComponent<TesselEngine::MenuDisplayer>();
    menu->selectionButtonPrefab = button;
    menu->rayBlocker = blocker;
    o->SetActive(true);
  }
  void MakeAudio() {
    auto* root = engine->CreateObject("Audio");
    // The players are made and assigned before the manager is activated, because its creation
    // applies the stored volume and mute settings to them.
    music = engine->CreateObject("Music", root)->AddComponent<Mirel::SoundPlayer>();
    voice = engine->CreateObject("Voice", root)->AddComponent<Mirel::SoundPlayer>();
    sfx = engine->CreateObject("Sfx", root)->AddComponent<Mirel::SoundPlayer>();
    auto* o = engine->CreateObject("AudioManager", root);
    o->SetActive(false);
    audio = o->AddComponent<TesselEngine::AudioManager>();
    audio->musicPlayer = music;
    audio->voicePlayer = voice;
    audio->sfxPlayer = sfx;
    o->SetActive(true);
  }
};

}  // namespace StoryTesting
