/*
 * Compiles small story sources into a script and a text table per edition, loads the pairs back
 * through EditionLoader and compares the dialogue they deliver.
 * LocalizationManager::currentLanguage steers both halves: it decides which folder a compile works
 * in and which pair a load reads, so it has to be set before either step. The fixture compiles
 * both editions once per suite and gives each test a new loader over the results; the plain tests
 * build their own loaders and data.
 */
#include "engine/EditionLoader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/LocalizationManager.h"
#include "script/CompiledPair.h"
#include "script/Errors.h"
#include "script/Script.h"
#include "script/TextManager.h"
#include "script/Wrappers.h"

namespace {

using TesselEngine::BinaryAsset;
using TesselEngine::EditionLoader;
using TesselEngine::Language;
using TesselEngine::LocalizationManager;
using Vellum::Script;
namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// The temporary stream is destroyed at the end of the statement, so the file is flushed and closed
// before the caller compiles it.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Plays `label`, adding every delivered dialogue text to `texts` in order.
void PlayInto(Script& script, const std::string& label, std::vector<std::string>& texts) {
  // The menu and choice handlers return empty sequences, so this helper suits labels that hold
  // dialogue only.
  auto run = script.GetLabelEnumerator(
      label,
      [&](const Vellum::DialogueLine& line) {
        texts.push_back(line.Text);
        return Vellum::StepSequence();
      },
      [](const Vellum::Menu&) { return Vellum::Enumerator<std::optional<std::int32_t>>(); },
      [](const Vellum::Menu&, const Vellum::Choice&) { return Vellum::StepSequence(); });
  // The enumerator yields sequences of steps. Only the first is taken, and stepping it to its end
  // is what plays the label.
  if (!run.MoveNext()) return;
  auto& steps = run.Current();
  while (steps.MoveNext()) {
  }
}

// The vector is lost if playing throws; a test that must see what arrived before an error calls
// PlayInto with its own.
std::vector<std::string> Play(Script& script, const std::string& label) {
  std::vector<std::string> texts;
  PlayInto(script, label, texts);
  return texts;
}

// Both editions' sources in a data folder, compiled once for the whole suite.
class EditionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running side by side out of each other's folder; the
    // removal clears what an earlier process with the same id left.
    data = fs::temp_directory_path() / ("tessel_editions_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "RPY");
    fs::create_directories(data / "RPY_JPN");
    // The second line contains ';', which the text table also uses between fields (it begins with
    // "$;name;"), so the tests show that such a text comes back whole.
    WriteFile(data / "RPY" / "story.rpy",
              "define name = \"미렐\"\n\nlabel start:\n    \"안녕 [name]\"\n    \"두 번째 줄; 끝\"\n");
    WriteFile(data / "RPY_JPN" / "story.rpy",
              "define name = \"ミレル\"\n\nlabel start:\n    \"こんにちは [name]\"\n    \"二行目; 終わり\"\n");
    // One compiler object can serve both editions because the language is looked up at each
    // SerializeScript call.
    LocalizationManager::currentLanguage = Language::KOR;
    EditionLoader compiler;
    compiler.SerializeScript(data.string());
    LocalizationManager::currentLanguage = Language::JPN;
    compiler.SerializeScript(data.string());
  }
  static void TearDownTestSuite() {
    fs::remove_all(data);
    LocalizationManager::ResetToDefaults();
  }
  // Japanese is the starting edition, so a test that calls Load without choosing a language plays
  // the Japanese pair. Tests may replace assets freely, since the next test gets a new loader.
  void SetUp() override {
    LocalizationManager::currentLanguage = Language::JPN;
    loader.binaryScriptKOR = BinaryAsset::FromFile(data / "RPY" / "script.bytes");
    loader.binaryStringsKOR = BinaryAsset::FromFile(data / "RPY" / "string.bytes");
    loader.binaryScriptJPN = BinaryAsset::FromFile(data / "RPY_JPN" / "script.bytes");
    loader.binaryStringsJPN = BinaryAsset::FromFile(data / "RPY_JPN" / "string.bytes");
  }
  // The maps are empty because the fixture's story uses no conditions, actions or functions.
  void Load() {
    loader.LoadScript(std::make_shared<Vellum::ConditionMap>(), std::make_shared<Vellum::ActionMap>(),
                      std::make_shared<Vellum::FunctionMap>());
  }

  static inline fs::path data;
  EditionLoader loader;
};

// [name] is filled from the edition's own define: "안녕 [name]" with name "미렐" is delivered as "안녕
// 미렐".
const std::vector<std::string> kKorean{"안녕 미렐", "두 번째 줄; 끝"};
const std::vector<std::string> kJapanese{"こんにちは ミレル", "二行目; 終わり"};

// An authoring compile killed between putting the new text table in place and the new script:
// the game reads the new pair as one (the new script from where the compile left it), not the
// new texts beside the old script.
TEST(EditionLoading, AnEditionCompiledHalfInPlaceLoadsAsTheNewPair) {
  const fs::path data = fs::temp_directory_path() / ("tessel_half_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data / "RPY");
  LocalizationManager::currentLanguage = Language::KOR;
  // A complete old pair has to exist first, or there would be no old script for the new texts to
  // be mixed with.
  WriteFile(data / "RPY" / "story.rpy", "label start:\n    \"old line\"\n");
  EditionLoader().SerializeScript(data.string());
  // Label "later" exists only in the new script, so playing it proves that the old script was not
  // the one loaded.
  WriteFile(data / "RPY" / "story.rpy", "label start:\n    \"new line\"\n\nlabel later:\n    \"added\"\n");
  // The compile runs in a child process so that it can die midway; the fault hook is set there
  // only and never reaches the parent.
  const pid_t compiler = fork();
  ASSERT_GE(compiler, 0);
  if (compiler == 0) {
    // _exit skips destructors and exit handlers, so nothing tidies up after the interrupted step,
    // much as with a kill.
    Vellum::compiledPairFaultHook = [](std::string_view step) {
      if (step == "text table in place") _exit(0);
    };
    // An exception must not leave this block, or the child would carry on as a second test runner.
    // Exit code 0 means the hook fired, 2 that the compile threw, 3 that it finished without
    // reaching the step; the parent accepts only 0.
    try {
      EditionLoader().SerializeScript(data.string());
    } catch (...) {
      _exit(2);
    }
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(compiler, &status, 0), compiler);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // The language is still KOR, so filling in the Korean pair is enough.
  EditionLoader loader;
  loader.binaryScriptKOR = BinaryAsset::FromFile(data / "RPY" / "script.bytes");
  loader.binaryStringsKOR = BinaryAsset::FromFile(data / "RPY" / "string.bytes");
  loader.LoadScript(std::make_shared<Vellum::ConditionMap>(), std::make_shared<Vellum::ActionMap>(),
                    std::make_shared<Vellum::FunctionMap>());
  ASSERT_NE(loader.loadedScript, nullptr);
  EXPECT_EQ(Play(*loader.loadedScript, "start"), std::vector<std::string>{"new line"});
  EXPECT_EQ(Play(*loader.loadedScript, "later"), std::vector<std::string>{"added"});
  fs::remove_all(data);
  LocalizationManager::ResetToDefaults();
}

TEST(EditionChoice, EveryAccessFollowsTheUiLanguage) {
  EditionLoader loader;
  loader.binaryScriptKOR = BinaryAsset::FromBytes("scriptKOR", {1});
  loader.binaryStringsKOR = BinaryAsset::FromBytes("stringsKOR", {2});
  loader.binaryScriptJPN = BinaryAsset::FromBytes("scriptJPN", {3});
  loader.binaryStringsJPN = BinaryAsset::FromBytes("stringsJPN", {4});
  struct Case {
    Language language;
    const char* folder;
    const char* script;
    const char* strings;
  };
  // The third case casts 7 to Language and expects the Japanese names: the fallback is Japanese,
  // not Korean.
  for (const Case& c : {Case{Language::KOR, "/RPY", "scriptKOR", "stringsKOR"},
                        Case{Language::JPN, "/RPY_JPN", "scriptJPN", "stringsJPN"},
                        Case{static_cast<Language>(7), "/RPY_JPN", "scriptJPN", "stringsJPN"}}) {
    LocalizationManager::currentLanguage = c.language;
    EXPECT_EQ(loader.editorRpyScriptsPath(), c.folder);
    EXPECT_EQ(loader.binaryScript().name, c.script);
    EXPECT_EQ(loader.binaryStrings().name, c.strings);
  }
  EXPECT_EQ(loader.editorRpyScriptsPathKOR_IOS, "/RPY_KOR_IOS");
  EXPECT_STREQ(EditionLoader::serializedScripFileName, "script.bytes");
  EXPECT_STREQ(EditionLoader::serializedStringFileName, "string.bytes");
  LocalizationManager::ResetToDefaults();
}

TEST(BinaryAssets, BytesFromMemoryOrFileAndClearErrors) {
  const BinaryAsset memory = BinaryAsset::FromBytes("m", {7, 8});
  EXPECT_EQ(*memory.Bytes(), (std::vector<std::uint8_t>{7, 8}));
  EXPECT_THROW(BinaryAsset().Bytes(), Vellum::ScriptError);
  // Naming a missing file is not an error yet; it surfaces when Bytes() is called, which is why
  // this line stands outside the try.
  const BinaryAsset missing = BinaryAsset::FromFile("/nonexistent/dir/x.bytes");
  try {
    missing.Bytes();
    FAIL();
  } catch (const Vellum::ScriptError& e) {
    EXPECT_STREQ(e.what(), "Asset '/nonexistent/dir/x.bytes' cannot be read!");
  }
}

// Only a regular file of a sane size is read: a device, a pipe (which would hang the read) or a
// huge file is an error naming the asset.
TEST(BinaryAssets, OnlyRegularFilesOfASaneSizeAreRead) {
  const fs::path dir = fs::temp_directory_path() / ("tessel_assets_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "pipe.bytes").c_str(), 0600), 0);
  {
    std::ofstream huge(dir / "huge.bytes", std::ios::binary);
  }
  // One byte over the limit is the smallest size that must be refused.
  fs::resize_file(dir / "huge.bytes", BinaryAsset::kMaxFileBytes + 1);  // sparse: takes no room
  const struct {
    fs::path file;
    std::string message;
  } cases[] = {
      {"/dev/zero", "Asset '/dev/zero' is not a regular file!"},
      {dir / "pipe.bytes", "Asset '" + (dir / "pipe.bytes").string() + "' is not a regular file!"},
      {dir, "Asset '" + dir.string() + "' is not a regular file!"},
      {dir / "huge.bytes",
       "Asset '" + (dir / "huge.bytes").string() + "' is larger than " + std::to_string(BinaryAsset::kMaxFileBytes) +
           " bytes!"},
  };
  for (const auto& c : cases) {
    // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run and the folder
    // is removed.
    try {
      BinaryAsset::FromFile(c.file).Bytes();
      ADD_FAILURE() << c.file << " was read";
    } catch (const Vellum::ScriptError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  fs::remove_all(dir);
}

TEST_F(EditionTest, CompiledFilesLieNextToTheSources) {
  for (const char* folder : {"RPY", "RPY_JPN"}) {
    EXPECT_TRUE(fs::is_regular_file(data / folder / "script.bytes")) << folder;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(ReadFile(data / folder / "string.bytes").rfind("$;name;", 0), 0u) << folder;
  }
}

TEST_F(EditionTest, SwitchingTheUiLanguageSwitchesTheEditionAtTheNextLoad) {
  LocalizationManager::currentLanguage = Language::KOR;
  Load();
  ASSERT_TRUE(loader.loadedScript);
  EXPECT_TRUE(loader.loadedScript->IsPrimed());
  EXPECT_EQ(Play(*loader.loadedScript, "start"), kKorean);

  // The loader holds both pairs throughout; only the language changes before the second load.
  LocalizationManager::currentLanguage = Language::JPN;
  Load();
  EXPECT_EQ(Play(*loader.loadedScript, "start"), kJapanese);
}

TEST_F(EditionTest, CrLfTextTableDeliversTheSameTexts) {
  std::string crlf;
  // "a\nb" becomes "a\r\nb". The script stays as compiled, so a '\r' left on a text would show up
  // in the comparison.
  for (char c : ReadFile(data / "RPY_JPN" / "string.bytes")) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string bytes = crlf;
  loader.binaryStringsJPN = BinaryAsset::FromBytes("crlf", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  Load();
  EXPECT_EQ(Play(*loader.loadedScript, "start"), kJapanese);
}

TEST_F(EditionTest, OneEditionsScriptWithTheOthersTableFailsAtTheFirstText) {
  loader.binaryStringsJPN = loader.binaryStringsKOR;
  // Loading the mismatched pair succeeds; the error comes only when the first text is looked up
  // during play.
  Load();
  std::vector<std::string> seen;
  try {
    PlayInto(*loader.loadedScript, "start", seen);
    FAIL() << "played with the other edition's texts";
  } catch (const Vellum::KeyNotFoundError& e) {
    // The key is the hash of the source text with [name] still in it, not of the delivered "こんにちは
    // ミレル".
    const std::string firstHash = Vellum::TextManager().GetHash("こんにちは [name]");
    EXPECT_EQ(e.what(), "The text table holds no text '" + firstHash + "' under label 'start'!");
  }
  EXPECT_TRUE(seen.empty());
}

TEST_F(EditionTest, FailedLoadKeepsThePreviousScript) {
  Load();
  // Comparing addresses shows that the very same object survives, not an equal one loaded again.
  const Script* before = loader.loadedScript.get();
  loader.binaryScriptJPN = BinaryAsset::FromBytes("broken", {0, 1, 2, 3});
  EXPECT_THROW(Load(), std::exception);
  EXPECT_EQ(loader.loadedScript.get(), before);
  // The good script goes back in, so the malformed table is now the only cause of failure.
  loader.binaryStringsJPN = BinaryAsset::FromBytes("table", std::vector<std::uint8_t>{'x', '\n'});
  loader.binaryScriptJPN = BinaryAsset::FromFile(data / "RPY_JPN" / "script.bytes");
  EXPECT_THROW(Load(), Vellum::ScriptError);
  EXPECT_EQ(loader.loadedScript.get(), before);
}

TEST_F(EditionTest, CompileErrorWritesNothing) {
  // The folder lies inside the suite's own, so the suite's teardown removes it, and the good
  // compiled files are not touched. Only RPY_JPN is needed because SetUp chose Japanese.
  const fs::path broken = data / "broken";
  fs::create_directories(broken / "RPY_JPN");
  WriteFile(broken / "RPY_JPN" / "story.rpy", "label start:\n    \"unclosed\n");
  EditionLoader compiler;
  EXPECT_THROW(compiler.SerializeScript(broken.string()), Vellum::ScriptError);
  EXPECT_FALSE(fs::exists(broken / "RPY_JPN" / "script.bytes"));
  EXPECT_FALSE(fs::exists(broken / "RPY_JPN" / "string.bytes"));
  EXPECT_FALSE(compiler.loadedScript);
}

}  // namespace
