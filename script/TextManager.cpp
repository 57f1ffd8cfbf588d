#include "script/TextManager.h"

// The one-call MD5 is deprecated in favour of the EVP interface, but EVP allocates a context
// state on every digest; for many short texts the direct call is markedly faster.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "script/Format.h"

namespace Vellum {

namespace fs = std::filesystem;

namespace {

// State of one substitution: the variables being expanded (to catch cycles) and the values
// already expanded (so a variable used many times is expanded once).
struct Expansion {
  const TextManager::Texts& globals;
  std::vector<std::string_view> active;
  OrderedMap<std::string> done;
};

std::string Expand(std::string_view text, Expansion& state);

const std::string& ExpandVariable(const std::string& name, Expansion& state) {
  if (const std::string* cached = state.done.Find(name)) return *cached;
  const std::string* value = state.globals.Find(name);
  if (!value) throw ScriptError(Format("Undefined variable '{0}'!", name));
  if (std::find(state.active.begin(), state.active.end(), name) != state.active.end()) {
    throw ScriptError(Format("Variable '{0}' refers to itself through its own value!", name));
  }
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
    out.append(text.substr(copied, m.Start() - 1 - copied));
    out.append(value);
    copied = m.End() + 1;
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
  const std::size_t first = row.find(TextManager::SEPARATOR);
  if (first == std::string_view::npos) return false;
  const std::size_t second = row.find(TextManager::SEPARATOR, first + 1);
  if (second == std::string_view::npos) return false;
  fields[0] = row.substr(0, first);
  fields[1] = row.substr(first + 1, second - first - 1);
  fields[2] = row.substr(second + 1);
  return true;
}

// True when the row's first field is `field`.
bool StartsWithField(std::string_view row, std::string_view field) {
  return row.size() > field.size() && row[field.size()] == TextManager::SEPARATOR && row.starts_with(field);
}

}  // namespace

TextManager::TextManager() = default;
TextManager::~TextManager() = default;
TextManager::TextManager(const TextManager& other) = default;
TextManager& TextManager::operator=(const TextManager& other) = default;
TextManager::TextManager(TextManager&& other) noexcept = default;
TextManager& TextManager::operator=(TextManager&& other) noexcept = default;

std::string TextManager::GetHash(std::string_view text) const {
  unsigned char bytes[MD5_DIGEST_LENGTH];
  if (!MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes))
    throw ScriptError("Computing the MD5 digest failed!");
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex(2 * MD5_DIGEST_LENGTH, '0');
  for (std::size_t i = 0; i < MD5_DIGEST_LENGTH; ++i) {
    hex[2 * i] = digits[bytes[i] >> 4];
    hex[2 * i + 1] = digits[bytes[i] & 0x0F];
  }
  return hex;
}

std::string TextManager::AddText(const std::string& label, const std::string& text) {
  return AddText(label, std::string(text));
}

std::string TextManager::AddText(const std::string& label, std::string&& text) {
  std::string hash = GetHash(text);
  // An equal text is stored again in its old place.
  TextsOf(label).Set(std::string_view(hash), std::move(text));
  return hash;
}

TextManager::Texts& TextManager::TextsOf(const std::string& label) {
  // The compiler adds the texts label by label: most texts go to the label made last.
  if (last_label_ < dialogue_strings_.size()) {
    auto& [key, texts] = *(dialogue_strings_.begin() + static_cast<std::ptrdiff_t>(last_label_));
    if (key == label) return texts;
  }
  const std::size_t before = dialogue_strings_.size();
  Texts& texts = dialogue_strings_.GetOrAdd(label);
  last_label_ = dialogue_strings_.size() > before ? before : SIZE_MAX;
  return texts;
}

bool TextManager::TryAddDefinition(const std::string& key, const std::string& value) {
  return global_strings_.TryAdd(key, value);
}

const std::string& TextManager::GetRawText(const std::string& label, const std::string& hash) const {
  const Texts* texts = dialogue_strings_.Find(label);
  if (!texts) throw KeyNotFoundError(Format("The text table holds no label '{0}'!", label));
  const std::string* text = texts->Find(hash);
  if (!text) throw KeyNotFoundError(Format("The text table holds no text '{0}' under label '{1}'!", hash, label));
  return *text;
}

std::string TextManager::GetAnyText(std::string_view raw_text, bool to_interpolate) const {
  if (!to_interpolate) return CustomUnescapeString(raw_text);
  return CustomUnescapeString(InterpolateText(raw_text));
}

std::string TextManager::GetText(const std::string& label, const std::string& hash, bool to_interpolate) const {
  return GetAnyText(GetRawText(label, hash), to_interpolate);
}

bool TextManager::IsToInterpolate(std::string_view text) { return InterpolationPattern().IsMatch(text); }

std::string TextManager::InterpolateText(std::string_view text) const {
  Expansion state{global_strings_, {}, {}};
  return Expand(text, state);
}

std::string TextManager::CustomUnescapeString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '[') continue;
    out += text[i];
  }
  return out;
}

const Regex& TextManager::InterpolationPattern() {
  static const Regex pattern(R"((?<=(?<!\\)\[)\w+(?=\]))");
  return pattern;
}

std::string TextManager::ToCSVText() const {
  std::string out;
  for (const auto& [name, value] : global_strings_) out += Format(GLOBAL_FORMAT, name, value);
  for (const auto& [label, texts] : dialogue_strings_) {
    for (const auto& [hash, text] : texts) out += Format(DIALOGUE_FORMAT, label, hash, text);
  }
  return out;
}

void TextManager::ToCSV(const fs::path& path) const {
  const std::string text = ToCSVText();
  fs::path temporary = path;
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
  DialogueMap dialogue;
  Texts globals;
  // Rows come grouped by label: the texts of the previous row's label are looked up once.
  std::string_view last_label;
  Texts* texts = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view row = rows[i];
    if (row.empty()) continue;
    std::string_view fields[3];
    if (!SplitFields(row, fields)) {
      throw ScriptError(Format("Malformed text table row {0}: expected three fields separated by ';'!", i + 1));
    }
    if (fields[0] == GLOBAL_TAG) {
      if (!globals.TryAdd(fields[1], std::string(fields[2]))) {
        throw ScriptError(Format("Malformed text table row {0}: variable '{1}' is defined twice!", i + 1, fields[1]));
      }
    } else {
      if (!texts || fields[0] != last_label) {
        texts = &dialogue.GetOrAdd(fields[0]);
        last_label = fields[0];
        // Room for the rest of the group at once instead of growing row by row.
        std::size_t group = 1;
        while (i + group < rows.size() && StartsWithField(rows[i + group], last_label)) ++group;
        texts->reserve(texts->size() + group);
      }
      texts->Set(fields[1], std::string(fields[2]));
    }
  }
  dialogue_strings_ = std::move(dialogue);
  global_strings_ = std::move(globals);
}

}  // namespace Vellum
