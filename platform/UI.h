#pragma once
// Canvas element components: graphics (Image, Text), CanvasGroup, the controls (Button,
// Slider, Toggle, Dropdown) and the CanvasScaler. They hold data and logic only; drawing and
// text layout belong to the media layer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace Mirel {

class RectTransform;

/// A handler bound in scene data: a method (registered under `method` for the target's
/// class) of a component. Being an ObjectRef, the target follows template copies.
struct PersistentCall {
  ObjectRef<Component> target;
  std::string method;
};

/// An event with handlers added in code and handlers bound in scene data. The bound ones run
/// first, in their order; a bound method receives the event's value as a number. In a
/// template copy the bound handlers follow the copy; handlers added in code are copied as
/// they are (they still call whatever they captured).
template <typename... Args>
class UIEvent : public Event<Args...> {
 public:
  std::vector<PersistentCall> persistent;
  void Invoke(Args... args);
};

/// Invokes a bound method with a numeric argument (0 for events without one). Logs an error
/// when the target is gone or has no such method.
void InvokePersistent(const PersistentCall& call, double argument);

template <typename... Args>
void UIEvent<Args...>::Invoke(Args... args) {
  double value = 0;
  if constexpr (sizeof...(Args) == 1) value = static_cast<double>((args, ...));
  for (size_t i = 0; i < persistent.size(); ++i) InvokePersistent(persistent[i], value);
  Event<Args...>::Invoke(args...);
}

/// Something drawn: a colour and whether it takes touches.
class Graphic : public Component {
 public:
  Color color{};
  bool raycastTarget = true;
  /// Colour alpha times the alpha of every canvas group above (and on) this element.
  float EffectiveAlpha() const;
};

/// Picture pixels along each edge of a sprite that are not stretched. An image with any of
/// them above 0 draws its sprite in nine pieces: the corners keep their proportions (shrunk
/// alike when the rectangle is too small for them), the edges stretch along their length only
/// and the middle fills the rest, so a frame or a pill keeps its rim at any size.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  friend constexpr bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

class Image : public Graphic {
  MIREL_COMPONENT(Image)
 public:
  const Sprite* sprite = nullptr;
  SliceBorder border;
};

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

/// Text data; the media layer lays it out inside the element's rectangle and draws it. Every
/// change bumps Version(), so a layout cached at a version stays good while it is unchanged.
class Text : public Graphic {
  MIREL_COMPONENT(Text)
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  const std::string& Font() const { return font_; }
  void SetFont(std::string font);
  /// With a minimum above 0, text that does not fit its rectangle is drawn smaller, down to
  /// that size, and what still does not fit is cut off at the rectangle. 0: the text keeps its
  /// size and may run past the rectangle.
  float MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size);
  /// The text that decides the fitted size (a line being typed sets its whole line, so the
  /// size does not change while it types); empty: the text itself.
  const std::string& SizingText() const { return sizingText_.empty() ? text_ : sizingText_; }
  void SetSizingText(std::string text);
  uint64_t Version() const { return version_; }

  /// Owned by the media layer: its cached layout and the version it was made at.
  struct LayoutCache {
    uint64_t version = 0;
    std::shared_ptr<void> data;
  };
  mutable LayoutCache layoutCache;

 private:
  std::string text_;
  std::string font_;
  std::string sizingText_;
  float fontSize_ = 40;
  float minFontSize_ = 0;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  uint64_t version_ = 1;
};

/// Measures text for layout decided outside drawing (an element that grows with its text). The
/// media layer installs one while it can draw text; without one nothing can be measured.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  /// Width of `line` (one line, no wrapping) at `fontSize`, both in reference pixels; a
  /// negative value when it cannot be measured.
  virtual float LineWidth(std::string_view line, float fontSize) = 0;
  /// Height of `text` wrapped at `width` at `fontSize` with `lineSpacing`, as a text element of
  /// that width would lay it out, in reference pixels; a negative value when it cannot be
  /// measured.
  virtual float TextHeight(std::string_view text, float fontSize, float width, float lineSpacing) = 0;
  static TextMeasure* Current();
  static void SetCurrent(TextMeasure* measure);
};

/// Softens the lower edge of each child element's pictures: a child whose bottom edge lies
/// above this element's bottom (a figure drawn only down to her shins, say) has its pictures
/// fade out over its lowest `height` reference pixels, to nothing at that edge, instead of
/// ending at a hard line. A picture that reaches below its child's bottom edge (one that fills
/// the screen) is drawn as it is, and so are the children's texts and plain rectangles.
class SoftBottomEdge : public Component {
  MIREL_COMPONENT(SoftBottomEdge)
 public:
  float height = 200;
};

/// Opacity for a subtree (multiplied down the tree) and its touch behaviour: `interactable`
/// false stops controls below from acting; `blocksRaycasts` false lets touches through the
/// elements below. A group under a group that does not block or interact passes that on.
class CanvasGroup : public Component {
  MIREL_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

namespace UIRules {
/// Product of the alphas of the enabled canvas groups on `object` and its ancestors.
float GroupAlpha(const SceneObject& object);
/// False when an enabled canvas group on `object` or above has `interactable` false.
bool GroupsInteractable(const SceneObject& object);
/// False when an enabled canvas group on `object` or above has `blocksRaycasts` false.
bool GroupsBlockRaycasts(const SceneObject& object);
}  // namespace UIRules

/// Base of the controls: `interactable` and an optional target graphic.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  ObjectRef<Graphic> targetGraphic;
  /// Own flag and every canvas group above agree, and the component is active.
  bool IsInteractable() const;
};

class Button : public Selectable {
  MIREL_COMPONENT(Button)
 public:
  UIEvent<> onClick;
  void OnPointerClick(const PointerEventData&) override;
  /// Acts as a click (for code and tests): nothing happens when not interactable.
  void Press();
};

/// A value in [minValue, maxValue] set by dragging the pointer along the element's rectangle
/// (left to right). With `wholeNumbers` the value is rounded. A press on the knob (`handleRect`,
/// which takes touches for the slider over its whole area, also where it stands out of the
/// track) keeps the value and drags the knob from where it was grasped.
class Slider : public Selectable {
  MIREL_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;
  /// The knob, optional: a child element laid out at the value (e.g. by a fill component).
  ObjectRef<RectTransform> handleRect;

  float Value() const { return value_; }
  /// Clamps (and rounds); notifies when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// 0..1 along the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Constrain(float v) const;
  void DragTo(Vector2 canvasPoint);
  float value_ = 0;
  float grasp_ = 0;  // x from the knob's centre to the press that grasped it
};

/// An on/off switch toggled by a click.
class Toggle : public Selectable {
  MIREL_COMPONENT(Toggle)
 public:
  UIEvent<bool> onValueChanged;
  /// The graphic shown while on (its component is enabled only while on), optional.
  ObjectRef<Graphic> checkmark;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies when it changes
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData&) override;

 private:
  void ShowState();
  bool isOn_ = true;
};

/// A choice among options. A click opens a list of items (an element "Dropdown List" with one
/// item per option, made from `itemTemplate` when given), placed right below the drop-down.
/// While it is open a transparent "Dropdown Blocker" covers the whole canvas above every
/// other element (a root of the kept scene, the list its child): clicking an item chooses it
/// and closes the list; a tap anywhere else, the drop-down included, closes it without a
/// choice and reaches nothing below.
class Dropdown : public Selectable {
  MIREL_COMPONENT(Dropdown)
 public:
  std::vector<std::string> options;
  UIEvent<int> onValueChanged;
  /// Shows the chosen option's text, optional.
  ObjectRef<Text> captionText;
  /// An element copied once per option (its Text shows the option), optional.
  ObjectRef<SceneObject> itemTemplate;
  /// Optional: a descendant of the item template shown only in the chosen option's item.
  ObjectRef<SceneObject> itemMark;
  /// Optional: an element copied as the open list itself (its picture frames the items).
  ObjectRef<SceneObject> listTemplate;
  /// Room between the list's edge and its items (reference pixels, at every side).
  float listPadding = 0;
  float itemHeight = 80;

  int Value() const { return value_; }
  /// Clamped to the options; notifies when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  SceneObject* ListObject() const { return list_.Get(); }
  SceneObject* BlockerObject() const { return blocker_.Get(); }

  void OnPointerClick(const PointerEventData&) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshCaption();
  int value_ = 0;
  ObjectRef<SceneObject> list_;
  ObjectRef<SceneObject> blocker_;
};

/// The screen-wide catcher under an open drop-down's list: a click on it closes the list.
class DropdownBlocker : public Component, public PointerHandler {
  MIREL_COMPONENT(DropdownBlocker)
 public:
  ObjectRef<Dropdown> dropdown;
  void OnPointerClick(const PointerEventData&) override;
};

/// One item of an open drop-down list: a click chooses option `index`.
class DropdownItem : public Selectable {
  MIREL_COMPONENT(DropdownItem)
 public:
  ObjectRef<Dropdown> dropdown;
  int index = 0;
  void OnPointerClick(const PointerEventData&) override;
};

/// Scales the canvas so that the reference resolution fits the screen: the scale factor is
/// the width ratio, the height ratio, or a geometric blend of them by `matchWidthOrHeight`
/// (0 = width, 1 = height). The canvas is in reference pixels.
class CanvasScaler : public Component {
  MIREL_COMPONENT(CanvasScaler)
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  /// Device pixels per reference pixel for the given screen.
  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
  float ScaleFactor() const;
  /// Writes the scale factor to the engine's screen information.
  void Apply() const;

 protected:
  void OnEnable() override { Apply(); }
  void OnUpdate() override { Apply(); }
};

}  // namespace Mirel
