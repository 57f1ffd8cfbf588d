#pragma once
// The text table of a script: every displayable text keyed by the label of its top-level block
// and the MD5 hash of the text, plus the defined variables that texts refer to as [name].

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/Errors.h"
#include "script/OrderedMap.h"
#include "script/Regex.h"

namespace Vellum {

class TextManager {
 public:
  /// First field of a variable row.
  static constexpr char GLOBAL_TAG[] = "$";
  static constexpr char GLOBAL_FORMAT[] = "$;{0};{1}\n";
  static constexpr char DIALOGUE_FORMAT[] = "{0};{1};{2}\n";
  static constexpr char SEPARATOR = ';';
  /// Deepest chain of variables referring to variables that substitution follows.
  static constexpr int MAX_INTERPOLATION_DEPTH = 64;
  /// Largest text, in bytes, that substitution may deliver.
  static constexpr std::size_t MAX_INTERPOLATED_SIZE = std::size_t(1) << 20;

  using Texts = OrderedMap<std::string>;        // hash -> text
  using DialogueMap = OrderedMap<Texts>;        // label -> texts

  TextManager();
  ~TextManager();
  TextManager(const TextManager& other);
  TextManager& operator=(const TextManager& other);
  TextManager(TextManager&&) noexcept;
  TextManager& operator=(TextManager&&) noexcept;

  /// The 32-character lowercase hexadecimal MD5 of the text's UTF-8 bytes.
  std::string GetHash(std::string_view text) const;
  /// Stores `text` under `label` (an equal text keeps its first position) and returns its hash.
  std::string AddText(const std::string& label, const std::string& text);
  /// As above, moving the text into the table.
  std::string AddText(const std::string& label, std::string&& text);
  /// Stores every text of `other` under its label, as AddText would, in `other`'s order (its
  /// variables are left out): a table filled in parts, one part after the other.
  void AddTextsOf(TextManager&& other);
  /// Makes room for `count` labels in all, so that filing them moves nothing.
  void ReserveLabels(std::size_t count) { dialogue_strings_.reserve(count); }
  /// Stores a variable; false, and nothing stored, when the name is already defined.
  bool TryAddDefinition(const std::string& key, const std::string& value);

  /// The defined variables, in definition order.
  const Texts& Globals() const noexcept { return global_strings_; }
  /// The texts by label, in insertion order.
  const DialogueMap& DialogueStrings() const;

  /// The stored text; an unknown label or hash throws KeyNotFoundError.
  const std::string& GetRawText(std::string_view label, std::string_view hash) const;
  /// The delivered form: variables substituted when `to_interpolate`, then "\[" turned into "[".
  std::string GetAnyText(std::string_view raw_text, bool to_interpolate) const;
  std::string GetText(std::string_view label, std::string_view hash, bool to_interpolate) const;

  /// True when the text holds at least one unescaped [name] reference.
  static bool IsToInterpolate(std::string_view text);
  /// The text with every [name] replaced by the variable's (itself substituted) value.
  /// Fails with "Undefined variable '<name>'!" for an unknown name, and with a clear error for
  /// variables that refer to each other in a cycle, chains deeper than MAX_INTERPOLATION_DEPTH
  /// and results larger than MAX_INTERPOLATED_SIZE.
  std::string InterpolateText(std::string_view text) const;
  /// Replaces every backslash-[ by [.
  static std::string CustomUnescapeString(std::string_view text);

  /// The pattern of a variable reference, compiled once; the compiler shares this object.
  static const Regex& InterpolationPattern();

  /// The text table file's content: variable rows, then text rows grouped by label.
  std::string ToCSVText() const;
  /// Writes the text table file (UTF-8, no byte-order mark), replacing any existing file.
  /// The text goes to a temporary file first, so a failed write leaves no partial file.
  void ToCSV(const std::filesystem::path& path) const;
  /// Replaces the whole content from a text table file's rows. Empty rows are skipped. A row
  /// with fewer than three fields or a variable defined twice throws ScriptError naming the
  /// 1-based row number; the previous content is then kept unchanged.
  ///
  /// Loading checks and indexes every row but builds a label's texts only when the label is
  /// first used (a lookup, AddText, DialogueStrings, ToCSV): a story plays one label at a time,
  /// so a large table loads in one pass over its bytes. Lookups may therefore change the
  /// manager's inner state: one manager is not to be read from two threads at once.
  void FromCSV(const std::vector<std::string>& rows);
  /// As above, for rows that are views (see Utils::SplitRowViews).
  void FromCSV(std::span<const std::string_view> rows);

 private:
  template <typename Row>
  void LoadRows(std::span<const Row> rows);
  /// The texts under `label`, made when new (what AddText files a text into).
  Texts& TextsOf(const std::string& label);

  // The texts of the label at `position` in dialogue_strings_, built from its rows if pending.
  Texts& BuiltTexts(std::size_t position) const;

  // Labels whose rows are not yet built into their (then empty) Texts are marked in
  // pending_labels_ by position; their rows wait in pending_rows_, which copies share.
  struct PendingRows;
  mutable DialogueMap dialogue_strings_;
  mutable std::vector<bool> pending_labels_;
  mutable std::size_t pending_count_ = 0;
  mutable std::shared_ptr<const PendingRows> pending_rows_;
  Texts global_strings_;
  /// Position in dialogue_strings_ of the label AddText used last; checked against the
  /// label before use, so it is never trusted after the map changed otherwise.
  std::size_t last_label_ = SIZE_MAX;
};

}  // namespace Vellum
