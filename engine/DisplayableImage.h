#pragma once
// The component of one image of the character layer: builds the composed picture of a
// displayable out of its sprite parts (one child element per part) and resizes it.

#include <memory>
#include <vector>

#include "engine/Displayable.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace TesselEngine {

class DisplayableImage : public Mirel::Component {
  MIREL_COMPONENT(DisplayableImage)

 public:
  /// The element's own layout (found on the element when first needed).
  Mirel::RectTransform* imageRect() const;
  /// The element's group alpha.
  Mirel::CanvasGroup* canvasGroup() const;
  /// The displayable shown now (none before Setup).
  const std::shared_ptr<Displayable>& displayableData() const { return displayableData_; }

  /// Layouts of the part elements built, in building order.
  std::vector<Mirel::ObjectRef<Mirel::RectTransform>> childRects;

  /// Opacity of the whole picture (the group alpha); 1 without a group.
  float alpha() const;
  void alpha(float value);

  /// Shows `newData`: centres pivot and anchors, takes its canvas size and builds one child
  /// element per part. The element is renamed after the displayable.
  virtual void Setup(std::shared_ptr<Displayable> newData);
  /// Destroys the current part elements, then Setup(newData).
  virtual void ChangeDisplayable(std::shared_ptr<Displayable> newData);
  /// Rescales the picture to `newSize`; every part keeps its relative size and place.
  virtual void UpdateSize(Mirel::Vector2 newSize);

 protected:
  void OnCreate() override;

 private:
  void FindParts() const;
  mutable Mirel::ObjectRef<Mirel::RectTransform> imageRect_;
  mutable Mirel::ObjectRef<Mirel::CanvasGroup> canvasGroup_;
  std::shared_ptr<Displayable> displayableData_;
};

}  // namespace TesselEngine
