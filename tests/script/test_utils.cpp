/*
 * Pins down the static helpers of Utils: keyed lookup, index search, list logging, row splitting
 * and the search for script files. The in-memory helpers are called on small literals and mostly
 * compared with whole expected results, so order and empty results count too. Log output is
 * gathered through a logger whose sink appends to a vector. The file search runs on a real
 * directory tree that is built before each of its tests and deleted afterwards.
 */
#include "script/Utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Vellum::KeyNotFoundError;
using Vellum::Logger;
using Vellum::OrderedMap;
using Vellum::ScriptError;
using Vellum::Utils;
namespace fs = std::filesystem;

// The logger's sink holds the address of this object, so a Capture has to outlive its logger and
// must not be copied or moved in its place.
struct Capture {
  std::vector<std::string> lines;
  Logger MakeLogger() {
    return Logger("Logger", [this](const std::string& s) { lines.push_back(s); }, true);
  }
};

template <class Map>
class GetFromDictionaryTest : public testing::Test {};
using MapTypes = testing::Types<std::map<std::string, int>, std::unordered_map<std::string, int>, OrderedMap<int>>;
TYPED_TEST_SUITE(GetFromDictionaryTest, MapTypes);

TYPED_TEST(GetFromDictionaryTest, FindsEmptyKeyGivesNothingMissingKeyLogsAndThrows) {
  TypeParam map;
  // The body is compiled once per map type. A type with a fitting Set method takes the first
  // branch, the others take emplace; the branch not taken is discarded, so it need not compile for
  // that type.
  if constexpr (requires { map.Set(std::string(), 0); }) {
    map.Set("jump", 7);
  } else {
    map.emplace("jump", 7);
  }
  Capture capture;
  const Logger logger = capture.MakeLogger();

  const int* found = Utils::GetFromDictionary(std::string("jump"), map, &logger);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, 7);
  // An empty key yields null without a log line or an exception, unlike a name that is absent.
  EXPECT_EQ(Utils::GetFromDictionary(std::string(), map, &logger), nullptr);
  EXPECT_TRUE(capture.lines.empty());

  EXPECT_THROW(Utils::GetFromDictionary(std::string("dance"), map, &logger), KeyNotFoundError);
  EXPECT_EQ(capture.lines, std::vector<std::string>{"[Logger] Tag not found: 'dance'"});
  // Without a logger the error is still thrown, and the line count stays at 1 from the call
  // before.
  EXPECT_THROW(Utils::GetFromDictionary(std::string("dance"), map, nullptr), KeyNotFoundError);
  EXPECT_EQ(capture.lines.size(), 1u);
}

TEST(Utils, FindAllIndexOfListsEveryPositionAscending) {
  const std::vector<int> depths{0, 1, 1, 0, 2, 0};
  EXPECT_EQ(Utils::FindAllIndexOf(depths, 0), (std::vector<int>{0, 3, 5}));
  EXPECT_EQ(Utils::FindAllIndexOf(depths, 9), std::vector<int>{});
  const std::vector<std::string> words{"a", "b", "a"};
  EXPECT_EQ(Utils::FindAllIndexOf(words, std::string("a")), (std::vector<int>{0, 2}));
}

TEST(Utils, LogArrayJoinsTheItemsAfterTheLabel) {
  Capture capture;
  const Logger logger = capture.MakeLogger();
  Utils::LogArray("Depths", std::vector<int>{0, 4, 8}, logger);
  Utils::LogArray("Names", std::vector<std::string>{"start", "end"}, &logger);
  Utils::LogArray("None", std::vector<int>{}, logger);
  // The cast gives the null logger its pointer type. It writes nothing, so four calls leave three
  // lines.
  Utils::LogArray("Ignored", std::vector<int>{1}, static_cast<const Logger*>(nullptr));
  EXPECT_EQ(capture.lines,
            (std::vector<std::string>{"[Logger] Depths: 0, 4, 8", "[Logger] Names: start, end", "[Logger] None: "}));
}

TEST(Utils, SplitRowsDropsOneCarriageReturnBeforeEachLineFeed) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
  };
  // A final line feed yields one more, empty row, and even an empty text gives one row. In
  // "a\r\r\nb" just the carriage return next to the line feed goes, which leaves "a\r".
  const Case cases[] = {
      {"lf", "a;b;c\n$;x;1\n", {"a;b;c", "$;x;1", ""}},
      {"crlf", "a;b;c\r\n$;x;1\r\n", {"a;b;c", "$;x;1", ""}},
      {"mixed, no final line feed", "a\r\nb\nc", {"a", "b", "c"}},
      {"only one carriage return dropped", "a\r\r\nb", {"a\r", "b"}},
      {"lone carriage return stays", "a\rb\n", {"a\rb", ""}},
      {"empty", "", {""}},
      {"blank rows", "\n\r\n", {"", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::SplitRows(c.text), c.rows) << c.name;
}

class ScriptFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs from sharing a directory; remove_all then clears
    // what an aborted run with the same name left behind.
    root = fs::temp_directory_path() / ("vellum_files_" + std::to_string(::getpid()) +
                                        "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "b_sub" / "deep");
    fs::create_directories(root / "a_sub");
    for (const char* name : {"z.rpy", "B.rpy", "a.rpy", "notes.txt", "x.rpy.bak", "b_sub/one.rpy", "b_sub/deep/two.rpy",
                             "a_sub/three.rpy"}) {
      std::ofstream(root / name) << "label start:\n";
    }
    // A directory with the script extension must not be listed as a file.
    fs::create_directories(root / "folder.rpy");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string P(const std::string& relative) const { return (root / relative).string(); }
  fs::path root;
};

TEST_F(ScriptFilesTest, OwnFilesSortedByNameThenSubdirectoriesDepthFirst) {
  // Names compare by byte value, so B (66) comes before a (97).
  EXPECT_EQ(Utils::GetScriptFiles(root, false), (std::vector<std::string>{P("B.rpy"), P("a.rpy"), P("z.rpy")}));
  EXPECT_EQ(Utils::GetScriptFiles(root, true),
            (std::vector<std::string>{P("B.rpy"), P("a.rpy"), P("z.rpy"), (root / "a_sub" / "three.rpy").string(),
                                      (root / "b_sub" / "one.rpy").string(),
                                      (root / "b_sub" / "deep" / "two.rpy").string()}));
}

TEST_F(ScriptFilesTest, LinkBackToAnAncestorIsEnteredOnce) {
  // Following the link leads back to root, which the walk has already entered. The count stays at
  // the six scripts of the tree instead of growing with each round.
  fs::create_directory_symlink(root, root / "b_sub" / "loop");
  const std::vector<std::string> files = Utils::GetScriptFiles(root, true);
  EXPECT_EQ(files.size(), 6u);
}

TEST_F(ScriptFilesTest, MissingDirectoryOrAFileFails) {
  for (const fs::path& bad : {root / "absent", root / "a.rpy"}) {
    try {
      Utils::GetScriptFiles(bad, true);
      // Reached only when no exception came; it records the failure and lets the loop go on to the
      // next path.
      ADD_FAILURE() << bad;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), "Directory not found!");
    }
  }
}

}  // namespace
