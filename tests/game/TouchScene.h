#pragma once
// The game scene of the content folder, built headless from its scene data with in-memory
// pictures and clips of the names it uses, and the touch tests' own story compiled as both
// editions. Taps go through the real pointer input and ray cast, at a fixed 60 fps step.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DisplayableDisplayer.h"
#include "engine/EditionLoader.h"
#include "engine/VNParser.h"
#include "game/GameFacts.h"
#include "game/BodyTouchPannel.h"
#include "game/MirelGirlDataContainer.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/SceneData.h"
#include "game/MirelBackgroundDisplayer.h"
#include "tests/game/GameScene.h"

using namespace MirelRules;

namespace TouchTesting {

namespace fs = std::filesystem;


/// The story: the heroine in two poses with every costume variant, every label the
/// scheduler, the touch regions and the idle timer can form for affection groups 0 and 2,
/// the ending, and every side story in two chapters (the second one ends the story).
inline std::string TouchStory(const std::vector<std::string>& leftOut = {}) {
  std::ostringstream s;
  auto label = [&](const std::string& name, const std::string& body) {
    for (const std::string& gone : leftOut)
      if (gone == name) return;
    s << "label " << name << ":\n" << body << "\n";
  };
  std::string init;
  for (const char* pose : {"A_default", "B_smile"}) {
    const std::string sprite = pose[0] == 'A' ? "ellin_a" : "ellin_b";
    init += "    defineDisplayable(\"" + sprite + "\", \"" + pose + "\", \"ellin\")\n";
    for (const GameFacts::CostumeRow& costume : GameFacts::costumes)
      if (*costume.suffix)
        init += "    defineDisplayable(\"" + sprite + "\", \"" + pose + costume.suffix + "\", \"ellin\")\n";
  }
  label("init", init + "    return");
  label("intro", "    엘린 \"처음 뵙겠습니다.\"\n    saveInt(\"intro\", 1)");
  for (int n = 1; n <= 9; ++n)
    label("event_" + std::to_string(n), "    엘린 \"이벤트\"\n    saveInt(\"event" + std::to_string(n) + "\", 1)");
  label("event_10", "    show \"A_default\"\n    엘린 \"엔딩\"");
  label("pose_b", "    show \"B_smile\"\n    엘린 \"이쪽 자세\"");
  label("pose_a", "    show \"A_default\"\n    엘린 \"기본 자세\"");
  label("pose_b_witch", "    show \"B_smile_witch\"\n    엘린 \"마녀 옷\"");
  for (int group : {0, 2}) {
    for (int region : {1, 2, 3, 4, 6, 7})
      for (int line = 0; line <= 3; ++line)
        label("action_" + std::to_string(group) + "_" + std::to_string(region) + "_" + std::to_string(line),
              "    엘린 \"반응\"");
    for (int line = 0; line <= 1; ++line)
      label("action_" + std::to_string(group) + "_0_" + std::to_string(line), "    엘린 \"혼잣말\"");
  }
  for (int n = 0; n <= 30; ++n) label("dialogue_0_" + std::to_string(n), "    엘린 \"일상\"");
  for (int n = 0; n <= 30; ++n) label("dialogue_2_" + std::to_string(n), "    엘린 \"일상\"");
  for (int n = 0; n <= 41; ++n) label("extra_dialogue_" + std::to_string(n), "    엘린 \"덤\"");
  for (const GameFacts::SideStoryRow& story : GameFacts::sideStories) {
    const std::string key = story.progressKey;
    label(story.labelPrefix + std::string("1"), "    엘린 \"1장\"\n    saveInt(\"" + key + "\", 2)");
    label(story.labelPrefix + std::string("2"), "    엘린 \"2장\"\n    saveInt(\"" + key + "\", 0)");
  }
  return s.str();
}

class TouchSceneTest : public GameTesting::GameScene {
 protected:
  /// Compiles `story` as both editions, then loads the game scene on a store that holds
  /// `keys` (affection, seen events, costume...) and runs "init" to its return.
  void Start(const std::vector<std::pair<std::string, int>>& keys, const std::string& story = TouchStory()) {
    const fs::path storyRoot = folder / "story";
    for (const char* edition : {"RPY", "RPY_JPN"}) {
      fs::create_directories(storyRoot / edition);
      StoryTesting::WriteFile(storyRoot / edition / "story.rpy", story);
    }
    const TesselEngine::Language ui = TesselEngine::LocalizationManager::currentLanguage;
    for (TesselEngine::Language edition : {TesselEngine::Language::KOR, TesselEngine::Language::JPN}) {
      TesselEngine::LocalizationManager::currentLanguage = edition;
      TesselEngine::EditionLoader compiler;
      compiler.SerializeScript(storyRoot.string());
    }
    TesselEngine::LocalizationManager::currentLanguage = ui;
    StartCompiled(keys, storyRoot);
  }
  /// As Start, with the editions already compiled below `storyRoot` (RPY/, RPY_JPN/); the
  /// sprites of `catalogueExtras` join the scene's catalogue.
  void StartCompiled(const std::vector<std::pair<std::string, int>>& keys, const fs::path& storyRoot) {
    const TesselEngine::Language ui = TesselEngine::LocalizationManager::currentLanguage;
    // The scene's driver reads this story; the rest of the registry is the game's.
    registry = GameTesting::GameRegistry(storyRoot.string());
    for (const auto& [key, value] : keys) Mirel::Preferences::SetInt(key, value);
    // The rooms' music in the sound collection's folder.
    for (const char* music : {"mati", "shop_04", "shop_01(main)", "event_04", "shop_02", "hitoriame"})
      assets.AddAudioClipInFolder("audio/game", music, 30);
    // The game scene with the heroine's pictures and the rooms in its sprite catalogue.
    nlohmann::ordered_json scene;
    std::ifstream(fs::path(MIREL_CONTENT_SOURCE_DIR) / "scenes" / "game.json") >> scene;
    std::vector<std::string> catalogue;
    for (const char* name : {"ellin_a", "ellin_b", "BG_Corridor", "BG_Playroom", "BG_Bed", "BG_DiningRoom", "BG_Stair"}) {
      assets.AddSprite(name, {400, 700});
      catalogue.push_back(name);
    }
    catalogue.insert(catalogue.end(), catalogueExtras.begin(), catalogueExtras.end());
    std::function<void(nlohmann::ordered_json&)> setCatalogue = [&](nlohmann::ordered_json& j) {
      if (j.is_object() && j.value("type", "") == "MirelGirlDataContainer") j["allSpritesForUse"] = catalogue;
      if (j.is_structured())
        for (auto& item : j) setCatalogue(item);
    };
    setCatalogue(scene);
    StoryTesting::WriteFile(folder / "game.json", scene.dump());
    TesselEngine::LocalizationManager::currentLanguage = ui;
    engine->SetRegistry(&registry);
    engine->SetScenes({{"game", (folder / "game.json").string(), ""}});
    ASSERT_TRUE(engine->LoadSceneNow("game"));
    parser = dynamic_cast<MirelGirlParser*>(TesselEngine::VNController::parser());
    data = MirelGirlDataContainer::instance();
    scheduler = MirelMoveNext::Instance();
    ASSERT_TRUE(parser && data && scheduler);
    touch = BodyTouchPannel::instnace();
    ASSERT_NE(touch, nullptr);
    // "init" returns at once; the scheduler then plays what is due.
    ASSERT_TRUE(FramesUntil([&] { return !parser->currentLabel().empty() && parser->currentLabel() != "init"; }, 10));
  }

  void Frame() { engine->StepFrame(); }
  void Frames(int count) { engine->RunFrames(count); }

  Mirel::SceneObject* Object(const std::string& path) const {
    for (size_t i = 0; i < engine->CurrentScene().RootCount(); ++i) {
      Mirel::SceneObject* root = engine->CurrentScene().Root(i);
      const std::string first = path.substr(0, path.find('/'));
      if (root->Name() != first) continue;
      if (first == path) return root;
      if (Mirel::SceneObject* found = root->Find(path.substr(first.size() + 1))) return found;
    }
    return nullptr;
  }

  /// The canvas point at the middle of an element, y upward.
  static Mirel::Vector2 Centre(const Mirel::SceneObject* o) {
    if (!o || !o->GetRectTransform()) return {};
    const Mirel::Rect r = o->GetRectTransform()->CanvasRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  /// What a tap at the middle of the element would reach.
  Mirel::SceneObject* HitAt(const std::string& path) const {
    return engine->GetInput().Raycast(*engine, Centre(Object(path)));
  }
  /// Presses and releases an element through the pointer input: its middle, or where the
  /// middle is covered (a hand over the hip) the nearest of a grid of its points that the ray
  /// cast reaches; some point of the element (or of one of its children) must be reachable.
  void Tap(const Mirel::SceneObject* target) {
    ASSERT_NE(target, nullptr);
    const Mirel::Rect r = target->GetRectTransform()->CanvasRect();
    auto reaches = [&](Mirel::Vector2 point) {
      for (const Mirel::SceneObject* o = engine->GetInput().Raycast(*engine, point); o; o = o->Parent())
        if (o == target) return true;
      return false;
    };
    Mirel::Vector2 point = Centre(target);
    for (int ring = 1; ring <= 4 && !reaches(point); ++ring)
      for (int dx = -ring; dx <= ring && !reaches(point); ++dx)
        for (int dy = -ring; dy <= ring && !reaches(point); ++dy)
          point = {r.x + r.width * (0.5f + 0.1f * float(dx)), r.y + r.height * (0.5f + 0.1f * float(dy))};
    Mirel::SceneObject* hit = engine->GetInput().Raycast(*engine, point);
    EXPECT_TRUE(reaches(point)) << target->Path() << " is covered by " << (hit ? hit->Path() : "nothing");
    TapPoint(point);
  }
  void Tap(const std::string& path) {
    SCOPED_TRACE(path);
    Tap(Object(path));
  }
  void TapPoint(Mirel::Vector2 canvas) {
    const float height = engine->CanvasRect().height;
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Pressed, {canvas.x, height - canvas.y});
    Frame();
    engine->GetInput().FeedPointer(Mirel::PointerEventType::Released, {canvas.x, height - canvas.y});
    Frame();
  }
  /// Taps through the running label until it returns (then another label may have started).
  bool PlayThrough(int limit = 40) {
    int returns = 0;
    const int id = parser->onReturn.AddListener([&returns] { ++returns; });
    for (int i = 0; i < limit && returns == 0 && parser->isPlaying(); ++i) {
      Frames(40);
      if (returns == 0) TapPoint(clearSpot);
    }
    parser->onReturn.RemoveListener(id);
    Frames(2);
    return returns > 0;
  }
  /// Nothing but the tap surface is there.
  static constexpr Mirel::Vector2 clearSpot{100, 1000};
  std::string ShownHeroine() const {
    auto* layer = TesselEngine::VNController::displayableDisplayer();
    TesselEngine::DisplayableImage* image = layer ? layer->displayableImages.Find("ellin") : nullptr;
    return image && image->displayableData() ? image->displayableData()->name : "";
  }

  BodyTouchPannel* touch = nullptr;
  std::vector<std::string> catalogueExtras;
};

}  // namespace TouchTesting
