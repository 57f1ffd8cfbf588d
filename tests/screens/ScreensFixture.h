#pragma once
// A small stage for the screens: an engine at a fixed 60 fps step with the engine's and the
// screens' classes registered, a preference store in a temporary folder, assets in memory and
// a scene built from JSON text given by the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/LocalizationManager.h"
#include "engine/VNController.h"
#include "platform/Assets.h"
#include "platform/BackendQuit.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneData.h"
#include "platform/UI.h"
#include "screens/PlayGameManager.h"
#include "screens/RegisterScreenComponents.h"
#include "screens/TutorialOverlay.h"
#include "screens/UIPopupDisplayer.h"

namespace ScreensTesting {

namespace fs = std::filesystem;

inline fs::path TempFolder(const std::string& name) {
  static int counter = 0;
  fs::path folder = fs::temp_directory_path() /
                    ("mirel_screens_" + std::to_string(::getpid()) + "_" + name + "_" + std::to_string(++counter));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// The popup with its button template, as the game scene lays it out (without pictures).
inline std::string PopupObjects() {
  return R"(
    { "name": "Popup", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [ { "type": "UIPopupDisplayer", "messageText": "Canvas/Popup/Root/Message",
                        "popupButtonTemplate": "Canvas/Popup/Root/Template",
                        "popupButtonsHolder": "Canvas/Popup/Root/Buttons", "popupRoot": "Canvas/Popup/Root" },
                      { "type": "GameExit" } ],
      "children": [
        { "name": "Root", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [ { "type": "Image", "color": [0, 0, 0, 0.5] } ],
          "children": [
            { "name": "Message", "rect": { "sizeDelta": [800, 300], "anchoredPosition": [0, 100] },
              "components": [ { "type": "Text", "text": "" } ] },
            { "name": "Buttons", "rect": { "sizeDelta": [900, 120], "anchoredPosition": [0, -150] } },
            { "name": "Template", "active": false, "rect": { "sizeDelta": [300, 120] },
              "components": [ { "type": "Image" },
                              { "type": "Button", "onClick": [ { "target": "Canvas/Popup/Root/Template",
                                                                 "method": "OnPopupButtonClicked" } ] },
                              { "type": "UIPopupButton", "buttonText": "Canvas/Popup/Root/Template/Label" } ],
              "children": [ { "name": "Label", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                              "components": [ { "type": "Text", "text": "", "raycastTarget": false } ] } ] } ] } ] })";
}

/// A scene document with a canvas holding the given children (comma-separated JSON objects).
inline std::string CanvasScene(const std::string& children, const std::string& moreRoots = "") {
  return R"({ "name": "stage", "objects": [
      { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "components": [ { "type": "CanvasScaler" } ], "children": [ )" +
         children + " ] }" + (moreRoots.empty() ? "" : ", " + moreRoots) + " ] }";
}

class ScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = TempFolder("stage");
    store = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
    Mirel::Preferences::SetStore(store.get());
    registry = Mirel::ComponentRegistry::WithEngineClasses();
    MirelGame::RegisterScreenComponents(registry);
    engine = std::make_unique<Mirel::Engine>();
    engine->SetRegistry(&registry);
    engine->SetAssets(&assets);
    TesselEngine::VNController::ClearCache();
    TesselEngine::LocalizationManager::ResetToDefaults();
    Mirel::QuitRoutine::Reset();
    savedDevelopment = MirelGame::PlayGameManager::developmentBuild;
    MirelGame::PlayGameManager::developmentBuild = false;
  }
  void TearDown() override {
    engine.reset();
    Mirel::GameServices::SetCurrent(nullptr);
    Mirel::Preferences::SetStore(nullptr);
    store.reset();
    TesselEngine::LocalizationManager::ResetToDefaults();
    MirelGame::PlayGameManager::developmentBuild = savedDevelopment;
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  /// Loads a scene from JSON text as the only scene of the list (build index 0), or with the
  /// given scene list.
  void Load(const std::string& json) {
    engine->SetScenes({Mirel::SceneEntry{"stage", "", json}});
    ASSERT_TRUE(engine->LoadSceneNow("stage"));
  }
  void Frames(int n) { engine->RunFrames(n); }
  Mirel::SceneObject* Find(const std::string& path) { return engine->CurrentScene().Find(path); }
  void Tap(Mirel::Vector2 topLeftPosition) {
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, topLeftPosition);
    engine->StepFrame();
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, topLeftPosition);
    engine->StepFrame();
  }
  /// The centre of an element, in reference pixels from the top-left, for Tap.
  Mirel::Vector2 CentreOf(Mirel::SceneObject* o) {
    const Mirel::Rect r = o->GetRectTransform()->CanvasRect();
    return {r.x + r.width / 2, engine->CanvasRect().height - (r.y + r.height / 2)};
  }

  fs::path folder;
  std::unique_ptr<Mirel::PreferenceStore> store;
  Mirel::ComponentRegistry registry;
  Mirel::MemoryAssetSource assets;
  std::unique_ptr<Mirel::Engine> engine;
  bool savedDevelopment = false;
};

}  // namespace ScreensTesting
