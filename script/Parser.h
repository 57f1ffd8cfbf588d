#pragma once
// The source compiler: turns .rpy story sources into a Script and its text table.
//
// Three stages, each in its own source file:
//   ParserSource.cpp     finding and reading files, comment stripping, filtering, escapes
//   ParserTree.cpp       indentation checks, the top-level pass, the block tree, assembly
//   ParserStatements.cpp rule tables, statements, choices, function calls, literals, texts
//
// Every failure throws ScriptError with its fixed message and ends the compilation; nothing
// partial is returned. The compiler handles one compilation at a time in a process: the
// indentation span is static state shared by every Node (see Node::IndentSpan). ParseLines
// sets it before the first node of each compilation is made and leaves it set afterwards;
// nothing else of one compilation is carried into the next.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "script/Errors.h"
#include "script/HostNames.h"
#include "script/IndentChar.h"
#include "script/Literal.h"
#include "script/Logger.h"
#include "script/RawLine.h"
#include "script/Regex.h"
#include "script/Script.h"
#include "script/TextManager.h"

namespace Vellum {

class StandbyThreads;

class Script::Parser {
 public:
  Parser() = delete;

  using Tokens = std::vector<std::string_view>;
  using LinePtr = std::unique_ptr<Line>;

  static constexpr std::array<std::string_view, 8> UNSUPPORTED_RENPY_KEYWORDS = {
      "with", "show", "hide", "play", "stop", "scene", "image", "pause"};
  static constexpr std::array<std::string_view, 3> UNSUPPORTED_RENPY_BLOCK_KEYWORDS = {"init", "python",
                                                                                      "init python"};
  static constexpr char COMMA_SPLIT = ',';
  /// Deepest nesting level accepted inside a label; deeper sources fail instead of exhausting
  /// the stack of the recursive stages (here and in the script model).
  static constexpr int MAX_NESTING_LEVEL = 100;

  /// The compiler's patterns, built once on first use and kept for the life of the program.
  struct Patterns {
    Regex unsupported_renpy_re;
    Regex comment_no_quotes_re;
    Regex unsupported_renpy_block_re;
    Regex line_re;
    Regex choice_re;
    Regex define_re;
    Regex integer_re;
    Regex nested_interpolation_re;
    Regex function_call_re;
    /// Shared with the text table.
    const Regex& string_interpolation_re;
  };
  static const Patterns& GetPatterns();

  /// The compiler's logger, named "Parser". It starts disabled, so the library stays quiet
  /// unless a tool turns it on (and may give it its own sink), as vellum-compile --verbose does.
  static Logger& GetLogger();

  // ---- sources and raw lines ----

  /// LoadRawLines, then ParseLines.
  static std::unique_ptr<Script> ParseSource(const std::string& path, bool recursive, IndentChar indent,
                                             bool ignore_unsupported_renpy, CompileChecks checks = {});
  /// The kept lines of one file or of every .rpy file of a directory (sorted by name).
  /// Fails with "Missing source file or directory!".
  static std::vector<RawLine> LoadRawLines(const std::string& path, bool recursive, bool ignore_unsupported_renpy);

  /// Lines side by side in a block of their own, which they are moved into on the threads
  /// that read them (a vector would construct its items on one thread).
  class LineBlock {
   public:
    LineBlock() = default;
    LineBlock(LineBlock&& other) noexcept;
    LineBlock& operator=(LineBlock&& other) noexcept;
    ~LineBlock();
    std::span<const RawLine> Lines() const noexcept { return {data_, size_}; }
    operator std::span<const RawLine>() const noexcept { return Lines(); }

   private:
    friend class Parser;
    explicit LineBlock(std::size_t size);
    RawLine* data_ = nullptr;  // raw storage, its first size_ items made
    std::size_t size_ = 0;
  };
  /// The threads a compile may read and convert a story on, the caller's included.
  static unsigned CompileThreads();
  /// As LoadRawLines, the files read on the `helpers` too (none: on threads of its own).
  static LineBlock LoadLines(const std::string& path, bool recursive, bool ignore_unsupported_renpy,
                             StandbyThreads* helpers = nullptr);
  /// The kept lines of one file, in file order.
  static std::vector<RawLine> ReadLines(const std::string& path, bool ignore_unsupported_renpy);
  /// As ReadLines, over the bytes of a file already in memory; `source` names it in messages.
  /// A byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; text that is not valid in its
  /// encoding fails naming the line.
  static std::vector<RawLine> ReadLinesFromBytes(std::string_view bytes, const std::string& source,
                                                 bool ignore_unsupported_renpy);
  /// Appends the kept lines of `bytes` to `out` (what the two readers above share). The lines
  /// view a copy of the bytes that their Source keeps.
  static void AppendLines(std::string_view bytes, const std::string& source, bool ignore_unsupported_renpy,
                          std::vector<RawLine>& out);
  /// As AppendLines, the lines viewing `bytes` themselves.
  static void AppendFileLines(std::string&& bytes, const std::string& source, bool ignore_unsupported_renpy,
                              std::vector<RawLine>& out);
  /// Removes the comment of one line: from the first # when the line has no double quote,
  /// else from the first # that has at least two double quotes before it.
  static std::string_view StripComment(std::string_view line);
  /// "\\" becomes "\", then "\"" becomes a double quote.
  static std::string UnescapeTextString(std::string_view s);
  /// "\[" becomes "[".
  static std::string CustomUnescapeString(std::string_view s);

  // ---- indentation and block tree ----

  class Tree;

  /// One source line and the lines indented below it. A node refers to its RawLine (it does
  /// not copy it): the lines must outlive the tree, as they do within ParseLines. The nodes of
  /// a tree live in one buffer that its Tree owns, each node's children side by side there.
  class Node {
   public:
    /// Shared by every node; set once per compilation by ParseLines. Setting no value, a
    /// negative value or zero fails with "Invalid indentation span!".
    static std::optional<std::int32_t> IndentSpan();
    static void IndentSpan(std::optional<std::int32_t> span);

    /// Level is the line's count of leading `indent` characters divided by the span.
    Node(const RawLine& line, char indent);
    /// The root: an empty line, level -1, no children.
    static Node Root();

    /// The line's text, trimmed on both sides.
    std::string_view Label() const noexcept { return text_; }
    /// The line, trimmed (its Source and Index kept; its text a view into the line's).
    RawLine Line() const;
    std::int32_t Level() const noexcept { return level_; }
    std::span<const Node> Children() const noexcept { return {children_, count_}; }
    bool IsEmpty() const noexcept { return count_ == 0; }
    /// The text alone, or "text [n]: (child, child...)".
    std::string ToString() const;

    /// The level a line would get, without making the node.
    static std::int32_t LevelOf(std::string_view text, char indent);

   private:
    friend class Tree;
    Node() = default;
    /// As Node(line, indent) with the line's level known.
    struct LevelGiven {};
    Node(const RawLine& line, std::int32_t level, LevelGiven);
    const RawLine* line_ = nullptr;
    std::string_view text_;
    std::int32_t level_ = -1;
    std::uint32_t count_ = 0;
    const Node* children_ = nullptr;
    static std::optional<std::int32_t> span_;
  };

  /// The block tree of a story: the root, whose children are its labels, and every node below.
  class Tree {
   public:
    /// The tree of the labels starting at `label_lines_indices`, each with the lines indented
    /// below it; `depths` holds each line's count of `indent` characters. Fails with "Nesting
    /// deeper than ..." at a line more than MAX_NESTING_LEVEL levels deep.
    Tree(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
         std::span<const int> label_lines_indices);
    Tree(Tree&&) noexcept = default;
    Tree& operator=(Tree&&) noexcept = default;
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    const Node& Root() const noexcept { return root_; }

   private:
    // Collects the body of `parent` from the lines after `i`; `i` ends at its last line.
    void Collect(Node& parent, std::size_t& i);

    std::span<const RawLine> lines_;
    std::span<const std::int32_t> depths_;
    // Reserved at the start for every line from the first label on, so a node's children
    // never move once placed.
    std::vector<Node> nodes_;
    std::vector<Node> pending_;  // the children of the nodes being collected
    Node root_;
  };

  /// The whole second and third stage: indentation, top-level pass, tree, conversion, with
  /// the `checks` asked for. An error raised for one line is a SourceError naming it.
  /// A large story is converted on the `helpers` and this thread (none: on threads started by
  /// the call).
  static std::unique_ptr<Script> ParseLines(std::span<const RawLine> lines, IndentChar indent_enum,
                                            bool ignore_unsupported_renpy, CompileChecks checks = {},
                                            StandbyThreads* helpers = nullptr);

  /// What the statements of the compilation under way are checked against: the story's labels
  /// (targets of jumps and calls; none: not checked) and the host's names (none: not checked).
  /// ParseLines sets them for its compilation and clears them after.
  struct Checks {
    const std::unordered_set<std::string_view>* labels = nullptr;
    const HostNames* host_names = nullptr;
    SourcePositions* positions = nullptr;
  };
  static Checks& CurrentChecks();
  /// Fails when `line` (made from `node`) names a label the story lacks, or a name the host
  /// does not bind.
  static void CheckNames(const Line& line, const Node& node);
  /// Files the position of `line`, made from `node`, when the compile asked for positions.
  static void NotePosition(const Line& line, const Node& node);
  /// `error` as a SourceError naming the line `at`, with the same message.
  static SourceError Located(const ScriptError& error, const RawLine& at);
  /// Runs `step` for the line `at`; an error it raises that names no source yet comes out as
  /// Located at this line.
  template <typename Step>
  static decltype(auto) AtLine(const RawLine& at, Step&& step);
  /// The first character of the first text that begins with a space or a tab; fails with
  /// "No indentation found!".
  static char InferIndent(std::span<const RawLine> lines);
  /// Each line's count of leading `indent` characters; on the `helpers` too when there are some.
  static std::vector<std::int32_t> GetLineDepths(std::span<const RawLine> lines, char indent,
                                                 StandbyThreads* helpers = nullptr);
  static std::vector<std::int32_t> Diff(std::span<const std::int32_t> x);
  static std::int32_t GetIndent(std::string_view s, char indent) noexcept;
  /// The indentation span (1 for tabs, the smallest positive depth for spaces); fails with
  /// "No indentation!" or "Irregular indentation!".
  static std::int32_t GetIndentSpan(std::span<const std::int32_t> depths, char indent);
  /// Fails with "Unexpected indentation in {0}!" at the first line deeper than one span below
  /// its predecessor.
  static void CheckIndentSteps(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
                               std::int32_t span);
  static Tree renpy2tree(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
                         std::span<const int> label_lines_indices, bool print);
  /// The tree of the labels starting at `label_lines_indices`, converted into a script. A
  /// large story is built and converted in runs of labels on the `helpers` (threads started
  /// ahead, see Threads.h; none: one pass) and this thread; any error is the one building the
  /// whole tree first and converting it after would give.
  static std::unique_ptr<Script> tree2script(std::span<const RawLine> lines, std::span<const std::int32_t> depths,
                                             std::span<const int> label_lines_indices,
                                             std::shared_ptr<TextManager> tm, bool ignore_unsupported_renpy,
                                             StandbyThreads* helpers);
  static std::unique_ptr<Script> blocks2script(std::vector<std::unique_ptr<VelBlock>> blocks,
                                               std::shared_ptr<TextManager> tm);

  // ---- statements ----

  /// One entry of a rule table: a keyword, an optional exact token count, an optional check.
  struct ParserRule {
    using Constructor = LinePtr (*)(const Tokens& tokens, VelBlock* parent);
    using Validator = bool (*)(const Tokens& tokens);
    std::string_view Keyword;
    Constructor Build;
    std::optional<std::size_t> Count;
    Validator Check = nullptr;
  };
  using Fallback = LinePtr (*)(const Tokens& tokens);

  static std::span<const ParserRule> TopLevelRules();
  static std::span<const ParserRule> LeafRules();
  static std::span<const ParserRule> NodeRules();

  /// `text` split at every single space (consecutive spaces give empty tokens).
  static Tokens Split(std::string_view text);
  static void SplitInto(std::string_view text, Tokens& tokens);
  static LinePtr tokens2Line(std::span<const ParserRule> rules, const Tokens& tokens, VelBlock* parent,
                             Fallback fallback);
  static LinePtr tokens2TopLevel(const Tokens& tokens);
  static LinePtr tokens2Leaf(const Tokens& tokens);
  static LinePtr tokens2Node(const Tokens& tokens, VelBlock* parent);
  /// Converts a node with its whole body. `parent_type` is the kind of the containing line
  /// object (none for a label), `block` the enclosing top-level block (null for a label).
  static LinePtr node2ILine(const Node& node, std::optional<LineKind> parent_type, VelBlock* block,
                            TextManager& tm, bool ignore_unsupported_renpy);
  /// Appends a pending chain to `output` and replaces it by a new empty one, same parent.
  static void AddIfElse(std::unique_ptr<VelIfElse>& ifelse, LineList<Line>& output);
  static std::unique_ptr<VelDialogueLine> GetLineLeaf(std::string_view line, const std::string& label,
                                                      TextManager& tm);
  static std::unique_ptr<VelChoice> GetChoiceNode(std::string_view line, VelBlock* parent, TextManager& tm);
  /// A reference or a function call, or null when the joined tokens are not of that form.
  static LinePtr GetFunctionCall(const Tokens& tokens);
  /// A bool, string, int, double or single; nothing for any other text.
  static std::optional<Literal> ParseLiteral(std::string_view s);
  /// Checks every variable reference of `text` (named in messages by `line`); true when
  /// there is at least one.
  static bool IsToInterpolate(std::string_view text, std::string_view line, const TextManager& tm);
  static std::unique_ptr<VelDefine> GetDefinition(std::string_view line, const TextManager& tm);
};

template <typename Step>
decltype(auto) Script::Parser::AtLine(const RawLine& at, Step&& step) {
  try {
    return step();
  } catch (const SourceError&) {
    throw;
  } catch (const ScriptError& e) {
    throw Located(e, at);
  }
}

}  // namespace Vellum
