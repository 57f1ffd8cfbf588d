#pragma once
// What follows an ending's story: "The End" with the ending's name and the notice of its
// achievement and gallery picture, then a page that explains the new round before it begins.
// A tap turns the page; the last tap hands back to the scheduler, which begins the round.

#include <functional>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace MirelRules {

class EndingScreen : public Mirel::Component {
  MIREL_COMPONENT(EndingScreen)

 public:
  EndingScreen() = default;
  /// A copy has no pending hand-back.
  EndingScreen(const EndingScreen& other);

  // Scene data.
  /// The whole screen, shown and hidden (the component's own object stays active).
  Mirel::ObjectRef<Mirel::SceneObject> screen;
  Mirel::ObjectRef<Mirel::SceneObject> theEndPage;
  Mirel::ObjectRef<Mirel::SceneObject> newRoundPage;
  Mirel::ObjectRef<Mirel::Text> endingNameText;
  Mirel::ObjectRef<Mirel::Text> noticeText;
  /// Taps are taken only after this long on a page, so a tap meant for the story's last line
  /// does not turn it unseen.
  float pageGuardSeconds = 0.8f;

  static EndingScreen* Instance();

  /// Shows "The End" for ending `endingNumber` (1 to 9); `done` runs after the last page.
  void Show(int endingNumber, std::function<void()> done);
  /// Bound to the screen's tap: the next page, or the end.
  void Next();
  bool IsShown() const { return screen && screen->ActiveSelf(); }
  bool OnNewRoundPage() const { return newRoundPage && newRoundPage->ActiveSelf(); }

  /// The localization key of an ending's name.
  static std::string EndingNameKey(int endingNumber) { return "ending_name_" + std::to_string(endingNumber); }

 protected:
  void OnCreate() override;

 private:
  std::function<void()> done_;
  double pageShownAt_ = 0;
};

}  // namespace MirelRules
