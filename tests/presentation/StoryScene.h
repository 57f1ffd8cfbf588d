#pragma once
// The engine scene playing a small story written for these tests: each label exercises one
// rule of the presentation, and the line the dialogue box was given last shows how far the
// story has moved on.

#include <string>

#include "EngineScene.h"
#include "engine/MoveNextPannel.h"
#include "engine/VNDataController.h"

namespace PresentationTesting {

inline constexpr char kTestStory[] = R"(label init:
    defineDisplayable("prop_teacup", "cup", "prop")
    defineDisplayable("mirel_face_base", "cup_b", "prop")
    defineDisplayable("mirel_face_smile", "face", "mirel")
    defineDisplayable("bg_room_day", "day", "bg")
    defineDisplayable("bg_room_evening", "evening", "bg")

label show_then_lines:
    show "cup"
    "L1"
    "L2"

label placement:
    show "cup"
    setPosition("prop", 100, 200)
    "P1"
    "P2"
    "P3"

label typing:
    "abcdefghijklmnopqrst"
    "after"

label menus:
    "before"
    menu:
        "A":
            "chose A"
        "B" if False:
            "chose B"
        "C":
            "chose C"
        "D":
            "chose D"
    menu:
        "E":
            "chose E"
        "F":
            "chose F"
    "end"

label scene_change:
    scene "day"
    show "cup"
    show "face"
    "S1"
    scene "evening"
    "S2"

label sound_line:
    play "sfx_pop"
    "after sound"
    "last"
)";

class StoryScene : public EngineScene {
 protected:
  StoryScene() { storySource = kTestStory; }
  void SetUp() override {
    EngineScene::SetUp();
    if (HasFatalFailure()) return;
    tap = engine->FindObjectOfType<TesselEngine::MoveNextPannel>();
    ASSERT_TRUE(tap);
    text->timeBetUpdateLetters = 0;  // lines show at once unless a test types them
    Frame();
  }
  /// The line the dialogue box was given last.
  std::string Line() const { return text->m_currentTypingDialgoue; }
  /// Frames until the dialogue box is given `line`; the number of frames it took, or -1.
  int FramesUntilLine(const std::string& line, int limit = 600) {
    for (int i = 0; i <= limit; ++i) {
      if (Line() == line) return i;
      Frame();
    }
    return -1;
  }
  std::shared_ptr<TesselEngine::Displayable> Get(const std::string& name) {
    return TesselEngine::VNController::dataController()->GetDisplayable(name);
  }

  TesselEngine::MoveNextPannel* tap = nullptr;
};

}  // namespace PresentationTesting
