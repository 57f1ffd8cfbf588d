#pragma once
// Fills numbered placeholders ("{0}", "{1}", ...) the way the library's messages are written.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vellum {

namespace detail {
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string("Null"); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }
template <std::integral I>
  requires(!std::same_as<I, bool>)
std::string ToText(I i) {
  return std::to_string(i);
}
}  // namespace detail

/// Outside text as a message quotes it: at most `most` bytes, cut at a UTF-8 character
/// boundary, with "..." after a cut, so that a hostile file cannot flood a log.
inline std::string Excerpt(std::string_view text, std::size_t most = 200) {
  if (text.size() <= most) return std::string(text);
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

/// Replaces each "{N}" in `pattern` by the text form of argument N; other text is kept.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::string texts[] = {std::string(), detail::ToText(args)...};
  constexpr std::size_t count = sizeof...(Args);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t n = 0;
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') n = n * 10 + (pattern[j++] - '0');
      if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && n < count) {
        out += texts[n + 1];
        i = j;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace Vellum
