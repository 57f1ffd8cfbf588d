/*
 * Answers lookups in the game's fixed tables and writes those tables out as one JSON text. The
 * lookups share Find and return a pointer to the table's own row, or null when nothing matches, so
 * callers test the result instead of copying rows. The manifest is built from the same rows, one
 * helper for each table, and therefore follows a change in a table without further edits.
 */
#include "game/GameFacts.h"

#include <nlohmann/json.hpp>

namespace MirelRules {

namespace GameFacts {
namespace {
// Returns the first matching row, so a duplicate further down is never reached. The loop binds by
// reference because the address must be that of the table's element; a copy would leave a dangling
// pointer.
template <typename Rows, typename Test>
auto Find(const Rows& rows, Test test) -> decltype(&rows[0]) {
  for (const auto& row : rows)
    if (test(row)) return &row;
  return nullptr;
}

// A row without a floor becomes JSON null, so a reader does not mistake the marker value for a
// real threshold.
nlohmann::json Floor(int floor) { return floor == noFloor ? nlohmann::json() : nlohmann::json(floor); }

nlohmann::json CostumesJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const CostumeRow& row : costumes)
    rows.push_back({{"skin", row.name}, {"number", static_cast<int>(row.skin)}, {"suffix", row.suffix}});
  return rows;
}

nlohmann::json CardsJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const CardRow& row : cards) {
    // A card can have a story button and still get null here, when its story type is not tied to a
    // single side story.
    const SideStoryRow* story = row.hasStory ? SideStoryOf(row.story) : nullptr;
    // The costume's name is read without a null check, so each card with hasCostume set needs its
    // skin to have a row in `costumes`.
    rows.push_back({{"target", row.name},
                    {"skin", row.hasCostume ? nlohmann::json(CostumeOf(row.skin)->name) : nlohmann::json()},
                    {"storyButton", row.hasStory},
                    {"sideStory", story ? nlohmann::json(story->name) : nlohmann::json()},
                    {"sprite", row.sprite},
                    {"captionKey", row.captionKey}});
  }
  return rows;
}

nlohmann::json SideStoriesJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const SideStoryRow& row : sideStories)
    rows.push_back({{"name", row.name},
                    {"labelPrefix", row.labelPrefix},
                    {"progressKey", row.progressKey},
                    {"potion", row.potion}});
  return rows;
}

nlohmann::json EventsJson() {
  nlohmann::json rows = nlohmann::json::array();
  // The table is walked backwards, so rows A, B, C are written as C, B, A. Reordering the table
  // changes the order in the manifest too.
  for (auto row = events.rbegin(); row != events.rend(); ++row)
    rows.push_back({{"label", row->label}, {"threshold", row->threshold}, {"seenKey", row->seenKey}});
  return rows;
}

nlohmann::json GroupsJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const DialogueGroupRow& row : dialogueGroups) rows.push_back({{"floor", Floor(row.floor)}, {"size", row.size}});
  return rows;
}

nlohmann::json ExtrasJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const ExtraBandRow& row : extraBands)
    rows.push_back({{"band", row.name}, {"floor", Floor(row.floor)}, {"first", row.first}, {"last", row.last}});
  return rows;
}

nlohmann::json TouchJson() {
  nlohmann::json rows = nlohmann::json::array();
  for (const TouchRegionRow& row : touchRegions)
    rows.push_back({{"name", row.name}, {"region", row.region}, {"lines", row.lines}, {"refused", row.refused}});
  return rows;
}
}  // namespace

const CostumeRow* CostumeOf(Skin skin) {
  return Find(costumes, [skin](const CostumeRow& row) { return row.skin == skin; });
}

// The comparison is made on plain numbers, so an unknown stored value gives null and is never cast
// to a Skin.
const CostumeRow* CostumeNumbered(int stored) {
  return Find(costumes, [stored](const CostumeRow& row) { return static_cast<int>(row.skin) == stored; });
}

const CardRow* CardOf(CostumeCardTarget target) {
  return Find(cards, [target](const CardRow& row) { return row.target == target; });
}

// The name must match exactly, including upper and lower case.
const CardRow* CardNamed(std::string_view name) {
  return Find(cards, [name](const CardRow& row) { return name == row.name; });
}

const SideStoryRow* SideStoryNamed(std::string_view name) {
  return Find(sideStories, [name](const SideStoryRow& row) { return name == row.name; });
}

// Goes in two steps, from the type to a story name and from the name to its row. An unknown type,
// a type with no story name and a name without a row all give null.
const SideStoryRow* SideStoryOf(SideStoryType type) {
  const StoryTypeRow* row = Find(storyTypes, [type](const StoryTypeRow& r) { return r.type == type; });
  return row && row->sideStory ? SideStoryNamed(row->sideStory) : nullptr;
}

const TouchRegionRow* TouchRegionOf(int region) {
  return Find(touchRegions, [region](const TouchRegionRow& row) { return row.region == region; });
}

// An unknown region reports 0 lines, so the highest line number, lines - 1, exists only for a
// region in the table.
int TouchLines(int region) {
  const TouchRegionRow* row = TouchRegionOf(region);
  return row ? row->lines : 0;
}

std::string CardNames() {
  std::string names;
  // The first name is tested before the last, so a single name stands alone. Two give "A or B" and
  // three give "A, B or C".
  for (std::size_t i = 0; i < cards.size(); ++i)
    names += (i == 0 ? "" : i + 1 == cards.size() ? " or " : ", ") + std::string(cards[i].name);
  return names;
}

std::string ManifestText() {
  // A braced list whose entries are all pairs starting with a string becomes a JSON object, which
  // is how "labels" gets its keys. The default json type sorts object keys, so the text does not
  // follow the order written here; arrays do keep their order.
  const nlohmann::json manifest = {
      {"costumes", CostumesJson()},
      {"cards", CardsJson()},
      {"sideStories", SideStoriesJson()},
      {"labels", {{"init", initLabel}, {"intro", introLabel}, {"ending", endingLabel}}},
      {"endingLovePoint", endingLovePoint},
      {"events", EventsJson()},
      {"dialogueGroups", GroupsJson()},
      {"dialogueLabel", dialogueLabelFormat},
      {"extraDialogues", ExtrasJson()},
      {"extraLabelPrefix", extraLabelPrefix},
      {"touchRegions", TouchJson()},
      {"reactionLabel", reactionLabelFormat},
  };
  return manifest.dump(2) + "\n";
}

}  // namespace GameFacts

}  // namespace MirelRules
