// Resources by name from files: pictures (PNG, SVG), audio clips, text assets; missing and
// unreadable files give a logged error and nullptr.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/media/FileAssets.h"
#include "tests/render/MediaFixture.h"

namespace fs = std::filesystem;

namespace Mirel {
namespace {

// Builds a small tree of good, duplicate and corrupt files on disk and checks what FileAssetSource
// makes of it. The constructor indexes the tree by file name without extension, and a file is read
// when it is first asked for, so the moment a test acts decides which errors it sees. A LogCapture
// opened before the constructor also catches the messages of indexing, while one opened after it
// catches those of the lookups alone. SetUp writes the tree afresh for each test, and some tests
// add or remove files of their own.
class ResourcesTest : public Testing::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // The process id keeps test processes running at once apart. Tests within one process share
    // the path, so leftovers are cleared before the tree is built.
    root = fs::temp_directory_path() / ("mirel_resources_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "pictures" / "nested");
    fs::create_directories(root / "sounds");
    SurfacePtr red(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(red.get(), nullptr, 0xFFFF0000);
    IMG_SavePNG(red.get(), (root / "pictures" / "red.png").c_str());
    Write("pictures/nested/ring.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='24'>"
          "<rect width='48' height='24' fill='#00ff00'/></svg>");
    Write("pictures/broken.png", "this is not a picture");
    // Shares the name "red" with red.png. Its 4x4 size differs from the 30x20 of the PNG, so the
    // size of the loaded sprite tells which file won.
    Write("pictures/red.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    // Carries the RIFF and WAVE markers but no usable chunks after them, so it looks like a clip
    // and still cannot be decoded.
    Write("sounds/broken.wav", "RIFF....WAVEjunk");
    Write("localizationData.json", "{\"hello\": \"안녕\"}");
    WriteWav("sounds/beep.wav", 22050, 11025);
  }
  void TearDown() override {
    fs::remove_all(root);
    MediaTest::TearDown();
  }
  // The parent folder must exist already: ofstream creates the file but no directories, and a
  // failed open goes unreported here. Binary mode keeps the bytes exactly as given.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative, std::ios::binary) << text;
  }
  // A mono 16-bit WAV of `samples` samples.
  void WriteWav(const std::string& relative, int rate, int samples) {
    std::ofstream out(root / relative, std::ios::binary);
    // Writes the bytes in the host's order. WAV fields are little-endian, so the header comes out
    // right on a little-endian machine.
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36, then 2 bytes a sample. For 11025 samples that is 22086.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // The fmt chunk in order: its size, PCM, one channel, samples per second, bytes per second,
    // bytes per sample frame, bits per sample. A rate of 22050 gives 44100 bytes per second.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out << "data";
    u32(samples * 2);
    // A sawtooth that climbs from 0 to 19600 in steps of 400 every 50 samples, which stays inside
    // the signed 16-bit range.
    for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 400));
  }

  fs::path root;
};

TEST_F(ResourcesTest, PicturesLoadByNameWithTheirPixelRectangle) {
  FileAssetSource assets(root.string());
  const Sprite* red = assets.GetSprite("red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->name, "red");
  EXPECT_EQ(red->pixelRect, (Rect{0, 0, 30, 20}));
  EXPECT_EQ(red->size, (Vector2{30, 20}));
  ASSERT_NE(SpriteImage::Of(*red), nullptr);
  // Goes past the sprite's own fields: the painter must be able to give a texture for the image
  // behind it.
  EXPECT_NE(backend->GetPainter().Pictures().Get(*SpriteImage::Of(*red)).texture, nullptr);

  const Sprite* ring = assets.GetSprite("ring");  // an SVG in a nested folder
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->size, (Vector2{48, 24}));          // the size it declares
  EXPECT_EQ(ring->pixelRect, (Rect{0, 0, 48, 24}));  // in the picture's own pixels
  EXPECT_EQ(assets.GetSprite("red"), red);  // loaded once
}

TEST_F(ResourcesTest, SameNameTwiceKeepsTheFirstWithAWarning) {
  // Must be opened before the source, because the duplicate is reported while the constructor
  // indexes the files, before any sprite is asked for.
  LogCapture log;
  FileAssetSource assets(root.string());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "red.svg\" has the same name as"));
  ASSERT_NE(assets.GetSprite("red"), nullptr);
  EXPECT_EQ(assets.GetSprite("red")->size, (Vector2{30, 20}));  // the PNG, first in order
}

TEST_F(ResourcesTest, ClipsAndTextAssetsLoadByName) {
  FileAssetSource assets(root.string());
  const AudioClip* beep = assets.GetAudioClip("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name, "beep");
  // 11025 samples at 22050 per second are half a second.
  EXPECT_NEAR(beep->length, 0.5, 1e-6);
  const TextAsset* text = assets.GetTextAsset("localizationData");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "{\"hello\": \"안녕\"}");
}

TEST_F(ResourcesTest, PicturesOfAFolderAreItsOwnFilesOnly) {
  FileAssetSource assets(root.string());
  // Opened after indexing, so the error for broken.png found below comes from the folder query,
  // which has to read the pictures.
  LogCapture log;
  const std::vector<const Sprite*> pictures = assets.GetSpritesInFolder("pictures");
  // red.svg lies in the same folder but adds no second entry, since its name is already held by
  // red.png. The ring in the nested folder is not listed either.
  ASSERT_EQ(pictures.size(), 1u);  // red; broken.png cannot be read and is left out, with its error
  EXPECT_EQ(pictures[0], assets.GetSprite("red"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png"));
  std::vector<std::string> names;
  for (const Sprite* sprite : assets.GetSpritesInFolder("pictures/nested")) names.push_back(sprite->name);
  EXPECT_EQ(names, std::vector<std::string>{"ring"});
  // A folder without pictures and a folder that does not exist both give an empty list.
  EXPECT_TRUE(assets.GetSpritesInFolder("sounds").empty());
  EXPECT_TRUE(assets.GetSpritesInFolder("none").empty());
}

TEST_F(ResourcesTest, ClipsOfOneNameInSeveralFoldersAreEachTheirFoldersOwn) {
  fs::create_directories(root / "voice" / "KOR");
  fs::create_directories(root / "voice" / "JPN");
  // 2205 samples last 0.1 s and 4410 last 0.2 s, so the length shows which folder's "hello" was
  // loaded.
  WriteWav("voice/KOR/hello.wav", 22050, 2205);
  WriteWav("voice/JPN/hello.wav", 22050, 4410);
  WriteWav("voice/JPN/laugh.wav", 22050, 2205);
  // Opened before the source so that a duplicate warning from indexing would be seen. Unlike the
  // two "red" pictures, these clips lie in different folders and must raise none.
  LogCapture log;
  FileAssetSource assets(root.string());
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "hello.wav\" has the same name as"));

  const std::vector<const AudioClip*> korean = assets.GetAudioClipsInFolder("voice/KOR");
  const std::vector<const AudioClip*> japanese = assets.GetAudioClipsInFolder("voice/JPN");
  ASSERT_EQ(korean.size(), 1u);
  ASSERT_EQ(japanese.size(), 2u);
  EXPECT_EQ(korean[0]->name, "hello");
  EXPECT_NEAR(korean[0]->length, 0.1, 1e-6);
  EXPECT_EQ(japanese[0]->name, "hello");
  EXPECT_NEAR(japanese[0]->length, 0.2, 1e-6);
  // Indexing into the list relies on the clips of a folder coming in name order, "hello" before
  // "laugh".
  EXPECT_EQ(japanese[1]->name, "laugh");
  // The clip its name finds is the same object as its folder's, and asking again reads nothing.
  const AudioClip* byName = assets.GetAudioClip("hello");
  EXPECT_TRUE(byName == korean[0] || byName == japanese[0]);
  // The vectors hold pointers, so equality means the very same clip objects and not merely equal
  // contents.
  EXPECT_EQ(assets.GetAudioClipsInFolder("voice/KOR"), korean);
  EXPECT_EQ(assets.GetAudioClip("laugh"), japanese[1]);

  EXPECT_TRUE(assets.GetAudioClipsInFolder("voice/none").empty());
  EXPECT_TRUE(assets.GetAudioClipsInFolder("pictures").empty());  // no clip there
  // Covers every query above, including the missing folder and the one without clips: an empty
  // answer is not an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// One failing lookup. The kind selects the getter, with anything other than "sprite" or "clip"
// going to the text assets, and the message is a fragment the logged error must contain.
struct Missing {
  const char* name;
  const char* kind;  // sprite, clip, text
  const char* message;
};

class ResourceErrors : public ResourcesTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(ResourceErrors, LogOnceAndGiveNothing) {
  FileAssetSource assets(root.string());
  LogCapture log;
  // Held as a std::string so that the comparisons below look at the characters and not at
  // pointers.
  const std::string kind = GetParam().kind;
  // The getters return pointers to unrelated types, so the lambda needs the common return type
  // const void*.
  const auto get = [&]() -> const void* {
    if (kind == "sprite") return assets.GetSprite(GetParam().name);
    if (kind == "clip") return assets.GetAudioClip(GetParam().name);
    return assets.GetTextAsset(GetParam().name);
  };
  EXPECT_EQ(get(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().message)) << log.Lines().size();
  EXPECT_EQ(get(), nullptr);
  // Still one error after two lookups: the failure is remembered, both for a name that is not
  // indexed and for a file that cannot be read.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The case name joins name and kind, as in "nothing_sprite", because GoogleTest needs unique names
// and "nothing" and "broken" each occur more than once.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceErrors,
    ::testing::Values(
        Missing{"nothing", "sprite", "Resources: no sprite named \"nothing\" in"},
        Missing{"nothing", "clip", "Resources: no audio clip named \"nothing\" in"},
        Missing{"nothing", "text", "Resources: no text asset named \"nothing\" in"},
        Missing{"broken", "sprite", "Resources: cannot read the picture"},
        Missing{"broken", "clip", "Resources: cannot read the audio clip"}),
    [](const auto& info) { return std::string(info.param.name) + "_" + info.param.kind; });

TEST_F(ResourcesTest, FilesGoneBeforeTheirFirstUseAreErrors) {
  FileAssetSource assets(root.string());  // indexes the files that are there now
  fs::remove(root / "localizationData.json");
  fs::remove(root / "pictures" / "red.png");
  fs::remove(root / "sounds" / "beep.wav");
  LogCapture log;
  EXPECT_EQ(assets.GetTextAsset("localizationData"), nullptr);
  // red.svg is still on disk, but the name stays bound to the PNG chosen at indexing, so there is
  // no fallback to it.
  EXPECT_EQ(assets.GetSprite("red"), nullptr);
  EXPECT_EQ(assets.GetAudioClip("beep"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the text asset"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the picture"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read the audio clip"));
}

TEST_F(ResourcesTest, MissingContentFolderIsAnErrorNotACrash) {
  LogCapture log;
  FileAssetSource assets((root / "nowhere").string());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not exist"));
  // The source remains usable after the failed start and answers as if it had no files.
  EXPECT_EQ(assets.GetSprite("red"), nullptr);
}

}  // namespace
}  // namespace Mirel
