// The showcase run headless through the same start-up path as the executable: its screenshot
// against the stored reference, scripted input changing it, and fatal start-up errors.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "platform/BackendQuit.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneData.h"
#include "tests/render/ImageCompare.h"

namespace fs = std::filesystem;

namespace Mirel {
namespace {

using Testing::CompareImages;
using Testing::ImagesMatch;
using Testing::kPixelThreshold;
using Testing::LoadArgb;

// Runs the whole application in process through RunApp, without a window, and judges it by its
// exit status, its stderr and the screenshots it writes. Headless gives options for a working run,
// Shot adds a picture to take, and a test then changes whatever it is about before calling RunApp.
// Pictures are loaded back and compared with a stored reference or with each other. Everything
// written during a run goes to a temporary folder that TearDown deletes.
class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mirel_showcase_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  Options Headless(long frames) {
    Options o;
    o.headless = true;
    o.frames = frames;
    o.scene = "showcase";
    o.contentDir = MIREL_CONTENT_DIR;
    o.dataDir = (dir / "data").string();
    o.logLevel = LogLevelOption::Error;
    return o;
  }
  // Changes the options passed in, so it must be called before RunApp. The returned path names a
  // file that exists only once the run has reached that frame.
  std::string Shot(Options& o, long frame, const std::string& name) {
    const std::string path = (dir / name).string();
    o.screenshots.push_back({frame, path});
    return path;
  }

  fs::path dir;
};

const std::string kReference = std::string(MIREL_RENDER_REFERENCE_DIR) + "/showcase.png";

TEST_F(ShowcaseTest, ScreenshotMatchesTheReference) {
  Options o = Headless(30);
  // Frames count from 1, so frame 30 is the last of a 30-frame run and can still be captured.
  const std::string path = Shot(o, 30, "showcase.png");
  ASSERT_EQ(RunApp(o), 0);
  SurfacePtr shot = LoadArgb(path);
  SurfacePtr reference = LoadArgb(kReference);
  // The comparison below takes raw surfaces, so a picture that failed to load has to end the test
  // first.
  ASSERT_TRUE(shot) << path;
  ASSERT_TRUE(reference) << kReference;
  const auto diff = CompareImages(shot.get(), reference.get(), kPixelThreshold);
  EXPECT_TRUE(ImagesMatch(diff)) << "differing share " << diff.differingShare << ", largest delta "
                                 << diff.largestDelta << "; screenshot kept at " << path;
  // TearDown deletes the folder with the screenshot, so a picture that does not match is copied
  // out to be looked at afterwards.
  if (!ImagesMatch(diff)) fs::copy_file(path, "/tmp/showcase_actual.png", fs::copy_options::overwrite_existing);
}

TEST_F(ShowcaseTest, TheComparisonFailsOnADifferentPicture) {
  // The button changes the greeting on frame 10: the same frame no longer matches.
  std::ofstream(dir / "input.txt") << "10 tap 540 1135\n";
  Options o = Headless(30);
  // The script line reads frame, action, x and y. Its stream was a temporary, closed at the end of
  // that statement, so the file is complete before the run reads it.
  o.inputFile = (dir / "input.txt").string();
  const std::string path = Shot(o, 30, "tapped.png");
  ASSERT_EQ(RunApp(o), 0);
  SurfacePtr shot = LoadArgb(path);
  SurfacePtr reference = LoadArgb(kReference);
  ASSERT_TRUE(shot && reference);
  const auto diff = CompareImages(shot.get(), reference.get(), kPixelThreshold);
  // Rules out a mismatch caused by size alone: the next check must fail on the pixels.
  EXPECT_TRUE(diff.sameSize);
  EXPECT_FALSE(ImagesMatch(diff)) << diff.differingShare;

  // And a picture of another size never matches.
  SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_FALSE(ImagesMatch(CompareImages(half.get(), reference.get(), kPixelThreshold)));
}

TEST_F(ShowcaseTest, SameRunTwiceGivesTheSamePixels) {
  Options a = Headless(45);
  const std::string first = Shot(a, 45, "a.png");
  // Both runs use the same data folder, so whatever the first leaves there must not alter the
  // picture of the second.
  Options b = Headless(45);
  const std::string second = Shot(b, 45, "b.png");
  ASSERT_EQ(RunApp(a), 0);
  ASSERT_EQ(RunApp(b), 0);
  SurfacePtr x = LoadArgb(first), y = LoadArgb(second);
  ASSERT_TRUE(x && y);
  // With a threshold of 0 no pixel may differ at all, unlike the comparisons with the reference,
  // which allow for small differences.
  const auto diff = CompareImages(x.get(), y.get(), 0);
  EXPECT_EQ(diff.differingShare, 0.0);
}

// Asks for the quit on a given frame.
class QuitOnFrame : public Component {
  MIREL_COMPONENT(QuitOnFrame)
 public:
  // Set from the scene file through the field registered in the test; 1 applies when the scene
  // gives none.
  int frame = 1;

 protected:
  void OnUpdate() override {
    // Testing for equality makes the request once, during the update of that frame and so before
    // the frame is drawn.
    if (static_cast<int>(Time::FrameCount()) == frame) QuitRoutine::Request();
  }
};

TEST_F(ShowcaseTest, QuitRoutineEndsTheRunNormallyAfterItsFrame) {
  fs::create_directories(dir / "content" / "scenes");
  // The file name has to match the scene name that Headless sets, since only the content folder is
  // replaced here.
  std::ofstream(dir / "content" / "scenes" / "showcase.json")
      << R"({"name": "showcase", "objects": [{"name": "Quitter", "components": [{"type": "QuitOnFrame", "frame": 4}]}]})";
  // The limit of 100 frames lies far beyond the request on frame 4, so the run ends through the
  // quit and not by running out.
  Options o = Headless(100);
  o.contentDir = (dir / "content").string();
  const std::string fourth = Shot(o, 4, "fourth.png");
  const std::string fifth = Shot(o, 5, "fifth.png");
  // The callback adds the test's own class to the registry. The type and field names must be
  // spelled as in the scene JSON above.
  const int status = RunApp(o, [](ComponentRegistry& registry) {
    registry.Register<QuitOnFrame>("QuitOnFrame").Field("frame", &QuitOnFrame::frame);
  });
  // The screenshot asked for on frame 5 is never taken, and that does not turn a requested quit
  // into a failure.
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(fourth));   // the frame of the request is finished and drawn
  EXPECT_FALSE(fs::exists(fifth));   // and it is the last
}

// One way to break a run: prepare receives options that would work, along with the test's
// temporary folder, and spoils one thing.
struct FatalCase {
  const char* name;
  std::function<void(Options&, const fs::path&)> prepare;
};

class FailingRun : public ShowcaseTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FailingRun, ExitsNonZero) {
  Options o = Headless(5);
  GetParam().prepare(o, dir);
  testing::internal::CaptureStderr();
  const int status = RunApp(o);
  // Ends the capture before the checks, so that their own failure messages reach the real stderr.
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("mirel: "), std::string::npos) << err;
}

// The late screenshot asks for frame 6 of a run that has only 5, which is refused as a start-up
// error.
INSTANTIATE_TEST_SUITE_P(
    Table, FailingRun,
    ::testing::Values(
        FatalCase{"missing_content", [](Options& o, const fs::path& d) { o.contentDir = (d / "none").string(); }},
        FatalCase{"unknown_scene", [](Options& o, const fs::path&) { o.scene = "no_such_scene"; }},
        FatalCase{"unreadable_scene",
                  [](Options& o, const fs::path& d) {
                    // The scene exists and can be opened, but its JSON breaks off in the middle,
                    // so this case differs from the unknown scene.
                    fs::create_directories(d / "content" / "scenes");
                    std::ofstream(d / "content" / "scenes" / "broken.json") << "{ \"objects\": [ {";
                    o.contentDir = (d / "content").string();
                    o.scene = "broken";
                  }},
        FatalCase{"screenshot_after_the_last_frame",
                  [](Options& o, const fs::path& d) { o.screenshots.push_back({6, (d / "late.png").string()}); }},
        FatalCase{"unwritable_screenshot",
                  [](Options& o, const fs::path& d) {
                    // A plain file stands where the path needs a folder, so the screenshot cannot
                    // be written whatever the user's permissions are.
                    std::ofstream(d / "file") << "a file, not a folder";
                    o.screenshots.push_back({2, (d / "file" / "shot.png").string()});
                  }},
        FatalCase{"bad_input_file",
                  [](Options& o, const fs::path& d) {
                    // The first line is well formed, so it is the second that has to be rejected.
                    std::ofstream(d / "bad.txt") << "1 tap 10 10\nnot a line\n";
                    o.inputFile = (d / "bad.txt").string();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Mirel
