#pragma once
// The dialogue scheduler, which is also the screen's tap surface. It plays "init" when the game
// scene starts; after every label it started it raises the affection, plays a due affection
// event at once, and otherwise hands control back to the player, who starts the next everyday
// dialogue with the start-dialogue button.
//
// A scheduled play: touch off, start button hidden, OnReturn subscribed to the driver's return
// notification, then Play. A label the driver refuses (missing from the story) brings the
// scheduler straight back to idle, so the player can always go on.

#include <string>

#include "engine/MoveNextPannel.h"
#include "game/BodyTouchPannel.h"
#include "game/GameFacts.h"
#include "platform/Event.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"

namespace MirelRules {

class LovePointRoomUpdater;

class MirelMoveNext : public TesselEngine::MoveNextPannel, private TouchReactionListener {
  MIREL_COMPONENT(MirelMoveNext)

 public:
  static constexpr const char* initLabel = GameFacts::initLabel;
  static constexpr const char* introLabel = GameFacts::introLabel;
  static constexpr const char* endingLabel = GameFacts::endingLabel;
  /// The affection from which the ending plays.
  static constexpr int endingLovePoint = GameFacts::endingLovePoint;

  MirelMoveNext() = default;
  /// A copy has its own OnLoadDone and no subscription.
  MirelMoveNext(const MirelMoveNext& other);
  ~MirelMoveNext() override;

  /// The scheduler of the scene (found in the scene when first asked for).
  static MirelMoveNext* Instance();
  /// True from the start of the ending event until the next return.
  static inline bool IsOnEnding = false;
  /// The current affection.
  static int LovePoint();

  // Scene data.
  Mirel::ObjectRef<BodyTouchPannel> bodyTouchPannel;
  Mirel::ObjectRef<Mirel::SceneObject> startButtonRenderer;

  /// Raised once per scene start, when "init" has returned.
  Mirel::Event<> OnLoadDone;
  /// When set before the scene starts, played once "init" has returned, with the scheduler's
  /// return handling, in place of the due event or dialogue (the executable's --play).
  std::string labelAfterInit;

  /// Return handler of "init".
  void OnInitLoadDone();
  /// Shows or hides the start-dialogue button.
  void ToggleStartDialogueButton(bool active);
  /// Plays the due affection event; true when one was started (false when none is due or
  /// the driver refused it).
  bool LoadEvent();
  /// Plays the next side-story chapter, extra dialogue or everyday dialogue (nothing while
  /// the driver plays). Bound to the start-dialogue button.
  void LoadNewDialogue();
  /// Plays the given label with the scheduler's return handling.
  void LoadNewDialogueMannually(const std::string& labelName);
  /// A tap, exactly as the engine's tap surface handles it.
  void MoveNext() override;
  /// Return handler of every label the scheduler started.
  void OnReturn();

  /// Idle: no label playing and the start-dialogue button shown.
  bool IsIdle() const;

  /// Asks the story driver to play `labelName`. False when the driver refused it (the label
  /// is missing, or the story cannot be loaded), after logging: no return notification will
  /// come for it. Every caller that waits for a return uses this and goes back to idle then.
  static bool PlayLabel(const std::string& labelName);

  /// The label LoadEvent would start now ("" for none).
  static std::string DueEventLabel();
  /// The gain after a return at affection `lovePoint` (without the side-story rule).
  static int DrawGain(int lovePoint);
  /// The label of the next dialogue: side-story chapter, extra or everyday dialogue.
  static std::string DrawDialogueLabel();

 protected:
  /// Scene start: the singleton check, then "init".
  void OnStart() override;
  /// Takes its handlers off the driver's return notification.
  void OnDestroy() override;

 private:
  /// Touch off, button hidden, OnReturn subscribed, then Play; back to idle when refused.
  bool ScheduledPlay(const std::string& labelName);
  /// Touch off, button hidden, OnReturn subscribed.
  void EnterPlaying();
  /// IsOnEnding off, button shown, touch on, OnReturn unsubscribed.
  void BackToIdle();
  void SetTouch(bool on);
  // A touch reaction hides the start button while it plays; a due event follows its return.
  void OnReactionPlaying(bool playing) override { ToggleStartDialogueButton(!playing); }
  void OnReactionReturned() override { LoadEvent(); }
  static LovePointRoomUpdater* Room();
  void UpdateRoom();
  /// After a return (and after the ending's screens): the affection gain, then a due event
  /// or the room for the new affection.
  void AfterReturn();
  static void Notify(const char* key);
  /// The ending begins: the costume is locked and no ending is recorded yet.
  static void StartEnding();

  int returnHandler_ = 0;
  int initHandler_ = 0;
};

}  // namespace MirelRules
