// Line objects cut from an arena: a graph rebuilt from a compiled file takes its lines, their
// child lists and their long texts from chunks that go back to the heap (or are kept for the
// next load) with their last line. A line taken out of its script, or kept after the script is
// gone, stays usable; a released line's bytes are poisoned in an address-sanitized build (the
// test build), where a use after release is still reported.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "script/LineArena.h"
#include "script/Script.h"

#if defined(__SANITIZE_ADDRESS__)
#define ARENA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_TEST_ASAN 1
#endif
#endif
#ifdef ARENA_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

using Vellum::LineArena;
using Vellum::Script;

namespace {

// "start" with a dialogue line and a menu of one choice that jumps to "other"; "other" passes.
std::unique_ptr<Script> Loaded() {
  Script s;
  auto& start = s.AddBlock(std::make_unique<Script::VelBlock>("start"));
  start.Add(std::make_unique<Script::VelDialogueLine>("start", "0123456789abcdef0123456789abcdef", "eileen", false));
  auto* menu = static_cast<Script::VelMenu*>(start.Add(std::make_unique<Script::VelMenu>(&start, std::nullopt)));
  auto* choice = menu->Add(std::make_unique<Script::VelChoice::VelAnonymousChoice>("h1", &start, false, ""));
  choice->Add(std::make_unique<Script::VelGoTo>("other", false));
  s.AddBlock(std::make_unique<Script::VelBlock>("other")).Add(std::make_unique<Script::VelPass>());
  return Script::FromBinary(s.ToBinary());
}

TEST(LineArenaTest, LinesTakenOutOfALoadedScriptOutliveIt) {
  auto script = Loaded();
  script->Prime();
  ASSERT_TRUE(script->IsPrimed());
  Script::VelBlock& start = script->GetLabel("start");
  // A whole block, and a line of another block, moved out; then the script goes.
  std::unique_ptr<Script::VelBlock> kept = std::move(script->Blocks.At("start"));
  std::unique_ptr<Script::Line> pass = std::move((*script->GetLabel("other").Contents)[0]);
  script.reset();

  ASSERT_EQ(kept.get(), &start);
  EXPECT_EQ(kept->Label, "start");
  ASSERT_EQ(kept->Contents->size(), 2u);
  const auto& line = static_cast<const Script::VelDialogueLine&>(*(*kept->Contents)[0]);
  EXPECT_EQ(line.TextHash, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(line.Tag, "eileen");
  auto& menu = static_cast<Script::VelMenu&>(*(*kept->Contents)[1]);
  ASSERT_EQ(menu.Contents->size(), 1u);
  EXPECT_STREQ((*(*menu.Contents)[0]->Contents)[0]->ClassName(), "VelGoTo");
  EXPECT_EQ(pass->Kind(), Script::LineKind::Pass);
  // A kept list grows outside any arena: its new storage comes from the heap, the old is
  // released into its chunk.
  for (int i = 0; i < 40; ++i) kept->Add(std::make_unique<Script::VelPass>());
  ASSERT_EQ(kept->Contents->size(), 42u);
  EXPECT_EQ(std::string_view(static_cast<const Script::VelDialogueLine&>(*(*kept->Contents)[0]).ParentLabel), "start");
  EXPECT_EQ((*kept->Contents)[41]->Kind(), Script::LineKind::Pass);
  // The kept lines are released in an order of their own, after their script.
  kept.reset();
  pass.reset();
}

// A script large enough to fill chunks of the largest size: one block of `lines` dialogue lines.
std::vector<std::uint8_t> LargeScriptBytes(int lines) {
  Script s;
  auto& start = s.AddBlock(std::make_unique<Script::VelBlock>("a_label_longer_than_sixteen"));
  for (int i = 0; i < lines; ++i)
    start.Add(std::make_unique<Script::VelDialogueLine>("a_label_longer_than_sixteen",
                                                        "0123456789abcdef0123456789" + std::to_string(100000 + i), "e", false));
  return s.ToBinary();
}

TEST(LineArenaTest, ChunksOfADroppedScriptAreKeptForTheNextLoadUpToTheirBound) {
  LineArena::ReleaseKept();
  const std::vector<std::uint8_t> bytes = LargeScriptBytes(20000);
  auto script = Script::FromBinary(bytes);
  EXPECT_EQ(LineArena::KeptBytes(), 0u);
  const auto* first = (*script->GetLabel("a_label_longer_than_sixteen").Contents)[19999].get();
  script.reset();
  const std::size_t kept = LineArena::KeptBytes();
  EXPECT_GT(kept, 0u);
  EXPECT_LE(kept, std::size_t(32) << 20);
#ifdef ARENA_TEST_ASAN
  // Kept or given back, the dropped lines' bytes are poisoned.
  EXPECT_TRUE(__asan_address_is_poisoned(first));
#else
  (void)first;
#endif
  // The next load takes the kept chunks first, and builds the same graph from them.
  script = Script::FromBinary(bytes);
  EXPECT_LT(LineArena::KeptBytes(), kept);
  EXPECT_EQ(script->ToBinary(), bytes);
  const auto& last = static_cast<const Script::VelDialogueLine&>(*(*script->GetLabel("a_label_longer_than_sixteen").Contents)[19999]);
  EXPECT_EQ(std::string_view(last.TextHash), "0123456789abcdef0123456789119999");
  script.reset();
  LineArena::ReleaseKept();
  EXPECT_EQ(LineArena::KeptBytes(), 0u);
}

// Every chunk must come back (a chunk never told would also show as a leak in the test build).
TEST(LineArenaTest, LinesReleasedOnAnotherThreadAreToldToTheirChunksWhenItEnds) {
  const std::vector<std::uint8_t> bytes = LargeScriptBytes(20000);
  LineArena::ReleaseKept();
  Script::FromBinary(bytes).reset();
  const std::size_t whole = LineArena::KeptBytes();
  LineArena::ReleaseKept();

  auto script = Script::FromBinary(bytes);
  // The block alone, without its script: nothing but the thread's end flushes its releases.
  std::unique_ptr<Script::VelBlock> block = std::move(script->Blocks.At("a_label_longer_than_sixteen"));
  script.reset();
  EXPECT_EQ(LineArena::KeptBytes(), 0u);
  std::thread([&block] { block.reset(); }).join();
  EXPECT_EQ(LineArena::KeptBytes(), whole);
  LineArena::ReleaseKept();
}

TEST(LineArenaTest, LinesOfAnArenaLiveOnAfterItAndAreReleasedInAnyOrder) {
  std::vector<std::unique_ptr<Script::Line>> lines;
  {
    LineArena arena;
    const LineArena::Scope scope(arena);
    // Enough lines for several chunks, of sizes that differ.
    for (int i = 0; i < 3000; ++i) {
      if (i % 3 == 0)
        lines.push_back(std::make_unique<Script::VelDialogueLine>("l", std::to_string(i), "t", false));
      else if (i % 3 == 1)
        lines.push_back(std::make_unique<Script::VelGoTo>(std::to_string(i), true));
      else
        lines.push_back(std::make_unique<Script::VelPass>());
    }
    // One made and released while the arena is still being filled.
    auto brief = std::make_unique<Script::VelReturn>();
    brief.reset();
  }
  for (std::size_t i = 0; i < lines.size(); i += 2) lines[i].reset();
  for (std::size_t i = 1; i < lines.size(); i += 2) {
    ASSERT_TRUE(lines[i]) << i;
    if (i % 3 == 1) {
      EXPECT_EQ(static_cast<Script::VelGoTo&>(*lines[i]).IsCall, true);
      EXPECT_EQ(static_cast<Script::VelGoTo&>(*lines[i])._target, std::to_string(i));
    } else if (i % 3 == 0) {
      EXPECT_EQ(std::string_view(static_cast<Script::VelDialogueLine&>(*lines[i]).TextHash), std::to_string(i));
    } else {
      EXPECT_EQ(lines[i]->Kind(), Script::LineKind::Pass);
    }
  }
  lines.clear();
}

TEST(LineArenaTest, ScopesNestAndTheHeapServesOutsideThem) {
  LineArena outer;
  std::unique_ptr<Script::Line> a, b, c, d;
  {
    const LineArena::Scope first(outer);
    a = std::make_unique<Script::VelPass>();
    {
      LineArena inner;
      const LineArena::Scope second(inner);
      b = std::make_unique<Script::VelPass>();
    }
    c = std::make_unique<Script::VelPass>();
  }
  d = std::make_unique<Script::VelPass>();
  // a and c were cut one after the other from the outer arena's chunk; b came from the inner.
  const auto at = [](const std::unique_ptr<Script::Line>& p) { return reinterpret_cast<std::uintptr_t>(p.get()); };
  EXPECT_GT(at(c), at(a));
  EXPECT_LT(at(c) - at(a), 256u);
  EXPECT_FALSE(at(b) > at(a) && at(b) < at(c));
  for (auto* p : {&a, &b, &c, &d}) EXPECT_EQ((*p)->Kind(), Script::LineKind::Pass);
}

#ifdef ARENA_TEST_ASAN
TEST(LineArenaTest, AReleasedLineIsPoisonedWhileItsChunkLives) {
  LineArena arena;
  const LineArena::Scope scope(arena);
  auto keep = std::make_unique<Script::VelPass>();  // keeps the chunk
  auto gone = std::make_unique<Script::VelGoTo>("x", false);
  const void* where = gone.get();
  EXPECT_FALSE(__asan_address_is_poisoned(where));
  gone.reset();
  EXPECT_TRUE(__asan_address_is_poisoned(where));
  EXPECT_FALSE(__asan_address_is_poisoned(keep.get()));
}
#endif

}  // namespace
