#define PCRE2_CODE_UNIT_WIDTH 8
#include "script/Regex.h"

#include <pcre2.h>

#include <algorithm>

#include "script/Format.h"

namespace Vellum {

namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  return n < 0 ? std::string("unknown error") : std::string(reinterpret_cast<const char*>(buffer), std::size_t(n));
}

// One match data block per thread, grown to the largest pattern seen. Every match copies its
// offsets out at once, so a nested match (from a caller's loop body) may reuse it safely.
struct Scratch {
  pcre2_match_data* data = nullptr;
  std::uint32_t pairs = 0;
  ~Scratch() { pcre2_match_data_free(data); }
  // A pair holds the start and end of one group, so a pattern with 2 captures needs 3 pairs, the
  // first for the whole match.
  pcre2_match_data* Get(std::uint32_t needed) {
    if (needed > pairs) {
      pcre2_match_data_free(data);
      data = pcre2_match_data_create(needed, nullptr);
      if (!data) throw RegexError("Out of memory for regular expression match data!");
      pairs = needed;
    }
    return data;
  }
};
thread_local Scratch scratch;

// The byte after the UTF-8 character at `pos` (continuation bytes are skipped).
std::size_t NextCharacter(std::string_view s, std::size_t pos) {
  ++pos;
  while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
  return pos;
}

}  // namespace

void Regex::CodeDeleter::operator()(void* code) const noexcept { pcre2_code_free(static_cast<pcre2_code*>(code)); }

std::string_view Match::Group(std::size_t i) const noexcept {
  // An unset group reads as empty, just like one that matched nothing; TryGroup tells the two
  // apart.
  if (!IsSet(i)) return {};
  return subject_.substr(spans_[i]->start, spans_[i]->size());
}

std::optional<std::string_view> Match::TryGroup(std::size_t i) const noexcept {
  if (!IsSet(i)) return std::nullopt;
  return Group(i);
}

Regex::Regex(std::string_view pattern, std::uint32_t extra_options) : pattern_(pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  // Invalid UTF-8 in a subject is matched as bytes that no character class accepts, so
  // arbitrary input can never make a match fail with an encoding error.
  const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | extra_options;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), options, &error,
                                   &offset, nullptr);
  if (!code) {
    throw RegexError(Format("Invalid regular expression '{0}' at offset {1}: {2}!", pattern_, std::size_t(offset),
                            ErrorText(error)));
  }
  code_.reset(code);
  std::uint32_t captures = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
  capture_count_ = captures;
  // A failed JIT compilation is no error: pcre2_match then interprets the pattern.
  jit_ = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
}

namespace {
constexpr std::uint32_t kInterpreterDepthLimit = 2000;
// Where the pattern could not be compiled to machine code (a target without pcre2's JIT, such as
// the browser's), the interpreter runs it with a backtracking depth near what the JIT's stack
// holds, so that a statement too complex for one is too complex for the other.
pcre2_match_context* InterpreterLimits() {
  static pcre2_match_context* context = [] {
    pcre2_match_context* c = pcre2_match_context_create(nullptr);
    if (c) pcre2_set_depth_limit(c, kInterpreterDepthLimit);
    return c;
  }();
  return context;
}
}  // namespace

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::Run(std::string_view subject, std::size_t offset, std::uint32_t options, Match& out) const {
  out.subject_ = subject;
  out.spans_.clear();
  if (offset > subject.size()) return false;
  pcre2_match_data* data = scratch.Get(static_cast<std::uint32_t>(capture_count_ + 1));
  const int rc = pcre2_match(static_cast<pcre2_code*>(code_.get()), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), offset,
                             options, data, jit_ ? nullptr : InterpreterLimits());
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (rc < 0) throw RegexError(Format("Matching '{0}' failed: {1}!", pattern_, ErrorText(rc)));
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
  out.spans_.resize(capture_count_ + 1);
  for (std::size_t i = 0; i <= capture_count_; ++i) {
    const PCRE2_SIZE start = ovector[2 * i];
    if (start == PCRE2_UNSET) {
      out.spans_[i].reset();
    } else {
      out.spans_[i] = Span{start, ovector[2 * i + 1]};
    }
  }
  return true;
}

bool Regex::Search(std::string_view subject, Match& out, std::size_t offset) const {
  return Run(subject, offset, 0, out);
}

std::optional<Match> Regex::Search(std::string_view subject, std::size_t offset) const {
  Match m;
  if (!Run(subject, offset, 0, m)) return std::nullopt;
  return m;
}

bool Regex::IsMatch(std::string_view subject, std::size_t offset) const {
  thread_local Match m;
  return Run(subject, offset, 0, m);
}

// Anchoring both ends makes the matcher backtrack until the whole subject is covered: a|ab fully
// matches "ab", although a plain search would stop at "a".
bool Regex::FullMatch(std::string_view subject, Match& out) const {
  return Run(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED, out);
}

bool Regex::FullMatch(std::string_view subject) const {
  thread_local Match m;
  return FullMatch(subject, m);
}

bool Regex::Next(Match& previous) const {
  if (!previous.IsSet(0)) return false;
  const std::string_view subject = previous.subject_;
  // Copied out first, because Run clears the spans of the Match it is given, and here that is
  // `previous` itself.
  const Span last = *previous.spans_[0];
  if (last.size() == 0) {
    // After an empty match, first try a non-empty match at the same place, then move on by
    // one character so the iteration always advances.
    if (last.end >= subject.size()) {
      previous.spans_.clear();
      return false;
    }
    // For a* on "ba", the empty match at 0 is followed by a failed try at 'b', then a search from
    // 1 that finds "a", and lastly an empty match at 2.
    if (Run(subject, last.end, PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED, previous)) return true;
    return Run(subject, NextCharacter(subject, last.end), 0, previous);
  }
  return Run(subject, last.end, 0, previous);
}

std::vector<Match> Regex::FindAll(std::string_view subject) const {
  std::vector<Match> all;
  for (const Match& m : Matches(subject)) all.push_back(m);
  return all;
}

// The replacement is inserted literally, without expanding group references. Replacing b by x in
// "abcb" gives "axcx", or "axcb" when `all` is false.
std::string Regex::Replace(std::string_view subject, std::string_view replacement, bool all) const {
  std::string out;
  out.reserve(subject.size());
  std::size_t copied = 0;
  for (const Match& m : Matches(subject)) {
    out.append(subject.substr(copied, m.Start() - copied));
    out.append(replacement);
    copied = m.End();
    if (!all) break;
  }
  out.append(subject.substr(copied));
  return out;
}

Regex::MatchIterator::MatchIterator(const Regex* regex, std::string_view subject) : regex_(regex), subject_(subject) {
  // A null regex_ marks the end of the iteration, and incrementing past it does nothing.
  if (!regex_->Search(subject_, match_, 0)) regex_ = nullptr;
}

Regex::MatchIterator& Regex::MatchIterator::operator++() {
  if (regex_ && !regex_->Next(match_)) regex_ = nullptr;
  return *this;
}

}  // namespace Vellum
