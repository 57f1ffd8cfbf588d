#pragma once
// The UI language of the edition and the table of localized interface texts, read from the
// JSON text resource "localizationData". Shared state only: there is one UI language per run.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace TesselEngine {

class LocalizationManager {
 public:
  enum class Language { KOR = 0, JPN = 1 };

  /// Loads a packed text resource by name; nullopt when there is none.
  using ResourceLoader = std::function<std::optional<std::string>(const std::string& name)>;
  /// Receives one log line.
  using LogSink = std::function<void(const std::string& message)>;

  static constexpr char missingTextString[] = "Localized Text Not Found";
  static constexpr char fileName[] = "localizationData";

  /// The UI language; set once from the edition's configuration before any lookup.
  static inline Language currentLanguage = Language::JPN;
  /// The loaded table; absent until the first load.
  static inline std::optional<std::unordered_map<std::string, std::string>> localizedTexts;

  /// Where resources come from; unset means no resource is found.
  static inline ResourceLoader resourceLoader;
  /// The start-up settings' copy of the table, used when the resource is missing.
  static inline std::optional<std::string> localizationFallBack;
  /// Error and information log lines; unset means standard error.
  static inline LogSink logError;
  static inline LogSink logInfo;

  LocalizationManager() = delete;

  /// Replaces the table with the texts of the UI language read from the named resource (or
  /// the fallback). A malformed document or a repeated key is logged; what was read before
  /// it stays in the table.
  static void LoadLocalizedText(const std::string& name);
  /// LoadLocalizedText("localizationData").
  static void Reload();
  /// The table's text for `key` ("Localized Text Not Found" when absent); loads the table on
  /// first use.
  static std::string GetLocalizedValue(const std::string& key);

  /// Back to the start of a run: JPN, no table, no hooks, no fallback.
  static void ResetToDefaults();
};

using Language = LocalizationManager::Language;

}  // namespace TesselEngine
