#pragma once
// The story driver: plays one label of the loaded script at a time. Every dialogue line
// becomes a presentation command chosen by its tag, menus go to the choice menu, and at the
// end of a run the dialogue box is hidden and onReturn is raised.
//
// The driver never waits for time itself: commands that finish on their own, the tap
// surface and the choice menu call MoveNext(). A MoveNext() reached from a bound function
// while the script is being advanced has no effect; one reached from a line that moves on at
// once (a sound, voice or music line) makes the running advance go on to the next line, in a
// loop rather than by nesting calls. While a menu waits, only its choice moves the story on.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioDataContainer.h"
#include "engine/EditionLoader.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "script/Bindings.h"
#include "script/Coverage.h"
#include "script/Script.h"
#include "script/StepSequence.h"

namespace TesselEngine {

class VNParser : public Mirel::Component {
  MIREL_COMPONENT(VNParser)

 public:
  // ---- the vocabulary ----
  // Dialogue-line tags.
  static constexpr std::string_view syntax_background = "scene";
  static constexpr std::string_view syntax_show = "show";
  static constexpr std::string_view syntax_hide = "hide";
  static constexpr std::string_view syntax_effect = "effect";
  static constexpr std::string_view syntax_voice = "voice";
  static constexpr std::string_view syntax_musicPlay = "music";
  static constexpr std::string_view syntax_audio = "play";
  // Action.
  static constexpr std::string_view syntax_musicStop = "stop";
  // Functions.
  static constexpr std::string_view syntax_saveBool = "saveBool";
  static constexpr std::string_view syntax_saveInt = "saveInt";
  static constexpr std::string_view syntax_playEffect = "playEffect";
  static constexpr std::string_view syntax_setImagePivot = "setPivot";
  static constexpr std::string_view syntax_setImageAnchor = "setAnchor";
  static constexpr std::string_view syntax_loadScene = "loadStageScene";
  static constexpr std::string_view syntax_setImageSize = "setSize";
  static constexpr std::string_view syntax_scale = "setScale";
  static constexpr std::string_view syntax_move = "move";
  static constexpr std::string_view syntax_setImagePosition = "setPosition";
  static constexpr std::string_view syntax_defineDisplayable = "defineDisplayable";
  static constexpr std::string_view syntax_defineMergedDisplayable2 = "composite2";
  static constexpr std::string_view syntax_defineMergedDisplayable3 = "composite3";
  static constexpr std::string_view syntax_defineMergedDisplayable4 = "composite4";

  /// A first part of a "composite2" whose sprite name contains this word is drawn larger.
  static constexpr std::string_view clothesWord = "clothes";
  static constexpr float clothesScale = 1.351351f;

  VNParser();
  /// Copies the scene-data fields (editions, clip collection); the copy has its own maps,
  /// no script, no run and a fresh onReturn.
  VNParser(const VNParser& other);
  ~VNParser() override;

  // ---- scene data and state ----
  /// The editions (source folders, compiled files) and the script loaded last.
  EditionLoader editionLoader;
  /// Binding maps handed to every loaded script; the script refers to these very maps.
  std::shared_ptr<Vellum::ConditionMap> conditions = std::make_shared<Vellum::ConditionMap>();
  std::shared_ptr<Vellum::ActionMap> actions = std::make_shared<Vellum::ActionMap>();
  std::shared_ptr<Vellum::FunctionMap> functions = std::make_shared<Vellum::FunctionMap>();
  /// Optional clips for the default clip lookups; when empty the engine's assets are asked.
  AudioDataContainer clipCollection;

  /// Raised at the end of every run, after isPlaying has turned false and the dialogue box
  /// was hidden. Holds one handler that does nothing from the start.
  Mirel::Event<> onReturn;

  /// True from Play until the run's end step.
  bool isPlaying() const { return isPlaying_; }
  /// The script loaded last (none before the first load).
  Vellum::Script* loadedScript() const { return script_.get(); }
  /// The label of the current (or last) run.
  const std::string& currentLabel() const { return currentLabel_; }
  /// The label of the last run when it ended with a story error, else empty (cleared by the
  /// next run): an onReturn handler can tell a failed label from one that played through.
  const std::string& failedLabel() const { return failedLabel_; }

  // ---- operations ----
  /// Starts a run of the label from a freshly loaded script. A missing label is logged
  /// ("Can't Load Label : <label>\n<message>") and leaves the driver idle; a failure to load
  /// the compiled files is logged, leaves the driver idle too and propagates.
  void Play(const std::string& labelName);
  /// Moves the current run on by one step; nothing when idle or while an advance runs. An
  /// error of the story inside an advance is logged with the label and ends the run as its
  /// last line would (isPlaying false, dialogue box hidden, onReturn raised).
  void MoveNext();
  /// Holds the story while `held` answers true (a page covers it): a MoveNext asked for
  /// meanwhile waits, and is taken in the first frame after the hold ends.
  void HoldWhile(std::function<bool()> held);
  /// A hold is in force.
  bool isHeld() const { return static_cast<bool>(hold_); }
  /// Loads the current edition's script, binds the three maps, primes and validates.
  void LoadScript();
  /// Plays the current (or last) label again from its start, from the compiled files as they
  /// are now, so an authoring compile's new text shows at once; a menu on show is cleared.
  /// Nothing before the first Play.
  void Replay();
  /// Whether the developer's replay key (F5) replays the current label; off unless a
  /// development build or the game's --watch-story turns it on.
  static void EnableReplayKey(bool enabled) { replayKeyEnabled_ = enabled; }
  /// Every script loaded from now on records what its runs reach into `coverage` (none: not
  /// recorded); the recorder must outlive the scripts' runs.
  static void RecordCoverage(Vellum::StoryCoverage* coverage) { coverage_ = coverage; }

  /// Registers the engine's vocabulary; the game layer extends it.
  virtual void InitSyntax();

  // ---- clip lookups (the game layer answers them from its own collections) ----
  virtual const Mirel::AudioClip* GetVoiceClip(const std::string& name);
  virtual const Mirel::AudioClip* GetAudioClip(const std::string& name);
  virtual bool IsMusicAndSFXLoaded();

  // ---- the vocabulary's functions ----
  void StopMusic();
  void SaveBool(const std::string& key, bool data);
  void SaveInt(const std::string& key, std::int32_t data);
  void PlayEffect(const std::string& effect);
  void SetPivot(const std::string& tagName, const std::string& parsedPivotString);
  void SetAnchor(const std::string& tagName, const std::string& parsedPivotAnchor);
  void LoadStageScene(const std::string& sceneName);
  void SetSize(const std::string& tagName, std::int32_t sizeX, std::int32_t sizeY);
  void SetScale(const std::string& tagName, double percentage, const std::string& parsedTweenString,
                std::int32_t msec);
  void Move(const std::string& tagName, std::int32_t targetPosX, std::int32_t targetPosY,
            const std::string& parsedTweenString, std::int32_t msec);
  void SetPosition(const std::string& tagName, std::int32_t targetPosX, std::int32_t targetPosY);
  void DefineDisplayable(const std::string& resourcePath, const std::string& displayableName,
                         const std::string& displayableTag);
  /// A composite of layers given as (sprite path, x, y), drawn in order.
  struct CompositeLayer {
    std::string resourcePath;
    std::int32_t posX = 0, posY = 0;
  };
  /// With `clothesRule`, a first layer whose sprite name contains "clothes" is drawn
  /// 1.351351 times its sprite's size ("composite2" only). A missing sprite refuses the
  /// definition after GetSprite's error; the story goes on.
  void DefineComposite(std::int32_t width, std::int32_t height, const std::vector<CompositeLayer>& layers,
                       const std::string& displayableName, const std::string& displayableTag,
                       bool clothesRule = false);

 protected:
  /// Runs InitSyntax (the most derived one), then LoadScript.
  void OnCreate() override;
  /// The replay key, when enabled.
  void OnUpdate() override;
  /// End of a run: isPlaying false, dialogue box hidden, onReturn raised, one frame.
  virtual Vellum::StepSequence OnReturn();
  /// Adds one vocabulary entry; a name already in its map is logged and keeps its first entry.
  void RegisterCondition(std::string_view name, Vellum::Condition condition);
  void RegisterAction(std::string_view name, Vellum::Action action);
  void RegisterFunction(std::string_view name, Vellum::Function function);

 private:
  Vellum::StepSequence OnLine(Vellum::DialogueLine line);
  Vellum::Enumerator<std::optional<std::int32_t>> SelectChoice(Vellum::Menu menu);
  Vellum::StepSequence OnChoiceSelected(Vellum::Menu menu, Vellum::Choice choice);

  // One entry per dialogue-line command word; other tags are spoken lines.
  using LineHandler = void (VNParser::*)(const Vellum::DialogueLine&);
  static const std::pair<std::string_view, LineHandler> lineHandlers[];
  void ShowBackground(const Vellum::DialogueLine& line);
  void ShowDisplayable(const Vellum::DialogueLine& line);
  void HideDisplayable(const Vellum::DialogueLine& line);
  void RunEffectLine(const Vellum::DialogueLine& line);
  void PlayVoiceLine(const Vellum::DialogueLine& line);
  void PlayMusicLine(const Vellum::DialogueLine& line);
  void PlaySoundLine(const Vellum::DialogueLine& line);
  void SayLine(const Vellum::DialogueLine& line);
  /// The clip, or none after logging "There is no <name> clip" and moving on.
  const Mirel::AudioClip* ClipOrMoveOn(const Mirel::AudioClip* clip, const std::string& name);

  /// Reads the current edition's two compiled files into memory once, and both again when
  /// either was rewritten.
  void KeepInMemory(const BinaryAsset& script, const BinaryAsset& strings);
  /// Starts a step sequence of the current run; it keeps that run's script alive, and an
  /// error inside it is logged with the label.
  void StartRunSequence(Vellum::StepSequence sequence);
  /// Advances until no line asked to move on again.
  void AdvanceLoop();
  /// One advance: runs the script up to its next line or menu and starts that line.
  void AdvanceOnce();

  // The script loaded last, and the script the current enumerators and their step
  // sequences run in; a newer load never frees a script that something still runs in.
  std::shared_ptr<Vellum::Script> script_;
  std::shared_ptr<Vellum::Script> runScript_;

 public:
  /// The step enumerator and the run enumerator of the current run (declared after the
  /// scripts, so they go before the script they run in).
  Vellum::Script::StepEnumerator lineValidateIterator;
  Vellum::Script::RunEnumerator scriptIterator;

 private:
  std::string currentLabel_;
  std::string failedLabel_;
  std::shared_ptr<const std::string> runLabel_;  // the current run's label, held by its sequences
  std::map<const BinaryAsset*, std::filesystem::file_time_type> fileTimes_;
  bool isPlaying_ = false;
  bool advancing_ = false;       // inside AdvanceLoop
  bool advanceAgain_ = false;    // a line asked to move on while the loop ran
  bool awaitingChoice_ = false;  // a menu shows: only its choice moves the story on
  std::function<bool()> hold_;   // answers true while the story is held
  bool heldMoveNext_ = false;    // a MoveNext came while held
  Vellum::StepSequence ReleaseHold();
  static bool replayKeyEnabled_;
  static inline Vellum::StoryCoverage* coverage_ = nullptr;
};

}  // namespace TesselEngine
