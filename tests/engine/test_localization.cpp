/*
 * Checks how localized texts are loaded from JSON and looked up by key. A test stores JSON under a
 * resource name or leaves it out, triggers a load directly or through the first lookup, then
 * compares the returned texts and the log lines. The manager's state is static and shared by the
 * whole process, so the fixture resets it around each test and routes its loader and log hooks
 * into its own members.
 */
#include "engine/LocalizationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using TesselEngine::Language;
using TesselEngine::LocalizationManager;

// Three entries that differ on purpose: "note" and "extra" are fields the load must tolerate, and
// "onlyKorean" has no Japanese text.
constexpr char kTable[] = R"({"items": [
  {"key": "start", "value": {"koreanText": "시작", "japaneseText": "スタート"}},
  {"key": "exit", "value": {"koreanText": "종료", "japaneseText": "終了", "note": "ignored"}, "extra": 1},
  {"key": "onlyKorean", "value": {"koreanText": "한국어"}}
]})";

// Resources by name, with a count of lookups, and every log line by level.
class LocalizationTest : public testing::Test {
 protected:
  // The reset comes first so that the hooks are set on top of the defaults. They capture `this`,
  // so none of them may be called once the fixture is gone.
  void SetUp() override {
    LocalizationManager::ResetToDefaults();
    LocalizationManager::resourceLoader = [this](const std::string& name) -> std::optional<std::string> {
      // Counted before the search, so a lookup that finds nothing counts too.
      ++loads[name];
      const auto it = resources.find(name);
      if (it == resources.end()) return std::nullopt;
      return it->second;
    };
    LocalizationManager::logError = [this](const std::string& m) { errors.push_back(m); };
    LocalizationManager::logInfo = [this](const std::string& m) { infos.push_back(m); };
  }
  void TearDown() override { LocalizationManager::ResetToDefaults(); }

  std::map<std::string, std::string> resources;
  std::map<std::string, int> loads;
  std::vector<std::string> errors, infos;
};

TEST_F(LocalizationTest, StartsInJapaneseWithNoTable) {
  EXPECT_EQ(LocalizationManager::currentLanguage, Language::JPN);
  EXPECT_EQ(static_cast<int>(Language::KOR), 0);
  EXPECT_EQ(static_cast<int>(Language::JPN), 1);
  // No value means nothing has been loaded yet; a load that finds nothing leaves an empty table
  // instead.
  EXPECT_FALSE(LocalizationManager::localizedTexts.has_value());
}

TEST_F(LocalizationTest, EachEditionReadsItsOwnTexts) {
  resources["localizationData"] = kTable;
  struct Case {
    Language language;
    const char* start;
    const char* onlyKorean;
  };
  // The language is set before Reload, so each pass reads the table under its own edition. An
  // entry without a text for that edition gives "", while an unknown key gives the "not found"
  // message.
  for (const Case& c : {Case{Language::KOR, "시작", "한국어"}, Case{Language::JPN, "スタート", ""}}) {
    LocalizationManager::currentLanguage = c.language;
    LocalizationManager::Reload();
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("start"), c.start);
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("onlyKorean"), c.onlyKorean);
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("nothing"), "Localized Text Not Found");
  }
  // One line per Reload. The count is 3 in Japanese as well, so an entry lacking that edition's
  // text still counts.
  EXPECT_EQ(infos, (std::vector<std::string>(2, "Data loaded, dictionary contains: 3 entries")));
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalizationTest, FirstLookupLoadsOnceAndLaterLookupsDoNot) {
  resources["localizationData"] = kTable;
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("exit"), "終了");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("start"), "スタート");
  // Comparing the whole map also proves that no other resource name was asked for.
  EXPECT_EQ(loads, (std::map<std::string, int>{{"localizationData", 1}}));
  EXPECT_EQ(infos.size(), 1u);
}

// Items are numbered from 0: "a" and "b" are stored, item 2 repeats "a" and ends the load, so "c"
// is never reached and no "Data loaded" line appears.
TEST_F(LocalizationTest, RepeatedKeyStopsTheLoadKeepingEarlierEntries) {
  resources["dup"] = R"({"items": [
    {"key": "a", "value": {"japaneseText": "一"}},
    {"key": "b", "value": {"japaneseText": "二"}},
    {"key": "a", "value": {"japaneseText": "三"}},
    {"key": "c", "value": {"japaneseText": "四"}}]})";
  LocalizationManager::LoadLocalizedText("dup");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("a"), "一");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("b"), "二");
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("c"), "Localized Text Not Found");
  EXPECT_TRUE(infos.empty());
  EXPECT_EQ(errors,
            std::vector<std::string>{"Localization table 'dup', item 2: the key 'a' is already in the table; loading stopped!"});
}

TEST_F(LocalizationTest, MissingResourceFallsBackToTheStartUpCopy) {
  // The fallback holds the JSON text itself, not a resource name.
  LocalizationManager::localizationFallBack = kTable;
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("start"), "スタート");
  EXPECT_EQ(errors, std::vector<std::string>{"jsonFile == null, use fallback from initSettings"});
  EXPECT_EQ(infos, std::vector<std::string>{"Data loaded, dictionary contains: 3 entries"});
}

TEST_F(LocalizationTest, MissingResourceAndFallbackGiveAnEmptyTable) {
  // An empty std::function throws when called, so this case must be handled like a resource that
  // was not found.
  LocalizationManager::resourceLoader = nullptr;
  EXPECT_EQ(LocalizationManager::GetLocalizedValue("start"), "Localized Text Not Found");
  EXPECT_EQ(errors, (std::vector<std::string>{"jsonFile == null, use fallback from initSettings",
                                              "Cannot find file!, Would you Create new Json File?"}));
  ASSERT_TRUE(LocalizationManager::localizedTexts.has_value());
  EXPECT_TRUE(LocalizationManager::localizedTexts->empty());
  // The failed load still counts as the load: no second attempt.
  LocalizationManager::GetLocalizedValue("exit");
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(LocalizationTest, MalformedDocumentsAreLoggedNeverThrown) {
  struct Case {
    const char* name;
    const char* json;
    const char* errorStart;
    // Entries left in the table after the failed load.
    std::size_t entries;
  };
  // Items before the faulty one stay: with the fault at item 1, one entry remains. The next case
  // expects 0, which shows that each load starts from an empty table.
  const Case cases[] = {
      {"not json", "{\"items\": [", "Localization table 'bad' is not valid JSON: [json.exception.parse_error", 0},
      {"not an object", "[1, 2]", "Localization table 'bad' is not a JSON object!", 0},
      {"items not an array", R"({"items": 3})", "Localization table 'bad': \"items\" is not an array!", 0},
      {"key missing", R"({"items": [{"key": "a"}, {"value": {}}]})",
       "Localization table 'bad', item 1: \"key\" is missing or not a string!", 1},
      {"text not a string", R"({"items": [{"key": "a", "value": {"japaneseText": 5}}]})",
       "Localization table 'bad', item 0 ('a'): \"value\" does not hold texts!", 0},
  };
  for (const Case& c : cases) {
    errors.clear();
    infos.clear();
    resources["bad"] = c.json;
    EXPECT_NO_THROW(LocalizationManager::LoadLocalizedText("bad")) << c.name;
    // Must be an ASSERT, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << c.name;
    // rfind from position 0 can match only at the start, making this a prefix test; the rest of a
    // parse error is the JSON library's own wording.
    EXPECT_EQ(errors[0].rfind(c.errorStart, 0), 0u) << c.name << ": " << errors[0];
    EXPECT_TRUE(infos.empty()) << c.name;
    EXPECT_EQ(LocalizationManager::localizedTexts->size(), c.entries) << c.name;
  }
}

// An absent "items" counts as a successful load of 0 entries, unlike an "items" of the wrong type,
// which is an error.
TEST_F(LocalizationTest, DocumentWithoutItemsLoadsNothing) {
  resources["localizationData"] = R"({"other": true})";
  LocalizationManager::Reload();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(infos, std::vector<std::string>{"Data loaded, dictionary contains: 0 entries"});
}

}  // namespace
