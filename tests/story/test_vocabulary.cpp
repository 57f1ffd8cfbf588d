// The engine's script vocabulary: what InitSyntax registers, the preset and tween words,
// composites and the functions' effects inside a running story.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Stage.h"
#include "engine/Commands.h"
#include "engine/Vocabulary.h"
#include "platform/Preferences.h"

namespace {

using Mirel::LogCapture;
using Mirel::LogLevel;
using StoryTesting::Stage;
using TesselEngine::VNParser;
using Tween = TesselEngine::DisplayableDisplayer::TweenType;
using Vellum::ArgType;

// The position of a word in the list is the value both parsers must give, so reordering either
// preset enum or the list breaks the match. The list runs row by row, three words to a row:
// BottomLeft, for one, is 2 * 3 + 0 = 6. A known word must also leave the log empty.
TEST(PresetWords, NineWordsInPresetOrderAndUnknownOnesFallBackToTheMiddle) {
  const char* words[] = {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft", "MiddleCenter",
                         "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
  for (int i = 0; i < 9; ++i) {
    LogCapture log;
    EXPECT_EQ(static_cast<int>(TesselEngine::ParsePivotWord(words[i])), i) << words[i];
    EXPECT_EQ(static_cast<int>(TesselEngine::ParseAnchorWord(words[i])), i) << words[i];
    EXPECT_TRUE(log.Lines().empty());
  }
  // The script word and the enumerator differ by a letter, so the name of the one cannot be
  // derived from the other.
  EXPECT_EQ(TesselEngine::ParseAnchorWord("BottomCenter"), AnchorPresets::BottonCenter);

  struct Case {
    const char* word;
    bool pivot;
    const char* message;
  };
  // Matching is exact: a word for the middle that lacks its row, a word in lower case and a
  // stretch preset are all refused. The message tells which parser refused the word.
  const Case cases[] = {{"Center", true, "Parse Pivot Error: Can't find Center"},
                        {"topleft", false, "Parse Anchor Error: Can't find topleft"},
                        {"StretchAll", false, "Parse Anchor Error: Can't find StretchAll"}};
  for (const Case& c : cases) {
    LogCapture log;
    const int got = c.pivot ? static_cast<int>(TesselEngine::ParsePivotWord(c.word))
                            : static_cast<int>(TesselEngine::ParseAnchorWord(c.word));
    // 4 is the index of MiddleCenter in the list above, the value every unknown word falls back
    // to.
    EXPECT_EQ(got, 4) << c.word;
    ASSERT_EQ(log.Lines().size(), 1u) << c.word;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].message, c.message);
  }
}

// Scripts use the short words while the enumerators carry a Cubic prefix, so the enumerator's own
// name CubicEaseIn is refused just as a wrong capital is. Unlike an unknown preset word, which
// gives a warning, an unknown tween word is logged as an error.
TEST(TweenWords, ExactWordsAndALoggedLinearFallBack) {
  const std::pair<const char*, Tween> known[] = {{"Linear", Tween::Linear},
                                                 {"EaseInOut", Tween::CubicEaseInOut},
                                                 {"EaseIn", Tween::CubicEaseIn},
                                                 {"EaseOut", Tween::CubicEaseOut}};
  for (const auto& [word, tween] : known) EXPECT_EQ(TesselEngine::ParseTweenWord(word), tween) << word;
  for (const char* word : {"easeIn", "CubicEaseIn", ""}) {
    LogCapture log;
    EXPECT_EQ(TesselEngine::ParseTweenWord(word), Tween::Linear) << word;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].message, "VNMove Error: No TweenType");
  }
}

using VocabularyTest = Stage;

TEST_F(VocabularyTest, EveryEntryIsRegisteredWithItsParameterTypes) {
  VNParser* driver = DriverFor("label start:\n    \"x\"\n");
  const auto S = ArgType::String, I = ArgType::Int32, B = ArgType::Bool, D = ArgType::Double;
  // A composite takes the canvas width and height, then a sprite name with x and y for each layer,
  // then the new name and its tag. That makes 2 + 3 * 2 + 2 = 10 parameters for two layers, 13 for
  // three and 16 for four.
  const std::map<std::string, std::vector<ArgType>> expected = {
      {"saveBool", {S, B}},
      {"saveInt", {S, I}},
      {"playEffect", {S}},
      {"setPivot", {S, S}},
      {"setAnchor", {S, S}},
      {"loadStageScene", {S}},
      {"setSize", {S, I, I}},
      {"setScale", {S, D, S, I}},
      {"move", {S, I, I, S, I}},
      {"setPosition", {S, I, I}},
      {"defineDisplayable", {S, S, S}},
      {"composite2", {I, I, S, I, I, S, I, I, S, S}},
      {"composite3", {I, I, S, I, I, S, I, I, S, I, I, S, S}},
      {"composite4", {I, I, S, I, I, S, I, I, S, I, I, S, I, I, S, S}},
  };
  // Equal sizes together with the lookups below make the match exact: a function added to the
  // engine fails here until it is listed above.
  EXPECT_EQ(driver->functions->size(), expected.size());
  for (const auto& [name, types] : expected) {
    ASSERT_TRUE(driver->functions->contains(name)) << name;
    EXPECT_EQ(driver->functions->at(name).ArgumentTypes(), types) << name;
    EXPECT_FALSE(driver->functions->at(name).HasContext()) << name;
  }
  ASSERT_EQ(driver->conditions->size(), 2u);
  EXPECT_TRUE(driver->conditions->at("True")());
  EXPECT_FALSE(driver->conditions->at("False")());
  ASSERT_EQ(driver->actions->size(), 1u);
  EXPECT_TRUE(driver->actions->contains("stop"));
  // The loaded script refers to the driver's very maps.
  ASSERT_NE(driver->loadedScript(), nullptr);
  EXPECT_EQ(driver->loadedScript()->Functions(), driver->functions);
}

// A driver with two words of its own. The counter shows which entries ran: the script below leaves
// it at 1, and would leave it at 101 if the second registration had replaced the engine's stop.
class WithGameWords : public VNParser {
  MIREL_COMPONENT(WithGameWords)
 public:
  int waves = 0;
  void InitSyntax() override {
    // The base call comes first so that the engine's stop is already registered when the same name
    // is tried again below.
    VNParser::InitSyntax();
    RegisterAction("wave", [this] { ++waves; });
    RegisterAction("stop", [this] { waves += 100; });  // taken: refused, the engine's stays
  }
};

TEST_F(VocabularyTest, DerivedVocabularyIsInPlaceBeforeTheFirstLoad) {
  // Capturing starts before the driver is made, because the refusal is logged while its vocabulary
  // is set up.
  LogCapture log;
  auto* driver = MakeDriver<WithGameWords>(
      StoryTesting::CompileKoreanEdition(folder / "story", "label start:\n    wave\n    stop\n    \"waved\"\n"));
  ASSERT_NE(driver->loadedScript(), nullptr);  // primed at creation with the added action
  EXPECT_TRUE(driver->loadedScript()->IsPrimed());
  driver->Play("start");
  EXPECT_EQ(driver->waves, 1);  // "stop" ran the engine's entry, not the refused one
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The action stop is already registered"));
  EXPECT_EQ(Said(), "waved");
}

// A literal 2 is an Int32 and is not widened to the Double that setScale takes, so the label is
// passed over at load and refused again by Play. Written as 2.0 the same call raises no such
// mismatch.
TEST_F(VocabularyTest, ScalePercentageMustBeWrittenWithAFraction) {
  {
    LogCapture log;
    VNParser* driver = DriverFor("label start:\n    setScale(\"x\", 2, \"Linear\", 100)\n");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The label start cannot be played and is passed over: setScale: "));
    driver->Play("start");
    EXPECT_FALSE(driver->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't Load Label : start\nsetScale: "));
    // The first driver is destroyed, and a frame run, before the next one is created from a new
    // script.
    engine->Destroy(&driver->Owner());
    Frames(1);
  }
  VNParser* driver = DriverFor("label start:\n    setScale(\"x\", 2.0, \"Linear\", 100)\n");
  EXPECT_NE(driver->loadedScript(), nullptr);
}

// The clothes come first in cozy, second in cozy_second and first of three layers in cozy3, which
// separates the conditions for growing. The last two definitions before the spoken line name a
// sprite that does not exist.
constexpr char kComposites[] = R"(label start:
    composite2(800, 1400, "mirel_clothes", 0, 0, "mirel_face_smile", 270, 240, "cozy", "mirel")
    composite2(800, 1400, "mirel_face_smile", 1, 2, "mirel_clothes", 3, 4, "cozy_second", "mirel")
    composite3(800, 1400, "mirel_clothes", 0, 0, "mirel_face_base", 240, 90, "mirel_face_sad", 270, 240, "cozy3", "mirel")
    composite4(640, 480, "mirel_body", 0, 0, "mirel_face_base", 240, 90, "mirel_face_smile", 270, 240, "mirel_blush", 290, 360, "shy", "mirel")
    defineDisplayable("prop_teacup", "teacup", "prop")
    defineDisplayable("no_such_sprite", "nothing", "prop")
    composite2(10, 10, "mirel_body", 0, 0, "no_such_sprite", 0, 0, "broken", "mirel")
    "defined"
)";

TEST_F(VocabularyTest, CompositesLayTheirLayersOutAndOnlyTheFirstClothesOfATwoLayerOneGrows) {
  VNParser* driver = DriverFor(kComposites);
  LogCapture log;
  driver->Play("start");
  EXPECT_EQ(Said(), "defined");  // missing sprites are logged, the story goes on
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Get Sprite Error: Can't find no_such_sprite"));

  const Mirel::Vector2 natural{200, 300};  // every stage sprite
  // 200 x 300 becomes about 270.27 x 405.41, hence the float comparisons for the grown layer and
  // exact ones for the others.
  const Mirel::Vector2 grown = natural * 1.351351f;
  auto cozy = data->GetDisplayable("cozy");
  ASSERT_EQ(cozy->spriteMappers.size(), 2u);
  EXPECT_EQ(cozy->canvasSize, (Mirel::Vector2{800, 1400}));
  EXPECT_EQ(cozy->tag, "mirel");
  EXPECT_EQ(cozy->spriteMappers[0]->sprite->name, "mirel_clothes");
  EXPECT_FLOAT_EQ(cozy->spriteMappers[0]->size.x, grown.x);
  EXPECT_FLOAT_EQ(cozy->spriteMappers[0]->size.y, grown.y);
  EXPECT_EQ(cozy->spriteMappers[1]->size, natural);
  EXPECT_EQ(cozy->spriteMappers[1]->pos, (Mirel::Vector2{270, 240}));

  // Here the clothes are the second layer and keep their natural size; in cozy3 they are first,
  // but of three layers.
  EXPECT_EQ(data->GetDisplayable("cozy_second")->spriteMappers[1]->size, natural);
  EXPECT_EQ(data->GetDisplayable("cozy_second")->spriteMappers[0]->pos, (Mirel::Vector2{1, 2}));
  EXPECT_EQ(data->GetDisplayable("cozy3")->spriteMappers[0]->size, natural);

  auto shy = data->GetDisplayable("shy");
  ASSERT_EQ(shy->spriteMappers.size(), 4u);
  EXPECT_EQ(shy->canvasSize, (Mirel::Vector2{640, 480}));
  EXPECT_EQ(shy->spriteMappers[3]->sprite->name, "mirel_blush");
  EXPECT_EQ(shy->spriteMappers[3]->pos, (Mirel::Vector2{290, 360}));

  EXPECT_EQ(data->GetDisplayable("teacup")->tag, "prop");
  // A missing sprite leaves no entry behind, and one missing layer is enough to drop the whole
  // composite, even though its other layer exists.
  EXPECT_FALSE(data->Displayables().contains("nothing"));
  EXPECT_FALSE(data->Displayables().contains("broken"));
}

// Placement words and moves address the image by its tag, prop, while show takes the displayable's
// name, teacup. A move gives the tag, the target x and y, the tween word and the duration in
// milliseconds.
constexpr char kPlacement[] = R"(label start:
    defineDisplayable("prop_teacup", "teacup", "prop")
    show "teacup"
    setAnchor("prop", "BottomCenter")
    setPivot("prop", "Center")
    "placed"
    move("prop", 100, 0, "easeIn", 1000)
    "moving"
    move("prop", 300, 0, "Linear", 1500)
    "moving on"
)";

TEST_F(VocabularyTest, PlacementWordsAndMoves) {
  VNParser* driver = DriverFor(kPlacement);
  LogCapture log;
  driver->Play("start");
  // The line appears only after the placement has run its course, so frames are stepped until it
  // does.
  ASSERT_TRUE(FramesUntil([&] { return Said() == "placed"; }));
  auto* image = characters->displayableImages.Find("prop");
  ASSERT_NE(image, nullptr);
  // Both anchor corners fall on one point, halfway across and at the bottom, where y is 0.
  EXPECT_EQ(image->imageRect()->AnchorMin(), (Mirel::Vector2{0.5f, 0}));
  EXPECT_EQ(image->imageRect()->AnchorMax(), (Mirel::Vector2{0.5f, 0}));
  // The unknown word Center ends up as the middle pivot through the fallback, which is why the
  // warning is checked as well.
  EXPECT_EQ(image->imageRect()->Pivot(), (Mirel::Vector2{0.5f, 0.5f}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Parse Pivot Error: Can't find Center"));

  // The end of the placements' dissolve moves the story on like a tap; "easeIn" is no tween
  // word, so the move is linear and logged.
  ASSERT_TRUE(FramesUntil([&] { return Said() == "moving"; }));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "VNMove Error: No TweenType"));
  Frames(30);  // half of the second
  // Half of a linear way from 0 to 100 is 50. One frame covers about 1.7 units, so the tolerance
  // allows for roughly two frames of offset.
  EXPECT_NEAR(image->imageRect()->AnchoredPosition().x, 50.0f, 4.0f);
  // 70 frames in all are more than the 60 the move lasts, so it must have stopped exactly on its
  // target.
  Frames(40);
  EXPECT_FLOAT_EQ(image->imageRect()->AnchoredPosition().x, 100.0f);

  Tap();  // 1500 ms is a second and a half
  EXPECT_EQ(Said(), "moving on");
  Frames(45);
  // The second move starts where the first ended: 45 of its 90 frames cover half of the way from
  // 100 to 300. A frame is about 2.2 units here.
  EXPECT_NEAR(image->imageRect()->AnchoredPosition().x, 200.0f, 6.0f);
  Frames(50);
  EXPECT_FLOAT_EQ(image->imageRect()->AnchoredPosition().x, 300.0f);
}

TEST_F(VocabularyTest, StopEndsTheMusicAndTheStoryGoesOnInTheSameAdvance) {
  VNParser* driver = DriverFor(
      "label start:\n    music \"music_room_day\"\n    \"playing\"\n    stop\n    \"stopped\"\n");
  driver->Play("start");
  EXPECT_EQ(Said(), "playing");
  EXPECT_TRUE(music->IsPlaying());
  // A single tap has to run the stop line and show the next one; an action that waited for its own
  // tap would leave the old line standing.
  Tap();
  EXPECT_EQ(Said(), "stopped");
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(VocabularyTest, SavedValuesGoToThePreferenceStore) {
  VNParser* driver = DriverFor(
      "label start:\n    saveBool(\"met\", True)\n    saveBool(\"left\", False)\n    saveInt(\"intro\", 7)\n    \"saved\"\n");
  driver->Play("start");
  EXPECT_EQ(Said(), "saved");
  // Booleans are stored as the integers 1 and 0. The default of -1 tells a stored False from a
  // value that was never written.
  EXPECT_EQ(Mirel::Preferences::GetInt("met", -1), 1);
  EXPECT_EQ(Mirel::Preferences::GetInt("left", -1), 0);
  EXPECT_EQ(Mirel::Preferences::GetInt("intro"), 7);
}

TEST_F(VocabularyTest, StageSceneNamesAreLookedUpNeverOpened) {
  // The scene's content is given inline as JSON with no file path. Marker exists only in this
  // scene and Canvas only in the test's stage, so the two names show which scene is current.
  engine->SetScenes({{"stage", "", R"({"name": "stage", "objects": [{"name": "Marker"}]})"}});
  VNParser* driver = DriverFor(
      "label start:\n    loadStageScene(\"missing_scene\")\n    \"still here\"\n"
      "label go:\n    loadStageScene(\"stage\")\n    \"going\"\n");
  LogCapture log;
  driver->Play("start");
  EXPECT_EQ(Said(), "still here");
  Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'missing_scene' is not in the scene list"));
  TesselEngine::VNLoadScene("../../etc/passwd").Invoke();  // a path is just an unknown name
  Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene '../../etc/passwd' is not in the scene list"));
  // Neither unknown name has replaced the stage.
  EXPECT_NE(engine->CurrentScene().Find("Canvas"), nullptr);

  driver->Play("go");  // outside a frame: the scene changes at the end of the next one
  EXPECT_EQ(Said(), "going");
  EXPECT_EQ(engine->CurrentScene().Find("Marker"), nullptr);
  Frames(1);
  EXPECT_NE(engine->CurrentScene().Find("Marker"), nullptr);
  // The old stage is gone with the change, so a step added after this must not use pointers to its
  // objects.
  EXPECT_EQ(engine->CurrentScene().Find("Canvas"), nullptr);
}

}  // namespace
