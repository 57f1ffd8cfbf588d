// The authoring command, run as a program: check, write, play, usage errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = COMPILER_FIXTURES;

// The exit status stays -1 when the program did not end by itself, for example when a signal
// stopped it, so it cannot be mistaken for a status the tool returned.
struct ToolRun {
  int exit = -1;
  std::string out;
  std::string err;
};

// Wraps an argument for the shell in single quotes, inside which nothing is expanded. A single
// quote closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An
// empty argument becomes '' and is still passed on.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A file that cannot be opened gives an empty string, so callers that need it to exist have to
// check that separately.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Tool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A slash would make the name a nested path, and TearDown would then remove the inner folder
    // and leave the outer one behind.
    std::replace(name.begin(), name.end(), '/', '_');  // parameterized names hold a slash
    // The process id keeps two runs of the suite on one machine apart.
    dir_ = fs::temp_directory_path() / ("vellum_tool_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool through the shell and waits for it. Both output streams go to files in the
  // test's folder, which the next run overwrites, so they are read into the result before
  // returning.
  ToolRun Exec(const std::vector<std::string>& args) {
    std::string command = Quote(VELLUM_COMPILE_TOOL);
    for (const std::string& a : args) command.append(" ").append(Quote(a));
    command += " >" + Quote((dir_ / "out.txt").string()) + " 2>" + Quote((dir_ / "err.txt").string());
    const int status = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(dir_ / "out.txt");
    run.err = Slurp(dir_ / "err.txt");
    return run;
  }

  // Returns the full path, which tests pass to the tool and compare with the path in its messages.
  fs::path Write(const std::string& name, const std::string& text) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  fs::path dir_;
};

// ---- scripts as tests: every fixtures/play/<name>.play holds the command and its transcript ----

struct PlayCase {
  std::string name;
  std::string source;
  std::vector<std::string> args;
  int exit = 0;
  std::string transcript;
};

// Reads header lines up to ---, then takes the rest as the expected output. A header may name
// another source, an exit status and the arguments; without them the case uses the .rpy file of
// the same name and expects status 0. Header lines with other beginnings are skipped.
PlayCase ReadPlayCase(const fs::path& file) {
  PlayCase c;
  c.name = file.stem().string();
  c.source = c.name + ".rpy";
  std::istringstream in(Slurp(file));
  std::string line;
  while (std::getline(in, line) && line != "---") {
    if (line.starts_with("source: ")) c.source = line.substr(8);
    if (line.starts_with("exit: ")) c.exit = std::stoi(line.substr(6));
    if (line.starts_with("args: ")) {
      std::istringstream words(line.substr(6));
      // Arguments are split at whitespace, so a fixture cannot hold one with a space in it.
      for (std::string w; words >> w;) c.args.push_back(w);
    }
  }
  // Each line gets its line end back, whether or not the file's last line had one. If --- is
  // missing, the loop above has used up the file and the transcript is empty.
  for (; std::getline(in, line);) c.transcript += line + "\n";
  return c;
}

std::vector<fs::path> PlayFixtures() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kFixtures + "/play"))
    if (entry.path().extension() == ".play") files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting gives the tests the same sequence on each
  // machine.
  std::sort(files.begin(), files.end());
  return files;
}

class PlayFixture : public Tool, public ::testing::WithParamInterface<fs::path> {};

// Each transcript is played from the sources, then from the compiled files written from them:
// both give the fixture's output and exit status, and the same messages.
TEST_P(PlayFixture, PlaysFromSourcesAndFromCompiledFiles) {
  const PlayCase c = ReadPlayCase(GetParam());
  const fs::path source = kFixtures + "/play/" + c.source;
  const fs::path compiled = dir_ / "compiled";
  // The sources are compiled into the test's own folder, which leaves the fixtures untouched. Only
  // if this succeeds is there a second form to play.
  const ToolRun compile = Exec({source.string(), "--out", compiled.string()});
  ASSERT_EQ(compile.exit, 0) << compile.err;
  ToolRun firstRun;
  // The sources have to come first, because their run is the one the compiled files are measured
  // against.
  for (const fs::path& from : {source, compiled}) {
    SCOPED_TRACE(from.string());
    std::vector<std::string> args = c.args;
    args.push_back(from.string());
    const ToolRun run = Exec(args);
    EXPECT_EQ(run.exit, c.exit) << run.err;
    EXPECT_EQ(run.out, c.transcript);
    // The messages are not part of the fixture, so a failing case must at least say something, and
    // both forms must say the same.
    if (c.exit != 0) {
      EXPECT_FALSE(run.err.empty());
    }
    if (from == source) {
      firstRun = run;
    } else {
      EXPECT_EQ(run.err, firstRun.err);
    }
  }
}

// The file's stem becomes the test name, so it may hold only letters, digits and underscores and
// has to be unique. A new .play file becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(Fixtures, PlayFixture, ::testing::ValuesIn(PlayFixtures()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return info.param.stem().string(); });

TEST_F(Tool, RunTimeErrorsNameTheirCause) {
  const std::string flow = kFixtures + "/play/flow.rpy", menus = kFixtures + "/play/menus.rpy";
  // Without --trace-unbound the names the script uses must be bound before playing, so this run
  // stops at priming and never reaches the label.
  ToolRun run = Exec({"--play", "start", flow});
  EXPECT_EQ(run.err,
            "The script could not be primed!\n[Logger] Tag not found: 'play_music'\n"
            "[Logger] The given key 'play_music' was not present in the dictionary.\n");
  run = Exec({"--play", "start", "--set", "likes_tea=false", "--choose", "0", menus});
  EXPECT_EQ(run.err, "Choice 0 is not offered!\n");
  // The label jumps back to itself and would run for ever; the step limit turns that into an
  // error.
  const fs::path endless = Write("endless.rpy", "label start:\n  \"Again.\"\n  jump start\n");
  run = Exec({"--play", "start", endless.string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, "The label did not end within 10000 steps!\n");
  // Tracing unbound names lets the same story get past priming, so that the missing label is what
  // is reported.
  run = Exec({"--play", "nowhere", "--trace-unbound", flow});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, "Invalid label!\n");
}

TEST_F(Tool, CheckCompilesWithoutWritingAndReportsTheCompilerMessage) {
  const fs::path good = Write("good/a.rpy", "label a:\n    \"Hi.\"\n");
  ToolRun run = Exec({"--check", good.parent_path().string()});
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(good.parent_path() / "script.bytes"));

  const fs::path bad = Write("bad/a.rpy", "label a:\n    menu\n        \"x\":\n            pass\n");
  run = Exec({"--check", bad.string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, bad.string() + ":2: Expected ending colon in '" + bad.string() + "' at line 2: menu!!\n");
  EXPECT_EQ(run.out, "");

  // The options reach the compiler.
  const fs::path tabs = Write("tabs/a.rpy", "label a:\n\t\"Hi.\"\n");
  EXPECT_EQ(Exec({"--check", "--indent", "space", tabs.string()}).exit, 1);
  EXPECT_EQ(Exec({"--check", "--indent", "tab", tabs.string()}).exit, 0);
  const fs::path shows = Write("shows/a.rpy", "label a:\n  show bg room\n  init:\n    x\n  \"Hi.\"\n");
  EXPECT_EQ(Exec({"--check", shows.string()}).exit, 1);
  EXPECT_EQ(Exec({"--check", "--ignore-unsupported-renpy", shows.string()}).exit, 0);
  const fs::path nested = Write("nest/sub/a.rpy", "label a:\n  \"Hi.\"\n");
  EXPECT_EQ(Exec({"--check", nested.parent_path().parent_path().string()}).exit, 1);  // no source at all
  EXPECT_EQ(Exec({"--check", "--recursive", nested.parent_path().parent_path().string()}).exit, 0);
}

TEST_F(Tool, VerboseShowsTheCompilerLogOnStandardErrorOnly) {
  const fs::path src = Write("v/a.rpy", "label a:\n    \"Hi.\"  # hello\n");
  ToolRun quiet = Exec({"--check", src.string()});
  EXPECT_EQ(quiet.err, "");
  ToolRun verbose = Exec({"--check", "--verbose", src.string()});
  EXPECT_EQ(verbose.out, "");
  EXPECT_NE(verbose.err.find("[Parser] Labels: a\n"), std::string::npos) << verbose.err;
  // The two spaces before the line end are those that stood before the comment: the log shows the
  // line after stripping and before trimming.
  EXPECT_NE(verbose.err.find("[Parser]     \"Hi.\"  \n"), std::string::npos) << verbose.err;
}

TEST_F(Tool, WritesBothFilesNextToTheSourcesAndPlaysThemLikeTheSources) {
  const fs::path edition = dir_ / "edition";
  // The tool writes next to its sources, so it works on a copy of the fixture folder.
  fs::copy(kFixtures + "/story", edition, fs::copy_options::recursive);
  ToolRun run = Exec({edition.string()});
  ASSERT_EQ(run.exit, 0) << run.err;
  ASSERT_TRUE(fs::exists(edition / "script.bytes"));
  ASSERT_TRUE(fs::exists(edition / "string.bytes"));
  // The fourteen characters cover the first variable row and the start of the second.
  EXPECT_EQ(Slurp(edition / "string.bytes").substr(0, 14), "$;hero;Mina\n$;");

  // A single file writes into its folder; --out elsewhere. (The opening file alone jumps to
  // labels of the other files, which a compile of it alone refuses.)
  run = Exec({(edition / "a_intro.rpy").string(), "--out", (dir_ / "out").string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("a_intro.rpy:11: Jump to a missing label 'outside'"), std::string::npos) << run.err;
  run = Exec({(edition / "sub" / "c_hidden.rpy").string(), "--out", (dir_ / "out").string()});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir_ / "out" / "script.bytes"));

  // The compiled files alone play exactly as the sources.
  const fs::path compiled = dir_ / "compiled";
  // This folder holds nothing but the two compiled files, so playing cannot fall back on sources.
  fs::create_directories(compiled);
  fs::copy(edition / "script.bytes", compiled / "script.bytes");
  fs::copy(edition / "string.bytes", compiled / "string.bytes");
  // Choices count from 0, so 1 takes the one that calls chores, and its text Dishes. must turn up
  // in the output.
  const std::vector<std::string> play = {"--play", "start", "--choose", "1", "--trace-unbound"};
  auto with = [&](const fs::path& p) {
    auto a = play;
    a.push_back(p.string());
    return a;
  };
  const ToolRun from_sources = Exec(with(kFixtures + "/story"));
  const ToolRun from_files = Exec(with(compiled));
  EXPECT_EQ(from_sources.exit, 0) << from_sources.err;
  EXPECT_EQ(from_files.exit, 0) << from_files.err;
  EXPECT_EQ(from_files.out, from_sources.out);
  EXPECT_NE(from_files.out.find("e: Dishes.\n"), std::string::npos);

  // A damaged compiled file is reported and nothing is played.
  const std::string bytes = Slurp(compiled / "script.bytes");
  // Half the script file is cut away while the text table stays whole. Loading has to fail before
  // the first line is played, hence the empty output.
  std::ofstream(compiled / "script.bytes", std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  const ToolRun damaged = Exec(with(compiled));
  EXPECT_EQ(damaged.exit, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_FALSE(damaged.err.empty());
}

TEST_F(Tool, NothingIsWrittenWhenCompilingFails) {
  const fs::path src = Write("broken/a.rpy", "label a:\n    \"Hi.\"\nlabel a:\n    \"Again.\"\n");
  const ToolRun run = Exec({src.parent_path().string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, src.string() + ":3: Duplicate labels!\n");
  EXPECT_FALSE(fs::exists(src.parent_path() / "script.bytes"));
  EXPECT_FALSE(fs::exists(src.parent_path() / "string.bytes"));
}

TEST_F(Tool, UsageErrorsExitWithTwoAndAUsageLine) {
  const std::string src = kFixtures + "/play/menus.rpy";
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus", src},
      {"--check", src, src},
      {"--check", "--play", "start", src},
      {"--indent", "spaces", "--check", src},
      {"--indent"},
      {"--play"},
      {"--play", "start", "--set", "x=maybe", src},
      {"--play", "start", "--set", "=true", src},
      {"--play", "start", "--choose", "1,,2", src},
      {"--play", "start", "--choose", "-1", src},
      {"--check", "--out", "x", src},
      {"--set", "x=true", src},
      {"--choose", "1", "--check", src},
      {"--trace-unbound", src},
      {"--watch", "--check", src},
      {"--watch", "--play", "start", src},
      {"--coverage", "c.txt", "--check", src},
      {"--coverage", "c.txt", "--out", "x", src},
  };
  for (const auto& args : cases) {
    const ToolRun run = Exec(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(run.exit, 2) << joined;
    EXPECT_NE(run.err.find("usage: vellum-compile"), std::string::npos) << joined;
    EXPECT_EQ(run.out, "") << joined;
  }
}

TEST_F(Tool, HelpExplainsEveryOption) {
  const ToolRun run = Exec({"--help"});
  EXPECT_EQ(run.exit, 0);
  for (const char* option : {"--recursive", "--indent auto|space|tab", "--ignore-unsupported-renpy", "--verbose",
                             "--check", "--out DIR", "--play LABEL", "--set NAME=true|false", "--choose I,J,...",
                             "--trace-unbound", "--watch", "--coverage FILE", "--help"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// A story the game could not load fails the check: a jump nothing plays that lands nowhere,
// and, with the host's vocabulary, a misspelt function. Each error names its file and line.
TEST_F(Tool, CheckRefusesWhatTheGameCouldNotLoad) {
  const fs::path jump = Write("jump/a.rpy", "label start:\n    \"Hi.\"\n    return\nlabel unused:\n    jump nowhere\n");
  ToolRun run = Exec({"--check", jump.parent_path().string()});
  EXPECT_EQ(run.exit, 1);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the rest of the message open.
  EXPECT_EQ(run.err.rfind(jump.string() + ":5: Jump to a missing label 'nowhere'", 0), 0u) << run.err;
  // Compiling to files applies the same check as --check and leaves no script behind.
  run = Exec({jump.parent_path().string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_FALSE(fs::exists(jump.parent_path() / "script.bytes"));

  // Each line of the vocabulary names a kind and a name. The story below calls setScale, which is
  // listed, and then setScal, which is not.
  const fs::path vocabulary = Write("vocabulary.txt", "condition True\nfunction setScale\n");
  const fs::path typo = Write("typo/a.rpy", "label start:\n    setScale(\"x\", 1)\n    setScal(\"x\", 1)\n");
  run = Exec({"--check", typo.parent_path().string()});
  EXPECT_EQ(run.exit, 0) << run.err;  // without a vocabulary the host's names are not checked
  run = Exec({"--check", "--vocabulary", vocabulary.string(), typo.parent_path().string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err.rfind(typo.string() + ":3: Unknown function 'setScal'", 0), 0u) << run.err;
  run = Exec({"--check", "--vocabulary", (dir_ / "none.txt").string(), typo.parent_path().string()});
  // A vocabulary that cannot be read ends the check; the tool does not go on as if none had been
  // given.
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, (dir_ / "none.txt").string() + ": Cannot read the vocabulary file!\n");
}


// With the game's vocabulary (which names each function's parameter types), a call the game
// could not make fails the check at its file and line, also in a label nothing plays: a literal
// that does not fit its parameter (an integer too large for Int32 is a Double) and a call with
// the wrong number of arguments. Calls that fit pass.
TEST_F(Tool, CheckRefusesACallTheGameCannotMake) {
  const fs::path vocabulary = Write("typed.txt",
                                    "function saveInt String Int32\n"
                                    "function setScale String Double String Int32\n");
  const struct {
    const char* name;
    const char* call;
    const char* error;  // after "FILE:4: "; empty: the call fits
  } cases[] = {
      {"fits", "saveInt(\"big\", 2147483647)", ""},
      {"too_big", "saveInt(\"big\", 2147483648)",
       "Call of 'saveInt' that the game cannot make (Expected argument types <String, Int32>, got <String, "
       "Double>) in 'FILE' at line 4: saveInt(\"big\", 2147483648)!"},
      {"too_few", "setScale(\"x\", 1.0)",
       "Call of 'setScale' that the game cannot make (Expected 4 arguments, got 2) in 'FILE' at line 4: "
       "setScale(\"x\", 1.0)!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path source = Write(std::string(c.name) + "/a.rpy",
                                  std::string("label start:\n    \"Hi.\"\nlabel unused:\n    ") + c.call + "\n");
    const ToolRun run = Exec({"--check", "--vocabulary", vocabulary.string(), source.parent_path().string()});
    std::string error = c.error;
    if (error.empty()) {
      EXPECT_EQ(run.exit, 0) << run.err;
      continue;
    }
    error.replace(error.find("FILE"), 4, source.string());
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, source.string() + ":4: " + error + "\n");
  }
}

// Sources a new author may well have: each gets a message saying what is wrong with it, naming
// the file, instead of a misleading one or a raw error of the file system.
TEST_F(Tool, OddSourcesGetAClearMessage) {
  const fs::path loop = Write("loop/a.rpy", "label a:\n    \"Hi.\"\n").parent_path();
  fs::create_symlink("self", loop / "self");  // a link that leads to itself
  ToolRun run = Exec({"--check", loop.string()});
  EXPECT_EQ(run.exit, 0) << run.err;  // not a source: passed over
  fs::create_symlink("b.rpy", loop / "b.rpy");
  run = Exec({"--check", loop.string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err.rfind((loop / "b.rpy").string() + ": Cannot read '" + (loop / "b.rpy").string() + "': ", 0), 0u)
      << run.err;

  fs::create_directories(dir_ / "x.rpy");
  run = Exec({"--check", (dir_ / "x.rpy").string()});
  EXPECT_EQ(run.err, (dir_ / "x.rpy").string() + ": No .rpy file in the folder!\n");

  std::string utf16;
  for (char c : std::string("label a:\n    \"Hi.\"\n")) utf16 += std::string{c, '\0'};
  const fs::path wide = Write("wide/a.rpy", utf16);
  run = Exec({"--check", wide.string()});
  EXPECT_EQ(run.err, wide.string() + ":1: '" + wide.string() +
                         "' at line 1: a NUL character in the text (UTF-16 without a byte-order mark?)!\n");

  const fs::path nul = Write("nul/a.rpy", std::string("label a\0b:\n    \"Hi.\"\n", 21));
  run = Exec({"--check", nul.string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err.rfind(nul.string() + ":1: ", 0), 0u) << run.err;
}

// The watcher as an author meets it: a saved file is compiled into a new pair; an error is
// reported at its line and leaves the pair that was there; the fix is taken again.
class Watching : public Tool {
 protected:
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    Tool::TearDown();
  }

  void Start(const std::vector<std::string>& args) {
    std::vector<std::string> all = {VELLUM_COMPILE_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (dir_ / "watch.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir_ / "watch.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }

  // Waits (a minute at most, for a loaded machine) until the watcher's output `file` holds
  // `count` lines containing `text`.
  bool AwaitLines(const std::string& file, const std::string& text, int count) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1); std::chrono::steady_clock::now() < end;) {
      std::istringstream lines(Slurp(dir_ / file));
      int seen = 0;
      for (std::string line; std::getline(lines, line);) seen += line.find(text) != std::string::npos;
      if (seen >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  pid_t pid_ = -1;
};

TEST_F(Watching, RewritesThePairOnEachSaveAndKeepsItOnAnError) {
  const fs::path story = dir_ / "story", out = dir_ / "out";
  Write("story/a.rpy", "label start:\n    \"First text.\"\n    jump b\n");
  const fs::path b = Write("story/b.rpy", "label b:\n    \"Other.\"\n");
  Start({"--watch", story.string(), "--out", out.string()});
  ASSERT_TRUE(AwaitLines("watch.out", "Wrote " + (out / "script.bytes").string(), 1)) << Slurp(dir_ / "watch.err");
  EXPECT_NE(Slurp(out / "string.bytes").find("First text."), std::string::npos);

  Write("story/a.rpy", "label start:\n    \"Second text.\"\n    jump b\n");
  ASSERT_TRUE(AwaitLines("watch.out", "Wrote ", 2)) << Slurp(dir_ / "watch.err");
  const std::string table = Slurp(out / "string.bytes"), graph = Slurp(out / "script.bytes");
  EXPECT_NE(table.find("Second text."), std::string::npos);
  EXPECT_EQ(table.find("First text."), std::string::npos);
  EXPECT_NE(table.find("Other."), std::string::npos);  // the file that did not change is kept

  Write("story/b.rpy", "label b:\n    \"Other.\"\n    jump nowhere\n");
  ASSERT_TRUE(AwaitLines("watch.err", b.string() + ":3: Jump to a missing label 'nowhere'", 1))
      << Slurp(dir_ / "watch.err");
  EXPECT_EQ(Slurp(out / "string.bytes"), table);
  EXPECT_EQ(Slurp(out / "script.bytes"), graph);

  Write("story/b.rpy", "label b:\n    \"Fixed.\"\n");
  ASSERT_TRUE(AwaitLines("watch.out", "Wrote ", 3)) << Slurp(dir_ / "watch.err");
  EXPECT_NE(Slurp(out / "string.bytes").find("Fixed."), std::string::npos);
}

TEST_F(Tool, WatchNeedsAFolder) {
  const fs::path file = Write("one.rpy", "label a:\n    \"Hi.\"\n");
  const ToolRun run = Exec({"--watch", file.string()});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, file.string() + ": --watch needs a folder of .rpy files\n");
}

// Story coverage through the tool: plays record what they reach into one file, merged run after
// run; the report names the first unreached label, choice, branch or line of each place at its
// source line and sums up per file.
TEST_F(Tool, CoverageListsWhatNoPlayReachedAtItsLine) {
  const std::string story = kFixtures + "/coverage/story.rpy";
  const std::string file = (dir_ / "coverage.txt").string();
  ToolRun run = Exec({"--play", "start", "--set", "tired=false", "--choose", "0", "--coverage", file, story});
  ASSERT_EQ(run.exit, 0) << run.err;
  run = Exec({"--coverage", file, story});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out, story + ":6: unreached choice\n" +                       //
                         story + ":9: unreached branch\n" +                   //
                         story + ":13: unreached label later\n" +             //
                         story + ":16: unreached label never\n" +             //
                         story + ": lines 6 of 15 (40.0 %), labels 1 of 3 (33.3 %), choices 1 of 2 (50.0 %)\n" +
                         "all files: lines 6 of 15 (40.0 %), labels 1 of 3 (33.3 %), choices 1 of 2 (50.0 %)\n");

  // A second run, from the compiled files, adds to the first: the other choice and its jump.
  const fs::path compiled = dir_ / "compiled";
  ASSERT_EQ(Exec({story, "--out", compiled.string()}).exit, 0);
  run = Exec({"--play", "start", "--set", "tired=true", "--choose", "1", "--coverage", file, compiled.string()});
  ASSERT_EQ(run.exit, 0) << run.err;
  run = Exec({"--coverage", file, story});
  EXPECT_EQ(run.out, story + ":16: unreached label never\n" + story +
                         ": lines 13 of 15 (86.7 %), labels 2 of 3 (66.7 %), choices 2 of 2 (100.0 %)\n" +
                         "all files: lines 13 of 15 (86.7 %), labels 2 of 3 (66.7 %), choices 2 of 2 (100.0 %)\n");

  Write("bad.txt", "start 0\nstart 0..1\n");
  run = Exec({"--coverage", (dir_ / "bad.txt").string(), story});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, (dir_ / "bad.txt").string() + ":2: Not a place of a story!\n");
  run = Exec({"--coverage", (dir_ / "missing.txt").string(), story});
  EXPECT_EQ(run.exit, 1);
  EXPECT_EQ(run.err, (dir_ / "missing.txt").string() + ": Cannot read the coverage file!\n");
}

}  // namespace
