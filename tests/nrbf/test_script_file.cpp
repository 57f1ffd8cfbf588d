// The script graph through the compiled script file: every class and member back with the same
// values and identities, the runtime members in the state they were written in (the initial one
// for a fresh script), the text table beside it, and the file operations.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <random>
#include <span>

#include "GraphText.h"
#include "NrbfTestUtil.h"
#include "script/CompiledPair.h"
#include "script/CompiledPairLock.h"
#include "script/Logger.h"
#include "script/Parser.h"
#include "script/Script.h"
#include "script/Serialization.h"
#include "script/TextManager.h"
#include "script/Utils.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/ScriptLayout.h"

using Vellum::Script;
using NrbfTest::ErrorOf;
using NrbfTest::GraphText;

namespace {

using Block = Script::VelBlock;

template <typename U, typename C>
U* Put(C& container, std::unique_ptr<U> line) {
  U* raw = line.get();
  container.Add(std::move(line));
  return raw;
}

// Two labels using every line class; "start" jumps to and calls "other" twice.
std::unique_ptr<Script> MakeStory() {
  auto s = std::make_unique<Script>();
  Block& start = s->AddBlock(std::make_unique<Block>("start"));
  Block& other = s->AddBlock(std::make_unique<Block>("other"));
  Put(start, std::make_unique<Script::VelDialogueLine>("start", "h1", "eileen", false));
  auto* menu = Put(start, std::make_unique<Script::VelMenu>(&start, 5));
  auto* named = Put(*menu, std::make_unique<Script::VelChoice::VelNamedChoice>("stay", "h2", &start, true, "can_stay"));
  Put(*named, std::make_unique<Script::VelGoTo>("other", false));
  auto* anon = Put(*menu, std::make_unique<Script::VelChoice::VelAnonymousChoice>("h3", &start, false, ""));
  Put(*anon, std::make_unique<Script::VelGoTo>("other", true));
  Put(*anon, std::make_unique<Script::VelPass>());
  auto* chain = Put(start, std::make_unique<Script::VelIfElse>(&start));
  auto* first = Put(*chain, std::make_unique<Script::Conditional::If>("sunny", &start));
  Put(*first, std::make_unique<Script::VelDialogueLine>("start", "h4", "", true));
  auto* second = Put(*chain, std::make_unique<Script::Conditional::ElseIf>("cloudy", &start));
  auto* loop = Put(*second, std::make_unique<Script::VelWhile>("busy", &start));
  Put(*loop, std::make_unique<Script::VelFunction>(
                 "work", std::vector<Vellum::Literal>{true, std::string("t\xc3\xa9"), 3, 2.5f, 0.1, -7, false}));
  auto* last = Put(*chain, std::make_unique<Script::Conditional::Else>(&start));
  Put(*last, std::make_unique<Script::VelReference>("wave"));
  Put(start, std::make_unique<Script::VelReturn>());
  Put(other, std::make_unique<Script::VelDialogueLine>("other", "h5", "show", false));
  Put(other, std::make_unique<Script::VelGoTo>("other", false));
  return s;
}

std::vector<Script::VelGoTo*> GoTos(Script::IterableContainer& c) {
  std::vector<Script::VelGoTo*> found;
  if (!c.Contents) return found;
  for (auto& line : *c.Contents) {
    if (!line) continue;
    if (line->Kind() == Script::LineKind::GoTo) found.push_back(static_cast<Script::VelGoTo*>(line.get()));
    if (line->Kind() == Script::LineKind::Menu) {
      for (auto& choice : *static_cast<Script::VelMenu&>(*line).Contents) {
        auto more = GoTos(*choice);
        found.insert(found.end(), more.begin(), more.end());
      }
    }
  }
  return found;
}

void ResolveTargets(Script& s) {
  for (auto& [label, block] : s.Blocks)
    for (Script::VelGoTo* g : GoTos(*block)) g->SetTarget(s);
}

// The story as a run leaves it: targets resolved, a container entered, a choice made, a logger.
std::unique_ptr<Script> MakeRunningStory() {
  auto running = MakeStory();
  ResolveTargets(*running);
  running->CurrentIterable = &running->GetLabel("other");
  running->CurrentChoiceIndex = 0;
  running->_logger = std::make_unique<Vellum::Logger>("Story", nullptr, true);
  return running;
}

std::unique_ptr<Script> RoundTrip(const Script& s) {
  const std::vector<std::uint8_t> bytes = s.ToBinary();
  return Script::FromBinary(bytes);
}

TEST(ScriptFile, FreshGraphComesBackWithEveryFieldAndNothingBound) {
  auto s = MakeStory();
  auto loaded = RoundTrip(*s);
  EXPECT_EQ(GraphText(*loaded).Text(), GraphText(*s).Text());
  // The initial state, and nothing that is rebuilt after loading.
  EXPECT_EQ(loaded->StartingLabel, "start");
  EXPECT_FALSE(loaded->CurrentChoiceIndex.has_value());
  EXPECT_EQ(loaded->CurrentIterable, nullptr);
  EXPECT_EQ(loaded->CurrentBlockID, 0);
  EXPECT_EQ(loaded->_logger, nullptr);
  EXPECT_EQ(loaded->GetTextManager(), nullptr);
  EXPECT_EQ(loaded->Conditions(), nullptr);
  EXPECT_EQ(loaded->Actions(), nullptr);
  EXPECT_EQ(loaded->Functions(), nullptr);
  EXPECT_FALSE(loaded->IsPrimed());
  Block& start = loaded->GetLabel("start");
  EXPECT_EQ(start._current_index, -1);
  EXPECT_EQ(start._script, loaded.get());
  auto& menu = static_cast<Script::VelMenu&>(*(*start.Contents)[1]);
  EXPECT_EQ(menu.Duration, 5);
  EXPECT_EQ(menu._parent, &start);
  EXPECT_FALSE(static_cast<bool>((*menu.Contents)[0]->GetCondition()));
  for (Script::VelGoTo* g : GoTos(start)) EXPECT_EQ(g->Target, nullptr);
  // Arguments keep their exact types.
  auto& chain = static_cast<Script::VelIfElse&>(*(*start.Contents)[2]);
  auto& loop = static_cast<Script::VelWhile&>(*(*(*chain.Contents)[1]->Contents)[0]);
  auto& call = static_cast<Script::VelFunction&>(*(*loop.Contents)[0]);
  EXPECT_FALSE(call.HasDelegate());
  EXPECT_EQ(call._argv, (std::vector<Vellum::Literal>{true, std::string("t\xc3\xa9"), 3, 2.5f, 0.1, -7, false}));
}

TEST(ScriptFile, RunStateAndSharedTargetsComeBackAsOneGraph) {
  auto s = MakeStory();
  ResolveTargets(*s);
  Block& start = s->GetLabel("start");
  auto& chain = static_cast<Script::VelIfElse&>(*(*start.Contents)[2]);
  auto& loop = static_cast<Script::VelWhile&>(*(*(*chain.Contents)[1]->Contents)[0]);
  loop.Iterations = 7;
  loop._current_index = 2;
  s->CurrentIterable = &loop;
  s->CurrentIterableLine = 3;
  s->CurrentChoiceIndex = 1;
  s->NumberOfMenus = 1;
  s->CurrentBlockID = 4;
  s->HasReturned = true;
  s->RepeatLastLineOnRecover = true;
  s->GetLabel("other").FromInstanceIDs = {1, -2, 3};
  s->_logger = std::make_unique<Vellum::Logger>("Story", nullptr, false);
  (*start.Contents)[0].reset();  // a null line is kept as null

  auto loaded = RoundTrip(*s);
  EXPECT_EQ(GraphText(*loaded).Text(), GraphText(*s).Text());
  // The three lines that go to "other" share the one loaded block; so does its own jump.
  Block& other = loaded->GetLabel("other");
  std::vector<Script::VelGoTo*> all = GoTos(loaded->GetLabel("start"));
  for (Script::VelGoTo* g : GoTos(other)) all.push_back(g);
  ASSERT_EQ(all.size(), 3u);
  for (Script::VelGoTo* g : all) EXPECT_EQ(g->Target, &other);
  EXPECT_EQ(loaded->CurrentIterable->Kind(), Script::LineKind::While);
  EXPECT_EQ(static_cast<Script::VelWhile*>(loaded->CurrentIterable)->Iterations, 7u);
  ASSERT_NE(loaded->_logger, nullptr);
  EXPECT_EQ(loaded->_logger->Name, "Story");
  EXPECT_FALSE(loaded->_logger->Enabled);
  EXPECT_TRUE(static_cast<bool>(loaded->_logger->sink));  // the default sink
}

TEST(ScriptFile, StringsAndClassMetadataAreWrittenOnce) {
  auto s = MakeStory();
  const auto bytes = s->ToBinary();
  const Vellum::Nrbf::Document doc = Vellum::Nrbf::Read(bytes);
  std::size_t strings = 0;
  for (const auto& o : doc.objects) strings += o.kind == Vellum::Nrbf::ObjectKind::String;
  // Two labels, four tags, two condition names..., each text once: far fewer than the members.
  EXPECT_EQ(doc.classes.size(), 17u);  // one record per class used (all but the plain Conditional)
  std::vector<std::string_view> texts;
  for (const auto& o : doc.objects)
    if (o.kind == Vellum::Nrbf::ObjectKind::String) texts.push_back(doc.Text(o));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
  EXPECT_EQ(strings, texts.size());
}

TEST(ScriptFile, LinesThatAreNeverStoredOrLinksOutOfTheGraphFailToWrite) {
  auto s = MakeStory();
  Put(s->GetLabel("other"), std::make_unique<Script::VelDefine>("k", "v", false));
  EXPECT_EQ(ErrorOf([&] { s->ToBinary(); }), "A VelDefine line cannot be written to a compiled script!");

  auto t = MakeStory();
  Block stray("stray");
  static_cast<Script::VelGoTo&>(*(*t->GetLabel("other").Contents)[1]).Target = &stray;
  EXPECT_EQ(ErrorOf([&] { t->ToBinary(); }), "The script refers to a container that is not part of it!");
}

TEST(ScriptFile, RootOfAnotherClassFails) {
  Vellum::Logger logger("Named", nullptr, true);
  const auto bytes = Vellum::Serialization::GetBinary(logger);
  EXPECT_THROW(Script::FromBinary(bytes), Vellum::InvalidCastError);
  EXPECT_EQ(ErrorOf([&] { Script::FromBinary(bytes); }), "The root object is a 'Vellum.Logger', not a 'Vellum.Script'!");
  auto back = Vellum::Serialization::FromBinary<Vellum::Logger>(bytes);
  EXPECT_EQ(back->Name, "Named");
  EXPECT_TRUE(back->Enabled);
  const auto script = MakeStory()->ToBinary();
  EXPECT_EQ(ErrorOf([&] { Vellum::Serialization::FromBinary<Vellum::Logger>(script); }),
            "The root object is a 'Vellum.Script', not a 'Vellum.Logger'!");
}

// What a loader gives for a stream: the script, or null when it refuses it with the library's
// error.
template <typename Load>
std::unique_ptr<Script> LoadedOrNull(Load load, std::span<const std::uint8_t> bytes) {
  try {
    return load(bytes);
  } catch (const Vellum::ScriptError&) {
    return nullptr;
  }
}

// Every prefix fails. A changed byte must never crash or raise anything but the library's
// error; and the one-pass loader must agree with the general one: it may leave a stream to it,
// but what it accepts the general one accepts too, as the same graph.
TEST(ScriptFile, EveryTruncationAndEveryByteChangeFailsCleanlyOrLoads) {
  auto fresh = MakeStory();
  ResolveTargets(*fresh);
  const auto running = MakeRunningStory();
  for (const Script* s : {fresh.get(), running.get()}) {
    const auto bytes = s->ToBinary();
    ASSERT_NE(Vellum::Nrbf::ReadScriptInOrder(bytes), nullptr);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      const std::span<const std::uint8_t> part(bytes.data(), n);
      EXPECT_THROW(Script::FromBinary(part), Vellum::ScriptError) << "prefix of " << n << " bytes";
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      for (std::uint8_t x : {0x01, 0x80, 0xFF}) {
        auto changed = bytes;
        changed[i] ^= x;
        auto general = LoadedOrNull(Vellum::Nrbf::ReadScriptAnyOrder, changed);
        auto inOrder = Vellum::Nrbf::ReadScriptInOrder(changed);
        if (!inOrder) continue;
        ASSERT_NE(general, nullptr) << "byte " << i << " ^ " << int(x) << ": accepted by the one-pass loader only";
        EXPECT_EQ(inOrder->ToBinary(), general->ToBinary()) << "byte " << i << " ^ " << int(x);
      }
    }
  }
}

// The files of tests/nrbf/data pin the layout: the writer must keep writing them byte for byte
// (docs/script-file-layout.md describes them), and they seed the fuzz target. Setting
// NRBF_WRITE_DATA=1 rewrites them after an intended change of the layout.
TEST(ScriptFile, WritesTheCommittedFilesByteForByte) {
  auto fresh = MakeStory();
  auto running = MakeRunningStory();
  Script tiny;
  auto& start = tiny.AddBlock(std::make_unique<Block>("start"));
  Put(start, std::make_unique<Script::VelDialogueLine>("start", "9dd4e461268c8034f5c8564e155c67a6", "e", false));
  Put(start, std::make_unique<Script::VelGoTo>("start", false))->SetTarget(tiny);
  const std::pair<const char*, std::vector<std::uint8_t>> files[] = {
      {"tiny.bytes", tiny.ToBinary()},
      {"story.bytes", fresh->ToBinary()},
      {"story_running.bytes", running->ToBinary()},
      {"logger.bytes", Vellum::Serialization::GetBinary(Vellum::Logger("Parser", nullptr, false))},
  };
  const std::filesystem::path dir = NRBF_TEST_DATA_DIR;
  for (const auto& [name, bytes] : files) {
    if (std::getenv("NRBF_WRITE_DATA")) {
      std::filesystem::create_directories(dir);
      std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(dir / name, std::ios::binary);
    const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(NrbfTest::ToHex(committed), NrbfTest::ToHex(bytes)) << name;
  }
  auto loaded = Script::FromBinary(files[2].second);
  EXPECT_EQ(GraphText(*loaded).Text(), GraphText(*running).Text());
}

// Many labels of many lines, with run state that refers across labels: more records than the
// writer's queue keeps, and more bytes than one piece of a written file.
std::unique_ptr<Script> MakeLargeStory(int labels, int lines) {
  auto s = std::make_unique<Script>();
  for (int b = 0; b < labels; ++b) {
    const std::string label = "label_" + std::to_string(b);
    Block& block = s->AddBlock(std::make_unique<Block>(label));
    for (int i = 0; i < lines; ++i) {
      // Every fifth text repeats the one before it, as a repeated line's hash does.
      const std::string hash = std::to_string(b) + "_" + std::to_string(i % 5 == 4 ? i - 1 : i) + "_0123456789abcdef0123";
      Put(block, std::make_unique<Script::VelDialogueLine>(label, hash, i % 3 ? "mina" : "", false));
    }
    auto* menu = Put(block, std::make_unique<Script::VelMenu>(&block, std::nullopt));
    auto* choice = Put(*menu, std::make_unique<Script::VelChoice::VelAnonymousChoice>("c" + label, &block, false, ""));
    Put(*choice, std::make_unique<Script::VelGoTo>("label_" + std::to_string((b + 1) % labels), false));
  }
  ResolveTargets(*s);
  s->CurrentIterable = &s->GetLabel("label_" + std::to_string(labels / 2));
  return s;
}

TEST(ScriptFile, ALargeGraphWrittenInPiecesIsTheWholeStreamAndLoadsBack) {
  auto s = MakeLargeStory(40, 250);
  const std::vector<std::uint8_t> whole = s->ToBinary();
  ASSERT_GT(whole.size(), std::size_t(200000));
  for (const std::size_t piece : {std::size_t(1), std::size_t(4096), std::size_t(1) << 20}) {
    std::vector<std::uint8_t> joined;
    std::size_t pieces = 0;
    Vellum::Nrbf::WriteScript(
        *s,
        [&](std::span<const std::uint8_t> bytes) {
          ++pieces;
          joined.insert(joined.end(), bytes.begin(), bytes.end());
        },
        piece);
    EXPECT_EQ(joined, whole) << piece;
    EXPECT_GE(pieces, std::min<std::size_t>(whole.size() / (piece + 1024), 1000)) << piece;
  }
  auto loaded = Script::FromBinary(whole);
  EXPECT_EQ(GraphText(*loaded).Text(), GraphText(*s).Text());
  EXPECT_EQ(loaded->CurrentIterable, &loaded->GetLabel("label_20"));
}

// A compiled story large enough to be written in parts, a run of labels each, with what the
// join must get right: the tag "late" met first deep inside the first labels but at the top of
// later ones (its first copy in the stream is a later part's), a text and a tag in every label,
// the labels' names again as the lines' labels, and a class (the loop's) met only in the last.
std::unique_ptr<Script> CompilePartsStory(int labels) {
  std::string source = "define hero = \"Mina\"\n";
  for (int i = 0; i < labels; ++i) {
    const std::string n = std::to_string(i);
    source += "label l" + n + ":\n";
    if (i < 40) source += "    menu:\n        \"Go " + n + "\":\n            late \"Deep " + n + "\"\n";
    else source += "    late \"Top " + n + "\"\n";
    source += "    mina \"Line " + n + ", [hero]\"\n    \"The same line.\"\n";
    if (i % 7 == 3) source += "    if sunny:\n        wave(1, 'tea', 2.5)\n    else:\n        pass\n";
    if (i == labels - 1) source += "    while again:\n        \"Once more.\"\n";
    source += "    jump l" + std::to_string((i + 1) % labels) + "\n";
  }
  const auto lines = Script::Parser::ReadLinesFromBytes(source, "parts.rpy", false);
  return Script::Parser::ParseLines(lines, Vellum::IndentChar::Auto, false, {true});
}

// The stream, and whether it was laid out in parts.
std::pair<std::vector<std::uint8_t>, bool> Written(const Script& s, unsigned threads) {
  std::vector<std::uint8_t> joined;
  const bool inParts = Vellum::Nrbf::WriteScript(
      s, [&](std::span<const std::uint8_t> bytes) { joined.insert(joined.end(), bytes.begin(), bytes.end()); },
      4096, threads);
  return {joined, inParts};
}

TEST(ScriptFile, AStreamWrittenInPartsIsTheOnePassStream) {
  auto s = CompilePartsStory(300);
  const auto [once, onePass] = Written(*s, 1);
  EXPECT_FALSE(onePass);
  ASSERT_GT(once.size(), std::size_t(50000));
  for (const unsigned threads : {6u, 7u, 8u}) EXPECT_EQ(Written(*s, threads), std::pair(once, true)) << threads;
  EXPECT_EQ(s->ToBinary(), once);
  EXPECT_EQ(GraphText(*Script::FromBinary(once)).Text(), GraphText(*s).Text());

  // What the parts cannot place (here jumps bound to their blocks, a run under way) is written
  // in one pass; a line that is never stored fails as it does there.
  auto bound = MakeLargeStory(200, 20);
  EXPECT_EQ(Written(*bound, 8), std::pair(Written(*bound, 1).first, false));
  // A sink that fails while the parts are handed over ends the writing with its error.
  int pieces = 0;
  EXPECT_EQ(ErrorOf([&] {
              Vellum::Nrbf::WriteScript(
                  *s, [&](std::span<const std::uint8_t>) { if (++pieces == 3) throw Vellum::ScriptError("Disk full!"); },
                  4096, 8);
            }),
            "Disk full!");
  auto& line = static_cast<Script::VelDialogueLine&>(*(*s->GetLabel("l120").Contents)[1]);
  const std::string tag = std::exchange(line.Tag, "\xFF");
  EXPECT_EQ(ErrorOf([&] { Written(*s, 8); }), "A string to be written is not valid UTF-8!");
  line.Tag = tag;
  Put(s->GetLabel("l250"), std::make_unique<Script::VelDefine>("k", "v", false));
  EXPECT_EQ(ErrorOf([&] { Written(*s, 8); }), "A VelDefine line cannot be written to a compiled script!");
}

// A story of random shape from `seed` (the same on every machine): nested conditions, menus
// and loops under `labels` labels, with tags, texts and arguments drawn from small pools so that
// equal strings turn up at every depth and in every run of labels.
std::unique_ptr<Script> CompileRandomStory(std::uint32_t seed, int labels) {
  std::mt19937 random(seed);
  const auto pick = [&](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
  const char* tags[] = {"mina", "e", "late", "l3", "wave"};
  std::string source;
  std::function<void(int, int)> body = [&](int depth, int count) {
    const std::string indent(static_cast<std::size_t>(4 * depth), ' ');
    for (int k = 0; k < count; ++k) {
      const std::string text = "Text " + std::to_string(pick(40));
      switch (depth < 6 ? pick(8) : pick(3)) {
        case 0: source += indent + "\"" + text + "\"\n"; break;
        case 1: source += indent + tags[pick(5)] + " \"" + text + "\"\n"; break;
        case 2: source += indent + "wave(" + std::to_string(pick(3)) + ", 'tea')\n"; break;
        case 3:
          source += indent + "if cond_" + std::to_string(pick(3)) + ":\n";
          body(depth + 1, 1 + static_cast<int>(pick(3)));
          if (pick(2)) {
            source += indent + "else:\n";
            body(depth + 1, 1);
          }
          source += indent + "pass\n";  // an if right after the chain would join it
          break;
        case 4:
          source += indent + "menu:\n";
          for (std::uint32_t c = 0, n = 1 + pick(3); c < n; ++c) {
            source += indent + "    \"Choice " + std::to_string(pick(9)) + "\":\n";
            body(depth + 2, 1 + static_cast<int>(pick(2)));
          }
          break;
        case 5:
          source += indent + "while loop_" + std::to_string(pick(2)) + ":\n";
          body(depth + 1, 1);
          break;
        case 6: source += indent + "call l" + std::to_string(pick(static_cast<std::uint32_t>(labels))) + "\n"; break;
        default: source += indent + "pass\n"; break;
      }
    }
  };
  for (int i = 0; i < labels; ++i) {
    source += "label l" + std::to_string(i) + ":\n";
    body(1, 1 + static_cast<int>(pick(4)));
  }
  const auto lines = Script::Parser::ReadLinesFromBytes(source, "random.rpy", false);
  return Script::Parser::ParseLines(lines, Vellum::IndentChar::Auto, false, {true});
}

TEST(ScriptFile, StreamsOfRandomStoriesWrittenInPartsAreTheOnePassStreams) {
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    auto s = CompileRandomStory(seed, 120 + static_cast<int>(seed) * 40);
    const auto [once, onePass] = Written(*s, 1);
    EXPECT_EQ(Written(*s, 6), std::pair(once, true)) << seed;
    EXPECT_EQ(Written(*s, 8), std::pair(once, true)) << seed;
  }
}

// ---- files ----

class ScriptFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("nrbf_files_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  static std::vector<std::uint8_t> Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }
  std::filesystem::path dir_;
};

TEST_F(ScriptFiles, CompiledStoryLoadsBackWithTheSameLinesAndTexts) {
  Write("story.rpy",
        "define hero = \"Mina\"\n"
        "label start:\n"
        "    e \"Hello, [hero]!\"\n"
        "    menu:\n"
        "        \"Go\" if can_go:\n"
        "            jump end\n"
        "        \"Stay\":\n"
        "            call end\n"
        "    if sunny:\n"
        "        \"Sun.\"\n"
        "    else:\n"
        "        \"Rain.\"\n"
        "    work(True, 'tea', 3, 2.5)\n"
        "    return\n"
        "label end:\n"
        "    \"The end.\"\n");
  auto compiled = Script::FromSource(dir_.string(), false, Vellum::IndentChar::Auto, false);
  compiled->ToFiles((dir_ / "script.bytes").string(), (dir_ / "string.bytes").string());

  const auto scriptBytes = Bytes(dir_ / "script.bytes");
  const auto stringBytes = Bytes(dir_ / "string.bytes");
  EXPECT_EQ(scriptBytes, compiled->ToBinary());
  // No text of the story in the script file.
  const std::string raw(scriptBytes.begin(), scriptBytes.end());
  for (const char* text : {"Hello", "Mina", "Sun.", "Rain.", "The end.", "Stay"}) EXPECT_EQ(raw.find(text), std::string::npos) << text;

  auto loaded = Script::FromBinary(scriptBytes);
  EXPECT_EQ(GraphText(*loaded).Text(), GraphText(*compiled).Text());
  // Written in its initial state: no run state, no logger, and nothing bound after loading.
  EXPECT_FALSE(loaded->CurrentChoiceIndex.has_value());
  EXPECT_EQ(loaded->CurrentIterable, nullptr);
  EXPECT_EQ(loaded->_logger, nullptr);
  EXPECT_EQ(loaded->GetTextManager(), nullptr);
  EXPECT_FALSE(loaded->IsPrimed());
  EXPECT_EQ(loaded->GetLabel("start")._current_index, -1);
  loaded->LoadStrings(Vellum::Utils::SplitRows(std::string(stringBytes.begin(), stringBytes.end())));
  auto conditions = std::make_shared<Vellum::ConditionMap>();
  for (const char* name : {"can_go", "sunny", "True"}) (*conditions)[name] = [] { return true; };
  auto functions = std::make_shared<Vellum::FunctionMap>();
  (*functions)["work"] = Vellum::Function::From([](bool, std::string, std::int32_t, double) {});
  loaded->SetConditions(conditions);
  loaded->SetActions(std::make_shared<Vellum::ActionMap>());
  loaded->SetFunctions(functions);
  loaded->Prime();
  ASSERT_TRUE(loaded->IsPrimed());
  loaded->Validate();
  auto& hello = static_cast<Script::VelDialogueLine&>(*(*loaded->GetLabel("start").Contents)[0]);
  EXPECT_EQ(hello.GetInterpolatedText(*loaded), "Hello, Mina!");
  auto& end = static_cast<Script::VelDialogueLine&>(*(*loaded->GetLabel("end").Contents)[0]);
  EXPECT_EQ(end.GetInterpolatedText(*loaded), "The end.");
}

TEST_F(ScriptFiles, ToFileReplacesAnOldFileAndReportsAFailedWrite) {
  auto s = MakeStory();
  Write("script.bytes", std::string(100000, 'x'));
  s->ToFile((dir_ / "script.bytes").string());
  EXPECT_EQ(Bytes(dir_ / "script.bytes"), s->ToBinary());
  const std::string missing = (dir_ / "no" / "such" / "script.bytes").string();
  EXPECT_EQ(ErrorOf([&] { s->ToFile(missing); }), "Cannot write the file '" + missing + "'!");
}

// A compile whose writing fails part-way leaves the previous pair of files as it was, both of
// them, and nothing written aside.
TEST_F(ScriptFiles, AFailedPairWriteLeavesThePreviousPairAsItWas) {
  namespace fs = std::filesystem;
  struct Blocked {
    const char* name;
    std::function<void(const fs::path&)> block;  // puts something in the way
    std::string error;                            // the start of the message
    bool oldScript;                               // whether an old script file is there to keep
  };
  const Blocked cases[] = {
      {"script_aside", [](const fs::path& d) { fs::create_directories(d / "script.bytes.partial" / "x"); },
       "Cannot write the file '", true},
      {"text_table_aside", [](const fs::path& d) { fs::create_directories(d / "string.bytes.partial" / "x"); },
       "Could not write the text table file '", true},
      // The text table goes in first; the script then cannot, and the text table is put back.
      {"script_in_place",
       [](const fs::path& d) {
         fs::remove(d / "script.bytes");
         fs::create_directories(d / "script.bytes" / "x");
       },
       "Cannot write the file '", false},
  };
  auto story = MakeStory();
  story->LoadStrings({"$;hero;Mina", "start;h1;Hi [hero]", ""});
  for (const Blocked& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("script.bytes", "the previous script");
    Write("string.bytes", "the previous texts");
    c.block(dir_);
    const std::string error =
        ErrorOf([&] { story->ToFiles((dir_ / "script.bytes").string(), (dir_ / "string.bytes").string()); });
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    if (c.oldScript) {
      const auto script = Bytes(dir_ / "script.bytes");
      EXPECT_EQ(std::string(script.begin(), script.end()), "the previous script");
    }
    const auto texts = Bytes(dir_ / "string.bytes");
    EXPECT_EQ(std::string(texts.begin(), texts.end()), "the previous texts");
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "script.bytes" || name == "string.bytes" || entry.is_directory()) << name;
    }
  }
  // With nothing in the way, both are replaced and nothing is left aside.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  Write("script.bytes", "the previous script");
  Write("string.bytes", "the previous texts");
  story->ToFiles((dir_ / "script.bytes").string(), (dir_ / "string.bytes").string());
  EXPECT_EQ(Bytes(dir_ / "script.bytes"), story->ToBinary());
  const auto texts = Bytes(dir_ / "string.bytes");
  EXPECT_EQ(std::string(texts.begin(), texts.end()), "$;hero;Mina\nstart;h1;Hi [hero]\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);

  // A graph that cannot be stored fails before anything is written: the same.
  Put(story->GetLabel("other"), std::make_unique<Script::VelDefine>("k", "v", false));
  EXPECT_EQ(ErrorOf([&] { story->ToFiles((dir_ / "script.bytes").string(), (dir_ / "string.bytes").string()); }),
            "A VelDefine line cannot be written to a compiled script!");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  EXPECT_EQ(Bytes(dir_ / "string.bytes"), std::vector<std::uint8_t>(texts.begin(), texts.end()));
}

// The script file is written while it is made: a graph that fails to be stored after some of
// its bytes went to the disk leaves the previous pair too, and nothing aside.
TEST_F(ScriptFiles, AGraphFailingAfterItsFirstPiecesLeavesThePreviousPair) {
  auto story = MakeLargeStory(100, 300);
  story->LoadStrings({"label_0;h1;Hi", ""});
  ASSERT_GT(story->ToBinary().size(), std::size_t(3) << 19);  // more than a piece and a half
  Put(story->GetLabel("label_99"), std::make_unique<Script::VelDefine>("k", "v", false));
  Write("script.bytes", "the previous script");
  Write("string.bytes", "the previous texts");
  EXPECT_EQ(ErrorOf([&] { story->ToFiles((dir_ / "script.bytes").string(), (dir_ / "string.bytes").string()); }),
            "A VelDefine line cannot be written to a compiled script!");
  const auto script = Bytes(dir_ / "script.bytes");
  EXPECT_EQ(std::string(script.begin(), script.end()), "the previous script");
  const auto texts = Bytes(dir_ / "string.bytes");
  EXPECT_EQ(std::string(texts.begin(), texts.end()), "the previous texts");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 2);
}

// A reader holding the pair's read lock keeps a writer from replacing the pair until it is done.
TEST_F(ScriptFiles, TheReplacingWaitsForAReaderOfThePair) {
  auto story = MakeStory();
  story->LoadStrings({"start;h1;Hi", ""});
  Write("script.bytes", "the previous script");
  Write("string.bytes", "the previous texts");
  const std::string script = (dir_ / "script.bytes").string(), strings = (dir_ / "string.bytes").string();
  std::future<void> writer;
  {
    Vellum::CompiledPairLock reading(script, strings, Vellum::CompiledPairLock::Mode::Read);
    writer = std::async(std::launch::async, [&] { story->ToFiles(script, strings); });
    EXPECT_EQ(writer.wait_for(std::chrono::milliseconds(150)), std::future_status::timeout);
    const auto texts = Bytes(strings);
    EXPECT_EQ(std::string(texts.begin(), texts.end()), "the previous texts");
  }
  writer.get();
  EXPECT_EQ(Bytes(script), story->ToBinary());
}

TEST_F(ScriptFiles, StringsNeedATextTableToSaveAndLoadIntoANewOne) {
  auto loaded = RoundTrip(*MakeStory());
  EXPECT_EQ(ErrorOf([&] { loaded->SaveStrings((dir_ / "string.bytes").string()); }),
            "The script has no text table to save!");
  loaded->LoadStrings({"$;hero;Mina", "start;h1;Hi [hero]", ""});
  ASSERT_NE(loaded->GetTextManager(), nullptr);
  EXPECT_EQ(loaded->GetTextManager()->GetText("start", "h1", true), "Hi Mina");
  loaded->SaveStrings((dir_ / "string.bytes").string());
  const auto saved = Bytes(dir_ / "string.bytes");
  EXPECT_EQ(std::string(saved.begin(), saved.end()), "$;hero;Mina\nstart;h1;Hi [hero]\n");
}

// Both compiled files at once, for a small text table (read in line) and a large one (read on a
// second thread): the same script and texts, and the same first error when a file is damaged.
TEST(ScriptFile, CompiledFilesLoadTogetherWithTheScriptErrorFirst) {
  const std::vector<std::uint8_t> bytes = MakeStory()->ToBinary();
  const std::string small = "$;hero;Mina\nstart;h1;Hi [hero]\nother;h5;Bye\n";
  std::string large = small;
  for (int i = 0; large.size() < (std::size_t(1) << 20); ++i) large += "filler;f" + std::to_string(i) + ";padding text\n";
  std::vector<std::uint8_t> damaged = bytes;
  damaged.resize(damaged.size() / 2);
  const std::string malformed = "no separator here\n";

  for (const std::string& table : {small, large}) {
    SCOPED_TRACE(table.size());
    const auto loaded = Script::FromCompiledFiles(bytes, table);
    EXPECT_EQ(GraphText(*loaded).Text(), GraphText(*RoundTrip(*MakeStory())).Text());
    ASSERT_NE(loaded->GetTextManager(), nullptr);
    EXPECT_EQ(loaded->GetTextManager()->GetText("start", "h1", true), "Hi Mina");
    EXPECT_EQ(loaded->GetTextManager()->GetRawText("other", "h5"), "Bye");

    const std::string bad_table = table + malformed;
    const std::string table_error = ErrorOf([&] { Script::FromCompiledFiles(bytes, bad_table); });
    EXPECT_NE(table_error.find("Malformed text table row"), std::string::npos) << table_error;
    const std::string script_error = ErrorOf([&] { Script::FromBinary(damaged); });
    EXPECT_EQ(ErrorOf([&] { Script::FromCompiledFiles(damaged, bad_table); }), script_error);
  }
}

}  // namespace
