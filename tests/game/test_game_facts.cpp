// The game's facts hold together: what one row names, another row has, and the manifest the
// content tools read carries the rows as they are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/GameFacts.h"

using namespace MirelRules;

namespace {

TEST(GameFacts, EveryRowNamesRowsThatExist) {
  // A costume's number is what the store keeps: the rows are numbered 0.. in order.
  for (std::size_t i = 0; i < GameFacts::costumes.size(); ++i)
    EXPECT_EQ(static_cast<std::size_t>(GameFacts::costumes[i].skin), i) << GameFacts::costumes[i].name;
  std::set<std::string> suffixes;
  // The second member of insert's result is false for a value already in the set, so two costumes
  // that share a suffix fail here. An empty suffix counts like the others: one costume may have
  // it, not two.
  for (const auto& costume : GameFacts::costumes) EXPECT_TRUE(suffixes.insert(costume.suffix).second) << costume.suffix;

  // Both sets are filled from the cards and then held against the costume and side story tables,
  // so the links are checked in both directions.
  std::set<Skin> carded;
  std::set<std::string> storied;
  for (const auto& card : GameFacts::cards) {
    SCOPED_TRACE(card.name);
    // Addresses are compared, not contents: with two cards of one name, the lookup could return
    // only one of them and the other would fail.
    EXPECT_EQ(GameFacts::CardNamed(card.name), &card);
    if (card.hasCostume) {
      ASSERT_NE(GameFacts::CostumeOf(card.skin), nullptr);
      EXPECT_TRUE(carded.insert(card.skin).second) << "two cards for one costume";
    }
    // PORTION has no side story row, as the lookup near the end confirms, so a card carrying it is
    // left out here.
    if (card.hasStory && card.story != SideStoryType::PORTION) {
      const GameFacts::SideStoryRow* story = GameFacts::SideStoryOf(card.story);
      ASSERT_NE(story, nullptr);
      EXPECT_FALSE(story->potion);
      storied.insert(story->name);
    }
  }
  // Each collected costume has a row and none was collected twice, so equal sizes mean that no
  // costume lacks a card.
  EXPECT_EQ(carded.size(), GameFacts::costumes.size()) << "a costume without a wardrobe card";
  for (const auto& story : GameFacts::sideStories)
    EXPECT_TRUE(story.potion || storied.count(story.name)) << story.name << " has no card to start it";
  EXPECT_EQ(GameFacts::SideStoryOf(SideStoryType::PORTION), nullptr);
  EXPECT_EQ(GameFacts::CardNamed("Uniform"), nullptr);
}

TEST(GameFacts, ThresholdsAndNumbersAreInTheirOrder) {
  // Events are stored from the highest threshold down, and equal neighbours fail too. The front
  // row is therefore the highest, and the check against the ending covers the rest.
  for (std::size_t i = 1; i < GameFacts::events.size(); ++i)
    EXPECT_GT(GameFacts::events[i - 1].threshold, GameFacts::events[i].threshold) << GameFacts::events[i].label;
  EXPECT_LT(GameFacts::events.front().threshold, GameFacts::endingLovePoint);
  for (std::size_t i = 1; i < GameFacts::dialogueGroups.size(); ++i)
    EXPECT_LT(GameFacts::dialogueGroups[i - 1].floor, GameFacts::dialogueGroups[i].floor) << i;
  EXPECT_LT(GameFacts::dialogueGroups.back().floor, GameFacts::endingLovePoint);
  // The extra dialogues' bands number them 0.. without a gap or an overlap.
  std::set<int> extras;
  // Sums the widths of the bands, while the set keeps each number once. Bands 0-4 and 4-6 give 8
  // drawn but 7 distinct numbers, an overlap. Bands 0-4 and 6-7 give 7 of both, but the largest is
  // 7 instead of 6, a gap.
  std::size_t drawn = 0;
  for (const auto& band : GameFacts::extraBands) {
    ASSERT_LE(band.first, band.last) << band.name;
    for (int n = band.first; n <= band.last; ++n) extras.insert(n);
    drawn += band.last - band.first + 1;
  }
  EXPECT_EQ(extras.size(), drawn);
  EXPECT_EQ(*extras.begin(), 0);
  EXPECT_EQ(*extras.rbegin(), static_cast<int>(drawn) - 1);
  EXPECT_EQ(GameFacts::extraBands.back().floor, GameFacts::noFloor) << "the last band takes any affection left";
  EXPECT_EQ(GameFacts::TouchLines(0), 2);
  EXPECT_EQ(GameFacts::TouchLines(5), 0);
}

TEST(GameFacts, TheManifestCarriesTheRows) {
  const nlohmann::json manifest = nlohmann::json::parse(GameFacts::ManifestText());
  ASSERT_EQ(manifest["costumes"].size(), GameFacts::costumes.size());
  EXPECT_EQ(manifest["costumes"][6]["suffix"], GameFacts::costumes[6].suffix);
  ASSERT_EQ(manifest["cards"].size(), GameFacts::cards.size());
  for (std::size_t i = 0; i < GameFacts::cards.size(); ++i) {
    const auto& card = manifest["cards"][i];
    EXPECT_EQ(card["target"], GameFacts::cards[i].name);
    EXPECT_EQ(card["storyButton"], GameFacts::cards[i].hasStory);
    // A card without a costume must carry a JSON null for its skin, not a number that could be
    // taken for costume 0.
    EXPECT_EQ(card["skin"].is_null(), !GameFacts::cards[i].hasCostume);
  }
  EXPECT_EQ(manifest["cards"][0]["sideStory"], nullptr);
  EXPECT_EQ(manifest["cards"][1]["sideStory"], "doggy");
  EXPECT_EQ(manifest["dialogueGroups"][0]["floor"], nullptr);
  EXPECT_EQ(manifest["dialogueGroups"][9]["size"], GameFacts::dialogueGroups[9].size);
  // Lowest threshold first, as the events are numbered.
  EXPECT_EQ(manifest["events"][0]["label"], "event_1");
  // The table runs from the highest threshold down and the manifest the other way, so its first
  // event is the table's last row.
  EXPECT_EQ(manifest["events"][0]["threshold"], GameFacts::events.back().threshold);
  EXPECT_EQ(manifest["labels"]["ending"], GameFacts::endingLabel);
  EXPECT_EQ(manifest["sideStories"].size(), GameFacts::sideStories.size());
}

}  // namespace
