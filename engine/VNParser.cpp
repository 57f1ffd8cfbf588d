#include "engine/VNParser.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "engine/AudioManager.h"
#include "engine/Commands.h"
#include "engine/MenuDisplayer.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNDataController.h"
#include "engine/VNEffectPlayer.h"
#include "engine/Vocabulary.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "script/CompiledPairLock.h"
#include "script/Errors.h"

namespace TesselEngine {

using Vellum::Step;
using Vellum::StepSequence;

namespace {
// The loaded script's own trace (its priming) goes to the engine's log at information level.
void TraceToLog(const std::string& message) { Mirel::Log::Info(message); }
}  // namespace

VNParser::VNParser() {
  onReturn.AddListener([] {});
  editionLoader.scriptLogSink = TraceToLog;
}

VNParser::VNParser(const VNParser& other) : Component(other) {
  editionLoader.editorRpyScriptsPathKOR_IOS = other.editionLoader.editorRpyScriptsPathKOR_IOS;
  editionLoader.editorRpyScriptsPathJPN = other.editionLoader.editorRpyScriptsPathJPN;
  editionLoader.editorRpyScriptsPathKOR = other.editionLoader.editorRpyScriptsPathKOR;
  editionLoader.binaryScriptKOR_IOS = other.editionLoader.binaryScriptKOR_IOS;
  editionLoader.binaryStringsKOR_IOS = other.editionLoader.binaryStringsKOR_IOS;
  editionLoader.binaryScriptJPN = other.editionLoader.binaryScriptJPN;
  editionLoader.binaryStringsJPN = other.editionLoader.binaryStringsJPN;
  editionLoader.binaryScriptKOR = other.editionLoader.binaryScriptKOR;
  editionLoader.binaryStringsKOR = other.editionLoader.binaryStringsKOR;
  editionLoader.scriptLogSink = other.editionLoader.scriptLogSink;
  clipCollection = other.clipCollection;
  // Bytes read from files are read again by the copy.
  for (BinaryAsset* asset : {&editionLoader.binaryScriptKOR_IOS, &editionLoader.binaryStringsKOR_IOS,
                             &editionLoader.binaryScriptJPN, &editionLoader.binaryStringsJPN,
                             &editionLoader.binaryScriptKOR, &editionLoader.binaryStringsKOR})
    if (!asset->path.empty()) asset->data.reset();
  onReturn.AddListener([] {});
}

VNParser::~VNParser() {
  // Enumerators hold frames that point into their script: they go first.
  lineValidateIterator = {};
  scriptIterator = {};
}

void VNParser::OnCreate() {
  InitSyntax();
  if (!clipCollection.audioClips.empty()) clipCollection.SetupDictionary();
  if (!editionLoader.binaryScript().IsSet()) {
    Mirel::Log::Warning("VNParser: no compiled story is set for the current edition");
    return;
  }
  try {
    LoadScript();
  } catch (const std::exception& e) {
    // The scene still comes up; Play tries again and reports to its caller.
    Mirel::Log::Error(std::string("VNParser: the story could not be loaded: ") + e.what());
  }
}

// The compiled files are read once and kept; a file rewritten since (an authoring compile)
// is read again. A file that went away keeps serving the bytes read before.
void VNParser::KeepInMemory(const BinaryAsset& script, const BinaryAsset& strings) {
  EditionLoader& l = editionLoader;
  BinaryAsset* pair[2] = {nullptr, nullptr};
  for (BinaryAsset* asset : {&l.binaryScriptKOR, &l.binaryStringsKOR, &l.binaryScriptJPN, &l.binaryStringsJPN,
                             &l.binaryScriptKOR_IOS, &l.binaryStringsKOR_IOS}) {
    if (asset == &script) pair[0] = asset;
    if (asset == &strings) pair[1] = asset;
  }
  // When one file of the pair was rewritten both are read again, so the two in memory always
  // come from one compile (even where the file system's times are too coarse to tell both).
  std::filesystem::file_time_type written[2];
  bool stale = false;
  for (int k = 0; k < 2; ++k) {
    BinaryAsset* asset = pair[k];
    if (!asset || asset->path.empty()) continue;
    std::error_code error;
    written[k] = std::filesystem::last_write_time(asset->path, error);
    if (!asset->data || (!error && fileTimes_[asset] != written[k])) stale = true;
  }
  if (!stale || !pair[0] || !pair[1]) return;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes[2];
  for (int k = 0; k < 2; ++k)
    if (pair[k]->path.empty()) bytes[k] = pair[k]->data;
  ReadPairInPlace(*pair[0], *pair[1], bytes[0], bytes[1]);
  for (int k = 0; k < 2; ++k) {
    if (pair[k]->path.empty()) continue;
    pair[k]->data = std::move(bytes[k]);
    fileTimes_[pair[k]] = written[k];
  }
}

void VNParser::LoadScript() {
  editionLoader.scriptTraces = Mirel::Log::GetLevel() == Mirel::LogLevel::Info;
  {
    // Both files of one compile: an authoring compile replacing the pair waits for this read.
    Vellum::CompiledPairLock pair(editionLoader.binaryScript().path.string(),
                                  editionLoader.binaryStrings().path.string(), Vellum::CompiledPairLock::Mode::Read);
    KeepInMemory(editionLoader.binaryScript(), editionLoader.binaryStrings());
  }
  editionLoader.LoadScript(conditions, actions, functions);
  script_ = std::shared_ptr<Vellum::Script>(std::move(editionLoader.loadedScript));
  if (coverage_ && script_) coverage_->Record(*script_);
}

// ---------------------------------------------------------------------------- running

void VNParser::Play(const std::string& labelName) {
  isPlaying_ = true;
  try {
    LoadScript();
  } catch (const std::exception& e) {
    // Nothing runs: the driver is free again and the caller hears why (it reports the failure).
    Mirel::Log::Error("VNParser: the story could not be loaded to play " + labelName + ": " + e.what());
    isPlaying_ = false;
    throw;
  }
  if (const auto invalid = editionLoader.invalidLabels.find(labelName); invalid != editionLoader.invalidLabels.end()) {
    Mirel::Log::Error("Can't Load Label : " + labelName + "\n" + invalid->second);
    isPlaying_ = false;
    return;
  }
  Vellum::Script::RunEnumerator run;
  try {
    run = script_->GetLabelEnumerator(
        labelName, [this](const Vellum::DialogueLine& line) { return OnLine(line); },
        [this](const Vellum::Menu& menu) { return SelectChoice(menu); },
        [this](const Vellum::Menu& menu, const Vellum::Choice& choice) { return OnChoiceSelected(menu, choice); },
        [this] { return OnReturn(); });
  } catch (const std::exception& e) {
    Mirel::Log::Error("Can't Load Label : " + labelName + "\n" + e.what());
    isPlaying_ = false;
    return;
  }
  scriptIterator = std::move(run);
  lineValidateIterator = {};
  runScript_ = script_;
  currentLabel_ = labelName;
  failedLabel_.clear();
  runLabel_ = std::make_shared<const std::string>(labelName);
  awaitingChoice_ = false;
  if (scriptIterator.MoveNext()) lineValidateIterator = std::move(scriptIterator.Current());
  // The new run's first advance happens now, also when Play is called from inside an advance
  // (an onReturn handler); a move-on the replaced run still had pending is dropped with it.
  const bool outerAdvancing = std::exchange(advancing_, false);
  AdvanceLoop();
  advancing_ = outerAdvancing;
  advanceAgain_ = false;
}

bool VNParser::replayKeyEnabled_ = MIREL_DEVELOPMENT_BUILD;

void VNParser::Replay() {
  if (currentLabel_.empty()) return;
  // The run being replaced stops here: a menu of it waiting for a choice would otherwise take
  // the choice made in the new run.
  StopAllSequences();
  if (MenuDisplayer* menu = VNController::menuDisplayer()) menu->RemoveAllSelections();
  const std::string label = currentLabel_;
  try {
    Play(label);
  } catch (const std::exception&) {
    // Play has logged why the files could not be loaded; the game goes on as it was.
  }
}

void VNParser::OnUpdate() {
  if (replayKeyEnabled_ && Mirel::Input::GetKeyDown(Mirel::Key::Replay)) Replay();
}

void VNParser::MoveNext() {
  if (hold_) {
    if (hold_()) {
      heldMoveNext_ = true;
      return;
    }
    hold_ = nullptr;  // over: this call is the move-on that waited
    heldMoveNext_ = false;
  }
  if (lineValidateIterator.IsRunning()) return;  // an advance is under way: this call is inside it
  if (awaitingChoice_) return;                   // the menu's choice moves the story on
  if (advancing_) {
    advanceAgain_ = true;  // the running loop goes on once the current line has started
    return;
  }
  AdvanceLoop();
}

void VNParser::HoldWhile(std::function<bool()> held) {
  if (!held || !held()) return;
  const bool running = static_cast<bool>(hold_);
  hold_ = std::move(held);
  if (!running) StartSequence(ReleaseHold());
}

StepSequence VNParser::ReleaseHold() {
  while (hold_ && hold_()) co_yield Step::NextFrame();
  hold_ = nullptr;
  if (heldMoveNext_) {
    heldMoveNext_ = false;
    MoveNext();
  }
}

void VNParser::AdvanceLoop() {
  struct Advancing {
    bool& flag;
    ~Advancing() { flag = false; }
  } advancing{advancing_};
  advancing_ = true;
  do {
    advanceAgain_ = false;
    AdvanceOnce();
  } while (advanceAgain_ && !awaitingChoice_);
}

void VNParser::AdvanceOnce() {
  std::shared_ptr<Vellum::Script> keepAlive = runScript_;
  const std::string label = currentLabel_;
  try {
    if (lineValidateIterator.MoveNext()) {
      StartRunSequence(std::move(lineValidateIterator.Current()));
      return;
    }
    if (scriptIterator.MoveNext()) lineValidateIterator = std::move(scriptIterator.Current());
  } catch (const std::exception& e) {
    // The run's enumerators have ended with the error: the label ends as at its last line, so
    // whoever waits for its end (the scheduler, a touch, an idle line) gets the game back.
    Mirel::Log::Error("Error while playing " + label + ": " + e.what());
    failedLabel_ = label;
    lineValidateIterator = {};
    scriptIterator = {};
    awaitingChoice_ = false;
    StartRunSequence(OnReturn());
  }
}

namespace {
// Runs `sequence` to its end while holding the script it belongs to and the run's label.
StepSequence KeepingScript(StepSequence sequence, std::shared_ptr<Vellum::Script> script,
                           std::shared_ptr<const std::string> label) {
  (void)script;
  (void)label;
  co_yield Step::Run(std::move(sequence));
}
}  // namespace

void VNParser::StartRunSequence(StepSequence sequence) {
  if (!runLabel_) runLabel_ = std::make_shared<const std::string>(currentLabel_);
  // The sequence holds the label until it is dropped, which is after its failure is reported:
  // the handler only needs the label's address (and so costs no allocation per line).
  const std::string* label = runLabel_.get();
  StartSequence(KeepingScript(std::move(sequence), runScript_, runLabel_), [label](const std::string& message) {
    Mirel::Log::Error("Error while playing " + *label + ": " + message);
  });
}

// The command words of a dialogue line's tag; any other tag is a speaker name.
const std::pair<std::string_view, VNParser::LineHandler> VNParser::lineHandlers[] = {
    {syntax_background, &VNParser::ShowBackground}, {syntax_show, &VNParser::ShowDisplayable},
    {syntax_hide, &VNParser::HideDisplayable},      {syntax_effect, &VNParser::RunEffectLine},
    {syntax_voice, &VNParser::PlayVoiceLine},       {syntax_musicPlay, &VNParser::PlayMusicLine},
    {syntax_audio, &VNParser::PlaySoundLine},
};

StepSequence VNParser::OnLine(Vellum::DialogueLine line) {
  LineHandler handler = &VNParser::SayLine;
  for (const auto& [tag, lineHandler] : lineHandlers)
    if (tag == line.Tag) handler = lineHandler;
  (this->*handler)(line);
  co_yield Step::NextFrame();
}

Vellum::Enumerator<std::optional<std::int32_t>> VNParser::SelectChoice(Vellum::Menu menu) {
  MenuDisplayer* menuDisplayer = VNController::menuDisplayer();
  if (!menuDisplayer) throw Vellum::ScriptError("There is no MenuDisplayer to show the menu");
  awaitingChoice_ = true;
  for (const Vellum::Choice& choice : menu.TrueChoices()) menuDisplayer->AddNewSelection(choice.Text, choice.Index);
  for (;;) {
    menuDisplayer = VNController::menuDisplayer();
    if (!menuDisplayer) throw Vellum::ScriptError("The MenuDisplayer went away during a menu");
    auto* selected = menuDisplayer->selectedButton();
    if (!selected) {
      co_yield std::nullopt;
      continue;
    }
    const std::int32_t index = selected->index;
    menuDisplayer->RemoveAllSelections();
    co_yield index;
    co_return;
  }
}

StepSequence VNParser::OnChoiceSelected(Vellum::Menu menu, Vellum::Choice choice) {
  (void)menu;
  (void)choice;
  awaitingChoice_ = false;
  MoveNext();
  co_yield Step::NextFrame();
}

StepSequence VNParser::OnReturn() {
  isPlaying_ = false;
  if (TextDisplayer* text = VNController::textDisplayer())
    text->HideDialogueHolder();
  else
    Mirel::Log::Error("VNParser: there is no TextDisplayer to hide");
  onReturn.Invoke();
  co_yield Step::NextFrame();
}

// ---------------------------------------------------------------------------- line handlers

void VNParser::ShowBackground(const Vellum::DialogueLine& line) {
  VNDataController* data = VNController::dataController();
  if (!data) throw Vellum::ScriptError("There is no VNDataController for scene " + line.Text);
  std::shared_ptr<Displayable> displayable = data->GetDisplayable(line.Text);
  if (displayable->spriteMappers.empty() || !displayable->spriteMappers.front())
    throw Vellum::ScriptError("Displayable " + line.Text + " has no picture");
  VNBackground(displayable->spriteMappers.front()->sprite).Invoke();
}

void VNParser::ShowDisplayable(const Vellum::DialogueLine& line) {
  VNDataController* data = VNController::dataController();
  if (!data) throw Vellum::ScriptError("There is no VNDataController for show " + line.Text);
  VNShow(data->GetDisplayable(line.Text)).Invoke();
}

void VNParser::HideDisplayable(const Vellum::DialogueLine& line) { VNHide(line.Text).Invoke(); }

void VNParser::RunEffectLine(const Vellum::DialogueLine& line) { VNEffect(line.Text).Invoke(); }

const Mirel::AudioClip* VNParser::ClipOrMoveOn(const Mirel::AudioClip* clip, const std::string& name) {
  if (clip) return clip;
  Mirel::Log::Error("There is no " + name + " clip");
  MoveNext();
  return nullptr;
}

void VNParser::PlayVoiceLine(const Vellum::DialogueLine& line) {
  if (const Mirel::AudioClip* clip = ClipOrMoveOn(GetVoiceClip(line.Text), line.Text)) VNVoice(clip).Invoke();
}

void VNParser::PlayMusicLine(const Vellum::DialogueLine& line) {
  if (!IsMusicAndSFXLoaded()) {
    MoveNext();
    return;
  }
  if (const Mirel::AudioClip* clip = ClipOrMoveOn(GetAudioClip(line.Text), line.Text)) VNMusicPlay(clip).Invoke();
}

void VNParser::PlaySoundLine(const Vellum::DialogueLine& line) {
  if (!IsMusicAndSFXLoaded()) {
    MoveNext();
    return;
  }
  if (const Mirel::AudioClip* clip = ClipOrMoveOn(GetAudioClip(line.Text), line.Text)) VNAudio(clip).Invoke();
}

void VNParser::SayLine(const Vellum::DialogueLine& line) { VNSay(line.Tag, line.Text).Invoke(); }

// ---------------------------------------------------------------------------- clip lookups

const Mirel::AudioClip* VNParser::GetVoiceClip(const std::string& name) { return GetAudioClip(name); }

const Mirel::AudioClip* VNParser::GetAudioClip(const std::string& name) {
  if (clipCollection.IsSetUp()) return clipCollection.GetAudioClip(name);
  Mirel::Engine* engine = Mirel::Engine::CurrentOrNull();
  return engine && engine->Assets() ? engine->Assets()->GetAudioClip(name) : nullptr;
}

bool VNParser::IsMusicAndSFXLoaded() { return true; }

}  // namespace TesselEngine
