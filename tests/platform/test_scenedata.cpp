// Scene data: building object trees from JSON through the component registry, and clear
// errors for malformed data.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneData.h"
#include "platform/UI.h"

namespace Mirel {
namespace {

/// A game-side component with fields of every kind.
class Gallery : public Component {
  MIREL_COMPONENT(Gallery)
 public:
  int count = 0;
  float speed = 0;
  std::string title;
  // Asset fields are plain pointers filled by name from the asset source, which keeps ownership.
  const AudioClip* clip = nullptr;
  const TextAsset* table = nullptr;
  std::vector<const Sprite*> pictures;
  // Reference fields are written as object paths. This one takes the object itself, the next one
  // the Image component found on the object.
  ObjectRef<SceneObject> templateObject;
  ObjectRef<Image> frame;
  // Not registered as a field, so scene data can't set it; it only shows that a press reached
  // Open().
  int opened = 0;
  void Open() { ++opened; }
};

// Sets up an engine with a few named assets and the Gallery class. The engine gets bare pointers
// to `assets` and `registry`, so it is declared after them: members are destroyed in reverse
// order, and the engine goes while both still exist.
struct SceneDataTest : ::testing::Test {
  MemoryAssetSource assets;
  ComponentRegistry registry = ComponentRegistry::WithEngineClasses();
  Engine engine;

  SceneDataTest() {
    assets.AddSprite("room", {1080, 1920});
    assets.AddSprite("ending1", {300, 200});
    assets.AddAudioClip("dummyVoice", 1.5);
    assets.AddTextAsset("localizationData", "{}");
    // These strings are the keys and method names scene data may use; a key that isn't registered
    // is an error, as the UnknownField case shows for Image.
    registry.Register<Gallery>("Gallery")
        .Field("count", &Gallery::count)
        .Field("speed", &Gallery::speed)
        .Field("title", &Gallery::title)
        .Field("clip", &Gallery::clip)
        .Field("table", &Gallery::table)
        .Field("pictures", &Gallery::pictures)
        .Field("templateObject", &Gallery::templateObject)
        .Field("frame", &Gallery::frame)
        .Method("Open", &Gallery::Open);
    engine.SetAssets(&assets);
    engine.SetRegistry(&registry);
  }

  // Replaces the whole scene list with one scene given as inline text; the empty second entry is
  // where a file path would go. Returns false when the data is refused. Must be called outside a
  // frame, where LoadSceneNow can load at once.
  bool Load(const std::string& json) {
    engine.SetScenes({{"Test", "", json}});
    return engine.LoadSceneNow("Test");
  }
};

// A well-formed scene used both inline and from a file. The button under Canvas names "Gallery",
// which comes later in the list, so references can be resolved only once all objects exist. Some
// values are short on purpose: a color of three numbers and a scale of two rely on defaults for
// the rest.
const char* kGood = R"({
  "name": "Game",
  "objects": [
    {"name": "Canvas",
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "CanvasScaler", "matchWidthOrHeight": 1}],
     "children": [
       {"name": "Background",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "sprite": "room", "color": [1, 0.5, 0.25], "border": [10, 20, 30, 40]}]},
       {"name": "Open", "rect": {"pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [200, 80], "scale": [2, 2]},
        "components": [
          {"type": "Image", "color": [1, 1, 1, 0.5]},
          {"type": "Button", "onClick": [{"target": "Gallery", "method": "Open"}]},
          {"type": "Animator", "states": [
             {"name": "pop", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [1.2, 1.2, 1]}]}]}]}]},
       {"name": "Label", "components": [{"type": "Text", "text": "안녕", "fontSize": 52, "alignment": "MiddleCenter", "wrap": false}]},
       {"name": "Prefab", "active": false, "components": [{"type": "CanvasGroup", "alpha": 0.5}]}]},
    {"name": "Gallery",
     "components": [{"type": "Gallery", "count": 9, "speed": 1.5, "title": "Endings",
                     "clip": "dummyVoice", "table": "localizationData",
                     "pictures": ["ending1", "room"], "templateObject": "Canvas/Prefab",
                     "frame": "Canvas/Open"}]}]})";

// Checks one value of each kind after loading, then presses the button to see that its handler is
// bound to the right component.
TEST_F(SceneDataTest, BuildsTheTreeWithFieldsReferencesAndHandlers) {
  ASSERT_TRUE(Load(kGood));
  Scene& scene = engine.CurrentScene();
  EXPECT_EQ(scene.Name(), "Test");
  SceneObject* bg = scene.Find("Canvas/Background");
  ASSERT_NE(bg, nullptr);
  auto* image = bg->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  // Compares addresses: the field must point to the asset source's own sprite, not to a copy.
  EXPECT_EQ(image->sprite, assets.GetSprite("room"));
  // Only three numbers were given, so alpha becomes 1.
  EXPECT_EQ(image->color, (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(image->border, (SliceBorder{10, 20, 30, 40}));  // left, bottom, right, top
  SceneObject* open = scene.Find("Canvas/Open");
  EXPECT_EQ(open->GetRectTransform()->AnchoredPosition(), (Vector2{10, 20}));
  // The data gives [2, 2]; the missing z becomes 1, which keeps depth unscaled.
  EXPECT_EQ(open->GetRectTransform()->localScale, (Vector3{2, 2, 1}));
  auto* text = scene.Find("Canvas/Label")->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "안녕");
  EXPECT_EQ(text->FontSize(), 52);
  EXPECT_EQ(text->Alignment(), TextAlignment::MiddleCenter);
  EXPECT_FALSE(text->Wrap());
  // Find reaches inactive objects too, which also lets the "templateObject" reference below point
  // to this one.
  EXPECT_FALSE(scene.Find("Canvas/Prefab")->ActiveSelf());

  auto* gallery = scene.Find("Gallery")->GetComponent<Gallery>();
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(gallery->count, 9);
  EXPECT_FLOAT_EQ(gallery->speed, 1.5f);
  EXPECT_EQ(gallery->title, "Endings");
  EXPECT_EQ(gallery->clip->length, 1.5);
  EXPECT_EQ(gallery->table->text, "{}");
  ASSERT_EQ(gallery->pictures.size(), 2u);
  EXPECT_EQ(gallery->pictures[0]->name, "ending1");
  EXPECT_EQ(gallery->templateObject.Get(), scene.Find("Canvas/Prefab"));
  // "Canvas/Open" carries an Image, a Button and an Animator; the type of the field selects the
  // Image.
  EXPECT_EQ(gallery->frame.Get(), open->GetComponent<Image>());

  open->GetComponent<Button>()->Press();
  // The handler in the data gives only an object path and a method name; the Gallery on that
  // object is found through the registered method.
  EXPECT_EQ(gallery->opened, 1);
  auto* animator = open->GetComponent<Animator>();
  ASSERT_EQ(animator->states.size(), 1u);
  // The state has one track, whose last key is at 0.2 seconds.
  EXPECT_FLOAT_EQ(animator->states[0].Length(), 0.2f);
  EXPECT_FLOAT_EQ(engine.Screen().canvasScale, 1.0f);  // the scaler came to life
}

// One malformed scene. `message` holds only the part from the path onward; the test puts the
// common beginning in front.
struct BadCase {
  const char* name;
  const char* json;
  const char* message;
};

// Joins the engine fixture with the test parameter, so each case runs on a fresh engine and
// registry.
class SceneDataErrors : public SceneDataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneDataErrors, NameTheFileAndThePathAndLoadNothing) {
  // Loads a good scene first, so that the last check can tell whether the refused one disturbed
  // it.
  ASSERT_TRUE(Load(R"({"objects": [{"name": "Before"}]})"));
  LogCapture log;
  engine.SetScenes({{"Bad", "", GetParam().json}});
  EXPECT_FALSE(engine.LoadSceneNow("Bad"));
  // Exactly one error: loading stops at the first problem instead of reporting those that follow
  // from it.
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  // For UnknownObjectKey the full text is "Scene 'Bad' was not loaded: Bad: /objects/0/colour:
  // unknown key 'colour'". The second "Bad" names the source, and a scene read from a file shows
  // its path there.
  EXPECT_EQ(log.Lines()[0].message, std::string("Scene 'Bad' was not loaded: Bad: ") + GetParam().message);
  EXPECT_NE(engine.CurrentScene().Find("Before"), nullptr);
}

// Paths count list items from 0, so "/objects/0/children/0" is the first child of the first
// object. The numbers sit just outside their types: 4294967296 is 2^32, beyond a 32-bit int, while
// 1e300 and -1e39 are valid doubles beyond the float range of about 3.4e38. In UnboundMethod the
// object "A" exists but has only a Button, which has no method "Fly", so the error is reported at
// the target and not at the method name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataErrors,
    ::testing::Values(
        BadCase{"UnknownClass", R"({"objects": [{"name": "A", "components": [{"type": "Teapot"}]}]})",
                "/objects/0/components/0/type: unknown component class 'Teapot'"},
        BadCase{"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Image", "colour": [1, 1, 1]}]}]})",
                "/objects/0/components/0/colour: unknown field 'colour' of Image"},
        BadCase{"WrongType", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Gallery", "count": "nine"}]}]}]})",
                "/objects/0/children/0/components/0/count: expected a number"},
        BadCase{"FractionForInteger", R"({"objects": [{"name": "A", "components": [{"type": "Gallery", "count": 1.5}]}]})",
                "/objects/0/components/0/count: expected a whole number"},
        BadCase{"IntegerTooLarge", R"({"objects": [{"name": "A", "components": [{"type": "Gallery", "count": 4294967296}]}]})",
                "/objects/0/components/0/count: number out of range"},
        BadCase{"FloatTooLarge", R"({"objects": [{"name": "A", "components": [{"type": "Gallery", "speed": 1e300}]}]})",
                "/objects/0/components/0/speed: number out of range"},
        BadCase{"VectorItemTooLarge", R"({"objects": [{"name": "A", "rect": {"sizeDelta": [1, -1e39]}}]})",
                "/objects/0/rect/sizeDelta/1: number out of range"},
        BadCase{"ShortColour", R"({"objects": [{"name": "A", "components": [{"type": "Image", "color": [1, 1]}]}]})",
                "/objects/0/components/0/color: expected an array of 3 to 4 numbers"},
        BadCase{"NegativeBorder", R"({"objects": [{"name": "A", "components": [{"type": "Image", "border": [4, 4, -1, 4]}]}]})",
                "/objects/0/components/0/border: a border is 0 or more pixels"},
        BadCase{"BadVectorItem", R"({"objects": [{"name": "A", "rect": {"pivot": [0, "x"]}}]})",
                "/objects/0/rect/pivot/1: expected a number"},
        BadCase{"DanglingReference", R"({"objects": [{"name": "A", "components": [{"type": "Gallery", "templateObject": "Nowhere/Thing"}]}]})",
                "/objects/0/components/0/templateObject: no object at path 'Nowhere/Thing'"},
        BadCase{"ReferenceWithoutComponent", R"({"objects": [{"name": "A", "components": [{"type": "Gallery", "frame": "A"}]}]})",
                "/objects/0/components/0/frame: the object at 'A' has no component that fits this field"},
        BadCase{"MissingSprite", R"({"objects": [{"name": "A", "components": [{"type": "Gallery", "pictures": ["room", "nope"]}]}]})",
                "/objects/0/components/0/pictures/1: no sprite named 'nope'"},
        BadCase{"UnboundMethod", R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "method": "Fly"}]}]}]})",
                "/objects/0/components/0/onClick/0/target: the object at 'A' has no component that fits this field"},
        BadCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})",
                "/objects/0/colour: unknown key 'colour'"},
        BadCase{"NotAList", R"({"objects": {"name": "A"}})", "/objects: expected a list"},
        BadCase{"UnknownAlignment", R"({"objects": [{"name": "A", "components": [{"type": "Text", "alignment": "Left"}]}]})",
                "/objects/0/components/0/alignment: expected an alignment name such as \"UpperLeft\" or \"MiddleCenter\""},
        BadCase{"KeyframesOutOfOrder", R"({"objects": [{"name": "A", "components": [{"type": "Animator", "states": [{"name": "s", "tracks": [{"property": "alpha", "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]}]}]}]})",
                "/objects/0/components/0/states/0/tracks/0/keys/1: keyframes must be in time order"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDataTest, ScenesLoadFromFilesByNameAndBuildIndex) {
  // The process id keeps parallel runs from sharing or deleting each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("mirel-scenes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Title.json") << R"({"objects": [{"name": "Logo"}]})";
  std::ofstream(folder / "Game.json") << kGood;
  // The order of the names sets the build index: "Title" is 0 and "Game" is 1, whatever the order
  // of the files on disk.
  engine.SetScenes(SceneData::ScenesInFolder(folder.string(), {"Title", "Game"}));
  // Called outside a frame, so the change is complete when LoadScene returns and can be checked on
  // the next line.
  engine.LoadScene(1);
  EXPECT_EQ(engine.CurrentScene().Name(), "Game");
  EXPECT_NE(engine.CurrentScene().Find("Canvas/Open"), nullptr);
  engine.LoadScene("Title");
  EXPECT_EQ(engine.CurrentScene().BuildIndex(), 0);
  EXPECT_NE(engine.CurrentScene().Find("Logo"), nullptr);
  // The objects of the previous scene are gone, not merged into the new one.
  EXPECT_EQ(engine.CurrentScene().Find("Canvas"), nullptr);
  std::filesystem::remove_all(folder);
}

// Guards the depth limit with 300 nested objects, well past the 200 allowed.
TEST_F(SceneDataTest, AbsurdNestingIsRefused) {
  std::string json = R"({"objects": [)";
  for (int i = 0; i < 300; ++i) json += R"({"name": "n", "children": [)";
  // Each "]}" closes one child list and its object, and the last one below closes the outer list
  // and the root. The text is valid JSON, so the refusal comes from the depth and not from the
  // syntax.
  for (int i = 0; i < 300; ++i) json += "]}";
  json += "]}";
  LogCapture log;
  EXPECT_FALSE(Load(json));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "objects nested deeper than 200 levels"));
}

TEST_F(SceneDataTest, InvalidJsonAndMissingFilesAreReported) {
  LogCapture log;
  // An entry is name, file path, inline text. "Cut" is inline text that breaks off inside its
  // list; "File" has only a path, to a file that isn't there.
  engine.SetScenes({{"Cut", "", R"({"objects": [)"}, {"File", "/nonexistent/scene.json", ""}});
  EXPECT_FALSE(engine.LoadSceneNow("Cut"));
  EXPECT_FALSE(engine.LoadSceneNow("File"));
  ASSERT_EQ(log.Count(LogLevel::Error), 2u);
  // Only the beginning is compared, since the rest is the JSON parser's own wording.
  EXPECT_NE(log.Lines()[0].message.find("Cut: not valid JSON: "), std::string::npos);
  EXPECT_EQ(log.Lines()[1].message, "Scene 'File' was not loaded: /nonexistent/scene.json: cannot be read");
}

// A pipe or a device in place of a scene file is refused instead of hanging the game.
TEST_F(SceneDataTest, OnlyRegularSceneFilesAreRead) {
  const auto folder = std::filesystem::temp_directory_path() / ("mirel-scene-pipe-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string pipe = (folder / "Pipe.json").string();
  // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
  // /dev/zero is the other trap: it can be read, but it never ends.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  LogCapture log;
  engine.SetScenes({{"Pipe", pipe, ""}, {"Zero", "/dev/zero", ""}});
  EXPECT_FALSE(engine.LoadSceneNow("Pipe"));
  EXPECT_FALSE(engine.LoadSceneNow("Zero"));
  ASSERT_EQ(log.Count(LogLevel::Error), 2u);
  // The message shows that the kind of file was checked before any attempt to read it; a blocked
  // open would never get as far as reporting.
  EXPECT_EQ(log.Lines()[0].message, "Scene 'Pipe' was not loaded: " + pipe + ": is not a regular file");
  EXPECT_EQ(log.Lines()[1].message, "Scene 'Zero' was not loaded: /dev/zero: is not a regular file");
  // Removing the pipe only unlinks its name; it isn't opened, so this can't block either.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Mirel
