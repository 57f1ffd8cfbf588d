#include "script/TextManager.h"


#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "script/Format.h"
#include "script/Md5.h"

namespace Vellum {

namespace fs = std::filesystem;

namespace {

// State of one substitution: the variables being expanded (to catch cycles) and the values
// already expanded (so a variable used many times is expanded once).
struct Expansion {
  const TextManager::Texts& globals;
  // These views point at names held by the ExpandVariable calls still running; each call removes
  // its own before it returns.
  std::vector<std::string_view> active;
  OrderedMap<std::string> done;
};

std::string Expand(std::string_view text, Expansion& state);

// With a = "[b]" and b = "[a]", expanding a opens a, then b, then meets a while it is still open
// and throws. A finished value is in `done` and no longer open, so using a variable twice side by
// side is no cycle.
const std::string& ExpandVariable(const std::string& name, Expansion& state) {
  if (const std::string* cached = state.done.Find(name)) return *cached;
  const std::string* value = state.globals.Find(name);
  if (!value) throw ScriptError(Format("Undefined variable '{0}'!", name));
  if (std::find(state.active.begin(), state.active.end(), name) != state.active.end()) {
    throw ScriptError(Format("Variable '{0}' refers to itself through its own value!", name));
  }
  // Up to 64 variables may be open at once; a 65th inside them throws. A value found in `done`
  // returns earlier and is not measured.
  if (state.active.size() >= std::size_t(TextManager::MAX_INTERPOLATION_DEPTH)) {
    throw ScriptError(Format("Variable '{0}' is nested more than {1} variables deep!", name,
                             TextManager::MAX_INTERPOLATION_DEPTH));
  }
  state.active.push_back(name);
  std::string expanded = Expand(*value, state);
  state.active.pop_back();
  return state.done.Set(name, std::move(expanded));
}

std::string Expand(std::string_view text, Expansion& state) {
  const Regex& pattern = TextManager::InterpolationPattern();
  Match m;
  if (!pattern.Search(text, m)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  do {
    // The match is the name; the reference replaced includes its two brackets.
    // `value` lives in state.done and is used before the next lookup can grow that map.
    const std::string& value = ExpandVariable(std::string(m.Group()), state);
    // In "Hi [name]!" the match runs from 4 to 8: the 3 bytes "Hi " are copied, the value follows,
    // and `copied` becomes 9, just past the closing bracket.
    out.append(text.substr(copied, m.Start() - 1 - copied));
    out.append(value);
    copied = m.End() + 1;
    // The unread rest counts as written. Nested values are checked too, which bounds repeated
    // doubling: 1024 bytes doubled ten times make exactly the limit and pass, while an eleventh
    // doubling throws at its first reference.
    if (out.size() + (text.size() - copied) > TextManager::MAX_INTERPOLATED_SIZE) {
      throw ScriptError(Format("Substituting variables makes a text longer than {0} bytes!",
                               TextManager::MAX_INTERPOLATED_SIZE));
    }
  } while (pattern.Next(m));
  out.append(text.substr(copied));
  return out;
}

// Splits a row into at most three fields; the third keeps any further semicolons.
bool SplitFields(std::string_view row, std::string_view (&fields)[3]) {
  // Both separators are found before a field is set, so a false result leaves `fields` untouched.
  // Empty fields are accepted: "a;;" gives "a" and two empty views.
  const std::size_t first = row.find(TextManager::SEPARATOR);
  if (first == std::string_view::npos) return false;
  const std::size_t second = row.find(TextManager::SEPARATOR, first + 1);
  if (second == std::string_view::npos) return false;
  fields[0] = row.substr(0, first);
  fields[1] = row.substr(first + 1, second - first - 1);
  fields[2] = row.substr(second + 1);
  return true;
}

}  // namespace

TextManager::TextManager() = default;
TextManager::~TextManager() = default;
// A copy gets its own marks and count but shares the constant row buffer, so each manager builds
// its labels independently of the other.
TextManager::TextManager(const TextManager& other) = default;
TextManager& TextManager::operator=(const TextManager& other) = default;
TextManager::TextManager(TextManager&& other) noexcept = default;
TextManager& TextManager::operator=(TextManager&& other) noexcept = default;

// The rows of a loaded table, kept until each label's texts are built. Each row's hash and
// text sit back to back (with the separator between) in one buffer; the rows of one label
// form a chain in file order.
struct TextManager::PendingRows {
  // Marks the end of a chain and, while loading, a label without rows so far; no real row index
  // may reach it.
  static constexpr std::uint32_t kEnd = 0xFFFFFFFFu;
  struct Row {
    // For "intro;ab12;Hello" as the first row, `bytes` receives "ab12;Hello": offset 0, hashLength
    // 4, textLength 5, and the text begins at 0 + 4 + 1 = 5.
    std::size_t offset = 0;
    std::uint32_t hashLength = 0;
    std::uint32_t textLength = 0;
    std::uint32_t next = kEnd;
  };
  std::string bytes;
  std::vector<Row> rows;
  // By label position: the first row and the number of rows.
  std::vector<std::uint32_t> first;
  std::vector<std::uint32_t> count;
};

TextManager::Texts& TextManager::BuiltTexts(std::size_t position) const {
  Texts& texts = dialogue_strings_.EntryAt(position).second;
  // Labels added after loading lie past the end of pending_labels_, so they have no rows to build.
  if (position >= pending_labels_.size() || !pending_labels_[position]) return texts;
  const PendingRows& pending = *pending_rows_;
  texts.reserve(texts.size() + pending.count[position]);
  for (std::uint32_t r = pending.first[position]; r != PendingRows::kEnd; r = pending.rows[r].next) {
    const PendingRows::Row& row = pending.rows[r];
    const std::string_view hash(pending.bytes.data() + row.offset, row.hashLength);
    texts.Set(hash, std::string(pending.bytes.data() + row.offset + row.hashLength + 1, row.textLength));
  }
  // The mark is cleared only after the whole chain is stored, so a label interrupted by an
  // exception is still pending. The last label built releases the rows, after which `pending` must
  // not be used.
  pending_labels_[position] = false;
  if (--pending_count_ == 0) {
    pending_rows_.reset();
    pending_labels_.clear();
  }
  return texts;
}

const TextManager::DialogueMap& TextManager::DialogueStrings() const {
  // Building the last pending label empties pending_labels_ during the loop, which is why both
  // conditions are tested again on each pass.
  for (std::size_t i = 0; pending_count_ > 0 && i < pending_labels_.size(); ++i) BuiltTexts(i);
  return dialogue_strings_;
}

std::string TextManager::GetHash(std::string_view text) const {
  const std::array<std::uint8_t, 16> bytes = Md5(text);
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex(2 * sizeof bytes, '0');
  for (std::size_t i = 0; i < sizeof bytes; ++i) {
    hex[2 * i] = digits[bytes[i] >> 4];
    hex[2 * i + 1] = digits[bytes[i] & 0x0F];
  }
  return hex;
}

std::string TextManager::AddText(const std::string& label, const std::string& text) {
  // The temporary copy selects the overload taking an rvalue; passing `text` itself would call
  // this function again without end.
  return AddText(label, std::string(text));
}

std::string TextManager::AddText(const std::string& label, std::string&& text) {
  // The hash must be computed before the text is moved away.
  std::string hash = GetHash(text);
  // An equal text is stored again in its old place.
  TextsOf(label).Set(std::string_view(hash), std::move(text));
  return hash;
}

void TextManager::AddTextsOf(TextManager&& other) {
  other.DialogueStrings();  // builds any label still waiting for its rows
  for (auto& [label, texts] : other.dialogue_strings_) {
    Texts& mine = TextsOf(label);
    // A label new here (as every label is when a story's blocks are converted in parts) takes
    // the other's texts whole: filed one by one in their order, they would give the same map.
    if (mine.empty()) {
      mine = std::move(texts);
      continue;
    }
    for (auto& [hash, text] : texts) mine.Set(std::string_view(hash), std::move(text));
  }
}

TextManager::Texts& TextManager::TextsOf(const std::string& label) {
  // The compiler adds the texts label by label: most texts go to the label used last.
  if (last_label_ < dialogue_strings_.size() && dialogue_strings_.EntryAt(last_label_).first == label) {
    return BuiltTexts(last_label_);
  }
  std::size_t position = dialogue_strings_.IndexOf(label);
  if (position == DialogueMap::npos) {
    // GetOrAdd appends a new label at the end, so the size before the call is its position.
    position = dialogue_strings_.size();
    dialogue_strings_.GetOrAdd(label);
  }
  last_label_ = position;
  return BuiltTexts(position);
}

bool TextManager::TryAddDefinition(const std::string& key, const std::string& value) {
  return global_strings_.TryAdd(key, value);
}

const std::string& TextManager::GetRawText(std::string_view label, std::string_view hash) const {
  const std::size_t position = dialogue_strings_.IndexOf(label);
  if (position == DialogueMap::npos) throw KeyNotFoundError(Format("The text table holds no label '{0}'!", label));
  const std::string* text = BuiltTexts(position).Find(hash);
  if (!text) throw KeyNotFoundError(Format("The text table holds no text '{0}' under label '{1}'!", hash, label));
  return *text;
}

std::string TextManager::GetAnyText(std::string_view raw_text, bool to_interpolate) const {
  if (!to_interpolate) return CustomUnescapeString(raw_text);
  // Substitution must come first: unescaping would turn "\[hp]" into "[hp]", which would then be
  // taken for a reference.
  return CustomUnescapeString(InterpolateText(raw_text));
}

std::string TextManager::GetText(std::string_view label, std::string_view hash, bool to_interpolate) const {
  return GetAnyText(GetRawText(label, hash), to_interpolate);
}

bool TextManager::IsToInterpolate(std::string_view text) { return InterpolationPattern().IsMatch(text); }

std::string TextManager::InterpolateText(std::string_view text) const {
  // The cache lasts for one call only, so variables defined later are seen by the next call.
  Expansion state{global_strings_, {}, {}};
  return Expand(text, state);
}

std::string TextManager::CustomUnescapeString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the backslash is skipped; the next pass copies the bracket. Two backslashes before a
    // bracket lose just the second, and a backslash ending the text stays.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '[') continue;
    out += text[i];
  }
  return out;
}

const Regex& TextManager::InterpolationPattern() {
  // The brackets are only looked at, not matched, hence the offsets of 1 in Expand. "[hp]" matches
  // "hp"; "[]" and "[a b]" do not match and stay as written.
  static const Regex pattern(R"((?<=(?<!\\)\[)\w+(?=\]))");
  return pattern;
}

// The rows of GLOBAL_FORMAT and DIALOGUE_FORMAT, appended field by field into a buffer sized
// once: a large story's table is millions of bytes, which piecewise formatting would copy again
// and again.
std::string TextManager::ToCSVText() const {
  const DialogueMap& dialogue = DialogueStrings();
  std::size_t size = 0;
  for (const auto& [name, value] : global_strings_) size += 4 + name.size() + value.size();
  for (const auto& [label, texts] : dialogue)
    for (const auto& [hash, text] : texts) size += 3 + label.size() + hash.size() + text.size();
  std::string out;
  out.reserve(size);
  const auto row = [&out](std::string_view a, std::string_view b, std::string_view c) {
    out.append(a).append(1, ';').append(b).append(1, ';').append(c).append(1, '\n');
  };
  for (const auto& [name, value] : global_strings_) row("$", name, value);
  for (const auto& [label, texts] : dialogue)
    for (const auto& [hash, text] : texts) row(label, hash, text);
  return out;
}

void TextManager::ToCSV(const fs::path& path) const {
  const std::string text = ToCSVText();
  fs::path temporary = path;
  // The temporary file sits beside the target, so the rename stays in one directory and readers of
  // `path` don't see a half-written table.
  temporary += ".partial";
  const auto fail = [&](const std::string& why) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw ScriptError(Format("Could not write the text table file '{0}': {1}!", path.string(), why));
  };
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) fail("the file cannot be created");
    out.write(text.data(), std::streamsize(text.size()));
    // Closing flushes the buffered bytes, so the test after it also catches errors that appear
    // only then.
    out.close();
    if (!out) fail("writing failed");
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) fail(error.message());
}

void TextManager::FromCSV(const std::vector<std::string>& rows) { LoadRows(std::span<const std::string>(rows)); }

void TextManager::FromCSV(std::span<const std::string_view> rows) { LoadRows(rows); }

template <typename Row>
void TextManager::LoadRows(std::span<const Row> rows) {
  // Everything is gathered in locals and moved into the members after the last row, so a bad row
  // leaves the old content in place.
  DialogueMap dialogue;
  Texts globals;
  auto pending = std::make_shared<PendingRows>();
  std::size_t bytes = 0;
  for (const Row& row : rows) bytes += std::string_view(row).size();
  pending->bytes.reserve(bytes);
  pending->rows.reserve(rows.size());
  std::vector<std::uint32_t> last;  // by label position: its latest row
  // Rows come grouped by label: the previous row's label is looked up once.
  std::string_view last_label;
  std::size_t label = DialogueMap::npos;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view row = rows[i];
    if (row.empty()) continue;
    std::string_view fields[3];
    if (!SplitFields(row, fields)) {
      throw ScriptError(Format("Malformed text table row {0}: expected three fields separated by ';'!", i + 1));
    }
    if (fields[0] == GLOBAL_TAG) {
      if (!globals.TryAdd(fields[1], std::string(fields[2]))) {
        throw ScriptError(Format("Malformed text table row {0}: variable '{1}' is defined twice!", i + 1, Excerpt(fields[1])));
      }
      // `label` and `last_label` stay as they are, so a variable row between two rows of one label
      // costs no new lookup.
      continue;
    }
    // The npos test is needed for a first row with an empty label, which would otherwise equal the
    // initial `last_label`.
    if (label == DialogueMap::npos || fields[0] != last_label) {
      last_label = fields[0];
      label = dialogue.IndexOf(last_label);
      if (label == DialogueMap::npos) {
        label = dialogue.size();
        dialogue.GetOrAdd(last_label);
        pending->first.push_back(PendingRows::kEnd);
        pending->count.push_back(0);
        last.push_back(PendingRows::kEnd);
      }
    }
    if (pending->rows.size() >= PendingRows::kEnd || fields[1].size() >= PendingRows::kEnd ||
        fields[2].size() >= PendingRows::kEnd) {
      throw ScriptError(Format("Malformed text table row {0}: the table is too large!", i + 1));
    }
    // The index and the offset are both taken before the row and its bytes are appended.
    const auto index = static_cast<std::uint32_t>(pending->rows.size());
    pending->rows.push_back({pending->bytes.size(), static_cast<std::uint32_t>(fields[1].size()),
                             static_cast<std::uint32_t>(fields[2].size()), PendingRows::kEnd});
    // Hash, separator and text are contiguous in the row.
    pending->bytes.append(fields[1].data(), fields[1].size() + 1 + fields[2].size());
    // For rows labelled A, B, A the indices are 0, 1, 2: A starts at 0, whose `next` becomes 2,
    // and B starts and ends at 1.
    if (last[label] == PendingRows::kEnd) pending->first[label] = index;
    else pending->rows[last[label]].next = index;
    last[label] = index;
    ++pending->count[label];
  }
  dialogue_strings_ = std::move(dialogue);
  global_strings_ = std::move(globals);
  // A label is created only along with a row, so all of them start out pending.
  pending_count_ = dialogue_strings_.size();
  pending_labels_.assign(pending_count_, true);
  pending_rows_ = pending_count_ > 0 ? std::move(pending) : nullptr;
}

}  // namespace Vellum
