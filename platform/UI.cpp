/*
 * Implements the behaviour of the interface controls: pointer events arrive at a control, are
 * checked against its own state and that of the canvas groups above it, and end in a value change
 * that notifies listeners. Setters store the new value and update what is shown before they invoke
 * listeners, so a listener sees a consistent control. The WithoutNotify forms skip only the
 * notification. An open drop-down consists of temporary objects, a blocker with the list below it,
 * which Show builds and Hide removes. The scaler at the end derives the canvas scale from the
 * screen size.
 */
#include "platform/UI.h"

#include <algorithm>
#include <cmath>

#include "platform/BackPanel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneData.h"
#include "platform/SceneObject.h"

namespace Mirel {

// The method is looked up by class and method name at each call, in the running engine's registry
// or, without an engine, the default one. A missing target or method is logged and the call
// dropped.
void InvokePersistent(const PersistentCall& call, double argument) {
  Component* target = call.target.Get();
  if (!target) {
    Log::Error("Bound handler '" + call.method + "' has no target");
    return;
  }
  const Engine* engine = Engine::CurrentOrNull();
  const ComponentRegistry& registry = engine ? *engine->Registry() : ComponentRegistry::Default();
  const ComponentRegistry::Method* method = registry.FindMethod(target->ClassName(), call.method);
  if (!method) {
    Log::Error(std::string("Bound handler: ") + target->ClassName() + " has no method '" +
               call.method + "'");
    return;
  }
  (*method)(*target, argument);
}

namespace UIRules {

namespace {
// Visits the enabled groups on the object itself and then on each ancestor, nearest first, until
// `f` returns false. Disabled groups have no say.
template <typename F>
void ForEachGroup(const SceneObject& object, F f) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (size_t i = 0; i < o->ComponentCount(); ++i)
      if (auto* g = dynamic_cast<const CanvasGroup*>(o->ComponentAt(i)); g && g->IsEnabled())
        if (!f(*g)) return;
}
}  // namespace

// Alphas multiply up the tree: a group at 0.5 inside another at 0.5 gives 0.25. With no group the
// result is 1.
float GroupAlpha(const SceneObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool GroupsInteractable(const SceneObject& object) {
  bool ok = true;
  // The assignment is intended: its value is also the return value, so the walk ends at the first
  // group that says no and `ok` stays false.
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

}  // namespace UIRules

float Graphic::EffectiveAlpha() const { return color.a * UIRules::GroupAlpha(Owner()); }

// ---------------------------------------------------------------------------- text

void Text::SetText(std::string text) {
  // Setting an equal value returns early in this and the following setters, so version_ moves only
  // when something about the text has changed.
  if (text == text_) return;
  text_ = std::move(text);
  ++version_;
}
void Text::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  ++version_;
}
void Text::SetAlignment(TextAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  ++version_;
}
void Text::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  ++version_;
}
void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  ++version_;
}
void Text::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  ++version_;
}
void Text::SetMinFontSize(float size) {
  if (size == minFontSize_) return;
  minFontSize_ = size;
  ++version_;
}
void Text::SetSizingText(std::string text) {
  if (text == sizingText_) return;
  sizingText_ = std::move(text);
  ++version_;
}

namespace {
TextMeasure* g_textMeasure = nullptr;
}  // namespace

TextMeasure* TextMeasure::Current() { return g_textMeasure; }
void TextMeasure::SetCurrent(TextMeasure* measure) { g_textMeasure = measure; }

// ---------------------------------------------------------------------------- controls

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && UIRules::GroupsInteractable(Owner());
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

// The limits may be given in either order; they are sorted first because std::clamp needs the
// lower one first.
float Slider::Constrain(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float next = Constrain(v);
  // Compared after constraining, so dragging on past the end of the range does not notify again.
  if (next == value_) return;
  value_ = next;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

// Also works for a reversed range: with min 10, max 0 and value 5 it gives (5 - 10) / (0 - 10) =
// 0.5. Equal limits would divide by zero, hence the early 0.
float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::DragTo(Vector2 canvasPoint) {
  if (!IsInteractable()) return;
  const RectTransform* r = Owner().GetRectTransform();
  if (!r) return;
  const Rect area = r->CanvasRect();
  if (area.width <= 0) return;
  // Taking off the grasp offset gives where the knob's centre should be. For an area starting at
  // 100 and 200 wide, a pointer at 160 holding the knob 10 right of its centre gives (160 - 10 -
  // 100) / 200 = 0.25.
  SetNormalizedValue((canvasPoint.x - grasp_ - area.x) / area.width);
}

// Pressing the knob remembers how far from its centre it was taken, so it does not jump under the
// pointer. Pressing elsewhere leaves the offset at 0 and moves the value straight to that point.
void Slider::OnPointerDown(const PointerEventData& e) {
  grasp_ = 0;
  if (const RectTransform* knob = handleRect.Get(); knob && knob->Owner().ActiveInHierarchy()) {
    const Rect k = knob->CanvasRect();
    if (k.Contains(e.position)) {
      grasp_ = e.position.x - (k.x + k.width / 2);
      return;  // grasped: the value stays until the pointer moves
    }
  }
  DragTo(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { DragTo(e.position); }

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowState();
  onValueChanged.Invoke(isOn_);
}

// Refreshes the mark even when the value is unchanged, which brings a mark that was out of step
// back in line.
void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* mark = checkmark.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// ---------------------------------------------------------------------------- drop-down

void Dropdown::SetValue(int index) {
  // With no options the upper limit would be -1, below the lower one, which std::clamp does not
  // allow; the value is 0 then.
  const int next = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (next == value_) return;
  value_ = next;
  RefreshCaption();
  onValueChanged.Invoke(value_);
}

// The caption is rewritten even for the same index, so this also serves after the option texts
// have been replaced.
void Dropdown::SetValueWithoutNotify(int index) {
  value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  RefreshCaption();
}

void Dropdown::RefreshCaption() {
  if (Text* caption = captionText.Get())
    if (value_ >= 0 && static_cast<size_t>(value_) < options.size()) caption->SetText(options[static_cast<size_t>(value_)]);
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  Hide();  // a blocker left by a list destroyed from outside
  Engine& engine = Engine::Current();
  // Where the drop-down is on the canvas, and the scale its children would be drawn at.
  Rect at = engine.CanvasRect();
  Vector2 scale{1, 1};
  if (const RectTransform* own = Owner().GetRectTransform()) {
    at = own->CanvasRect();
    scale = own->ToCanvas().scale;
  }
  // Written as negated comparisons so that NaN falls back to 1 as well as zero and negative
  // scales; the width is divided by this below.
  if (!(scale.x > 0) || !(scale.y > 0)) scale = {1, 1};

  // The blocker covers the canvas as the last root of the kept scene: drawn over, and hit
  // before, everything else.
  SceneObject* blocker = engine.CreateObject("Dropdown Blocker");
  engine.KeepAcrossScenes(blocker);
  auto* blockerRect = blocker->AddComponent<RectTransform>();
  blockerRect->layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
  blocker->AddComponent<DropdownBlocker>()->dropdown = this;
  // An open list is the topmost panel: the back key closes it first.
  ObjectRef<Dropdown> self = this;
  // The listener holds an ObjectRef instead of `this`, because the blocker is a separate root
  // object and can outlast the drop-down.
  blocker->AddComponent<BackPanel>()->onBack.AddListener([self] {
    if (self) self->Hide();
  });
  blocker_ = blocker;

  // The list hangs below the drop-down, as wide as it, one item per option, at the
  // drop-down's scale (pivot at its top-left corner, on the drop-down's lower-left one).
  SceneObject* list = nullptr;
  if (SceneObject* tmpl = listTemplate.Get()) {
    list = engine.Instantiate(*tmpl, blocker);
    // A template may be kept inactive in the scene, so the copy is switched on explicitly.
    list->SetActive(true);
    list->SetName("Dropdown List");
  } else {
    list = engine.CreateObject("Dropdown List", blocker);
  }
  auto* listRect = list->GetRectTransform();
  if (!listRect) listRect = list->AddComponent<RectTransform>();
  const Rect canvas = blockerRect->LocalRect();
  const float pad = std::max(listPadding, 0.0f);
  listRect->layout.anchorMin = {0, 0};
  listRect->layout.anchorMax = {0, 0};
  listRect->layout.pivot = {0, 1};
  // Both anchors sit at the canvas's lower-left corner, so the position is measured from there.
  listRect->layout.anchoredPosition = {at.x - canvas.x, at.y - canvas.y};
  // The width is divided by the scale because localScale multiplies it again: 300 on the canvas at
  // scale 1.5 is stored as 200. Five items of height 40 with padding 4 make the height 208.
  listRect->layout.sizeDelta = {at.width / scale.x, itemHeight * static_cast<float>(options.size()) + 2 * pad};
  listRect->localScale = {scale.x, scale.y, 1};
  // Where the chosen item's mark is inside an item, as a path below the template.
  std::string markPath;
  // Builds the path from the mark upwards, for example "Row/Check" for Check inside Row inside the
  // template. The same path then finds the mark in each copy. Without a mark it stays empty and
  // the step is skipped.
  for (const SceneObject* o = itemMark.Get(); o && o != itemTemplate.Get(); o = o->Parent())
    markPath = o->Name() + (markPath.empty() ? "" : "/" + markPath);
  for (size_t i = 0; i < options.size(); ++i) {
    SceneObject* item = nullptr;
    if (SceneObject* tmpl = itemTemplate.Get()) {
      item = engine.Instantiate(*tmpl, list);
      item->SetActive(true);
    } else {
      item = engine.CreateObject("Item", list);
      item->AddComponent<Image>();
      item->AddComponent<Text>();
    }
    item->SetName("Item " + std::to_string(i) + ": " + options[i]);
    RectTransform* r = item->GetRectTransform();
    if (!r) r = item->AddComponent<RectTransform>();
    r->layout.anchorMin = {0, 1};
    r->layout.anchorMax = {1, 1};
    r->layout.pivot = {0.5f, 1};
    // Items are stacked downwards from the list's top edge: with padding 4 and height 40, item 2
    // starts at -84.
    r->layout.anchoredPosition = {0, -pad - itemHeight * static_cast<float>(i)};
    // The anchors span the list's width, so the negative size leaves the padding free on both
    // sides.
    r->layout.sizeDelta = {-2 * pad, itemHeight};
    if (Text* label = item->GetComponentInChildren<Text>()) label->SetText(options[i]);
    if (SceneObject* mark = markPath.empty() ? nullptr : item->Find(markPath))
      mark->SetActive(static_cast<int>(i) == value_);
    auto* handler = item->AddComponent<DropdownItem>();
    handler->dropdown = this;
    handler->index = static_cast<int>(i);
  }
  list_ = list;
}

// Both references are cleared before anything is destroyed, so a nested call finds nothing to do.
// With nothing open it returns before asking for the engine, which lets OnDisable and OnDestroy
// call it unconditionally.
void Dropdown::Hide() {
  SceneObject* list = list_.Get();
  SceneObject* blocker = blocker_.Get();
  list_ = nullptr;
  blocker_ = nullptr;
  if (!list && !blocker) return;
  Engine& engine = Engine::Current();
  if (list) engine.Destroy(list);
  if (blocker) engine.Destroy(blocker);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() { Hide(); }
void Dropdown::OnDestroy() { Hide(); }

void DropdownBlocker::OnPointerClick(const PointerEventData&) {
  if (Dropdown* owner = dropdown.Get())
    owner->Hide();
  else
    Engine::Current().Destroy(&Owner());  // its drop-down is gone: nothing left to close
}

void DropdownItem::OnPointerClick(const PointerEventData&) {
  Dropdown* owner = dropdown.Get();
  if (!owner || !owner->IsInteractable()) return;
  // The list is closed before the value changes, so listeners find the drop-down closed and may
  // open it again. `index` is read after that, which relies on Destroy leaving this item in place
  // until the handler returns.
  owner->Hide();
  owner->SetValue(index);
}

// ---------------------------------------------------------------------------- scaler

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  // Sizes of zero or less have no usable logarithm; the scale is 1 then.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  // Blending in log space makes 0.5 the geometric mean of the two ratios.
  const float w = std::log2(screen.x / reference.x);
  // For a 3200x600 screen and an 800x600 reference the ratios are 4 and 1, with logarithms 2 and
  // 0. Match 0 gives 4, match 1 gives 1 and match 0.5 gives 2.
  const float h = std::log2(screen.y / reference.y);
  return std::exp2(w + (h - w) * std::clamp(match, 0.0f, 1.0f));
}

float CanvasScaler::ScaleFactor() const {
  const Engine& e = Engine::Current();
  const ScreenInfo& s = const_cast<Engine&>(e).Screen();
  return ScaleFactorFor({static_cast<float>(s.width), static_cast<float>(s.height)},
                        referenceResolution, matchWidthOrHeight);
}

// The factor is stored as a plain number, so a later change of screen size or of the scaler's
// settings takes effect only with another call.
void CanvasScaler::Apply() const { Engine::Current().Screen().canvasScale = ScaleFactor(); }

}  // namespace Mirel
