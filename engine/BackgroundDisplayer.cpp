/*
 * Changes the background picture by cross-fading. ChangeBackground clears the characters and
 * dialogue window, then UpdateBackgroundSprite puts the old picture on a temporary child and the
 * new one on the permanent image. Two sequences fade them in opposite directions, each holding an
 * entry in currentDrawingRoutine while it runs. The end of the fade-in calls back to move the
 * story on, and the fade-out removes the temporary child.
 */
#include "engine/BackgroundDisplayer.h"

#include "engine/DisplayableDisplayer.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

void ImageTransparencyExtension::SetTransparency(Mirel::Image* p_image, float p_transparency) {
  if (p_image) p_image->color.a = p_transparency;
}

namespace TesselEngine {

using Vellum::Step;
using Vellum::StepSequence;

void BackgroundDisplayer::OnCreate() {
  // An image assigned beforehand is kept; the lookup only fills an empty reference.
  if (!m_backgroundDisplayer) m_backgroundDisplayer = Owner().GetComponent<Mirel::Image>();
  if (!m_backgroundDisplayer) Mirel::Log::Error("BackgroundDisplayer: " + Owner().Path() + " has no image");
}

const Mirel::Sprite* BackgroundDisplayer::CurrentSprite() const {
  return m_backgroundDisplayer ? m_backgroundDisplayer->sprite : nullptr;
}

void BackgroundDisplayer::ChangeBackground(const Mirel::Sprite* newBackground) {
  if (DisplayableDisplayer* layer = VNController::displayableDisplayer()) layer->HideAll();
  if (TextDisplayer* text = VNController::textDisplayer()) text->HideDialogueHolder();
  UpdateBackgroundSprite(newBackground, [] {
    if (VNParser* parser = VNController::parser())
      parser->MoveNext();
    else
      Mirel::Log::Error("BackgroundDisplayer: there is no VNParser to move the story on");
  });
}

void BackgroundDisplayer::UpdateBackgroundSprite(const Mirel::Sprite* newSprite, std::function<void()> onDissolveEnd) {
  Mirel::Image* background = m_backgroundDisplayer.Get();
  if (!background) {
    Mirel::Log::Error("BackgroundDisplayer: there is no background image to change");
    return;
  }
  // The old picture, as a plain image filling the background element and drawn over it. Only
  // the picture is copied: a copy of the whole element would duplicate this layer too.
  Mirel::SceneObject& element = background->Owner();
  Mirel::SceneObject* copy = Mirel::Engine::Current().CreateObject(element.Name() + "_prev", &element);
  auto* rect = copy->AddComponent<Mirel::RectTransform>();
  // Anchors at the parent's opposite corners with no extra size make the copy match the element,
  // even if that is resized during the fade.
  rect->layout.anchorMin = {0, 0};
  rect->layout.anchorMax = {1, 1};
  rect->layout.sizeDelta = {0, 0};
  auto* picture = copy->AddComponent<Mirel::Image>();
  // Has to be read before the background gets its new sprite below, or both layers would show the
  // new picture.
  picture->sprite = background->sprite;
  picture->color = background->color;
  picture->raycastTarget = false;

  background->sprite = newSprite;
  StartSequence(DissolveOutAndDestroy(picture));
  StartSequence(DissolveIn(background, std::move(onDissolveEnd)));
}

StepSequence BackgroundDisplayer::DissolveIn(Mirel::Image* image, std::function<void()> onDissolveEnd) {
  // The image may be destroyed while the sequence is suspended, so it is looked up through the
  // reference on each use.
  Mirel::ObjectRef<Mirel::Image> target(image);
  DrawingEntry entry(*this, currentDrawingRoutine);
  float alpha = 0;
  ImageTransparencyExtension::SetTransparency(target.Get(), alpha);
  const double start = Mirel::Time::Now();
  // A dissolveTime of zero or less skips the loop, which also avoids the division. With 0.5 and
  // frames of 0.1 seconds, each frame adds 0.2 to the alpha.
  while (dissolveTime > 0 && Mirel::Time::Now() <= start + dissolveTime) {
    alpha += static_cast<float>(Mirel::Time::Delta()) / dissolveTime;
    ImageTransparencyExtension::SetTransparency(target.Get(), alpha);
    co_yield Step::NextFrame();
  }
  // The summed frame steps rarely land on exactly 1, so the final value is set outright.
  ImageTransparencyExtension::SetTransparency(target.Get(), 1);
  // Released before the callback, so this fade no longer counts as drawing when the story moves
  // on.
  entry.Release();
  if (onDissolveEnd) onDissolveEnd();
}

StepSequence BackgroundDisplayer::DissolveOutAndDestroy(Mirel::Image* image) {
  Mirel::ObjectRef<Mirel::Image> target(image);
  DrawingEntry entry(*this, currentDrawingRoutine);
  float alpha = 1;
  ImageTransparencyExtension::SetTransparency(target.Get(), alpha);
  const double start = Mirel::Time::Now();
  while (dissolveTime > 0 && Mirel::Time::Now() <= start + dissolveTime) {
    alpha -= static_cast<float>(Mirel::Time::Delta()) / dissolveTime;
    ImageTransparencyExtension::SetTransparency(target.Get(), alpha);
    co_yield Step::NextFrame();
  }
  entry.Release();
  // Destroys the whole temporary element, not just its image, unless it is already gone.
  if (target) Mirel::Engine::Current().Destroy(&target->Owner());
}

}  // namespace TesselEngine
