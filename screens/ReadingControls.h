#pragma once
// The reading controls of the dialogue box: automatic reading, skipping of lines already
// read (also while Ctrl is held), hiding the box to look at the picture, and the history.
// Touch first: buttons on the box, a downward swipe for the history, a tap to bring a hidden
// box back; on a desktop also Space or Enter to move on, the mouse wheel up for the history
// and a right-click to hide the box.
//
// None of them acts while a popup or one of the scene's panels is open, while the history is
// open or the box is hidden. Automatic reading waits at a menu and goes on after the choice;
// skipping stops at a menu and at a line that was never read.

#include <vector>

#include "engine/MoveNextPannel.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "script/StepSequence.h"

namespace MirelGame {

class BacklogScreen;

class ReadingControls : public Mirel::Component {
  MIREL_COMPONENT(ReadingControls)

 public:
  ReadingControls() = default;
  /// A copy has no running sequences and no subscription.
  ReadingControls(const ReadingControls& other);

  // Scene data.
  Mirel::ObjectRef<TesselEngine::MoveNextPannel> tapSurface;
  Mirel::ObjectRef<BacklogScreen> history;
  /// Shown while automatic reading or skipping is on (optional).
  Mirel::ObjectRef<Mirel::SceneObject> autoIndicator;
  Mirel::ObjectRef<Mirel::SceneObject> skipIndicator;
  /// What hiding the box takes off the screen: the box, the affection gauge, the buttons.
  std::vector<Mirel::ObjectRef<Mirel::SceneObject>> hiddenWithBox;
  /// A screen-wide invisible button over the stage, shown while the box is hidden: a tap on
  /// it brings the box back.
  Mirel::ObjectRef<Mirel::SceneObject> showAgainCatcher;
  /// Panels that pause the controls while open (settings, gallery, wardrobe, tutorial...).
  std::vector<Mirel::ObjectRef<Mirel::SceneObject>> panels;
  /// Frames between two lines while skipping.
  int skipFrames = 3;
  /// While the box is hidden, a figure that ends above the screen's bottom (behind the box)
  /// fades out over this many reference pixels above her lower edge instead of ending at a
  /// hard line.
  float figureFadeHeight = 240;

  /// The scene's controls (found in the scene when first asked for).
  static ReadingControls* Instance();

  bool IsAuto() const { return auto_; }
  bool IsSkipping() const { return skip_; }
  bool IsBoxHidden() const { return hidden_; }

  /// Buttons of the box.
  void ToggleAuto();
  void ToggleSkip();
  void HideBox();
  /// Brings a hidden box back (a key; the close step of a Back stack).
  void ShowBox();
  /// A tap on the catcher: brings the box back, unless it is held hidden for a moment yet.
  void TapToShowBox();
  void OpenHistory();
  /// Hides the box for `seconds` and brings it back then, or at a tap after the first
  /// `seconds` / 2 (the ending's picture is seen whole first).
  void HideBoxFor(float seconds);

  void SetAuto(bool on);
  void SetSkip(bool on);

  /// True when a popup or one of the panels is open.
  bool PanelOpen() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Vellum::StepSequence AutoRun();
  Vellum::StepSequence SkipRun();
  Vellum::StepSequence BringBackAfter(float seconds);
  /// A spoken line is complete on screen and waits for the player.
  bool LineWaiting() const;
  /// Nothing covers the story: no panel, popup or history open and the box not hidden.
  bool StoryInView() const;
  bool Menu() const;
  void Advance();
  void ShowIndicators();
  void EnsureRunning();

  bool auto_ = false, skip_ = false, hidden_ = false;
  double holdUntil_ = 0;  // game time before which a tap does not bring the box back
  Mirel::SequenceHandle autoRun_, skipRun_, bringBack_;
  std::vector<Mirel::ObjectRef<Mirel::CanvasGroup>> hiders_;
  Mirel::ObjectRef<Mirel::SoftBottomEdge> figureEdge_;
  int swipeListener_ = 0;
  Mirel::ObjectRef<TesselEngine::MoveNextPannel> subscribed_;
};

}  // namespace MirelGame
