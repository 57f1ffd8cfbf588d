// Pointer routing by ray cast and the controls that receive it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"

namespace Mirel {
namespace {

/// A canvas of 1080 x 1920 reference pixels (the default screen) with helpers to place
/// elements by their canvas rectangle and to tap at canvas points (y upward).
struct Canvas : ::testing::Test {
  // Declared before `root`, whose initialiser already creates an object in it.
  Engine engine;
  SceneObject* root = engine.CreateObject("Canvas");

  Canvas() {
    auto* r = root->AddComponent<RectTransform>();
    // Stretched between opposite corners of its parent with no extra size, so the root covers the
    // whole canvas.
    r->layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  }

  // Takes the rectangle in canvas coordinates even for a child, and subtracts the parent's corner
  // to get the local offset: a knob at {470, 95} in a slider at {100, 100} is placed at {370, -5}.
  // Below a scaled parent the numbers are in the parent's own units. Elements made later lie above
  // their earlier siblings.
  SceneObject* Element(const std::string& name, Rect rect, SceneObject* parent = nullptr) {
    SceneObject* o = engine.CreateObject(name, parent ? parent : root);
    auto* r = o->AddComponent<RectTransform>();
    // Read after the component is added to an object that already has its parent; the offset below
    // is measured from this rectangle.
    const Rect p = r->ParentRect();
    r->layout = {{0, 0}, {0, 0}, {0, 0}, {rect.x - p.x, rect.y - p.y}, {rect.width, rect.height}};
    return o;
  }
  void Feed(PointerEventType type, Vector2 canvasPoint) {
    // Input counts y downward from the top while the tests count upward, so canvas y 50 is fed as
    // 1870.
    engine.GetInput().FeedPointer(type, {canvasPoint.x, 1920 - canvasPoint.y});
  }
  // Press and release reach the input before one single frame, so both must be kept and handled in
  // order. Handlers run within StepFrame, and their effects can be checked once Tap returns.
  void Tap(Vector2 at) {
    Feed(PointerEventType::Pressed, at);
    Feed(PointerEventType::Released, at);
    engine.StepFrame();
  }
};

TEST_F(Canvas, RayCastFindsTheTopMostElementThatTakesTouches) {
  SceneObject* back = Element("Back", {0, 0, 1080, 1920});
  back->AddComponent<Image>();
  SceneObject* card = Element("Card", {100, 100, 300, 300});
  card->AddComponent<Image>();
  SceneObject* label = Element("Label", {150, 150, 100, 100}, card);
  label->AddComponent<Text>()->raycastTarget = false;  // text over the card does not catch
  const Input& in = engine.GetInput();

  // The point lies in the label, the card and the back image; the label passes the touch on and
  // the card is the next one down.
  EXPECT_EQ(in.Raycast(engine, {200, 200}), card);
  EXPECT_EQ(in.Raycast(engine, {50, 50}), back);
  // Left of the canvas there is no element to hit.
  EXPECT_EQ(in.Raycast(engine, {-5, 50}), nullptr);
  // No frame is stepped between these changes and the ray casts, so the order and the active state
  // must be read as they stand at the call.
  card->SetAsFirstSibling();  // now under the back image
  EXPECT_EQ(in.Raycast(engine, {200, 200}), back);
  back->SetActive(false);
  EXPECT_EQ(in.Raycast(engine, {200, 200}), card);
  // The object stays active; without its enabled image it has nothing that catches touches, and
  // the back image is already off.
  card->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(in.Raycast(engine, {200, 200}), nullptr);
}

TEST_F(Canvas, GroupsThatDoNotBlockLetTouchesThrough) {
  SceneObject* under = Element("Under", {0, 0, 500, 500});
  under->AddComponent<Image>();
  SceneObject* overlay = Element("Overlay", {0, 0, 1080, 1920});
  auto* group = overlay->AddComponent<CanvasGroup>();
  SceneObject* cover = Element("Cover", {0, 0, 1080, 1920}, overlay);
  cover->AddComponent<Image>();
  const Input& in = engine.GetInput();

  EXPECT_EQ(in.Raycast(engine, {100, 100}), cover);
  group->alpha = 0;  // invisible but still blocking
  EXPECT_EQ(in.Raycast(engine, {100, 100}), cover);
  // The group's setting reaches the image below it, although the image itself still asks for
  // touches.
  group->blocksRaycasts = false;
  EXPECT_EQ(in.Raycast(engine, {100, 100}), under);
  // The group's alpha is multiplied in: the image's own colour is untouched, yet nothing of it
  // shows.
  EXPECT_FLOAT_EQ(cover->GetComponent<Image>()->EffectiveAlpha(), 0.0f);
}

TEST_F(Canvas, AClickHandlerThatThrowsIsLoggedAndLaterTapsStillArrive) {
  SceneObject* a = Element("A", {0, 0, 200, 200});
  a->AddComponent<Image>();
  auto* button = a->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] {
    // Throws on the first click only, so the second tap shows whether the input came through the
    // exception in working order.
    if (++clicks == 1) throw std::runtime_error("the button broke");
  });
  LogCapture log;
  // The exception has to be caught inside StepFrame; one broken handler must not end the frame for
  // the others.
  ASSERT_NO_THROW(Tap({50, 50}));
  // The message names the hook, the component and the object's path, which is what one needs to
  // find the handler.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnPointerClick of Button on Canvas/A failed: the button broke"));
  Tap({50, 50});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Canvas, ClickNeedsPressAndReleaseOnTheSameElement) {
  SceneObject* a = Element("A", {0, 0, 200, 200});
  a->AddComponent<Image>();
  auto* button = a->AddComponent<Button>();
  SceneObject* b = Element("B", {300, 0, 200, 200});
  b->AddComponent<Image>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  // Pressed on A, released on B: no click.
  Feed(PointerEventType::Pressed, {50, 50});
  // A frame between press and release, unlike in Tap, so that the state while the pointer is held
  // can be seen.
  engine.StepFrame();
  EXPECT_TRUE(engine.GetInput().PointerDown());
  EXPECT_TRUE(engine.GetInput().PointerHeld());
  Feed(PointerEventType::Moved, {350, 50});
  Feed(PointerEventType::Released, {350, 50});
  engine.StepFrame();
  // PointerUp is set in the frame that handles the release, when PointerHeld is already false.
  EXPECT_TRUE(engine.GetInput().PointerUp());
  EXPECT_FALSE(engine.GetInput().PointerHeld());
  EXPECT_EQ(clicks, 1);
  // Down and up are marks of a single frame; the next one without events clears them.
  engine.StepFrame();
  EXPECT_FALSE(engine.GetInput().PointerUp());
  // A child image without handler passes the click up to the button.
  SceneObject* icon = Element("Icon", {10, 10, 50, 50}, a);
  icon->AddComponent<Image>();
  // The point lies on the icon, which covers part of A. The icon has an image but no click
  // handler, so its parent's button gets the click.
  Tap({20, 20});
  EXPECT_EQ(clicks, 2);
}

// Two fingers at once, fed press, press, release, release in either order of release: the
// first finger's tap is a click where it pressed; the second is not heard, and its release does
// not end the first press somewhere else (a press on one with a release on the other would read
// as a swipe between them).
TEST_F(Canvas, ASecondPointerDoesNotMixIntoTheHeldPress) {
  SceneObject* a = Element("A", {0, 0, 200, 200});
  a->AddComponent<Image>();
  SceneObject* b = Element("B", {300, 0, 200, 200});
  b->AddComponent<Image>();
  int clicksA = 0, clicksB = 0;
  a->AddComponent<Button>()->onClick.AddListener([&] { ++clicksA; });
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicksB; });
  const Input& in = engine.GetInput();
  // Like Feed, but with a pointer number, to tell the two fingers apart.
  auto feed = [&](PointerEventType type, Vector2 at, int pointer) {
    engine.GetInput().FeedPointer(type, {at.x, 1920 - at.y}, pointer);
  };
  // Both orders matter. If the second finger lifts first, its release must not end the held press;
  // if it lifts last, its release arrives when nothing is held and must not count for B.
  for (const bool secondLiftsFirst : {false, true}) {
    SCOPED_TRACE(secondLiftsFirst ? "the second finger lifts first" : "the first finger lifts first");
    clicksA = clicksB = 0;
    feed(PointerEventType::Pressed, {50, 50}, 1);
    feed(PointerEventType::Pressed, {350, 150}, 2);
    engine.StepFrame();
    // The second press, though later in the same frame, has not replaced the position of the
    // first.
    EXPECT_EQ(in.PressCanvasPosition(), (Vector2{50, 50}));
    // A move of the unheard finger; the pointer position checked below must stay at {50, 50}.
    feed(PointerEventType::Moved, {350, 190}, 2);
    if (secondLiftsFirst) feed(PointerEventType::Released, {350, 190}, 2);
    feed(PointerEventType::Released, {50, 50}, 1);
    if (!secondLiftsFirst) feed(PointerEventType::Released, {350, 190}, 2);
    engine.StepFrame();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(in.PressCanvasPosition(), (Vector2{50, 50}));
    EXPECT_EQ(in.PointerCanvasPosition(), (Vector2{50, 50}));
    EXPECT_FALSE(in.PointerHeld());
  }
  // Once the first has lifted, the next press is heard whoever makes it.
  feed(PointerEventType::Pressed, {350, 50}, 2);
  feed(PointerEventType::Released, {350, 50}, 2);
  engine.StepFrame();
  EXPECT_EQ(clicksB, 1);
}

TEST_F(Canvas, NonInteractableButtonsAndGroupsDoNotAct) {
  SceneObject* panel = Element("Panel", {0, 0, 1080, 1920});
  auto* group = panel->AddComponent<CanvasGroup>();
  SceneObject* a = Element("A", {0, 0, 200, 200}, panel);
  a->AddComponent<Image>();
  auto* button = a->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // First the button's own switch, then that of the group around it: either one alone is enough to
  // stop the click.
  button->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  group->interactable = false;  // still catches the touch, but the button does not act
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  // `interactable` and `blocksRaycasts` are separate: the element is still found by the ray cast,
  // so the touch does not fall through to what lies behind.
  EXPECT_EQ(engine.GetInput().Raycast(engine, {50, 50}), a);
  // With both switches on again the same tap works, and the two refused taps have not been saved
  // up.
  group->interactable = true;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Canvas, SliderFollowsThePointerAlongItsRectangle) {
  SceneObject* s = Element("Slider", {100, 100, 400, 50});
  s->AddComponent<Image>();
  auto* slider = s->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // (200 - 100) / 400 is 0.25 of the track, which gives 2.5 in the range 0 to 10.
  Feed(PointerEventType::Pressed, {200, 120});  // a quarter along
  engine.StepFrame();
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  // 900 would be twice the track's length; the value stops at the maximum, and the drag goes on
  // although the pointer has left the slider.
  Feed(PointerEventType::Moved, {900, 120});  // past the end: clamped
  engine.StepFrame();
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
  Feed(PointerEventType::Released, {900, 120});
  engine.StepFrame();
  // One notice for each change: the release at the same place adds none.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10.0f}));
  slider->wholeNumbers = true;
  // Rounded to 3. SetValue tells the listeners, which makes the third entry; SetValueWithoutNotify
  // below adds no fourth.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
  slider->SetValueWithoutNotify(7);
  EXPECT_EQ(seen.size(), 3u);
  // 7 in the range 0 to 10.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.7f);
}

// The knob of a full slider stands half out of the track: pressed anywhere on it, it keeps the
// value and follows the pointer from where it was grasped.
TEST_F(Canvas, SliderKnobIsGraspedOverItsWholeAreaAndDraggedFromThere) {
  SceneObject* s = Element("Slider", {100, 100, 400, 50});
  s->AddComponent<Image>();
  auto* slider = s->AddComponent<Slider>();
  // Covers x 470..530 and y 95..155, while the track covers 100..500 and 100..150, so the knob
  // sticks out to the right, above and below.
  SceneObject* knob = Element("Knob", {470, 95, 60, 60}, s);  // centred on the right end
  knob->AddComponent<Image>();
  // Tells the slider which element is its knob, so that a press there can be treated as a grasp
  // instead of a jump.
  slider->handleRect = knob->GetRectTransform();
  struct Case {
    const char* name;
    Vector2 press;
    float pressed;  // value right after the press
    float dragBy;   // along x after the press
    float dragged;
  };
  // The distance between pointer and knob centre is kept while dragging. Pressed at 520, the
  // pointer is 20 right of the centre at 500; dragged to 320 it puts the centre at 300, and (300 -
  // 100) / 400 = 0.5. Pressed at 480 and dragged to 380, the centre is at 400, which is 0.75. A
  // press on the bare track at 200 moves the knob there at once, 0.25, and dragging goes on from
  // that point.
  const Case cases[] = {
      {"knob's outer half, out of the track", {520, 125}, 1.0f, -200, 0.5f},
      {"knob's inner half", {480, 125}, 1.0f, -100, 0.75f},
      {"knob's edge below the track", {500, 97}, 1.0f, -400, 0.0f},
      {"the track away from the knob", {200, 125}, 0.25f, 100, 0.5f},
  };
  for (const Case& c : cases) {
    // Back to a full slider, so that the knob stands at the right end where the next press expects
    // it.
    slider->SetValueWithoutNotify(1);
    Feed(PointerEventType::Pressed, c.press);
    engine.StepFrame();
    EXPECT_FLOAT_EQ(slider->Value(), c.pressed) << c.name;
    Feed(PointerEventType::Moved, {c.press.x + c.dragBy, c.press.y});
    engine.StepFrame();
    EXPECT_FLOAT_EQ(slider->Value(), c.dragged) << c.name;
    // Ends the grasp; otherwise the next press would come while the pointer is still held.
    Feed(PointerEventType::Released, {c.press.x + c.dragBy, c.press.y});
    engine.StepFrame();
  }
}

TEST_F(Canvas, ToggleFlipsOnClickAndShowsItsMark) {
  SceneObject* t = Element("Toggle", {0, 0, 100, 100});
  t->AddComponent<Image>();
  SceneObject* mark = Element("Mark", {10, 10, 80, 80}, t);
  auto* markImage = mark->AddComponent<Image>();
  // The mark lies over the middle of the toggle, where the taps go; it lets them through to the
  // toggle's own image.
  markImage->raycastTarget = false;
  auto* toggle = t->AddComponent<Toggle>();
  toggle->checkmark = markImage;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap({50, 50});
  // A new toggle starts switched on, so the first tap turns it off.
  EXPECT_FALSE(toggle->IsOn());
  // The mark is hidden by disabling its image component.
  EXPECT_FALSE(markImage->IsEnabled());
  Tap({50, 50});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(markImage->IsEnabled());
  toggle->SetIsOn(true);  // no change, no notice
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Canvas, DropdownOpensAListAndClosesOnChoosing) {
  SceneObject* d = Element("Voice", {100, 1000, 400, 100});
  d->AddComponent<Image>();
  auto* caption = Element("Caption", {100, 1000, 400, 100}, d)->AddComponent<Text>();
  // The caption covers the whole drop-down and would otherwise be what the ray hits.
  caption->raycastTarget = false;
  auto* dropdown = d->AddComponent<Dropdown>();
  dropdown->options = {"Japanese", "Korean"};
  dropdown->captionText = caption;
  dropdown->itemHeight = 100;
  std::vector<int> seen;
  dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

  Tap({300, 1050});
  ASSERT_TRUE(dropdown->IsExpanded());
  SceneObject* list = dropdown->ListObject();
  ASSERT_EQ(list->ChildCount(), 2u);
  // With no item template set, each entry is an object that carries its text itself.
  EXPECT_EQ(list->Child(1)->GetComponent<Text>()->GetText(), "Korean");
  // The list hangs below: item 0 spans y 900..1000, item 1 spans 800..900.
  Tap({300, 850});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(caption->GetText(), "Korean");
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // The drop-down counts as closed at once, but its list object is looked for after one more
  // frame.
  engine.StepFrame();
  EXPECT_EQ(d->Find("Dropdown List"), nullptr);
  // Opening and clicking the drop-down again closes without a choice.
  Tap({300, 1050});
  // The second tap meets an open list and closes it; the listener must not hear of it.
  Tap({300, 1050});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(seen.size(), 1u);
}

// A list made from its template, framed: the items inside its padding, the chosen option's
// item alone showing the mark, at every opening.
TEST_F(Canvas, DropdownListIsFramedAndMarksTheChosenOption) {
  SceneObject* d = Element("Size", {100, 1000, 400, 100});
  d->AddComponent<Image>();
  SceneObject* frame = Element("List", {0, 0, 10, 10}, d);
  frame->AddComponent<Image>()->color = {1, 0, 0, 1};
  // The templates stay hidden; each opening shows copies of them, which have to be switched on.
  frame->SetActive(false);
  SceneObject* item = Element("Item", {0, 0, 400, 100}, d);
  // The mark sits two levels down, so the drop-down must find the matching object in each copy,
  // here by the path `Back/Mark`.
  SceneObject* mark = Element("Mark", {0, 0, 40, 40}, Element("Back", {0, 0, 400, 100}, item));
  mark->AddComponent<Image>();
  Element("Label", {0, 0, 400, 100}, item)->AddComponent<Text>();
  item->AddComponent<Image>();
  item->SetActive(false);
  auto* dropdown = d->AddComponent<Dropdown>();
  dropdown->options = {"S", "M", "L"};
  dropdown->itemTemplate = item;
  dropdown->itemMark = mark;
  dropdown->listTemplate = frame;
  dropdown->listPadding = 20;
  dropdown->itemHeight = 100;
  // The first round expects option 1 to be marked before anything was chosen by hand.
  dropdown->SetValueWithoutNotify(1);

  // The rounds depend on each other: the tap at the end of the first one chooses option 2, which
  // the second must show as marked.
  for (const int chosen : {1, 2}) {
    SCOPED_TRACE(chosen);
    Tap({300, 1050});
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* list = dropdown->ListObject();
    ASSERT_NE(list->GetComponent<Image>(), nullptr);
    // The red of the template: the list is a copy of it, not a plain object made on the spot.
    EXPECT_EQ(list->GetComponent<Image>()->color.r, 1);
    EXPECT_TRUE(list->ActiveSelf());
    const Rect listRect = list->GetRectTransform()->CanvasRect();
    // 3 x 100 + 2 x 20 = 340, hanging from the drop-down's lower edge at 1000 down to 660. The
    // template's own 10 x 10 size plays no part.
    EXPECT_NEAR(listRect.y, 1000 - 340, 1e-3);  // three items and the padding above and below
    EXPECT_NEAR(listRect.height, 340, 1e-3);
    ASSERT_EQ(list->ChildCount(), 3u);
    for (int i = 0; i < 3; ++i) {
      SceneObject* shown = list->Child(static_cast<size_t>(i));
      const Rect r = shown->GetRectTransform()->CanvasRect();
      // The padding applies at the sides too: 100 + 20 = 120, and 400 - 40 = 360 wide.
      EXPECT_NEAR(r.x, 120, 1e-3);
      EXPECT_NEAR(r.width, 360, 1e-3);
      // Item 0 starts at 880, item 1 at 780 and item 2 at 680.
      EXPECT_NEAR(r.y, 1000 - 20 - 100 * (i + 1), 1e-3);
      ASSERT_NE(shown->Find("Back/Mark"), nullptr);
      EXPECT_EQ(shown->Find("Back/Mark")->ActiveSelf(), i == chosen) << i;
    }
    // The last item, below the chosen one.
    Tap({300, 1000 - 20 - 250});
    EXPECT_EQ(dropdown->Value(), 2);
  }
}

TEST_F(Canvas, TapOutsideAnOpenDropdownClosesItWithoutChoosingOrReachingBelow) {
  SceneObject* d = Element("Voice", {100, 1000, 400, 100});
  d->AddComponent<Image>();
  auto* dropdown = d->AddComponent<Dropdown>();
  dropdown->options = {"Japanese", "Korean"};
  dropdown->itemHeight = 100;
  std::vector<int> seen;
  dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  int behindClicks = 0, keptClicks = 0;
  SceneObject* behind = Element("Behind", {600, 200, 300, 300});
  behind->AddComponent<Image>();
  behind->AddComponent<Button>()->onClick.AddListener([&] { ++behindClicks; });
  // An element of the kept scene is drawn above the current scene: the blocker covers it too.
  SceneObject* overlay = engine.CreateObject("Overlay");
  // Has no canvas as parent; it covers 0..200 by 1700..1900, which the tap at {100, 1800} hits.
  overlay->AddComponent<RectTransform>()->layout = {{0, 0}, {0, 0}, {0, 0}, {0, 1700}, {200, 200}};
  overlay->AddComponent<Image>();
  overlay->AddComponent<Button>()->onClick.AddListener([&] { ++keptClicks; });
  // Moves the object to the kept scene.
  engine.KeepAcrossScenes(overlay);

  struct Case {
    const char* name;
    Vector2 at;
  };
  // {550, 850} is level with item 1 but right of the list, which ends at x 500; the point on the
  // drop-down itself must close the list without opening it again.
  const Case outside[] = {{"on a button below", {700, 300}},
                          {"on a kept element", {100, 1800}},
                          {"on empty canvas", {50, 50}},
                          {"on the drop-down itself", {300, 1050}},
                          {"just beside the list", {550, 850}}};
  for (const Case& c : outside) {
    SCOPED_TRACE(c.name);
    Tap({300, 1050});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list is where it always was: item 1 spans y 800..900 below the drop-down.
    EXPECT_EQ(engine.GetInput().Raycast(engine, {300, 850}), dropdown->ListObject()->Child(1));
    Tap(c.at);
    EXPECT_FALSE(dropdown->IsExpanded());
    // As with the list, the blocker is looked for one frame after closing.
    engine.StepFrame();
    EXPECT_EQ(engine.KeptScene().Find("Dropdown Blocker"), nullptr);
  }
  // Each closing tap was used up by the blocker, so neither button heard one in five rounds.
  EXPECT_EQ(behindClicks, 0);
  EXPECT_EQ(keptClicks, 0);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(dropdown->Value(), 0);
  // Closed, the elements below take taps again; open, an item still chooses.
  Tap({700, 300});
  Tap({100, 1800});
  EXPECT_EQ(behindClicks, 1);
  EXPECT_EQ(keptClicks, 1);
  Tap({300, 1050});
  Tap({300, 850});
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // A drop-down that goes while open takes its blocker with it.
  Tap({300, 1050});
  ASSERT_NE(dropdown->BlockerObject(), nullptr);
  engine.Destroy(d);
  // No frame is stepped after Destroy: the blocker, which lives in another scene than its
  // drop-down, has to be gone right away.
  EXPECT_EQ(engine.KeptScene().Find("Dropdown Blocker"), nullptr);
  // A blocker left behind would cover the canvas and swallow this tap.
  Tap({700, 300});
  EXPECT_EQ(behindClicks, 2);
}

TEST_F(Canvas, DropdownListFollowsTheScaleOfItsDropdown) {
  SceneObject* half = Element("Half", {0, 0, 1080, 1920});
  // The list has to take this scale over, wherever in the scene it is placed.
  half->GetRectTransform()->localScale = {0.5f, 0.5f, 1};  // about its pivot, the lower-left corner
  SceneObject* d = Element("Voice", {100, 1000, 400, 100}, half);  // on canvas: 50..250 x 500..550
  d->AddComponent<Image>();
  auto* dropdown = d->AddComponent<Dropdown>();
  dropdown->options = {"Japanese", "Korean"};
  dropdown->itemHeight = 100;  // 50 on the canvas
  Tap({150, 525});
  ASSERT_TRUE(dropdown->IsExpanded());
  // The list hangs from y 500 in steps of 50: item 0 covers 450..500 and item 1 covers 400..450.
  const Rect item1 = dropdown->ListObject()->Child(1)->GetRectTransform()->CanvasRect();
  EXPECT_NEAR(item1.x, 50, 1e-3);
  EXPECT_NEAR(item1.y, 400, 1e-3);
  EXPECT_NEAR(item1.width, 200, 1e-3);
  EXPECT_NEAR(item1.height, 50, 1e-3);
  // Falls into item 1 at its scaled place, so touches follow the same scale as the drawing.
  Tap({150, 425});
  EXPECT_EQ(dropdown->Value(), 1);
}

TEST_F(Canvas, BackKeyAndPositionsPerFrame) {
  engine.Screen().canvasScale = 0.5f;  // a 540 x 960 screen showing the 1080 x 1920 canvas
  engine.Screen().width = 540;
  engine.Screen().height = 960;
  engine.GetInput().FeedBackKey();
  // Pointers are fed in canvas units, not screen pixels, even though the screen is half as large.
  engine.GetInput().FeedPointer(PointerEventType::Pressed, {100, 1920 - 300});
  engine.StepFrame();
  EXPECT_TRUE(engine.GetInput().BackKeyDown());
  EXPECT_EQ(engine.GetInput().PointerCanvasPosition(), (Vector2{100, 300}));
  // The screen position is the canvas position times the canvas scale: {100, 300} x 0.5.
  EXPECT_EQ(engine.GetInput().PointerPosition(), (Vector2{50, 150}));
  // With no new event, the marks for back key and press are cleared, while the held state lasts
  // until a release.
  engine.StepFrame();
  EXPECT_FALSE(engine.GetInput().BackKeyDown());
  EXPECT_FALSE(engine.GetInput().PointerDown());
  EXPECT_TRUE(engine.GetInput().PointerHeld());
}

TEST(BoundHandlers, SceneBoundMethodsRunAndMissingOnesAreLogged) {
  Engine engine;
  SceneObject* o = engine.CreateObject("Switch");
  auto* target = o->AddComponent<Toggle>();
  auto* button = o->AddComponent<Button>();
  // A persistent handler names its method by text and is looked up on the target when the button
  // is pressed.
  button->onClick.persistent.push_back({target, "SetIsOn"});  // called with 0: off
  button->Press();
  EXPECT_FALSE(target->IsOn());
  LogCapture log;
  // Added beside the working one. The wrong name shows up at the press, as an error in the log and
  // not as an exception.
  button->onClick.persistent.push_back({target, "Explode"});
  button->Press();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Toggle has no method 'Explode'"));
}

}  // namespace
}  // namespace Mirel

namespace Mirel {
namespace {

TEST(TextData, VersionChangesOnlyWithTheText) {
  Engine engine;
  auto* text = engine.CreateObject("Line")->AddComponent<Text>();
  // The version tells users of a cached layout when it is out of date, so it must rise with each
  // real change and stay put otherwise.
  const uint64_t v0 = text->Version();
  text->SetText("こんにちは");
  const uint64_t v1 = text->Version();
  // Only a rise is asked for here; the exact step is checked with the setters below.
  EXPECT_GT(v1, v0);
  text->SetText("こんにちは");
  text->SetFontSize(text->FontSize());
  EXPECT_EQ(text->Version(), v1) << "unchanged values keep the cached layout";
  // Three setters, each given a value other than the current one, add exactly one apiece.
  text->SetLineSpacing(1.2f);
  text->SetAlignment(TextAlignment::LowerRight);
  text->SetWrap(false);
  EXPECT_EQ(text->Version(), v1 + 3);
}

TEST(LogFilter, LevelsBelowTheFilterStayOffStandardErrorButAreCaptured) {
  // The level is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  const LogLevel saved = Log::GetLevel();
  Log::SetLevel(LogLevel::Warning);
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  // Whatever is still buffered must go to the real standard error before the descriptor is
  // exchanged.
  std::fflush(stderr);
  // Keeps a second handle on the real standard error, the only way back after dup2. Between here
  // and the restoring dup2 the checks are EXPECTs, because an ASSERT would return with the output
  // still redirected.
  const int original = dup(2);
  dup2(fileno(sink), 2);
  {
    // With echo the messages are captured and also written out, so one run can check both ways.
    LogCapture capture(/*echo=*/true);
    Log::Info("quiet");
    Log::Warning("careful");
    Log::Error("loud");
    // The capture sees the Info message although the level filter keeps it off standard error.
    EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "loud"));
  }
  // Pushes the buffered messages into the temporary file while descriptor 2 still leads there.
  std::fflush(stderr);
  dup2(original, 2);
  close(original);
  Log::SetLevel(saved);
  // The duplicated descriptor shares its file position with the sink, which therefore stands at
  // the end after the writing.
  std::rewind(sink);
  std::string written;
  // `c` is an int so that EOF can be told from a byte of value 0xFF.
  for (int c; (c = std::fgetc(sink)) != EOF;) written += static_cast<char>(c);
  std::fclose(sink);
  EXPECT_EQ(written, "[warning] careful\n[error] loud\n");
}

}  // namespace
}  // namespace Mirel
