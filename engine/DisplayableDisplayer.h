#pragma once
// The character layer: one image per displayable tag under a holder element. Every change
// cross-fades with a dissolve; while any dissolve runs the layer is drawing, and the end of
// the last running dissolve moves the story on.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Displayable.h"
#include "engine/DisplayableImage.h"
#include "engine/RectTransformExtensions.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include <utility>
#include <vector>
#include "script/StepSequence.h"

namespace TesselEngine {

/// One entry of a layer's drawing counter, held for as long as a dissolve runs: a dissolve
/// stopped from outside (its layer disabled, the scene changing) gives its entry back too,
/// so the layer never stays drawing for ever.
class DrawingEntry {
 public:
  DrawingEntry(Mirel::Component& owner, std::deque<bool>& queue);
  ~DrawingEntry() { Release(); }
  DrawingEntry(const DrawingEntry&) = delete;
  DrawingEntry& operator=(const DrawingEntry&) = delete;
  /// Gives the entry back (once).
  void Release();

 private:
  Mirel::ObjectRef<Mirel::Component> owner_;
  std::deque<bool>* queue_;
  bool held_ = true;
};

/// Images by tag, in the order they were registered; removing keeps the others' order.
class DisplayableImageRegistry {
 public:
  using Entry = std::pair<std::string, Mirel::ObjectRef<DisplayableImage>>;
  /// The image registered under `tag`, or none.
  DisplayableImage* Find(const std::string& tag) const;
  bool Contains(const std::string& tag) const;
  /// Registers (or re-registers) `image` under `tag`.
  void Set(const std::string& tag, DisplayableImage* image);
  /// False when nothing was registered under `tag`.
  bool Remove(const std::string& tag);
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

class DisplayableDisplayer : public Mirel::Component {
  MIREL_COMPONENT(DisplayableDisplayer)

 public:
  enum class TweenType { Linear = 0, CubicEaseInOut = 1, CubicEaseIn = 2, CubicEaseOut = 3 };
  /// The tween key shared by moves and scales.
  static constexpr const char* tweenKey = "MoveDisplayableImage";

  // Scene data.
  /// An element carrying a DisplayableImage, a rectangle and a CanvasGroup.
  Mirel::ObjectRef<Mirel::SceneObject> displayableImagePrefab;
  /// Parent of every image of this layer.
  Mirel::ObjectRef<Mirel::SceneObject> displayablesHolder;
  float dissolveTime = 0.5f;

  /// The images on screen by tag, in the order they were registered.
  DisplayableImageRegistry displayableImages;
  /// One entry per running dissolve.
  std::deque<bool> currentDrawingRoutine;

  /// True while a dissolve of this layer runs.
  bool isDrawing() const { return !currentDrawingRoutine.empty(); }
  /// Adds or replaces the image of the displayable's tag.
  virtual void Show(std::shared_ptr<Displayable> displayable);
  // Placement updates: the story moves on at once, and again when the dissolve ends.
  virtual void UpdatePosition(const std::string& displayableName, Mirel::Vector2 anchoredPosition);
  virtual void UpdateAnchor(const std::string& displayableName, AnchorPresets anchor);
  virtual void UpdatePivot(const std::string& displayableName, PivotPresets pivot);
  virtual void UpdateSize(const std::string& displayableName, Mirel::Vector2 size);
  /// Dissolves the image of a tag (or of a shown displayable's name) out; the story moves on
  /// at its end.
  virtual void Hide(const std::string& displayableTag);
  /// Dissolves every image out; never moves the story on.
  virtual void HideAll();
  /// Tweened uniform scale; never moves the story on.
  virtual void ScaleDisplayable(const std::string& displayableTag, float targetScale, float deltaTime,
                                TweenType tweenType);
  /// Tweened anchored position; never moves the story on.
  virtual void MoveDisplayable(const std::string& displayableTag, Mirel::Vector2 targetPosition,
                               float deltaTime, TweenType tweenType);

  /// The easing curve of a tween type; false for a value outside the four.
  static bool EasingOf(TweenType type, Mirel::Easing& out);

 protected:
  virtual void AddImage(std::shared_ptr<Displayable> displayable);
  virtual void ReplaceImage(std::shared_ptr<Displayable> displayable);
  void UpdateDisplayablePosition(const std::string& displayableName, Mirel::Vector2 anchoredPosition);
  void UpdateDisplayableAnchor(const std::string& displayableName, AnchorPresets anchor);
  void UpdateDisplayablePivot(const std::string& displayableName, PivotPresets pivot);
  void UpdateDisplayableSize(const std::string& displayableName, Mirel::Vector2 size);

  Vellum::StepSequence DissolveIn(DisplayableImage* displayableImage);
  Vellum::StepSequence DissolveOutAndDestroy(DisplayableImage* displayableImage,
                                             std::function<void()> callback);

  /// Asks the story driver for its next step (logged when there is no driver).
  virtual void AdvanceStory();

 private:
  DisplayableImage* FindForUpdate(const std::string& key) const;
  void StartDissolveIn(DisplayableImage* image);
};

}  // namespace TesselEngine
