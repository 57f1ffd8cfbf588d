// Pictures: headers and the size limit, bitmaps of several densities, decoding on first
// drawing, the texture budget, and the bitmaps the build drew of the content's SVGs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"
#include "platform/media/CanvasDrawer.h"
#include "platform/media/FileAssets.h"
#include "platform/media/ImageFile.h"
#include "platform/media/Pictures.h"
#include "tests/render/MediaFixture.h"

namespace fs = std::filesystem;

namespace Mirel {
namespace {

// ---------------------------------------------------------------- headers

struct HeaderCase {
  // Becomes the test's name through the generator at the end of the table, so it must be unique
  // there and hold only letters, digits and underscores.
  const char* name;
  std::string bytes;
  bool ok;
  // Compared only when `ok`; refused rows carry 0 x 0 as filler, and their format is not checked
  // either.
  int width, height;
  PictureFormat format;
  const char* error;  // part of the error when not ok
};

// Builds the first 24 bytes of a PNG: signature, chunk length and type, then width and height. Bit
// depth, checksum and pixels are left out, so rows expecting success also require the parser to
// manage with this much.
std::string PngHeader(uint32_t w, uint32_t h) {
  // The explicit 16 is needed because the literal holds zero bytes, at the first of which a plain
  // C string would end.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers with the highest byte first: 1080 is 0x438 and becomes 00 00 04 38.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  return bytes;
}

// The XML comment carries a decoy `<svg width='1'>` that the parser has to skip to find the real
// element. The 10 x 10 rectangle leaves a larger picture partly transparent, which the rasterising
// test relies on.
std::string Svg(const std::string& attributes) {
  return "<?xml version='1.0'?><!-- <svg width='1'> --><svg xmlns='http://www.w3.org/2000/svg' " + attributes +
         "><rect width='10' height='10'/></svg>";
}

class Headers : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, GiveTheDeclaredSizeOrAClearError) {
  const HeaderCase& c = GetParam();
  PictureHeader header;
  std::string error;
  // ASSERT rather than EXPECT: after a wrong verdict neither the header nor the error text would
  // be worth comparing.
  ASSERT_EQ(ParsePictureHeader(c.bytes, header, error), c.ok) << error;
  if (c.ok) {
    EXPECT_EQ(header.format, c.format);
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
  } else {
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

const std::string kLimitError = "larger than the 4096 pixels a side";

// The limit is inclusive: 4096 passes. The cut PNG keeps 14 of 24 bytes, ending inside the chunk
// type. Among the SVG rows, `stroke-width` must not be taken for `width`, either kind of quote
// works, a percentage falls back to the view box, whose numbers may be parted by spaces or commas,
// and 1e308 is reported as "over 10^9" instead of as a converted integer. With `nan` as the other
// side, the empty size is reported rather than the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, Headers,
    ::testing::Values(
        HeaderCase{"png", PngHeader(1080, 1920), true, 1080, 1920, PictureFormat::Png, ""},
        HeaderCase{"png_at_the_limit", PngHeader(4096, 1), true, 4096, 1, PictureFormat::Png, ""},
        HeaderCase{"png_over_the_limit", PngHeader(12000, 12000), false, 0, 0, PictureFormat::Png,
                   "it is 12000 x 12000 pixels, larger than the 4096 pixels a side"},
        HeaderCase{"png_empty", PngHeader(0, 10), false, 0, 0, PictureFormat::Png, "empty size"},
        HeaderCase{"png_cut_short", PngHeader(10, 10).substr(0, 14), false, 0, 0, PictureFormat::Png,
                   "PNG header is damaged"},
        HeaderCase{"svg_pixels", Svg("stroke-width='9' width='800px' height=\"1400\""), true, 800, 1400,
                   PictureFormat::Svg, ""},
        HeaderCase{"svg_view_box", Svg("width='100%' viewBox='0 0 320, 420'"), true, 320, 420, PictureFormat::Svg,
                   ""},
        HeaderCase{"svg_over_the_limit", Svg("width='20000' height='20000'"), false, 0, 0, PictureFormat::Svg,
                   "it is 20000 x 20000 pixels, larger than the 4096 pixels a side"},
        HeaderCase{"svg_absurd", Svg("width='1e308' height='nan'"), false, 0, 0, PictureFormat::Svg, "empty size"},
        HeaderCase{"svg_huge_number", Svg("width='1e308' height='5'"), false, 0, 0, PictureFormat::Svg,
                   "over 10^9 x 5 pixels"},
        HeaderCase{"svg_no_size", Svg("stroke-width='3'"), false, 0, 0, PictureFormat::Svg,
                   "neither a width and height in pixels nor a view box"},
        HeaderCase{"not_a_picture", "this is not a picture", false, 0, 0, PictureFormat::Png,
                   "neither a PNG nor an SVG"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- files

class PictureFiles : public Testing::MediaTest {
 protected:
  // The process id keeps test processes running side by side out of each other's folder; the
  // removal clears leftovers of an earlier process that had the same id.
  void SetUp() override {
    MediaTest::SetUp();
    root = fs::temp_directory_path() / ("mirel_pictures_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    fs::remove_all(root);
    MediaTest::TearDown();
  }
  // A PNG of one colour.
  void WritePng(const std::string& name, int w, int h, Uint32 argb = 0xFF336699) {
    // Each pixel is a 32-bit ARGB value. The default colour has alpha 0xFF, which is why the
    // density test can expect an opaque texture.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    // A failed ASSERT leaves this helper only; the calling test goes on and fails at its own
    // checks.
    ASSERT_EQ(IMG_SavePNG(s.get(), (root / name).c_str()), 0);
  }
  // The temporary stream is closed at the end of the statement, so the bytes are on file before an
  // asset source looks for them.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
  // Takes the name without folder or extension. ASSERT cannot be used in a function that returns a
  // value, hence EXPECT; callers must name a picture that `assets` can read, and keep `assets`
  // alive while they use the reference.
  SpriteImage& ImageOf(FileAssetSource& assets, const std::string& name) {
    const Sprite* sprite = assets.GetSprite(name);
    EXPECT_NE(sprite, nullptr) << name;
    SpriteImage* image = sprite ? SpriteImage::Of(*sprite) : nullptr;
    EXPECT_NE(image, nullptr) << name;
    return *image;
  }
  // The textures belong to the backend's painter, so a density, budget or waiting mode set through
  // here stays in force for the rest of the test.
  PictureTextures& Textures() { return backend->GetPainter().Pictures(); }

  fs::path root;
};

TEST_F(PictureFiles, PicturesOverTheLimitAreRefusedNamingTheFile) {
  // One pixel over the limit on one side is enough, however small the other side is.
  WritePng("wide.png", 4097, 2);
  Write("vast.svg", Svg("width='20000' height='20000'"));
  FileAssetSource assets(root.string());
  LogCapture log;
  EXPECT_EQ(assets.GetSprite("wide"), nullptr);
  EXPECT_EQ(assets.GetSprite("vast"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the picture \"" + (root / "wide.png").string() +
                                                "\": it is 4097 x 2 pixels, " + kLimitError));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the picture \"" + (root / "vast.svg").string() +
                                                "\": it is 20000 x 20000 pixels, " + kLimitError));
}

TEST_F(PictureFiles, TheBitmapOfTheDensityAskedForIsDrawn) {
  WritePng("room@0.5x.png", 15, 10);
  WritePng("room.png", 30, 20);
  WritePng("room@2x.png", 60, 40);
  WritePng("plain.png", 30, 20);  // one density only
  FileAssetSource assets(root.string());
  const Sprite* room = assets.GetSprite("room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->size, (Vector2{30, 20}));  // the 1x size, whatever is drawn
  EXPECT_EQ(room->pixelRect, (Rect{0, 0, 30, 20}));
  EXPECT_EQ(assets.GetSprite("room@2x"), nullptr) << "a density is not a picture of its own";

  struct Case {
    double density;
    float roomScale, plainScale;
  };
  // `plain` has a single bitmap, so its scale stays 1 at each density; the caller learns from
  // `scale` how the texture relates to the 1x size.
  for (const Case c : {Case{0.5, 0.5f, 1}, Case{1, 1, 1}, Case{2, 2, 1}}) {
    Textures().SetDensity(c.density);
    // The asset source is not reopened between rounds, so the same sprite must give a different
    // texture after the density changes.
    const PictureTextures::Drawable drawn = Textures().Get(ImageOf(assets, "room"));
    ASSERT_NE(drawn.texture, nullptr);
    EXPECT_EQ(drawn.scale, c.roomScale) << c.density;
    int w = 0, h = 0;
    SDL_QueryTexture(drawn.texture, nullptr, nullptr, &w, &h);
    // At 0.5 this is 15 x 10 and at 2 it is 60 x 40, the sizes of the files written above.
    // Comparing them shows that the matching file was loaded, not that one bitmap was rescaled.
    EXPECT_EQ(w, std::lround(30 * c.roomScale)) << c.density;
    EXPECT_EQ(h, std::lround(20 * c.roomScale)) << c.density;
    EXPECT_EQ(Textures().Get(ImageOf(assets, "plain")).scale, c.plainScale) << c.density;
    EXPECT_TRUE(drawn.opaque);
  }
}

TEST_F(PictureFiles, AnSvgIsRasterisedAtTheDensityAskedFor) {
  Write("ring.svg", Svg("width='48' height='24'"));
  FileAssetSource assets(root.string());
  // One file serves the three densities: 48 x 24 gives 24 x 12, 48 x 24 and 96 x 48 pixels.
  for (double density : {0.5, 1.0, 2.0}) {
    Textures().SetDensity(density);
    const PictureTextures::Drawable drawn = Textures().Get(ImageOf(assets, "ring"));
    ASSERT_NE(drawn.texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(drawn.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, std::lround(48 * density));
    EXPECT_EQ(h, std::lround(24 * density));
    EXPECT_FALSE(drawn.opaque);  // the rectangle covers only part of it
  }
}

TEST_F(PictureFiles, OnlyTheHeaderIsReadUntilThePictureIsDrawn) {
  // A good header over damaged pixels: the sprite is there, its first drawing fails once.
  std::string damaged = PngHeader(8, 8);
  // Forty bytes that form no PNG chunk follow the size, so reading the header succeeds and
  // decoding fails.
  damaged += std::string(40, '\x7f');
  Write("damaged.png", damaged);
  FileAssetSource assets(root.string());
  LogCapture log;
  SpriteImage& image = ImageOf(assets, "damaged");
  // Getting the sprite has logged nothing, which shows that the pixels were not touched yet.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(Textures().Get(image).texture, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the picture \"" + (root / "damaged.png").string()));
  // The failure is remembered: a second drawing gives no texture again but adds no second error,
  // or a broken picture would fill the log frame after frame.
  EXPECT_EQ(Textures().Get(image).texture, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PictureFiles, AWarmedPictureDecodesOnAWorkerAndIsSharedByItsUsers) {
  WritePng("card.png", 64, 32);
  FileAssetSource assets(root.string());
  SpriteImage& image = ImageOf(assets, "card");
  // Set before warming, so that Warm and the IsWarming(1) checks below speak of the same bitmap.
  Textures().SetDensity(1);
  Textures().Warm(image);
  EXPECT_TRUE(image.IsWarming(1));
  // Waiting for decoding has not been turned off here, so Get hands back a texture even if the
  // worker is still busy.
  const PictureTextures::Drawable first = Textures().Get(image);
  ASSERT_NE(first.texture, nullptr);
  EXPECT_FALSE(image.IsWarming(1));  // taken
  // The same pointer, and a count of one, show that a second user does not cause a second upload.
  EXPECT_EQ(Textures().Get(image).texture, first.texture);
  EXPECT_EQ(Textures().Count(), 1u);
  // Four bytes a pixel: 64 x 32 x 4 = 8192.
  EXPECT_EQ(Textures().BytesHeld(), size_t(64 * 32 * 4));
  Textures().Warm(image);  // it has its texture: nothing to decode
  EXPECT_FALSE(image.IsWarming(1));
}

TEST_F(PictureFiles, AWindowLeavesOutAFaintPictureStillDecodingAndDrawsItOnceReady) {
  WritePng("large.png", 2048, 2048);  // long enough to decode that it is still under way below
  WritePng("small.png", 8, 8);
  FileAssetSource assets(root.string());
  SpriteImage& large = ImageOf(assets, "large");
  // From here Get may return no texture for a picture that is being decoded instead of holding up
  // the frame.
  Textures().SetWaitForDecoding(false);
  Textures().Warm(large);
  // The second argument is the opacity the picture would be drawn with; at 0.1 its absence for a
  // few frames is hardly seen.
  EXPECT_EQ(Textures().Get(large, 0.1f).texture, nullptr);
  EXPECT_EQ(Textures().Skipped(), 1);
  // Makes the next check independent of the machine's speed: after this the decoded pixels are
  // there to be taken.
  WaitForPictureDecoding();
  EXPECT_NE(Textures().Get(large, 0.1f).texture, nullptr);  // ready now
  // Opaque enough to be seen, or not warmed at all: decoded at once.
  EXPECT_NE(Textures().Get(ImageOf(assets, "small"), 0.1f).texture, nullptr);
  // The count of skipped pictures belongs to one frame and starts again here.
  Textures().EndFrame();
  EXPECT_EQ(Textures().Skipped(), 0);
}

TEST_F(PictureFiles, TexturesOffScreenAreReleasedOldestFirstBeyondTheBudget) {
  for (const char* name : {"a", "b", "c", "d"}) WritePng(std::string(name) + ".png", 16, 16);
  FileAssetSource assets(root.string());
  const size_t one = 16 * 16 * 4;
  // One texture takes 16 x 16 x 4 = 1024 bytes, so the budget is 2048.
  Textures().SetBudget(2 * one);
  // Frames: a; b; c; then d alone. Off screen after the last frame: a, b, c (3 > 2 allowed).
  for (const char* name : {"a", "b", "c", "d"}) {
    // Get marks the texture as used in the current frame, and EndFrame then decides what goes.
    // After c's frame, a and b fill the budget exactly and stay; after d's frame three are off
    // screen, 3072 bytes, and a, the oldest, goes. d is on screen and does not count.
    ASSERT_NE(Textures().Get(ImageOf(assets, name)).texture, nullptr);
    Textures().EndFrame();
  }
  EXPECT_FALSE(Textures().Holds(ImageOf(assets, "a")));
  EXPECT_TRUE(Textures().Holds(ImageOf(assets, "b")));
  EXPECT_TRUE(Textures().Holds(ImageOf(assets, "c")));
  EXPECT_TRUE(Textures().Holds(ImageOf(assets, "d")));

  // What is on screen stays, however small the budget; a released picture comes back.
  Textures().SetBudget(0);
  // a was released above and is decoded anew, while d is still held. With no budget left, b and c
  // go at EndFrame, and the two drawn in this frame remain.
  for (const char* name : {"a", "d"}) ASSERT_NE(Textures().Get(ImageOf(assets, name)).texture, nullptr);
  Textures().EndFrame();
  EXPECT_TRUE(Textures().Holds(ImageOf(assets, "a")));
  EXPECT_TRUE(Textures().Holds(ImageOf(assets, "d")));
  EXPECT_EQ(Textures().Count(), 2u);
  EXPECT_EQ(Textures().BytesHeld(), 2 * one);
}

TEST_F(PictureFiles, TexturesOfPicturesThatWentAreReleased) {
  WritePng("gone.png", 16, 16);
  {
    FileAssetSource assets(root.string());
    ASSERT_NE(Textures().Get(ImageOf(assets, "gone")).texture, nullptr);
    EXPECT_EQ(Textures().Count(), 1u);
  }
  // The asset source and its pictures are gone by now while the texture was still held; the end of
  // the frame is where it has to be given up.
  Textures().EndFrame();
  EXPECT_EQ(Textures().Count(), 0u);
}

// A picture whose writing is cut short (here by a file size limit, as by a full disk) is a
// failure that says so, and leaves no partial file behind; a full write puts it in place.
TEST(SavePng, AWriteCutShortFailsAndLeavesNothing) {
  const fs::path folder = fs::temp_directory_path() / ("mirel_savepng_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string path = (folder / "shot.png").string();
  // Noise hardly compresses, so the file far exceeds the 4096 bytes allowed below. A picture of
  // one colour could fit, and the write would then succeed.
  SurfacePtr noisy(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
  auto* pixels = static_cast<Uint32*>(noisy->pixels);
  // The product wraps at 32 bits; its upper 24 bits become the colour, and alpha is set to 0xFF.
  // Running through the pixels as one array relies on rows of exactly 256 x 4 bytes.
  for (int i = 0; i < 256 * 256; ++i) pixels[i] = 0xFF000000u | (static_cast<Uint32>(i) * 2654435761u >> 8);
  // The size limit holds for a whole process, so it is set in a child, leaving the test program's
  // own output files unlimited.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal ends the process at the first write past the limit; when it is
    // ignored, the write returns an error that SavePng can report.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    // Exit codes: 0 for the expected failure, 1 if the save succeeded, 2 if it failed with another
    // message. `_exit` skips exit handlers and the flushing of output buffers copied from the
    // parent.
    if (SavePng(noisy.get(), path, error)) _exit(1);
    _exit(error.find("cut short") != std::string::npos ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // WIFEXITED comes first because a child ended by a signal has no meaningful exit code.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(fs::is_empty(folder));
  std::string error;
  // The same path without the limit: the earlier failure must not stand in the way of a later
  // save.
  ASSERT_TRUE(SavePng(noisy.get(), path, error)) << error;
  SurfacePtr back(IMG_Load(path.c_str()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 256);
  // One entry means that no temporary file is left beside the picture.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

TEST(Density, FollowsTheOutputSize) {
  struct Case {
    float scale;
    double density;
  };
  // 540 x 960, 720 x 1280, 1080 x 1920, 1440 x 2560 windows, and smaller and larger.
  for (const Case c : {Case{0.25f, 0.5}, Case{0.5f, 0.5}, Case{0.6667f, 1}, Case{1.0f, 1}, Case{1.3333f, 2},
                       Case{3.0f, 2}})
    EXPECT_EQ(DensityForScale(c.scale), c.density) << c.scale;
}

// ---------------------------------------------------------------- the drawer

class ChangedFrames : public Testing::MediaTest {
 protected:
  // The drawer needs the backend's painter, and the canvas scale needs the width that UpdateScreen
  // fills in, so the order matters.
  void SetUp() override {
    MediaTest::SetUp();
    drawer = std::make_unique<CanvasDrawer>(backend->GetPainter());
    backend->UpdateScreen(engine);
    engine.Screen().canvasScale = float(engine.Screen().width) / 1080.0f;
    SceneObject* box = engine.CreateObject("Box");
    rect = box->AddComponent<RectTransform>();
    rect->layout.sizeDelta = {200, 100};
    box->AddComponent<Image>()->color = Color{1, 0, 0, 1};
    SceneObject* label = engine.CreateObject("Label");
    label->AddComponent<RectTransform>()->layout.sizeDelta = {400, 100};
    text = label->AddComponent<Text>();
    text->SetText("hello");
  }
  // Runs one whole frame and tells whether it differed from the one before. Paint belongs to it:
  // Collect compares with what was last painted, so without painting a change would be reported
  // again and again.
  bool Changed() {
    engine.StepFrame();
    const bool changed = drawer->Collect(engine, width, height);
    drawer->Paint();
    return changed;
  }
  Engine engine;
  std::unique_ptr<CanvasDrawer> drawer;
  // Both pointers are borrowed from the scene objects made in SetUp and are valid as long as those
  // objects are.
  RectTransform* rect = nullptr;
  Text* text = nullptr;
};

TEST_F(ChangedFrames, OnlyFramesThatShowSomethingNewCountAsChanged) {
  EXPECT_TRUE(Changed());  // nothing painted yet
  EXPECT_FALSE(Changed());
  text->SetText("hello!");
  EXPECT_TRUE(Changed());
  EXPECT_FALSE(Changed());
  rect->SetAnchoredPosition({10, 0});
  EXPECT_TRUE(Changed());
  // A plain field is written here, with no setter to announce it, so the drawer has to notice the
  // new value itself.
  text->color.a = 0.5f;
  EXPECT_TRUE(Changed());
  // Something that disappears is a change too, although there is nothing new to draw.
  text->Owner().SetActive(false);
  EXPECT_TRUE(Changed());
  EXPECT_FALSE(Changed());
  // Collected but not painted: the next collection still differs from what is on screen.
  text->Owner().SetActive(true);
  // Steps and collects without Paint, unlike Changed().
  engine.StepFrame();
  EXPECT_TRUE(drawer->Collect(engine, width, height));
  EXPECT_TRUE(Changed());
}

TEST_F(ChangedFrames, AFrameThatLeftOutADecodingPictureIsPaintedAgain) {
  const fs::path root = fs::temp_directory_path() / ("mirel_changed_" + std::to_string(::getpid()));
  fs::create_directories(root);
  // Large enough that decoding is still under way when the first frame is painted.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, 0xFF00FF00);
  ASSERT_EQ(IMG_SavePNG(s.get(), (root / "fading.png").c_str()), 0);
  {
    FileAssetSource assets(root.string());
    SceneObject* picture = engine.CreateObject("Fading");
    picture->AddComponent<RectTransform>()->layout.sizeDelta = {300, 300};
    auto* image = picture->AddComponent<Image>();
    image->sprite = assets.GetSprite("fading");
    // Faint enough to be left out while it decodes; a more opaque picture would be decoded at once
    // and the case would not arise.
    image->color = Color{1, 1, 1, 0.2f};
    backend->GetPainter().Pictures().SetWaitForDecoding(false);
    EXPECT_TRUE(Changed());  // painted without the picture, which is decoding
    WaitForPictureDecoding();
    // Nothing in the scene has changed since the last frame, so the picture left out is the sole
    // reason to paint again.
    EXPECT_TRUE(Changed()) << "the picture left out must be painted once ready";
    EXPECT_FALSE(Changed());
    // The image points at a sprite of `assets`, so the object has to go before the block ends and
    // takes `assets` with it.
    engine.Destroy(picture);
  }
  fs::remove_all(root);
}

// ---------------------------------------------------------------- the build's bitmaps

TEST(BuiltPictures, EverySvgOfTheContentHasItsBitmapsAtEveryDensity) {
  const fs::path source = MIREL_CONTENT_SOURCE_DIR, built = MIREL_CONTENT_BUILD_DIR;
  int svgs = 0;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (entry.path().extension() != ".svg") continue;
    ++svgs;
    PictureHeader declared;
    std::string error;
    ASSERT_TRUE(ReadPictureHeader(entry.path().string(), declared, error)) << entry.path() << ": " << error;
    // The build folder mirrors the source tree: `a/b/x.svg` is expected as `a/b/x.png` with its
    // two suffixed companions beside it.
    const fs::path folder = built / fs::relative(entry.path().parent_path(), source);
    const std::string stem = entry.path().stem().string();
    struct Density {
      const char* suffix;
      double factor;
    };
    for (const Density d : {Density{"@0.5x", 0.5}, Density{"", 1}, Density{"@2x", 2}}) {
      const fs::path png = folder / (stem + d.suffix + ".png");
      PictureHeader made;
      ASSERT_TRUE(ReadPictureHeader(png.string(), made, error)) << png << ": " << error;
      EXPECT_EQ(made.format, PictureFormat::Png);
      // No bitmap over the limit: a large picture's 2x set is as large as the limit allows.
      const long longest = std::max(declared.width, declared.height);
      // The factor is kept as a fraction so that the sizes are exact integers: 1/2, 2/2 and 4/2.
      long num = long(d.factor * 2), den = 2;
      // For a 3000 x 1000 picture the 2x set would be 6000 wide, so the fraction becomes
      // 4096/3000.
      if (longest * num / den > kMaxPictureSide) {
        num = kMaxPictureSide;
        den = longest;
      }
      // Rounds up: a width of 15 at half density gives 8, and the 3000 x 1000 example gives 4096 x
      // 1366.
      EXPECT_EQ(made.width, (declared.width * num + den - 1) / den) << png;
      EXPECT_EQ(made.height, (declared.height * num + den - 1) / den) << png;
    }
  }
  // Without this, a wrong or empty source folder would let the test pass with nothing checked.
  EXPECT_GT(svgs, 0) << "no SVG found below " << source;
}

}  // namespace
}  // namespace Mirel
