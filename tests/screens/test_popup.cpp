// The message popup and the exit confirmation on the back key.
#include "ScreensFixture.h"

namespace ScreensTesting {
namespace {

using MirelGame::UIPopupDisplayer;

// Each test gets a fresh scene with the popup already created. They read the popup through its
// public fields and the scene's objects, and press its buttons through Click().
class Popup : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Load(CanvasScene(PopupObjects()));
    // The scene must be loaded first, since the instance comes from it. A failed assertion here
    // ends the test before its body, so the bodies use the pointer unchecked.
    popup = UIPopupDisplayer::Instance();
    ASSERT_NE(popup, nullptr);
  }
  std::string Message() { return Find("Canvas/Popup/Root/Message")->GetComponent<Mirel::Text>()->GetText(); }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const auto& b : popup->popupButtons) labels.push_back(b->buttonText->GetText());
    return labels;
  }
  /// Presses a button during a frame, as a tap does.
  void Click(size_t index) {
    // The button is resolved before the frame starts, and at() throws on an index past the last
    // button. The lambda copies the pointer, so the press does not depend on the list, which a
    // click empties.
    Mirel::Button* button = popup->popupButtons.at(index)->Owner().GetComponent<Mirel::Button>();
    engine->Schedule(0, [button] { button->Press(); });
    Frames(1);
  }
  UIPopupDisplayer* popup = nullptr;
};

TEST_F(Popup, HiddenAtCreationAndShownWithItsButtonsInOrder) {
  EXPECT_FALSE(popup->isActive);
  EXPECT_FALSE(Find("Canvas/Popup/Root")->ActiveSelf());
  popup->ShowPopup("first");
  popup->AddPopupButton("A");
  popup->AddPopupButton("B");
  EXPECT_TRUE(popup->isActive);
  EXPECT_TRUE(Find("Canvas/Popup/Root")->ActiveInHierarchy());
  EXPECT_EQ(Message(), "first");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B"}));
  // Side by side, centred, the first on the left, at full scale.
  auto* a = popup->popupButtons[0]->Owner().GetRectTransform();
  auto* b = popup->popupButtons[1]->Owner().GetRectTransform();
  // The right edge of A must lie strictly left of the left edge of B. Opposite x positions, such
  // as -100 and 100, then put the pair's middle on the anchor.
  EXPECT_LT(a->CanvasRect().x + a->CanvasRect().width, b->CanvasRect().x);
  EXPECT_FLOAT_EQ(a->AnchoredPosition().x, -b->AnchoredPosition().x);
  EXPECT_FLOAT_EQ(a->localScale.x, 1);
}

TEST_F(Popup, ShowingAgainReplacesTextAndRemovesTheButtons) {
  popup->ShowPopup("first");
  popup->AddPopupButton("A");
  popup->AddPopupButton("B");
  Mirel::SceneObject* oldButton = &popup->popupButtons[0]->Owner();
  // The raw pointer cannot tell whether its object still exists, while this reference turns false
  // once the object is destroyed.
  Mirel::ObjectRef<Mirel::SceneObject> oldRef = oldButton;
  popup->ShowPopup("second");
  EXPECT_EQ(Message(), "second");
  EXPECT_TRUE(popup->popupButtons.empty());
  EXPECT_TRUE(popup->isActive);
  // The list is empty as soon as ShowPopup() returns, but the old objects are checked after a
  // frame has passed.
  Frames(1);
  EXPECT_FALSE(oldRef) << "the replaced popup's buttons are destroyed";
}

TEST_F(Popup, AddingToAHiddenPopupIsRefused) {
  Mirel::LogCapture log;
  popup->AddPopupButton("A", [] { FAIL() << "never shown"; });
  EXPECT_TRUE(log.Contains(Mirel::LogLevel::Error, "Can't Add Popup Button when it's deactiaved"));
  EXPECT_TRUE(popup->popupButtons.empty());
  EXPECT_FALSE(popup->isActive);
}

TEST_F(Popup, AClickRunsItsHandlerThenCloses) {
  struct Case {
    const char* name;
    bool withHandler;
  };
  for (const Case c : {Case{"with a handler", true}, Case{"without a handler", false}}) {
    // A new journal for each case keeps the first case's entry out of the second comparison.
    std::vector<std::string> journal;
    popup->ShowPopup("question");
    if (c.withHandler)
      popup->AddPopupButton("yes", [&] { journal.push_back(popup->isActive ? "handler while open" : "handler after close"); });
    else
      popup->AddPopupButton("yes");
    popup->AddPopupButton("no", [&] { journal.push_back("other"); });
    // Index 0 is "yes". The exact journal comparison shows three things: the handler ran once, it
    // ran before isActive turned false, and the neighbouring "no" handler did not run.
    Click(0);
    EXPECT_FALSE(popup->isActive) << c.name;
    EXPECT_TRUE(popup->popupButtons.empty()) << c.name;
    EXPECT_EQ(journal, c.withHandler ? std::vector<std::string>{"handler while open"} : std::vector<std::string>{})
        << c.name;
    Frames(1);
  }
}

TEST_F(Popup, AHandlerThatShowsTheNextPopupKeepsItOpen) {
  popup->ShowPopup("first");
  // The handler refills the popup from inside the click that would normally close it. Closing
  // after the handler must therefore notice the new popup, or "second" would vanish at once.
  popup->AddPopupButton("next", [this] {
    popup->ShowPopup("second");
    popup->AddPopupButton("ok");
  });
  Click(0);
  EXPECT_TRUE(popup->isActive);
  EXPECT_EQ(Message(), "second");
  // The "next" button is gone although its own handler did the replacing.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"ok"}));
}

TEST_F(Popup, TappingTheButtonOnScreenRunsItsHandler) {
  int clicks = 0;
  popup->ShowPopup("tap me");
  popup->AddPopupButton("ok", [&] { ++clicks; });
  Frames(1);
  // Unlike Click(), which calls Press() directly, this aims at the button's place on the canvas,
  // so the button has to be found there.
  Tap(CentreOf(&popup->popupButtons[0]->Owner()));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(popup->isActive);
}

class ExitConfirmation : public Popup {};

TEST_F(ExitConfirmation, BackKeyTwiceOpensOnePopupInTheUiLanguage) {
  struct Case {
    TesselEngine::Language language;
    std::string message, quit, back;
  };
  for (const Case& c : {Case{TesselEngine::Language::KOR, "종료하겠습니까?", "종료하기", "돌아가기"},
                        Case{TesselEngine::Language::JPN, "終了しますか？", "終了する", "戻る"}}) {
    // The scene is not reloaded between the languages, so the texts must be chosen when the popup
    // opens.
    TesselEngine::LocalizationManager::currentLanguage = c.language;
    engine->GetInput().FeedBackKey();
    Frames(1);
    ASSERT_TRUE(popup->isActive);
    // A popup rebuilt by the second press would carry the same texts, so comparing labels could
    // not reveal it. The identity of the first button can.
    Mirel::ObjectRef<MirelGame::UIPopupButton> first = popup->popupButtons.at(0).Get();
    engine->GetInput().FeedBackKey();
    Frames(1);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Labels(), (std::vector<std::string>{c.quit, c.back}));
    EXPECT_EQ(popup->popupButtons.at(0), first) << "the second press is ignored while the popup is open";
    Click(1);  // back: only closes
    EXPECT_FALSE(popup->isActive);
    EXPECT_FALSE(Mirel::QuitRoutine::Requested());
    Frames(1);
  }
}

TEST_F(ExitConfirmation, ConfirmingSavesTheStoreAndQuits) {
  // The test itself asks for no save, so the value must have reached the file by the time the quit
  // is requested.
  Mirel::Preferences::SetInt("LovePoint", 420);
  engine->GetInput().FeedBackKey();
  Frames(1);
  // Index 0 is the quit button and index 1 the way back, in the order the labels are checked
  // above.
  Click(0);
  EXPECT_TRUE(Mirel::QuitRoutine::Requested());
  // What was written is on disk: another connection reads it.
  auto other = Mirel::PreferenceStore::Open((folder / "prefs.sqlite").string());
  EXPECT_EQ(other->GetInt("LovePoint"), 420);
}

TEST_F(ExitConfirmation, BackKeyDoesNothingWhileAnotherPopupIsOpen) {
  popup->ShowPopup("a notice");
  popup->AddPopupButton("ok");
  // The confirmation would replace both the text and the button, so finding the notice unchanged
  // shows that the key was ignored.
  engine->GetInput().FeedBackKey();
  Frames(1);
  EXPECT_EQ(Message(), "a notice");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"ok"}));
}

}  // namespace
}  // namespace ScreensTesting
