// First stage of the compiler: finding the source files, decoding them, splitting them into
// lines, stripping comments and dropping the lines no later stage looks at.

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include "script/Format.h"
#include "script/Parser.h"
#include "script/Threads.h"
#include "script/Utils.h"

namespace Vellum {

namespace fs = std::filesystem;

namespace {

std::string JoinedKeywords(std::span<const std::string_view> words) {
  std::string joined;
  for (std::string_view w : words) {
    if (!joined.empty()) joined += '|';
    joined += w;
  }
  return joined;
}

const std::string kArgument = R"re((?:[a-z,A-Z,_]\w*|"\w+"|'\w+'|\d+(?:\.\d+(?:f)?)?))re";

// ---- decoding ----

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// 0-based line number of byte `offset` in text whose lines end at CR, LF or CR LF.
std::int32_t LineNumberAt(std::string_view text, std::size_t offset) {
  std::int32_t line = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

[[noreturn]] void BadEncoding(const std::string& source, std::string_view encoding, std::int32_t line) {
  throw SourceError(Format("'{0}' at line {1}: invalid {2} text!", source, line + 1, encoding), source, line + 1);
}

// Transcodes UTF-16 (without its byte-order mark) to UTF-8.
std::string FromUtf16(std::string_view bytes, bool big_endian, const std::string& source) {
  std::string out;
  out.reserve(bytes.size());
  std::int32_t line = 0;
  bool after_cr = false;
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(big_endian ? (a << 8 | b) : (b << 8 | a));
  };
  if (bytes.size() % 2 != 0) BadEncoding(source, "UTF-16", LineNumberAt(bytes, bytes.size()));
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 3 >= bytes.size()) BadEncoding(source, "UTF-16", line);
      const char32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) BadEncoding(source, "UTF-16", line);
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      BadEncoding(source, "UTF-16", line);
    }
    if (cp == '\n') line += after_cr ? 0 : 1;
    else if (cp == '\r') ++line;
    after_cr = cp == '\r';
    AppendUtf8(out, cp);
  }
  return out;
}

// Whether none of the eight bytes at `p` has its high bit set.
bool IsAscii8(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence, or npos.
std::size_t InvalidUtf8At(std::string_view s) {
  std::size_t i = 0;
  const auto cont = [&](std::size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  while (i < s.size()) {
    // Stories are mostly ASCII: skip it eight bytes at a time.
    while (i + 8 <= s.size() && IsAscii8(s.data() + i)) i += 8;
    if (i == s.size()) break;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 0;  // continuation bytes
    if (c >= 0xC2 && c <= 0xDF)
      n = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      n = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      n = 3;
    else
      return i;
    char32_t cp = c & (0x3Fu >> n);  // the lead byte's payload: 5, 4 or 3 bits
    for (std::size_t k = 1; k <= n; ++k) {
      if (!cont(i + k)) return i;
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    const bool overlong = (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += n + 1;
  }
  return std::string_view::npos;
}

// The file's text as UTF-8: a byte-order mark selects the encoding, no mark means UTF-8.
// UTF-8 text is used in place; UTF-16 text is transcoded into `transcoded`.
std::string_view Decode(std::string_view bytes, const std::string& source, std::string& transcoded) {
  const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  if (starts("\xFF\xFE")) return transcoded = FromUtf16(bytes.substr(2), false, source);
  if (starts("\xFE\xFF")) return transcoded = FromUtf16(bytes.substr(2), true, source);
  if (starts("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (const std::size_t bad = InvalidUtf8At(bytes); bad != std::string_view::npos)
    BadEncoding(source, "UTF-8", LineNumberAt(bytes, bad));
  return bytes;
}

// No story text holds a NUL character; a file that does is most likely UTF-16 without its
// byte-order mark, and would otherwise fail later with a misleading message.
void CheckNoNul(std::string_view text, const std::string& source) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return;
  const std::int32_t line = LineNumberAt(text, nul);
  throw SourceError(Format("'{0}' at line {1}: a NUL character in the text (UTF-16 without a byte-order mark?)!",
                           source, line + 1),
                    source, line + 1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw ScriptError(Format("Cannot read '{0}'!", path));
  const std::streamoff size = in.tellg();
  if (size < 0) throw ScriptError(Format("Cannot read '{0}'!", path));
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) throw ScriptError(Format("Cannot read '{0}'!", path));
  return bytes;
}

// The number of LF bytes; finding each with find (memchr) beats a loop over every byte.
std::size_t CountLineFeeds(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) ++count;
  return count;
}

// Position of the first CR or LF, or npos.
std::size_t FindLineBreak(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || text[i] == '\r') return i;
  return std::string_view::npos;
}

// A file's path and its text in one block, which every line read from it keeps alive through
// its Source (the path, shared with this block): the lines view the text instead of copying it.
struct SourceText {
  std::string path;
  std::string bytes;       // as read
  std::string transcoded;  // the text as UTF-8, when the file is UTF-16
};

// Whether a trimmed line is a Ren'Py statement the language does not support.
bool IsUnsupportedStatement(std::string_view trimmed) {
  return trimmed.starts_with('$') || Script::Parser::GetPatterns().unsupported_renpy_re.IsMatch(trimmed);
}

}  // namespace

const Script::Parser::Patterns& Script::Parser::GetPatterns() {
  static const Patterns patterns{
      Regex(Format(R"re(^({0}) \w+)re", JoinedKeywords(UNSUPPORTED_RENPY_KEYWORDS))),
      Regex(R"re((\#.*?)$)re"),
      Regex(Format(R"re(^({0}) ?.*:$)re", JoinedKeywords(UNSUPPORTED_RENPY_BLOCK_KEYWORDS))),
      Regex(R"re(^(?:(\w+) )?"(.+)"$)re"),
      Regex(R"re(^(?:(\w+) )?"(.+)"(?: if (\w+))?$)re"),
      Regex(R"re(^define\s+(\w+)\s+=\s+(?:"(.*)"|(\d+(?:\.\d+)?))\s*$)re"),
      Regex(R"re(^\d+$)re"),
      Regex(R"re(\[[^\]]*\[)re"),
      Regex(Format(R"re(^(\w+)\s*(?:\(({0}(?:,{0})*)?\))?$)re", kArgument)),
      TextManager::InterpolationPattern(),
  };
  return patterns;
}

Logger& Script::Parser::GetLogger() {
  static Logger logger("Parser", {}, false);
  return logger;
}

std::unique_ptr<Script> Script::Parser::ParseSource(const std::string& path, bool recursive, IndentChar indent,
                                                    bool ignore_unsupported_renpy, CompileChecks checks) {
#if VELLUM_THREADS
  // One set of threads reads the files and converts the story.
  StandbyThreads threads(CompileThreads() - 1);
  StandbyThreads* const helpers = &threads;
#else
  StandbyThreads* const helpers = nullptr;
#endif
  const LineBlock lines = LoadLines(path, recursive, ignore_unsupported_renpy, helpers);
  return ParseLines(lines, indent, ignore_unsupported_renpy, checks, helpers);
}

std::unique_ptr<Script> Script::FromSource(const std::string& path, bool recursive, IndentChar indent,
                                           bool ignore_unsupported_renpy) {
  return Parser::ParseSource(path, recursive, indent, ignore_unsupported_renpy);
}

std::vector<RawLine> Script::Parser::LoadRawLines(const std::string& path, bool recursive,
                                                  bool ignore_unsupported_renpy) {
  LineBlock block = LoadLines(path, recursive, ignore_unsupported_renpy);
  return std::vector<RawLine>(std::make_move_iterator(block.data_), std::make_move_iterator(block.data_ + block.size_));
}

Script::Parser::LineBlock::LineBlock(std::size_t size)
    : data_(static_cast<RawLine*>(::operator new(size * sizeof(RawLine)))) {}

Script::Parser::LineBlock::LineBlock(LineBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Script::Parser::LineBlock& Script::Parser::LineBlock::operator=(LineBlock&& other) noexcept {
  if (this != &other) {
    this->~LineBlock();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

Script::Parser::LineBlock::~LineBlock() {
  std::destroy_n(data_, size_);
  ::operator delete(data_);
  data_ = nullptr;
  size_ = 0;
}

Script::Parser::LineBlock Script::Parser::LoadLines(const std::string& path, bool recursive,
                                                    bool ignore_unsupported_renpy, StandbyThreads* helpers) {
  // The lines of each file, then all of them moved into one block.
  std::vector<std::vector<RawLine>> parts;
#if VELLUM_THREADS
  std::optional<StandbyThreads> own;  // when the caller has no helpers
#endif
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    const std::vector<std::string> files = Utils::GetScriptFiles(path, recursive);
    if (files.empty()) throw SourceError("No .rpy file in the folder!", path, 0);
    parts.resize(files.size());
    // Lines are logged as they are read, so a logged read keeps to one file at a time, as does
    // a build without threads.
    if (!VELLUM_THREADS || files.size() < 2 || GetLogger().Enabled) {
      for (std::size_t i = 0; i < files.size(); ++i)
        AppendFileLines(ReadFile(files[i]), files[i], ignore_unsupported_renpy, parts[i]);
      helpers = nullptr;
    } else {
#if VELLUM_THREADS
      // Each file read and split on a thread of its own; the first file that fails, in file
      // order, gives the error, as a read of one file after the other would.
      if (!helpers)
        helpers = &own.emplace(std::min<unsigned>(static_cast<unsigned>(files.size()), CompileThreads()) - 1);
      std::vector<std::exception_ptr> errors(files.size());
      ForPieces(helpers, files.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          try {
            AppendFileLines(ReadFile(files[i]), files[i], ignore_unsupported_renpy, parts[i]);
          } catch (...) {
            errors[i] = std::current_exception();
          }
        }
      });
      for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
#endif
    }
  } else if (fs::is_regular_file(path, ec)) {
    parts.resize(1);
    AppendFileLines(ReadFile(path), path, ignore_unsupported_renpy, parts[0]);
    helpers = nullptr;
  } else {
    throw ScriptError("Missing source file or directory!");
  }
  std::vector<std::size_t> offsets(parts.size() + 1, 0);
  for (std::size_t i = 0; i < parts.size(); ++i) offsets[i + 1] = offsets[i] + parts[i].size();
  LineBlock block(offsets.back());
  // Moving a line cannot fail: each part lands in its place, on whichever thread takes it, and
  // its emptied vector is freed there.
  ForPieces(helpers, parts.size(), 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      std::uninitialized_move(parts[i].begin(), parts[i].end(), block.data_ + offsets[i]);
      parts[i] = {};
    }
  });
  block.size_ = offsets.back();
  return block;
}

std::vector<RawLine> Script::Parser::ReadLines(const std::string& path, bool ignore_unsupported_renpy) {
  std::vector<RawLine> lines;
  AppendFileLines(ReadFile(path), path, ignore_unsupported_renpy, lines);
  return lines;
}

std::vector<RawLine> Script::Parser::ReadLinesFromBytes(std::string_view bytes, const std::string& source,
                                                        bool ignore_unsupported_renpy) {
  std::vector<RawLine> lines;
  AppendLines(bytes, source, ignore_unsupported_renpy, lines);
  return lines;
}

std::string_view Script::Parser::StripComment(std::string_view line) {
  if (line.find('#') == std::string_view::npos) return line;
  if (line.find('"') == std::string_view::npos) {
    static thread_local Match m;
    return GetPatterns().comment_no_quotes_re.Search(line, m) ? line.substr(0, m.Start(1)) : line;
  }
  // The pattern with quotes needs a look-behind of any length, which the matcher lacks:
  // its meaning, cut at the first # that has at least two double quotes before it.
  int quotes = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') ++quotes;
    else if (line[i] == '#' && quotes >= 2) return line.substr(0, i);
  }
  return line;
}

void Script::Parser::AppendLines(std::string_view bytes, const std::string& source, bool ignore_unsupported_renpy,
                                 std::vector<RawLine>& out) {
  AppendFileLines(std::string(bytes), source, ignore_unsupported_renpy, out);
}

void Script::Parser::AppendFileLines(std::string&& bytes, const std::string& source, bool ignore_unsupported_renpy,
                                     std::vector<RawLine>& out) {
  const auto file = std::make_shared<SourceText>();
  file->path = source;
  file->bytes = std::move(bytes);
  const std::string_view text = Decode(file->bytes, source, file->transcoded);
  if (!file->transcoded.empty()) file->bytes = {};  // what is left is the UTF-8 text
  CheckNoNul(text, source);
  const Logger& logger = GetLogger();
  const SharedString shared_source(std::shared_ptr<const std::string>(file, &file->path));
  const std::size_t needed = out.size() + CountLineFeeds(text) + 1;
  if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
  // Most files have no CR at all; their lines are then found by LF alone.
  const bool has_cr = text.find('\r') != std::string_view::npos;
  std::string_view rest = text;
  std::int32_t index = 0;
  while (!rest.empty()) {
    const std::size_t end = has_cr ? FindLineBreak(rest) : rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) rest = {};
    else rest.remove_prefix(end + (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1));
    if (line.find('#') != std::string_view::npos) {
      line = StripComment(line);
      if (logger.Enabled) logger.Log(line);
    }
    line = TrimEndWhitespace(line);
    const std::string_view trimmed = TrimStartWhitespace(line);
    const std::int32_t position = index++;
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (ignore_unsupported_renpy && IsUnsupportedStatement(trimmed)) {
      logger.Log(Format("Ignoring '{0}'", trimmed));
      continue;
    }
    out.push_back(RawLine{shared_source, line, position});
  }
}

std::string Script::Parser::UnescapeTextString(std::string_view s) {
  if (s.find('\\') == std::string_view::npos) return std::string(s);
  std::string once;
  once.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    once += s[i];
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\\') ++i;
  }
  std::string out;
  out.reserve(once.size());
  for (std::size_t i = 0; i < once.size(); ++i) {
    if (once[i] == '\\' && i + 1 < once.size() && once[i + 1] == '"') continue;
    out += once[i];
  }
  return out;
}

std::string Script::Parser::CustomUnescapeString(std::string_view s) { return TextManager::CustomUnescapeString(s); }

}  // namespace Vellum
