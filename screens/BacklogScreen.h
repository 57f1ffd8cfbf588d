#pragma once
// The history: the lines read since the game was started, newest at the bottom, each with its
// speaker's name; a line that was voiced has a button that plays its voice again. Every line is
// drawn at the chosen text size: a row grows below its height in the scene when its line needs
// more lines than that holds, and fewer rows are shown then (when text cannot be measured, each
// row keeps its height and a long line is drawn smaller to fit it). A line shown while it is open
// joins it, and comes into view when the newest lines were in view. It scrolls
// by dragging, by the wheel and by its arrow buttons; the wheel turned down past the newest
// line closes it, as does its close button (Close is the step a Back stack calls). Its object
// is the panel: hidden in the scene data until opened.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelGame {

class BacklogScreen;

/// One row of the history.
class BacklogRow : public Mirel::Component {
  MIREL_COMPONENT(BacklogRow)

 public:
  // Scene data.
  Mirel::ObjectRef<Mirel::Text> nameText;
  Mirel::ObjectRef<Mirel::Text> lineText;
  Mirel::ObjectRef<Mirel::SceneObject> voiceButton;

  /// Shows entry `index` of the history (none: the row is left empty).
  void Show(std::size_t index, bool any);
  /// The height the row needs for entry `index` (its height in the scene at least), in the
  /// reference pixels of its layout.
  float HeightFor(std::size_t index);
  /// The line's font size at the chosen text size.
  float LineFontSize();
  /// Bound to the voice button: plays the row's voice again.
  void PlayVoice();
  std::size_t Entry() const { return entry_; }

 private:
  void Measure();
  std::size_t entry_ = 0;
  float lineMedium_ = -1;
  float sceneHeight_ = -1;  // the row's height in the scene ...
  float lineRoom_ = 0;      // ... less the line's height in it: the room the rest takes
};

class BacklogScreen : public Mirel::Component, public Mirel::PointerHandler {
  MIREL_COMPONENT(BacklogScreen)

 public:
  // Scene data.
  /// The rows from top to bottom.
  std::vector<Mirel::ObjectRef<BacklogRow>> rows;
  /// Shown while there is nothing to read yet (optional).
  Mirel::ObjectRef<Mirel::SceneObject> emptyNotice;
  /// Drag distance, reference pixels, that scrolls by one line.
  float dragStep = 90;

  /// Shows the history at its newest lines.
  void Open();
  void Close();
  bool IsOpen() const;
  /// One line older / newer.
  void ScrollUp();
  void ScrollDown();
  /// The history entry shown in the top row.
  std::size_t FirstShown() const { return first_; }
  /// Plays the voice of a history entry again, if it has one.
  static void PlayVoiceOf(std::size_t index);

  void OnPointerDown(const Mirel::PointerEventData& e) override;
  void OnDrag(const Mirel::PointerEventData& e) override;

 protected:
  void OnUpdate() override;

 private:
  void ScrollBy(long lines);
  void Refresh();
  /// The first entry that shows the newest one in the last row used.
  std::size_t LastFirst();
  /// The rows' top, bottom and gap in the scene, read once.
  void MeasureRows();
  bool rowsMeasured_ = false;
  std::uint64_t shownLineCount_ = 0;  // the lines shown in the story when last refreshed
  bool atNewest_ = true;              // the newest lines were in view then
  float rowsTop_ = 0, rowsBottom_ = 0, rowGap_ = 0;
  std::size_t first_ = 0;
  float dragFrom_ = 0;
  std::uint64_t openedFrame_ = 0;
};

}  // namespace MirelGame
