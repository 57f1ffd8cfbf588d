// mirel --play through the same start-up path as the executable: a label that plays runs and
// exits 0; a label, a story or a scene that cannot play ends the run with a failure status and
// a message naming what is wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/App.h"
#include "platform/Preferences.h"
#include "platform/SoundOutput.h"
#include "script/HostNames.h"
#include "script/Parser.h"
#include "script/Script.h"

namespace fs = std::filesystem;

namespace Mirel {
namespace {

// Each test gets its own small content folder under the temporary directory, with a compiled story
// and two scenes. The process id in the name keeps test processes running at the same time apart.
class PlayOptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mirel_play_" + std::to_string(::getpid()));
    // Tests in one process share the folder name, so leftovers go first. The folders must exist
    // before the writes below, because an ofstream does not create them.
    fs::remove_all(dir);
    fs::create_directories(dir / "content" / "scenes");
    fs::create_directories(dir / "content" / "RPY_JPN");
    fs::create_directories(dir / "src");
    // A story that leaves a trace in the preference store when its label runs.
    std::ofstream(dir / "src" / "story.rpy") << "label start:\n    saveInt(\"played\", 7)\n    return\n";
    // Compiles the source just written; the temporary ofstream has closed the file by the end of
    // its statement. The two output files are the ones the story scene names, by paths relative to
    // the content folder.
    auto script = Vellum::Script::FromSource((dir / "src").string(), false, Vellum::IndentChar::Auto, false);
    script->ToFiles((dir / "content" / "RPY_JPN" / "script.bytes").string(),
                    (dir / "content" / "RPY_JPN" / "string.bytes").string());
    std::ofstream(dir / "content" / "scenes" / "story.json")
        << R"({"name": "story", "objects": [{"name": "Story", "components": [{"type": "VNDataController"}, {"type": "VNParser",
              "binaryScriptJPN": "RPY_JPN/script.bytes", "binaryStringsJPN": "RPY_JPN/string.bytes"}]}]})";
    // A well-formed scene without objects, for the runs that need a scene lacking a story driver.
    std::ofstream(dir / "content" / "scenes" / "empty.json") << R"({"name": "empty", "objects": []})";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Options for a short headless run that should succeed; the failing tests change one thing in
  // them or in the content. The data folder lies inside the temporary one, so the run's
  // preferences are removed with it.
  Options Play(const std::string& label) {
    Options o;
    o.headless = true;
    o.frames = 5;
    o.contentDir = (dir / "content").string();
    o.dataDir = (dir / "data").string();
    o.logLevel = LogLevelOption::Error;
    o.edition = "JPN";
    o.scene = "story";
    o.playLabel = label;
    return o;
  }

  fs::path dir;
};

TEST_F(PlayOptionTest, APlayableLabelRunsAndExitsZero) {
  testing::internal::CaptureStderr();
  const int status = RunApp(Play("start"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0) << err;
  // Exit status 0 alone would not show that the label ran. The 7 can only come from the story's
  // saveInt, read back from the data folder after the run has ended.
  auto store = PreferenceStore::Open(PreferenceStore::PathInDataDir((dir / "data").string()));
  EXPECT_EQ(store->GetInt("played"), 7);
}

struct UnplayableCase {
  const char* name;
  // Makes the one change that stops the story from playing, either in the options or in the
  // content folder passed as the second argument.
  std::function<void(Options&, const fs::path&)> prepare;
  const char* message;  // part of what the run says on standard error
};

// PlayOptionTest already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class UnplayableRun : public PlayOptionTest, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableRun, FailsWithAMessage) {
  Options o = Play("start");
  GetParam().prepare(o, dir / "content");
  testing::internal::CaptureStderr();
  const int status = RunApp(o);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  // The label is read after prepare has run, so for missing_label the expected text starts with
  // "mirel: --play nosuchlabel: ". A substring search lets other output stand around it.
  EXPECT_NE(err.find(std::string("mirel: --play ") + o.playLabel + ": " + GetParam().message), std::string::npos)
      << err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnplayableRun,
    ::testing::Values(
        UnplayableCase{"missing_label", [](Options& o, const fs::path&) { o.playLabel = "nosuchlabel"; },
                       "the story has no label \"nosuchlabel\""},
        UnplayableCase{"missing_script_file",
                       [](Options&, const fs::path& c) { fs::remove(c / "RPY_JPN" / "script.bytes"); },
                       "the story could not be loaded"},
        UnplayableCase{"damaged_script_file",
                       [](Options&, const fs::path& c) {
                         // The file stays in place with unusable contents, which sets this case
                         // apart from the missing file above.
                         std::ofstream(c / "RPY_JPN" / "script.bytes", std::ios::trunc) << "not a script";
                       },
                       "the story could not be loaded"},
        UnplayableCase{"missing_text_table",
                       [](Options&, const fs::path& c) { fs::remove(c / "RPY_JPN" / "string.bytes"); },
                       "the story could not be loaded"},
        UnplayableCase{"scene_without_a_story_driver", [](Options& o, const fs::path&) { o.scene = "empty"; },
                       "the scene has no story driver"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayOptionTest, AnInputFileThatIsAFolderFailsTheRun) {
  Options o = Play("start");
  // The path exists and the label is playable, so the only thing wrong is that a folder stands
  // where a file is expected.
  o.inputFile = (dir / "src").string();
  testing::internal::CaptureStderr();
  const int status = RunApp(o);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("is a folder"), std::string::npos) << err;
}

// The vocabulary written from the scene's real story driver is what the authoring check uses:
// the driver's names compile, a misspelt one fails naming its line.
TEST_F(PlayOptionTest, TheWrittenVocabularyIsWhatTheDriverBinds) {
  // With no label to play, this run serves to write the vocabulary file.
  Options o = Play("");
  o.playLabel.clear();
  o.vocabularyFile = (dir / "vocabulary.txt").string();
  ASSERT_EQ(RunApp(o), 0);
  std::ifstream in(o.vocabularyFile);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Vellum::HostNames names = Vellum::HostNames::Parse(text, o.vocabularyFile);
  for (const char* function : {"saveInt", "saveBool", "setScale", "defineDisplayable"})
    EXPECT_TRUE(names.functions.contains(function)) << function;
  EXPECT_TRUE(names.conditions.contains("True"));

  // The checks hold a pointer to names, so names has to outlive each call of this lambda.
  const auto compile = [&](const std::string& source) {
    const auto lines = Vellum::Script::Parser::ReadLinesFromBytes(source, "story.rpy", false);
    Vellum::Script::Parser::ParseLines(lines, Vellum::IndentChar::Auto, false, Vellum::CompileChecks{true, &names});
  };
  // Accepting a known name first shows that the checks do not simply refuse everything.
  EXPECT_NO_THROW(compile("label start:\n    saveInt(\"seen\", 1)\n    return\n"));
  try {
    // setScal differs from the bound setScale by one letter and stands on the second line, hence
    // "story.rpy:2".
    compile("label start:\n    setScal(\"ellin\", 1.5, \"linear\", 100)\n    return\n");
    // Unlike FAIL, this does not return, so the empty scene below is still checked.
    ADD_FAILURE() << "compiled";
  } catch (const Vellum::SourceError& e) {
    EXPECT_EQ(e.Where(), "story.rpy:2");
  }

  // The vocabulary file is still requested, but this scene has no driver to take names from, so
  // the run must fail instead of writing an empty list.
  o.scene = "empty";
  testing::internal::CaptureStderr();
  EXPECT_NE(RunApp(o), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the scene has no story driver"), std::string::npos);
}

// The callback throws while the component classes are being registered. The exception must reach
// the caller, and both global pointers must be null afterwards, because later tests in the same
// process see the same globals.
TEST_F(PlayOptionTest, AnExceptionLeavingTheRunPutsTheGlobalsBack) {
  EXPECT_THROW(RunApp(Play("start"), [](ComponentRegistry&) { throw std::runtime_error("no classes"); }),
               std::runtime_error);
  EXPECT_EQ(Preferences::Store(), nullptr);
  EXPECT_EQ(SoundOutput::Current(), nullptr);
}

}  // namespace
}  // namespace Mirel
