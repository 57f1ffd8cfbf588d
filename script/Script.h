#pragma once
// The compiled story: labelled blocks of lines, the host's bindings, the text table and the
// runner's state. Every class of the graph is nested in Script; each family is defined in its
// own header (included at the end of this one):
//   script/Lines.h      Line, the interfaces and the container bases
//   script/VelBlock.h   VelBlock, the body of a label
//   script/VelControl.h Conditional (If, ElseIf, Else), VelIfElse, VelWhile, VelGoTo, pass, return
//   script/VelMenu.h    VelChoice (named, anonymous), VelMenu
//   script/VelLines.h   VelDialogueLine, VelDefine, VelReference, VelFunction
//
// Ownership: the script owns its blocks, each container owns its Contents. Target,
// CurrentIterable, _parent and _script are plain back references into the same graph. The
// binding maps belong to the host; the script holds shared pointers to them.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/Bindings.h"
#include "script/Enumerator.h"
#include "script/IndentChar.h"
#include "script/OrderedMap.h"
#include "script/StepSequence.h"
#include "script/Wrappers.h"

namespace Vellum {

class Logger;
class TextManager;

class Script {
 public:
  // ---- graph classes (defined in the headers listed above) ----
  enum class LineKind {
    Block,
    Conditional,
    If,
    ElseIf,
    Else,
    IfElse,
    While,
    NamedChoice,
    AnonymousChoice,
    Menu,
    DialogueLine,
    Define,
    GoTo,
    Reference,
    Function,
    Pass,
    Return,
  };
  /// The kinds whose lines are run containers (`IterableContainer`): blocks, branches, loops
  /// and choices.
  static constexpr bool IsIterableKind(LineKind kind) {
    switch (kind) {
      case LineKind::Block:
      case LineKind::Conditional:
      case LineKind::If:
      case LineKind::ElseIf:
      case LineKind::Else:
      case LineKind::While:
      case LineKind::NamedChoice:
      case LineKind::AnonymousChoice:
        return true;
      default:
        return false;
    }
  }

  class Line;
  class IWrappable;
  class ITextual;
  class IConditional;
  template <typename T>
  class Container;
  template <typename T>
  class ChildContainer;
  template <typename T>
  class PickableContainer;
  class IterableContainer;
  class VelBlock;
  class Conditional;
  class VelIfElse;
  class VelWhile;
  class VelChoice;
  class VelMenu;
  class VelDialogueLine;
  class VelDefine;
  class VelGoTo;
  class VelBaseReference;
  class VelReference;
  class VelFunction;
  class DummyLine;
  class VelPass;
  class VelReturn;

  /// The source compiler (script/Parser.h).
  class Parser;

  using TextManager = ::Vellum::TextManager;
  using IScriptLine = ::Vellum::IScriptLine;
  using DialogueLine = ::Vellum::DialogueLine;
  using Choice = ::Vellum::Choice;
  using Menu = ::Vellum::Menu;
  using Reference = ::Vellum::Reference;
  using Condition = ::Vellum::Condition;
  using Action = ::Vellum::Action;
  using Function = ::Vellum::Function;
  using ConditionMap = ::Vellum::ConditionMap;
  using ActionMap = ::Vellum::ActionMap;
  using FunctionMap = ::Vellum::FunctionMap;

  // ---- iteration callbacks and enumerators ----
  // The records handed to a callback stay valid until the step enumerator is advanced again
  // (for a menu: until its step sequence ends); a step sequence that outlives that must keep
  // its own copy, e.g. by taking the record by value.
  using OnLineCallback = std::function<StepSequence(const DialogueLine&)>;
  using SelectChoiceCallback = std::function<Enumerator<std::optional<std::int32_t>>(const Menu&)>;
  using OnChoiceSelectedCallback = std::function<StepSequence(const Menu&, const Choice&)>;
  using OnReturnCallback = std::function<StepSequence()>;
  using OnReferenceCallback = std::function<StepSequence(const Reference&)>;
  using OnMenuCallback = std::function<StepSequence(const Menu&)>;
  /// Yields the lines of one container in running order.
  using LineEnumerator = Enumerator<Line*>;
  /// Each advance runs the script up to the next dialogue line, menu or end of the run.
  using StepEnumerator = Enumerator<StepSequence>;
  /// Yields one item: the step enumerator.
  using RunEnumerator = Enumerator<StepEnumerator>;

  static constexpr std::string_view TRUE = "True";
  static constexpr std::string_view FALSE = "False";
  static constexpr std::string_view DEFAULT_STARTING_LABEL = "start";
  static constexpr std::string_view COMMA = ", ";

  // ---- fields, in declaration order ----
  /// The blocks by label, in the order they were added.
  OrderedMap<std::unique_ptr<VelBlock>> Blocks;
  std::string StartingLabel{DEFAULT_STARTING_LABEL};
  /// Position of the choice picked in the menu being run; empty when none is pending.
  std::optional<std::uint32_t> CurrentChoiceIndex;
  std::shared_ptr<ConditionMap> _conditions;
  std::shared_ptr<ActionMap> _actions;
  std::shared_ptr<FunctionMap> _functions;
  std::shared_ptr<TextManager> _text_manager;
  bool _is_primed = false;
  /// Kept for stored scripts; the runner never skips lines because of it.
  bool RepeatLastLineOnRecover = false;
  /// The innermost container being run, and the position reached in it.
  IterableContainer* CurrentIterable = nullptr;
  std::int32_t CurrentIterableLine = 0;
  /// Menus met by the last priming.
  std::int32_t NumberOfMenus = 0;
  /// Next instance number handed to a line enumerator.
  std::int32_t CurrentBlockID = 0;
  /// Set once a `return` line is reached; stops every running line enumerator.
  bool HasReturned = false;
  /// Created on first use by GetLogger().
  mutable std::unique_ptr<Logger> _logger;
  /// Lines passed since the running advance last handed the host something (not stored).
  std::uint32_t _lines_since_pause = 0;
  /// When set, told of every line the runner reaches and every container it enters (story
  /// coverage; not stored).
  std::function<void(const Line&)> _on_reached;

  /// No blocks, a new empty text table, starting label "start", not primed.
  Script();
  /// As Script(), then uses `tm` as the text table.
  explicit Script(std::shared_ptr<TextManager> tm);
  ~Script();
  // Blocks point back at their script: a script never moves.
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // ---- compiler and compiled-file layer (implemented in the Parser and file-layer sources) ----
  static std::unique_ptr<Script> FromSource(const std::string& path, bool recursive, IndentChar indent,
                                            bool ignore_unsupported_renpy);
  std::vector<std::uint8_t> ToBinary() const;
  static std::unique_ptr<Script> FromBinary(std::span<const std::uint8_t> bytes);
  void ToFile(const std::string& path) const;
  void ToFiles(const std::string& script_path, const std::string& strings_path) const;
  void SaveStrings(const std::string& path) const;
  void LoadStrings(const std::vector<std::string>& rows);
  /// As above, for rows that are views (see Utils::SplitRowViews).
  void LoadStrings(std::span<const std::string_view> rows);
  /// An edition's two compiled files, in memory: FromBinary of the script file's bytes, then
  /// LoadStrings of the text table file's text split at line feeds. A large text table is read
  /// on a second thread while the graph is rebuilt; the errors are the same, in the same order
  /// (a damaged script file is reported before a damaged text table).
  static std::unique_ptr<Script> FromCompiledFiles(std::span<const std::uint8_t> script_bytes,
                                                   std::string_view text_table);

  // ---- blocks ----
  /// The block stored under `label`; fails with "Invalid label!".
  VelBlock& GetLabel(const std::string& label) const;
  /// Makes `block` a top-level block of this script (sets its script) and stores it under its
  /// label, replacing a block of the same label. Returns the stored block.
  VelBlock& AddBlock(std::unique_ptr<VelBlock> block);

  // ---- bindings ----
  const std::shared_ptr<ConditionMap>& Conditions() const noexcept { return _conditions; }
  const std::shared_ptr<ActionMap>& Actions() const noexcept { return _actions; }
  const std::shared_ptr<FunctionMap>& Functions() const noexcept { return _functions; }
  void SetConditions(std::shared_ptr<ConditionMap> map) { _conditions = std::move(map); }
  void SetActions(std::shared_ptr<ActionMap> map) { _actions = std::move(map); }
  void SetFunctions(std::shared_ptr<FunctionMap> map) { _functions = std::move(map); }
  /// The binding under `key`; null for an empty key (and when no map was given). A key the map
  /// lacks is logged as "Tag not found: '{0}'" and raised as KeyNotFoundError.
  const Condition* GetCondition(const std::string& key) const;
  const Action* GetAction(const std::string& key) const;
  const Function* GetFunction(const std::string& key) const;

  // ---- priming and validation ----
  /// Binds every name and resolves every jump target. A missing name or label is logged and
  /// leaves the script unprimed; other errors propagate.
  void Prime();
  /// Checks every block; the first failure is raised.
  void Validate();
  bool IsPrimed() const noexcept { return _is_primed; }
  void SetIsPrimed(bool primed) noexcept { _is_primed = primed; }

  // ---- iteration ----
  /// The run enumerator of the block under `label` ("Invalid label!" when there is none).
  RunEnumerator GetLabelEnumerator(const std::string& label, OnLineCallback on_line,
                                   SelectChoiceCallback select_choice,
                                   OnChoiceSelectedCallback on_choice_selected, OnReturnCallback on_return = {},
                                   OnReferenceCallback on_reference = {});
  /// The run enumerator of any container; fails with "Can't iterate if the script is not primed!".
  RunEnumerator GetAnyEnumerator(IterableContainer& container, OnLineCallback on_line,
                                 SelectChoiceCallback select_choice, OnChoiceSelectedCallback on_choice_selected,
                                 OnReturnCallback on_return = {}, OnReferenceCallback on_reference = {});
  /// 1 when RepeatLastLineOnRecover is set, else 0.
  std::int32_t CurrentIterableLineOffset() const noexcept { return RepeatLastLineOnRecover ? 1 : 0; }

  // ---- text table and logger ----
  TextManager* GetTextManager() const noexcept { return _text_manager.get(); }
  void SetTextManager(std::shared_ptr<TextManager> tm) { _text_manager = std::move(tm); }
  /// The script's logger, made on first use (enabled, default name).
  Logger& GetLogger() const;
  /// Writes `message` through the script's logger, with its prefix.
  void Log(std::string_view message) const;
  /// Whether the logger takes trace messages (see Logger::WantsTraces).
  bool WantsTraces() const;
};

}  // namespace Vellum

#include "script/Lines.h"
#include "script/VelBlock.h"
#include "script/VelControl.h"
#include "script/VelMenu.h"
#include "script/VelLines.h"
