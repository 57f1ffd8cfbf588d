#pragma once
// The dialogue box: a window with a speaker name and a dialogue text. Lines show at once or
// letter by letter; one typing step is one UTF-16 code unit of the line, and a character
// outside the basic plane appears whole once both of its units have been typed. A line is
// sized as a whole before it types, so a dialogue text that fits by stepping its font down
// (Text::SetMinFontSize) keeps one size while it types.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "script/StepSequence.h"

namespace TesselEngine {

class TextDisplayer : public Mirel::Component {
  MIREL_COMPONENT(TextDisplayer)

 public:
  // Scene data.
  Mirel::ObjectRef<Mirel::SceneObject> dialougeWindowHolder;
  Mirel::ObjectRef<Mirel::Text> nameDisplayer;
  Mirel::ObjectRef<Mirel::Text> sayDisplayer;
  /// Optional: the plate behind the name, shown only while there is a name to show. It grows
  /// to the right with a name longer than its width in the scene (when text can be measured),
  /// at most to the width of its parent less its left margin on either side.
  Mirel::ObjectRef<Mirel::SceneObject> namePlate;
  /// Optional: a sign that the line is complete and a tap moves on; hidden while typing.
  Mirel::ObjectRef<Mirel::SceneObject> tapIndicator;
  /// Wait between two letters, seconds; 0 or less shows lines at once.
  float timeBetUpdateLetters = 0.05f;

  /// The full text of the line given last.
  std::string m_currentTypingDialgoue;

  bool isTyping() const { return isTyping_; }
  /// The line was completed by SkipTypingLetter in the current frame: it has not been on
  /// screen whole yet.
  bool CompletedThisFrame() const;

  virtual void ShowDialogueHolder();
  virtual void HideDialogueHolder();
  /// Shows a line; the speaker name stays as it is. A line still being typed is stopped first.
  virtual void SetSay(const std::string& dialogue);
  /// Sets the speaker name, then shows the line.
  virtual void SetSay(const std::string& speakerName, const std::string& dialogue);
  virtual void SetNameColor(Mirel::Color nameColor);
  /// Stops typing and shows the whole line given last.
  virtual void SkipTypingLetter();

  /// Clears the dialogue text and types `texts`.
  Vellum::StepSequence TypeText(std::string texts);
  /// Types `texts` after what is shown.
  Vellum::StepSequence TypeAndAddText(std::string texts);

  /// While paused (a popup is up over the story) a line being typed waits where it is.
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

  /// True when the line given last had been read before it was shown (see Backlog).
  bool currentLineWasRead() const { return currentLineWasRead_; }
  /// The player's reading settings: the wait between letters (0: lines show at once) and the
  /// text size (0 small, 1 the scene's own size, 2 large; a large line that would not fit the
  /// window is drawn smaller until it does).
  void SetReading(float letterDelay, int textSize);

  /// Number of UTF-16 code units of a UTF-8 text (malformed bytes count as one unit each).
  static size_t Utf16Length(const std::string& utf8);

 protected:
  /// Hides the window.
  void OnCreate() override;
  /// Shows the tap indicator while no line is being typed.
  void OnUpdate() override;

 private:
  Vellum::StepSequence Type(std::string texts, bool clear);
  void StartTyping(const std::string& dialogue);
  void FitNamePlate();
  float namePlateWidth_ = -1;  // the plate's width in the scene: the least it is given
  void StopTyping();
  void NoteLine(const std::string& speaker, const std::string& dialogue);
  std::vector<Mirel::SequenceHandle> typing_;
  bool isTyping_ = false;
  bool paused_ = false;
  std::uint64_t skippedOnFrame_ = 0;  // frame of the last SkipTypingLetter, counted from 1
  bool currentLineWasRead_ = false;
  float mediumFontSize_ = -1;  // the dialogue text's size in the scene
};

}  // namespace TesselEngine
