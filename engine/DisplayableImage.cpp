/*
 * Composes one picture from the sprite parts of a displayable, each part a child element under
 * this component's own. Setup stores the data, shapes the element and appends the new children to
 * childRects; ChangeDisplayable empties that list first, so replacing a picture goes through it.
 * UpdateSize walks the same list to scale what Setup built.
 */
#include "engine/DisplayableImage.h"

#include "engine/RectTransformExtensions.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace TesselEngine {

using Mirel::Vector2;

void DisplayableImage::OnCreate() { FindParts(); }

// Each reference is looked up again while it is empty, so a group added to the element later is
// still found. The const getters come through here, hence the mutable members.
void DisplayableImage::FindParts() const {
  if (!imageRect_) imageRect_ = Owner().GetRectTransform();
  if (!canvasGroup_) canvasGroup_ = Owner().GetComponent<Mirel::CanvasGroup>();
}

Mirel::RectTransform* DisplayableImage::imageRect() const {
  FindParts();
  return imageRect_.Get();
}

Mirel::CanvasGroup* DisplayableImage::canvasGroup() const {
  FindParts();
  return canvasGroup_.Get();
}

float DisplayableImage::alpha() const {
  Mirel::CanvasGroup* group = canvasGroup();
  return group ? group->alpha : 1.0f;
}

void DisplayableImage::alpha(float value) {
  if (Mirel::CanvasGroup* group = canvasGroup()) group->alpha = value;
}

void DisplayableImage::Setup(std::shared_ptr<Displayable> newData) {
  displayableData_ = std::move(newData);
  // Null data keeps the element's name and size; coming from ChangeDisplayable, the picture is
  // then left without parts.
  if (!displayableData_) return;
  const Displayable& data = *displayableData_;
  Owner().SetName(data.name);
  Mirel::RectTransform* rect = imageRect();
  if (!rect) {
    Mirel::Log::Error("DisplayableImage: the element " + Owner().Name() + " has no rectangle");
    return;
  }
  RectTransformExtensions::SetPivotAndAnchors(*rect, {0.5f, 0.5f});
  RectTransformExtensions::SetSize(*rect, data.canvasSize);

  Mirel::Engine& engine = Mirel::Engine::Current();
  for (const auto& part : data.spriteMappers) {
    if (!part) continue;
    const std::string name = part->sprite ? part->sprite->name : std::string("part");
    Mirel::SceneObject* child = engine.CreateObject(name, &Owner());
    auto* partRect = child->AddComponent<Mirel::RectTransform>();
    auto* image = child->AddComponent<Mirel::Image>();
    image->sprite = part->sprite;
    image->raycastTarget = false;  // touches go to the surfaces behind the characters
    partRect->localScale = {1, 1, 1};
    RectTransformExtensions::SetPivot(*partRect, PivotPresets::TopLeft);
    // With the pivot at the part's top-left corner and the anchors at the picture's bottom-left,
    // UpdateSize can rescale this position by plain multiplication.
    const Vector2 topLeft = data.PartTopLeft(*part);
    RectTransformExtensions::SetAnchor(*partRect, AnchorPresets::BottomLeft, topLeft.x, topLeft.y);
    RectTransformExtensions::SetSize(*partRect, part->size);
    childRects.emplace_back(partRect);
  }
}

void DisplayableImage::ChangeDisplayable(std::shared_ptr<Displayable> newData) {
  Mirel::Engine& engine = Mirel::Engine::Current();
  while (!childRects.empty()) {
    Mirel::RectTransform* part = childRects.front().Get();
    // The reference leaves the list before its element is destroyed; a part that is already gone
    // is just dropped.
    childRects.erase(childRects.begin());
    if (part) engine.Destroy(&part->Owner());
  }
  Setup(std::move(newData));
}

void DisplayableImage::UpdateSize(Vector2 newSize) {
  Mirel::RectTransform* rect = imageRect();
  if (!rect) return;
  // The old size must be read before SetSize below. Going from 200x100 to 400x50 gives the ratio
  // (2, 0.5), so a part of 50x40 at (10, 80) becomes 100x20 at (20, 40).
  const Vector2 current = RectTransformExtensions::GetSize(*rect);
  // An empty picture has no proportions to keep: its parts stay as they are.
  const Vector2 ratio{current.x != 0 ? newSize.x / current.x : 1.0f,
                      current.y != 0 ? newSize.y / current.y : 1.0f};
  RectTransformExtensions::SetSize(*rect, newSize);
  for (const auto& ref : childRects) {
    Mirel::RectTransform* part = ref.Get();
    if (!part) continue;
    RectTransformExtensions::SetSize(*part, RectTransformExtensions::GetSize(*part) * ratio);
    const Vector2 position = part->AnchoredPosition();
    RectTransformExtensions::SetAnchor(*part, AnchorPresets::BottomLeft, position.x * ratio.x,
                                       position.y * ratio.y);
  }
}

}  // namespace TesselEngine
