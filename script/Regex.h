#pragma once
// A compiled PCRE2 pattern (UTF-8, Unicode properties: \w matches letters of every script),
// built once and matched many times. Matching never compiles and, once warm, never allocates
// beyond the caller's Match object.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/Errors.h"

namespace Vellum {

/// A failed pattern compilation or a failed match (other than "no match").
class RegexError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

/// The byte range of a group within the subject.
struct Span {
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t size() const noexcept { return end - start; }
  bool operator==(const Span&) const = default;
};

/// One match: group 0 is the whole match, groups 1.. the capturing groups. Views returned
/// point into the subject, which must outlive them.
class Match {
 public:
  /// Number of groups including group 0; 0 when nothing matched yet.
  std::size_t GroupCount() const noexcept { return spans_.size(); }
  /// True when group `i` took part in the match (an empty group is set, an untaken one is not).
  bool IsSet(std::size_t i) const noexcept { return i < spans_.size() && spans_[i].has_value(); }
  /// The span of group `i`; nullopt when the group did not take part.
  std::optional<Span> GetSpan(std::size_t i) const noexcept {
    return i < spans_.size() ? spans_[i] : std::nullopt;
  }
  /// The text of group `i`; empty when unset (use IsSet to tell the two apart).
  std::string_view Group(std::size_t i = 0) const noexcept;
  /// The text of group `i`, or nullopt when unset.
  std::optional<std::string_view> TryGroup(std::size_t i) const noexcept;
  std::size_t Start(std::size_t i = 0) const noexcept { return IsSet(i) ? spans_[i]->start : 0; }
  std::size_t End(std::size_t i = 0) const noexcept { return IsSet(i) ? spans_[i]->end : 0; }
  std::string_view Subject() const noexcept { return subject_; }

 private:
  friend class Regex;
  std::string_view subject_;
  std::vector<std::optional<Span>> spans_;
};

class Regex {
 public:
  /// Compiles `pattern` with UTF, UCP and the given extra PCRE2 options; JIT-compiles it when
  /// the platform allows. A bad pattern throws RegexError carrying PCRE2's message and offset.
  explicit Regex(std::string_view pattern, std::uint32_t extra_options = 0);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  const std::string& Pattern() const noexcept { return pattern_; }
  /// Number of capturing groups (not counting group 0).
  std::size_t CaptureCount() const noexcept { return capture_count_; }
  bool IsJitCompiled() const noexcept { return jit_; }

  /// Searches `subject` from byte `offset` (look-behinds still see the text before it).
  /// Fills `out` and returns true on a match. `out` may be reused across calls.
  bool Search(std::string_view subject, Match& out, std::size_t offset = 0) const;
  std::optional<Match> Search(std::string_view subject, std::size_t offset = 0) const;
  /// True when the pattern matches anywhere in `subject`.
  bool IsMatch(std::string_view subject, std::size_t offset = 0) const;
  /// True when the pattern matches the whole of `subject`.
  bool FullMatch(std::string_view subject) const;
  bool FullMatch(std::string_view subject, Match& out) const;

  /// Every non-overlapping match, left to right (an empty match advances by one character).
  std::vector<Match> FindAll(std::string_view subject) const;
  /// `subject` with each match (or only the first) replaced by `replacement`, taken literally.
  std::string Replace(std::string_view subject, std::string_view replacement, bool all = true) const;

  /// Iterates the matches of a subject: `for (const Match& m : re.Matches(text))`.
  class MatchIterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Match;
    using difference_type = std::ptrdiff_t;
    using pointer = const Match*;
    using reference = const Match&;

    MatchIterator() = default;
    const Match& operator*() const noexcept { return match_; }
    const Match* operator->() const noexcept { return &match_; }
    MatchIterator& operator++();
    void operator++(int) { ++*this; }
    /// Iterators are equal when both are at the end, or at the same match of the same pattern.
    bool operator==(const MatchIterator& o) const noexcept {
      return regex_ == o.regex_ && (!regex_ || match_.GetSpan(0) == o.match_.GetSpan(0));
    }

   private:
    friend class Regex;
    MatchIterator(const Regex* regex, std::string_view subject);
    const Regex* regex_ = nullptr;
    std::string_view subject_;
    Match match_;
  };
  struct MatchRange {
    MatchIterator first;
    MatchIterator begin() const { return first; }
    MatchIterator end() const { return MatchIterator(); }
  };
  MatchRange Matches(std::string_view subject) const { return MatchRange{MatchIterator(this, subject)}; }

  /// Finds the match after `previous` in the same subject; false at the end.
  bool Next(Match& previous) const;

 private:
  bool Run(std::string_view subject, std::size_t offset, std::uint32_t options, Match& out) const;

  struct CodeDeleter {
    void operator()(void* code) const noexcept;
  };
  std::string pattern_;
  std::unique_ptr<void, CodeDeleter> code_;
  std::size_t capture_count_ = 0;
  bool jit_ = false;
};

}  // namespace Vellum
