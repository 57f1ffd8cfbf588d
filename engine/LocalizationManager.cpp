/*
 * Fills a shared key-to-text table from a JSON document and answers lookups from it.
 * LoadLocalizedText takes the document from resourceLoader or the fallback, and ReadItems copies
 * the texts of the current language into the table. GetLocalizedValue triggers the first load
 * itself. The hooks and the language are static state, so they must be in place before that first
 * lookup.
 */
#include "engine/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace TesselEngine {

namespace {

using json = nlohmann::json;
using Table = std::unordered_map<std::string, std::string>;

// The level is printed only on standard error; a sink receives the bare message.
void Emit(const LocalizationManager::LogSink& sink, const char* level, const std::string& message) {
  if (sink) {
    sink(message);
  } else {
    std::fprintf(stderr, "[%s] %s\n", level, message.c_str());
  }
}
void LogError(const std::string& message) { Emit(LocalizationManager::logError, "Error", message); }
void LogInfo(const std::string& message) { Emit(LocalizationManager::logInfo, "Info", message); }

// A member that must be a string when present; a missing one reads as empty.
bool ReadText(const json& object, const char* member, std::string& out) {
  // Null counts as missing and gives an empty text; only a value of another type is a failure.
  const auto it = object.find(member);
  if (it == object.end() || it->is_null()) {
    out.clear();
    return true;
  }
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Adds the items of the document to `table` in file order; false (with the error logged) at
// the first item that cannot be read or repeats a key.
bool ReadItems(const json& document, const std::string& name, Table& table) {
  if (!document.is_object()) {
    LogError("Localization table '" + name + "' is not a JSON object!");
    return false;
  }
  const auto items = document.find("items");
  // A document without items is a valid, empty table.
  if (items == document.end() || items->is_null()) return true;
  if (!items->is_array()) {
    LogError("Localization table '" + name + "': \"items\" is not an array!");
    return false;
  }
  // One table holds the texts of one language, so a later language change shows only after a
  // reload.
  const bool korean = LocalizationManager::currentLanguage == Language::KOR;
  for (std::size_t i = 0; i < items->size(); ++i) {
    const json& item = (*items)[i];
    const std::string where = "Localization table '" + name + "', item " + std::to_string(i);
    // The order of the tests matters: operator[] on a const json object requires the key to be
    // present.
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) {
      LogError(where + ": \"key\" is missing or not a string!");
      return false;
    }
    const std::string key = item["key"].get<std::string>();
    std::string text;
    // An item without a value is stored with an empty text, so its lookup returns "" and not the
    // missing-text message.
    const auto value = item.find("value");
    const bool valueOk = value == item.end() || value->is_null() ||
                         (value->is_object() && ReadText(*value, korean ? "koreanText" : "japaneseText", text));
    if (!valueOk) {
      LogError(where + " ('" + key + "'): \"value\" does not hold texts!");
      return false;
    }
    // emplace keeps the first text of a repeated key. If item 2 repeats the key of item 0, items 0
    // and 1 stay and the rest are not read.
    if (!table.emplace(key, std::move(text)).second) {
      LogError(where + ": the key '" + key + "' is already in the table; loading stopped!");
      return false;
    }
  }
  return true;
}

}  // namespace

void LocalizationManager::LoadLocalizedText(const std::string& name) {
  // The old table goes before anything is read, so a failed load leaves an empty table rather than
  // the previous texts.
  localizedTexts.emplace();
  std::optional<std::string> resource;
  if (resourceLoader) resource = resourceLoader(name);
  if (!resource) {
    LogError("jsonFile == null, use fallback from initSettings");
    resource = localizationFallBack;
  }
  if (!resource) {
    LogError("Cannot find file!, Would you Create new Json File?");
    return;
  }
  json document;
  try {
    document = json::parse(*resource);
  } catch (const json::exception& e) {
    LogError("Localization table '" + name + "' is not valid JSON: " + e.what());
    return;
  }
  if (!ReadItems(document, name, *localizedTexts)) return;
  LogInfo("Data loaded, dictionary contains: " + std::to_string(localizedTexts->size()) + " entries");
}

void LocalizationManager::Reload() { LoadLocalizedText(fileName); }

std::string LocalizationManager::GetLocalizedValue(const std::string& key) {
  // This tests whether a table exists, not whether it has entries: after a failed load, lookups
  // return the missing-text message without trying again.
  if (!localizedTexts) Reload();
  const auto it = localizedTexts->find(key);
  return it == localizedTexts->end() ? std::string(missingTextString) : it->second;
}

void LocalizationManager::ResetToDefaults() {
  currentLanguage = Language::JPN;
  // Dropping the table makes the next lookup load afresh.
  localizedTexts.reset();
  resourceLoader = nullptr;
  localizationFallBack.reset();
  logError = nullptr;
  logInfo = nullptr;
}

}  // namespace TesselEngine
