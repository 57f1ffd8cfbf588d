// The length of an Ogg Vorbis clip read from its pages: the mixer's own figure for every clip of
// the content, and a clear error for files it cannot tell.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/media/MediaSystem.h"
#include "platform/media/MixerOutput.h"
#include "platform/media/OggVorbisLength.h"

namespace Mirel {
namespace {

namespace fs = std::filesystem;

TEST(OggVorbisLength, IsTheMixersLengthForEveryClipOfTheContent) {
  MediaSystem media;
  ASSERT_TRUE(media.Ok());
  auto mixer = MixerOutput::Open();
  if (!mixer) GTEST_SKIP() << "no audio driver at all";
  int clips = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIREL_CONTENT_DIR) / "audio")) {
    if (entry.path().extension() != ".ogg") continue;
    const std::string path = entry.path().string();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    ASSERT_NE(music, nullptr) << path;
    const double expected = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    double seconds = -1;
    std::string error;
    ASSERT_TRUE(ReadOggVorbisLength(path, seconds, error)) << path << ": " << error;
    EXPECT_EQ(seconds, expected) << path;
    ++clips;
  }
  EXPECT_GT(clips, 0) << "the content has no Ogg clips to compare";
}

// An Ogg page of one stream, its body laced into segments of 255 bytes, its checksum filled in.
std::string Page(std::uint8_t flags, std::uint64_t granule, const std::string& body) {
  std::string page = "OggS";
  page += '\0';
  page += static_cast<char>(flags);
  for (int i = 0; i < 8; ++i) page += static_cast<char>((granule >> (8 * i)) & 0xFF);
  page += std::string("\x2a\0\0\0", 4);  // serial
  page += std::string(4, '\0');          // page number
  page += std::string(4, '\0');          // checksum, below
  const std::size_t full = body.size() / 255;
  page += static_cast<char>(full + 1);
  page += std::string(full, static_cast<char>(255));
  page += static_cast<char>(body.size() % 255);
  page += body;
  const std::uint32_t crc = OggPageChecksum(page);
  for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  return page;
}

// An identification header: mono at 22050 samples a second.
const std::string kIdentification = std::string("\x01vorbis\0\0\0\0\x01\x22\x56\0\0", 16) + std::string(14, '\0');

TEST(OggVorbisLength, ReadsTheLastIntactPageAndRefusesWhatItCannotTell) {
  const std::string first = Page(0x02, 0, kIdentification);
  const std::string audio = Page(0x00, 22050, std::string(100, 'a'));
  const std::string end = Page(0x04, 33075, std::string(50, 'b'));
  std::string damagedEnd = end;
  damagedEnd.back() ^= 1;
  struct Case {
    const char* name;
    std::string file;
    double seconds;  // when it reads
    const char* error;
  } cases[] = {
      {"whole", first + audio + end, 1.5, nullptr},
      {"garbage after the last page", first + audio + end + "OggS..", 1.5, nullptr},
      {"last page damaged: the one before", first + audio + damagedEnd, 1.0, nullptr},
      {"empty", "", 0, "it is not an Ogg file"},
      {"a wave file", "RIFF\x24\0\0\0WAVEfmt " + std::string(40, '\0'), 0, "it is not an Ogg file"},
      {"another codec", Page(0x02, 0, "OpusHead" + std::string(20, '\0')) + end, 0,
       "it is not Ogg Vorbis (no identification header)"},
      {"its first page alone", first, 0, "it has no intact page after its first one"},
      {"no sample position", first + Page(0x04, ~std::uint64_t(0), "c"), 0, "its last page gives no sample position"},
  };
  for (const Case& c : cases) {
    double seconds = -1;
    std::string error;
    const bool read = ParseOggVorbisLength(c.file, c.file, 0, seconds, error);
    if (c.error) {
      EXPECT_FALSE(read) << c.name;
      EXPECT_EQ(error, c.error) << c.name;
    } else {
      EXPECT_TRUE(read) << c.name << ": " << error;
      EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.name;
    }
  }
}

TEST(OggVorbisLength, FindsTheLastPageOfALongFile) {
  // Beyond the first stretch read from the end: a last page of 60 KiB in a file of 200 KiB.
  std::string file = Page(0x02, 0, kIdentification);
  for (int i = 0; i < 600; ++i) file += Page(0x00, 22050, std::string(240, 'a'));
  file += Page(0x04, 66150, std::string(240 * 255, 'q'));
  const fs::path path = fs::temp_directory_path() / "mirel-ogg-length-test.ogg";
  std::ofstream(path, std::ios::binary) << file;
  double seconds = -1;
  std::string error;
  EXPECT_TRUE(ReadOggVorbisLength(path.string(), seconds, error)) << error;
  EXPECT_DOUBLE_EQ(seconds, 3.0);
  fs::remove(path);
  EXPECT_FALSE(ReadOggVorbisLength(path.string(), seconds, error));
  EXPECT_EQ(error, "it cannot be opened");
}

}  // namespace
}  // namespace Mirel
