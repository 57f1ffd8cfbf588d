// Second stage of the compiler: indentation checks, the top-level pass over definitions and
// labels, the block tree built from indentation, and the assembly of the finished Script.

#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <system_error>
#include <unordered_set>

#include "script/Format.h"
#include "script/LineArena.h"
#include "script/Parser.h"
#include "script/Threads.h"
#include "script/Utils.h"

namespace Vellum {

namespace {

constexpr char kSpace = ' ';
constexpr char kTab = '\t';
// The lines a thread takes at a time in the passes over every line, and over the top-level ones.
constexpr std::size_t kLinesPerPiece = 8192;
constexpr std::size_t kTopLevelLinesPerPiece = 256;

char IndentCharacter(IndentChar indent_enum, std::span<const RawLine> lines) {
  switch (indent_enum) {
    case IndentChar::Tab: return kTab;
    case IndentChar::Whitespace: return kSpace;
    case IndentChar::Auto: return Script::Parser::InferIndent(lines);
  }
  throw ScriptError("Invalid indent character!");
}

}  // namespace

// ---- Node ----

std::optional<std::int32_t> Script::Parser::Node::span_;

std::optional<std::int32_t> Script::Parser::Node::IndentSpan() { return span_; }

void Script::Parser::Node::IndentSpan(std::optional<std::int32_t> span) {
  // A zero span would divide by zero when a level is computed.
  if (!span || *span <= 0) throw ScriptError("Invalid indentation span!");
  span_ = span;
}

std::int32_t Script::Parser::Node::LevelOf(std::string_view text, char indent) {
  if (!span_ || *span_ <= 0) throw ScriptError("Invalid indentation span!");
  return GetIndent(text, indent) / *span_;
}

Script::Parser::Node::Node(const RawLine& line, char indent)
    : line_(&line), text_(TrimWhitespace(line.Text)), level_(LevelOf(line.Text, indent)) {}

Script::Parser::Node::Node(const RawLine& line, std::int32_t level, LevelGiven)
    : line_(&line), text_(TrimWhitespace(line.Text)), level_(level) {}

Script::Parser::Node Script::Parser::Node::Root() { return Node(); }

RawLine Script::Parser::Node::Line() const {
  if (!line_) return RawLine{};
  return RawLine{line_->Source, text_, line_->Index};
}

std::string Script::Parser::Node::ToString() const {
  if (IsEmpty()) return std::string(text_);
  std::string joined;
  for (const Node& child : Children()) {
    if (!joined.empty()) joined += ", ";
    joined += child.ToString();
  }
  return Format("{0} [{1}]: ({2})", text_, count_, joined);
}

// ---- indentation ----

char Script::Parser::InferIndent(std::span<const RawLine> lines) {
  for (const RawLine& line : lines)
    if (!line.Text.empty() && (line.Text[0] == kSpace || line.Text[0] == kTab)) return line.Text[0];
  throw ScriptError("No indentation found!");
}

std::int32_t Script::Parser::GetIndent(std::string_view s, char indent) noexcept {
  std::size_t n = 0;
  while (n < s.size() && s[n] == indent) ++n;
  return static_cast<std::int32_t>(std::min<std::size_t>(n, INT32_MAX));
}

std::vector<std::int32_t> Script::Parser::GetLineDepths(std::span<const RawLine> lines, char indent,
                                                        StandbyThreads* helpers) {
  std::vector<std::int32_t> depths(lines.size());
  ForPieces(helpers, lines.size(), kLinesPerPiece, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) depths[i] = GetIndent(lines[i].Text, indent);
  });
  return depths;
}

std::vector<std::int32_t> Script::Parser::Diff(std::span<const std::int32_t> x) {
  std::vector<std::int32_t> d;
  if (x.size() < 2) return d;
  d.reserve(x.size() - 1);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) d.push_back(x[i + 1] - x[i]);
  return d;
}

std::int32_t Script::Parser::GetIndentSpan(std::span<const std::int32_t> depths, char indent) {
  // Fewer than two distinct depths means no line is indented relative to another.
  const bool varied = std::any_of(depths.begin(), depths.end(), [&](std::int32_t d) { return d != depths[0]; });
  if (!varied) throw ScriptError("No indentation!");
  if (indent == kTab) return 1;
  std::int32_t span = INT32_MAX;
  for (std::int32_t d : depths)
    if (d > 0 && d < span) span = d;
  for (std::int32_t d : depths)
    if (d % span != 0) throw ScriptError("Irregular indentation!");
  return span;
}

void Script::Parser::CheckIndentSteps(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
                                      std::int32_t span) {
  // The steps of Diff(depths), checked in place.
  for (std::size_t i = 0; i + 1 < depths.size(); ++i)
    if (depths[i + 1] - depths[i] > span)
      throw Located(ScriptError(Format("Unexpected indentation in {0}!", lines[i + 1].ExceptionString())), lines[i + 1]);
}

// ---- top-level pass ----

namespace {

struct TopLevel {
  std::vector<std::string> labels;
  std::vector<int> block_starts;
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool StartsWithBlockKeyword(std::string_view line) {
  for (std::string_view keyword : Script::Parser::UNSUPPORTED_RENPY_BLOCK_KEYWORDS)
    if (StartsWith(line, keyword)) return true;
  return false;
}

void AddDefinition(const RawLine& line, std::string_view trimmed, TextManager& tm) {
  const auto definition = Script::Parser::GetDefinition(trimmed, tm);
  if (!tm.TryAddDefinition(definition->Key, definition->Value))
    throw ScriptError(Format("Variable '{0}' already initialized in {1}!", definition->Key, line.ExceptionString()));
}

// The label a label line names.
std::string LabelOf(const RawLine& line, std::string_view trimmed, Script::Parser::Tokens& tokens) {
  Script::Parser::SplitInto(trimmed, tokens);
  auto result = Script::Parser::tokens2TopLevel(tokens);
  auto* block = dynamic_cast<Script::VelBlock*>(result.get());
  if (!block) throw ScriptError(Format("Invalid label in {0}!", line.ExceptionString()));
  return std::move(block->Label);
}

// What a top-level line is, found before the lines are taken in order.
struct TopLevelLine {
  enum class Kind : std::uint8_t { Ignored, Definition, Label, Failed };
  Kind kind = Kind::Failed;
  std::string label;
  std::exception_ptr error;
};

TopLevelLine ClassifyTopLevel(const RawLine& line, Script::Parser::Tokens& tokens) {
  using Kind = TopLevelLine::Kind;
  try {
    return Script::Parser::AtLine(line, [&]() -> TopLevelLine {
      const std::string_view t = TrimWhitespace(line.Text);
      // The pattern begins with one of its keywords, which most top-level lines do not.
      if (StartsWithBlockKeyword(t) && Script::Parser::GetPatterns().unsupported_renpy_block_re.IsMatch(t))
        return {Kind::Ignored, {}, {}};
      if (StartsWith(t, "define")) return {Kind::Definition, {}, {}};
      if (StartsWith(t, "label")) return {Kind::Label, LabelOf(line, t, tokens), {}};
      throw ScriptError(Format("Invalid top-level statement in {0}!", line.ExceptionString()));
    });
  } catch (...) {
    return {Kind::Failed, {}, std::current_exception()};
  }
}

// The labels are read on several threads when there are `helpers`; the definitions, which are
// checked against those before them, and the errors are then taken in story order, which gives
// the first error a pass in order would.
TopLevel ReadTopLevel(std::span<const RawLine> lines, std::span<const std::int32_t> depths, TextManager& tm,
                      StandbyThreads* helpers) {
  const Logger& logger = Script::Parser::GetLogger();
  const std::vector<int> starts = Utils::FindAllIndexOf(depths, 0);
  std::vector<TopLevelLine> kinds(starts.size());
  ForPieces(helpers, starts.size(), kTopLevelLinesPerPiece, [&](std::size_t begin, std::size_t end) {
    Script::Parser::Tokens tokens;  // reused by every label line
    for (std::size_t k = begin; k < end; ++k) kinds[k] = ClassifyTopLevel(lines[starts[k]], tokens);
  });
  TopLevel top;
  top.labels.reserve(starts.size());
  top.block_starts.reserve(starts.size());
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const RawLine& line = lines[starts[k]];
    switch (kinds[k].kind) {
      case TopLevelLine::Kind::Ignored:
        logger.Log(Format("Ignoring top-level Ren'Py block '{0}'", TrimWhitespace(line.Text)));
        break;
      case TopLevelLine::Kind::Definition:
        Script::Parser::AtLine(line, [&] { AddDefinition(line, TrimWhitespace(line.Text), tm); });
        break;
      case TopLevelLine::Kind::Label:
        top.labels.push_back(std::move(kinds[k].label));
        top.block_starts.push_back(starts[k]);
        break;
      case TopLevelLine::Kind::Failed: std::rethrow_exception(kinds[k].error);
    }
  }
  return top;
}

// The story's labels, for the checks of jumps and calls; a second label of one name fails at
// its line.
std::unordered_set<std::string_view> CheckDuplicateLabels(std::span<const RawLine> lines, const TopLevel& top) {
  std::unordered_set<std::string_view> seen;
  seen.reserve(top.labels.size());
  for (std::size_t k = 0; k < top.labels.size(); ++k)
    if (!seen.insert(top.labels[k]).second)
      throw Script::Parser::Located(ScriptError("Duplicate labels!"), lines[top.block_starts[k]]);
  return seen;
}

// The indentation span; "Irregular indentation!" names the first line off the span (the other
// failures concern the story as a whole).
std::int32_t IndentSpanOf(std::span<const RawLine> lines, std::span<const std::int32_t> depths, char indent) {
  try {
    return Script::Parser::GetIndentSpan(depths, indent);
  } catch (const ScriptError& e) {
    std::int32_t smallest = INT32_MAX;
    for (std::int32_t d : depths)
      if (d > 0 && d < smallest) smallest = d;
    for (std::size_t i = 0; i < depths.size() && smallest != INT32_MAX; ++i)
      if (depths[i] % smallest != 0) throw Script::Parser::Located(e, lines[i]);
    throw;
  }
}

// Installs the checks of one compilation and takes them away when it ends, however it ends.
struct ChecksInstalled {
  explicit ChecksInstalled(Script::Parser::Checks checks) { Script::Parser::CurrentChecks() = checks; }
  ~ChecksInstalled() { Script::Parser::CurrentChecks() = {}; }
  ChecksInstalled(const ChecksInstalled&) = delete;
  ChecksInstalled& operator=(const ChecksInstalled&) = delete;
};

// A story converted in runs of labels on several threads has at least two runs of this many
// labels.
constexpr std::size_t kBlocksPerRun = 64;

// Whether a story of `lines` may be converted on several threads: a logged compilation keeps to
// one pass, so that its log reads in order; so does one that files source positions, into one
// map, and a build without threads. The story must also be large enough for two runs.
bool MayConvertOnThreads(std::size_t lines, const Script::Parser::Checks& checks) {
  return VELLUM_THREADS && lines >= 2 * kBlocksPerRun * 2 && !Script::Parser::GetLogger().Enabled && !checks.positions;
}

}  // namespace

std::unique_ptr<Script> Script::Parser::ParseLines(std::span<const RawLine> lines, IndentChar indent_enum,
                                                   bool ignore_unsupported_renpy, CompileChecks checks,
                                                   StandbyThreads* helpers) {
  StandbyThreads* standby = nullptr;
#if VELLUM_THREADS
  // The threads that may convert a large story start now unless the caller has them, while
  // this one makes the passes before; they end unused when the story turns out to have too few
  // labels or fails first.
  std::optional<StandbyThreads> own;
  if (MayConvertOnThreads(lines.size(), Checks{nullptr, nullptr, checks.positions}))
    standby = helpers ? helpers : &own.emplace(CompileThreads() - 1);
#else
  (void)helpers;
#endif
  const char indent = IndentCharacter(indent_enum, lines);
  const std::vector<std::int32_t> depths = GetLineDepths(lines, indent, standby);
  const std::int32_t span = IndentSpanOf(lines, depths, indent);
  CheckIndentSteps(lines, depths, span);

  auto tm = std::make_shared<TextManager>();
  const TopLevel top = ReadTopLevel(lines, depths, *tm, standby);
  const std::unordered_set<std::string_view> labels = CheckDuplicateLabels(lines, top);
  const ChecksInstalled installed(Checks{checks.labels ? &labels : nullptr, checks.host_names, checks.positions});
  const Logger& logger = GetLogger();
  if (logger.Enabled) {
    Utils::LogArray("Labels", top.labels, logger);
    Utils::LogArray("Block line indices", top.block_starts, logger);
  }

  Node::IndentSpan(span);
  return tree2script(lines, depths, top.block_starts, std::move(tm), ignore_unsupported_renpy, standby);
}

unsigned Script::Parser::CompileThreads() { return ThreadsToUse(16); }

// ---- tree ----

Script::Parser::Tree::Tree(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
                           std::span<const int> label_lines_indices)
    : lines_(lines), depths_(depths), root_(Node::Root()) {
  if (!Node::span_ || *Node::span_ <= 0) throw ScriptError("Invalid indentation span!");
  // Every node stands for a line of its own from the first label on, so the buffer never
  // grows past this.
  nodes_.reserve(label_lines_indices.empty() ? 0 : lines.size() - static_cast<std::size_t>(label_lines_indices[0]));
  for (int start : label_lines_indices) {
    Node node(lines[start], depths[start] / *Node::span_, Node::LevelGiven{});
    std::size_t i = static_cast<std::size_t>(start);
    Collect(node, i);
    pending_.push_back(node);
  }
  root_.children_ = nodes_.data() + nodes_.size();
  root_.count_ = static_cast<std::uint32_t>(pending_.size());
  nodes_.insert(nodes_.end(), pending_.begin(), pending_.end());
  pending_ = {};
}

// Children are gathered on `pending_`, a stack shared by the whole walk, and moved into the
// node buffer side by side once their parent's body is complete.
void Script::Parser::Tree::Collect(Node& parent, std::size_t& i) {
  const std::size_t first = pending_.size();
  const std::int32_t span = *Node::span_;
  while (++i < lines_.size()) {
    const std::int32_t level = depths_[i] / span;
    if (level <= parent.Level()) {
      --i;
      break;
    }
    if (level > MAX_NESTING_LEVEL)
      throw Located(ScriptError(Format("Nesting deeper than {0} levels in {1}!", MAX_NESTING_LEVEL,
                                       lines_[i].ExceptionString())),
                    lines_[i]);
    Node node(lines_[i], level, Node::LevelGiven{});
    Collect(node, i);
    pending_.push_back(node);
  }
  parent.children_ = nodes_.data() + nodes_.size();
  parent.count_ = static_cast<std::uint32_t>(pending_.size() - first);
  nodes_.insert(nodes_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(first), pending_.end());
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(first), pending_.end());
}

Script::Parser::Tree Script::Parser::renpy2tree(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
                                                std::span<const int> label_lines_indices, bool print) {
  Tree tree(lines, depths, label_lines_indices);
  const Logger& logger = GetLogger();
  if (print && logger.Enabled) logger.Log(tree.Root().ToString());
  return tree;
}

std::unique_ptr<Script> Script::Parser::tree2script(std::span<const RawLine> lines,
                                                    std::span<const std::int32_t> depths,
                                                    std::span<const int> label_lines_indices,
                                                    std::shared_ptr<TextManager> tm, bool ignore_unsupported_renpy,
                                                    StandbyThreads* helpers) {
  const auto convert = [&](const Node& child, TextManager& texts) {
    try {
      // A label without body would be taken for a single statement outside any block.
      if (child.IsEmpty()) throw ScriptError(Format("Label without body in {0}!", child.Line().ExceptionString()));
      LinePtr line = node2ILine(child, std::nullopt, nullptr, texts, ignore_unsupported_renpy);
      if (!dynamic_cast<VelBlock*>(line.get()))
        throw ScriptError(Format("Invalid label in {0}!", child.Line().ExceptionString()));
      NotePosition(*line, child);
      return std::unique_ptr<VelBlock>(static_cast<VelBlock*>(line.release()));
    } catch (const SourceError&) {
      throw;
    } catch (const ScriptError& e) {
      throw Located(e, child.Line());
    }
  };
  const std::size_t labels = label_lines_indices.size();
  // A large story is built and converted in runs of consecutive labels on several threads (the
  // `helpers` and this one), each run filing its texts into a table of its own; the tables are
  // then joined in story order, which gives the table one pass would give. A failure to build
  // the tree of any label comes before any failure to convert one, as when the whole tree is
  // built first; among failures of one kind the first label in story order gives the error.
  const std::size_t workers = std::min<std::size_t>(labels / kBlocksPerRun, CompileThreads());
  // The lines of each run are cut from an arena of its own (see LineArena).
  if (!helpers || workers < 2 || !MayConvertOnThreads(lines.size(), CurrentChecks())) {
    const Tree tree = renpy2tree(lines, depths, label_lines_indices, true);
    LineArena arena;
    const LineArena::Scope scope(arena);
    std::vector<std::unique_ptr<VelBlock>> blocks;
    blocks.reserve(labels);
    for (const Node& child : tree.Root().Children()) blocks.push_back(convert(child, *tm));
    return blocks2script(std::move(blocks), std::move(tm));
  }
#if VELLUM_THREADS
  // The runs are several per thread, each thread taking the next run when it is done with
  // one: a thread that starts late, or runs slower, then takes fewer of them.
  constexpr std::size_t kRunsPerThread = 4;
  const std::size_t runs = std::min<std::size_t>(labels / kBlocksPerRun, kRunsPerThread * workers);
  struct Run {
    std::size_t begin = 0, end = 0;
    TextManager texts;
    std::vector<std::unique_ptr<VelBlock>> blocks;
    std::exception_ptr treeError, error;
  };
  std::vector<Run> parts(runs);
  for (std::size_t k = 0; k < runs; ++k) {
    parts[k].begin = labels * k / runs;
    parts[k].end = labels * (k + 1) / runs;
    // The story's variables, which interpolated texts are checked against.
    for (const auto& [name, value] : tm->Globals()) parts[k].texts.TryAddDefinition(name, value);
  }
  const Checks checks = CurrentChecks();
  const auto work = [&](Run& run) {
    // The run's labels end where the next run's begin.
    const std::size_t last = run.end < labels ? static_cast<std::size_t>(label_lines_indices[run.end]) : lines.size();
    std::optional<Tree> tree;
    try {
      tree.emplace(lines.first(last), depths.first(last), label_lines_indices.subspan(run.begin, run.end - run.begin));
    } catch (...) {
      run.treeError = std::current_exception();
      return;
    }
    LineArena arena;
    const LineArena::Scope scope(arena);
    run.blocks.reserve(run.end - run.begin);
    for (const Node& child : tree->Root().Children()) {
      try {
        run.blocks.push_back(convert(child, run.texts));
      } catch (...) {
        run.error = std::current_exception();
        return;
      }
    }
  };
  std::atomic<std::size_t> next{0};
  const auto take_runs = [&] {
    for (std::size_t k; (k = next.fetch_add(1)) < runs;) work(parts[k]);
  };
  // Each thread has its own checks installed: this one's are already.
  const std::thread::id self = std::this_thread::get_id();
  helpers->Share([&] {
    if (std::this_thread::get_id() == self) return take_runs();
    const ChecksInstalled installed(checks);
    take_runs();
  });
  for (Run& run : parts)
    if (run.treeError) std::rethrow_exception(run.treeError);
  for (Run& run : parts)
    if (run.error) std::rethrow_exception(run.error);
  // The runs' texts joined into the story's table and their blocks filed into the script, the
  // two side by side (neither touches what the other does; a run alone does both in turn).
  auto script = std::make_unique<Script>(tm);
  script->Blocks.reserve(labels);
  std::atomic<int> next_job{0};
  std::exception_ptr errors[2];
  helpers->Share([&] {
    for (int job; (job = next_job.fetch_add(1)) < 2;) {
      try {
        if (job == 0) {
          tm->ReserveLabels(labels);
          for (Run& run : parts) tm->AddTextsOf(std::move(run.texts));
        } else {
          for (Run& run : parts)
            for (auto& block : run.blocks) script->AddBlock(std::move(block));
        }
      } catch (...) {
        errors[job] = std::current_exception();
      }
    }
  });
  helpers->Release();  // nothing more for them
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
  return script;
#else
  return nullptr;  // not reached: without threads every story takes the pass above
#endif
}

std::unique_ptr<Script> Script::Parser::blocks2script(std::vector<std::unique_ptr<VelBlock>> blocks,
                                                      std::shared_ptr<TextManager> tm) {
  auto script = std::make_unique<Script>(std::move(tm));
  script->Blocks.reserve(blocks.size());
  for (auto& block : blocks) script->AddBlock(std::move(block));
  return script;
}

}  // namespace Vellum
