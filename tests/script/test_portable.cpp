// Our own MD5 (every build's) against RFC 1321's test suite, and the browser build's portable
// floating-point reading and writing against the standard library's std::from_chars and
// std::to_chars.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "script/FloatChars.h"
#include "script/Md5.h"

namespace {

// Compares MD5 digests with fixed hex strings, and portable float reading and writing with the
// standard library run on the same input. Hex gives digest bytes the lower-case form of the
// expected strings, high half of a byte first, so 0xd4 becomes "d4". The two ExpectSame helpers
// hold the comparison rules, and the tables feed them double and float separately.
std::string Hex(const std::array<std::uint8_t, 16>& digest) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : digest) {
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

TEST(Md5Test, GivesTheDigestsOfRfc1321sTestSuite) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Hex(Vellum::Md5(text)), digest) << '"' << text << '"';
}

TEST(Md5Test, PadsEveryLengthAroundABlockBoundary) {
  // 55, 56 and 64 bytes put the length in the same block, the next one, and after a full block.
  EXPECT_EQ(Hex(Vellum::Md5(std::string(55, 'a'))), "ef1772b6dff9a122358552954ad0df65");
  // Padding needs one marker byte and eight length bytes: 55 + 9 fills a 64-byte block exactly,
  // while 56 + 9 is one over and needs a second.
  EXPECT_EQ(Hex(Vellum::Md5(std::string(56, 'a'))), "3b0c8ac703f828b04c6c197006d17218");
  EXPECT_EQ(Hex(Vellum::Md5(std::string(64, 'a'))), "014842d480b571495a4a0363793f7367");
}

template <typename Number>
void ExpectSameReading(const std::string& text) {
  // No text in the table reads as -1, so a success that leaves the number unwritten shows up as a
  // difference.
  Number mine = -1, theirs = -1;
  const auto a = Vellum::PortableFloatChars::FromChars(text.data(), text.data() + text.size(), mine);
  const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  // The end position counts as well: "1e+2x" stops after four characters, and "1e+" after one, as
  // no exponent digits follow.
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
  // Without a success there is no number to compare; "3.5e38" is out of range for float but not
  // for double.
  if (b.ec == std::errc()) {
    // NaN is not equal to itself, so it needs its own test.
    if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(mine)) << '"' << text << '"';
    else EXPECT_EQ(mine, theirs) << '"' << text << '"';
  }
}

TEST(PortableFloatCharsTest, ReadsAsFromCharsDoes) {
  const char* texts[] = {"0", "-0", "1.5", "-2.25e3", "1e-5", ".5", "5.", "1e", "1e+", "1e+2x", "+1", " 1",
                         "", "-", ".", "abc", "inf", "-Infinity", "nan", "NaN(123)", "nan(", "1e400", "-1e400",
                         "1e-400", "123456789012345678901234567890", "0.1000000000000000055511151231257827",
                         "3.4028235e38", "3.5e38", "1.17549435e-38", "12,5"};
  for (const char* text : texts) {
    ExpectSameReading<double>(text);
    ExpectSameReading<float>(text);
  }
}

template <typename Number>
void ExpectSameWriting(Number value) {
  char mine[64], theirs[64];
  const auto a = Vellum::PortableFloatChars::ToChars(mine, mine + sizeof mine, value);
  const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
  ASSERT_EQ(a.ec, std::errc());
  ASSERT_EQ(b.ec, std::errc());
  // The text has no terminating null, so its end comes from ptr, which is why success is asserted
  // first.
  EXPECT_EQ(std::string(mine, a.ptr), std::string(theirs, b.ptr));
}

TEST(PortableFloatCharsTest, WritesTheShortestTextAsToCharsDoes) {
  const double doubles[] = {0.0, -0.0, 1.0, 0.1, 0.3, 2.5, -1234.5, 1e21, 1e22, 123456789.0, 1e-7, 0.000123,
                            100000.0, 1e15, 1.5e300, 5e-324, std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            1.0 / 3.0};
  // The shorter of plain and exponent form is expected, plain on a tie: 100000 becomes "1e+05",
  // while 0.000123 stays plain, as both forms take eight characters.
  for (double value : doubles) ExpectSameWriting(value);
  const float floats[] = {0.0f, 1.0f, 0.1f, 3.14159f, -2.5e-8f, 1e10f, 16777216.0f, 1.0f / 3.0f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  for (float value : floats) ExpectSameWriting(value);
}

TEST(PortableFloatCharsTest, ReportsAShortBuffer) {
  char small[3];
  // "1234.5" needs six characters and the buffer holds three.
  EXPECT_EQ(Vellum::PortableFloatChars::ToChars(small, small + sizeof small, 1234.5).ec, std::errc::value_too_large);
}

}  // namespace
