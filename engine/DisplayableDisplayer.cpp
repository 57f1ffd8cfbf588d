/*
 * Keeps the character layer's images in step with the story. Show() registers an image under its
 * displayable's tag, or swaps the picture of the one already there; placement, tween and hide
 * calls then find it through that registry. Showing, placing and hiding run dissolve sequences,
 * each holding one entry in currentDrawingRoutine while it lasts. A dissolve-in, or the callback
 * of Hide(), moves the story on only if it finds that queue empty at its end. Sequences and tween
 * callbacks hold images through ObjectRef, since an element can vanish between frames.
 */
#include "engine/DisplayableDisplayer.h"

#include <algorithm>
#include <exception>

#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace TesselEngine {

using Mirel::Vector2;
using Vellum::Step;
using Vellum::StepSequence;

// ---------------------------------------------------------------------------- registry

DisplayableImage* DisplayableImageRegistry::Find(const std::string& tag) const {
  // A null result means either that no entry has this tag or that the entry's element is gone;
  // Contains() tells the two apart.
  for (const auto& [key, image] : entries_)
    if (key == tag) return image.Get();
  return nullptr;
}

bool DisplayableImageRegistry::Contains(const std::string& tag) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == tag; });
}

void DisplayableImageRegistry::Set(const std::string& tag, DisplayableImage* image) {
  // A tag that is already registered keeps its place in the order and just gets the new image.
  for (auto& entry : entries_)
    if (entry.first == tag) {
      entry.second = image;
      return;
    }
  entries_.emplace_back(tag, image);
}

bool DisplayableImageRegistry::Remove(const std::string& tag) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == tag; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

// ---------------------------------------------------------------------------- drawing entries

DrawingEntry::DrawingEntry(Mirel::Component& owner, std::deque<bool>& queue) : owner_(&owner), queue_(&queue) {
  // The values are all true and only the length of the queue counts, so Release() may pop the
  // front entry whichever dissolve added it.
  queue.push_back(true);
}

void DrawingEntry::Release() {
  // The queue is a member of the owner, so it may be touched only while owner_ still refers to a
  // live component. Clearing held_ afterwards turns the destructor's call into a no-op when the
  // entry was already given back by hand.
  if (held_ && owner_ && !queue_->empty()) queue_->pop_front();
  held_ = false;
}

// ---------------------------------------------------------------------------- showing


void DisplayableDisplayer::Show(std::shared_ptr<Displayable> displayable) {
  if (!displayable) {
    Mirel::Log::Error("Show Displayable Error: Null displayable");
    return;
  }
  // Asks Contains() and not Find(), so an entry whose element has gone still reaches
  // ReplaceImage(), which drops it and adds the image afresh.
  if (displayableImages.Contains(displayable->tag))
    ReplaceImage(std::move(displayable));
  else
    AddImage(std::move(displayable));
}

void DisplayableDisplayer::AddImage(std::shared_ptr<Displayable> displayable) {
  if (!displayableImagePrefab || !displayablesHolder) {
    Mirel::Log::Error("DisplayableDisplayer: the image template or the holder is not set");
    return;
  }
  Mirel::Engine& engine = Mirel::Engine::Current();
  Mirel::SceneObject* element = engine.Instantiate(*displayableImagePrefab, displayablesHolder.Get());
  element->SetActive(true);
  if (Mirel::RectTransform* rect = element->GetRectTransform()) rect->localScale = {1, 1, 1};
  auto* image = element->GetComponent<DisplayableImage>();
  // A template without the component still works: the copy is given one here.
  if (!image) image = element->AddComponent<DisplayableImage>();
  image->Setup(displayable);

  const std::string tag = displayable->tag;
  // Registration comes before placement because the three calls below find the image by its tag.
  // Each of them starts a dissolve-in of its own beside the one at the end, so up to four run on
  // this image; their shared count holds the story until the last one finishes.
  displayableImages.Set(tag, image);
  UpdateDisplayablePivot(tag, PivotPresets::MiddleCenter);
  UpdateDisplayableAnchor(tag, AnchorPresets::MiddleCenter);
  UpdateDisplayablePosition(tag, {0, 0});
  StartDissolveIn(image);
}

void DisplayableDisplayer::ReplaceImage(std::shared_ptr<Displayable> displayable) {
  DisplayableImage* image = displayableImages.Find(displayable->tag);
  if (!image) {  // registered, but its element went away: show it anew
    displayableImages.Remove(displayable->tag);
    AddImage(std::move(displayable));
    return;
  }
  Mirel::Engine& engine = Mirel::Engine::Current();
  Mirel::SceneObject* parent = displayablesHolder ? displayablesHolder.Get() : image->Owner().Parent();
  // The copy is made before the picture changes, so it carries the old one and fades out over the
  // new. The original stays registered and keeps its placement and running tweens; the copy is
  // never registered, so no tag reaches it.
  Mirel::SceneObject* copy = engine.Instantiate(image->Owner(), parent);
  copy->SetName(copy->Name() + "_prev");
  image->ChangeDisplayable(std::move(displayable));
  Mirel::ObjectRef<DisplayableImage> copyImage = copy->GetComponent<DisplayableImage>();
  // This fade-out has no callback, so only the fade-in started after it can move the story on, and
  // it does so just when no other entry is left at its end. Keep that in mind before changing the
  // order or the length of either.
  if (copyImage) StartSequence(DissolveOutAndDestroy(copyImage.Get(), {}));
  StartDissolveIn(image);
}

void DisplayableDisplayer::StartDissolveIn(DisplayableImage* image) { StartSequence(DissolveIn(image)); }

// ---------------------------------------------------------------------------- placement

DisplayableImage* DisplayableDisplayer::FindForUpdate(const std::string& key) const {
  // Callers name this argument displayableName, but the lookup is by tag alone: a name that is not
  // also a tag is logged and nothing changes.
  DisplayableImage* image = displayableImages.Find(key);
  if (!image || !image->imageRect()) {
    Mirel::Log::Warning("Updapte Position Error: Can't find " + key);
    return nullptr;
  }
  return image;
}

void DisplayableDisplayer::UpdateDisplayablePivot(const std::string& displayableName, PivotPresets pivot) {
  DisplayableImage* image = FindForUpdate(displayableName);
  if (!image) return;
  RectTransformExtensions::SetPivot(*image->imageRect(), pivot);
  // The new pivot is applied at once and the image then fades in again from alpha 0. The other
  // placement updates below work the same way.
  StartDissolveIn(image);
}

void DisplayableDisplayer::UpdateDisplayableAnchor(const std::string& displayableName, AnchorPresets anchor) {
  DisplayableImage* image = FindForUpdate(displayableName);
  if (!image) return;
  RectTransformExtensions::SetAnchor(*image->imageRect(), anchor, 0, 0);
  StartDissolveIn(image);
}

void DisplayableDisplayer::UpdateDisplayablePosition(const std::string& displayableName, Vector2 anchoredPosition) {
  DisplayableImage* image = FindForUpdate(displayableName);
  if (!image) return;
  image->imageRect()->SetAnchoredPosition(anchoredPosition);
  StartDissolveIn(image);
}

void DisplayableDisplayer::UpdateDisplayableSize(const std::string& displayableName, Vector2 size) {
  DisplayableImage* image = FindForUpdate(displayableName);
  if (!image) return;
  image->UpdateSize(size);
  StartDissolveIn(image);
}

void DisplayableDisplayer::UpdatePosition(const std::string& displayableName, Vector2 anchoredPosition) {
  UpdateDisplayablePosition(displayableName, anchoredPosition);
  // Runs even if no image was found, so an unknown tag does not hold the story up here. The three
  // methods below do the same.
  AdvanceStory();
}

void DisplayableDisplayer::UpdateAnchor(const std::string& displayableName, AnchorPresets anchor) {
  UpdateDisplayableAnchor(displayableName, anchor);
  AdvanceStory();
}

void DisplayableDisplayer::UpdatePivot(const std::string& displayableName, PivotPresets pivot) {
  UpdateDisplayablePivot(displayableName, pivot);
  AdvanceStory();
}

void DisplayableDisplayer::UpdateSize(const std::string& displayableName, Vector2 size) {
  UpdateDisplayableSize(displayableName, size);
  AdvanceStory();
}

// ---------------------------------------------------------------------------- hiding

void DisplayableDisplayer::Hide(const std::string& displayableTag) {
  try {
    DisplayableImage* image = displayableImages.Find(displayableTag);
    if (!image) {
      // With no live image under that tag, the text is taken as a displayable's name; the first
      // match in registration order wins.
      for (const auto& [tag, candidate] : displayableImages)
        if (candidate && candidate->displayableData() && candidate->displayableData()->name == displayableTag) {
          image = candidate.Get();
          break;
        }
    }
    if (!image) {
      Mirel::Log::Error("Hide Error : no displayable has tag : " + displayableTag);
      return;
    }
    // The entry goes under the tag the image was registered with.
    for (const auto& [tag, candidate] : displayableImages)
      if (candidate.Get() == image) {
        // Taking the entry out before the fade frees the tag: a Show() during the fade adds a new
        // image, and tween callbacks stop writing while the tag is absent. The tag is copied
        // because the original string sits in the entry being erased, and the loop must end right
        // after, as erasing invalidates its iterators.
        displayableImages.Remove(std::string(tag));
        break;
      }
    Mirel::ObjectRef<DisplayableDisplayer> self(this);
    // The callback runs after this dissolve has given its entry back, so isDrawing() asks about
    // other dissolves only. With two images hidden together, the first to finish leaves the story
    // alone and the second moves it on.
    StartSequence(DissolveOutAndDestroy(image, [self] {
      if (self && !self->isDrawing()) self->AdvanceStory();
    }));
  } catch (const std::exception& e) {
    Mirel::Log::Error(e.what());
  }
}

void DisplayableDisplayer::HideAll() {
  // Images are collected first, because clearing the registry drops its references to them. The
  // tags are then free at once, so a Show() right after gets a new image while the old ones fade.
  std::vector<DisplayableImage*> images;
  for (const auto& [tag, image] : displayableImages)
    if (image) images.push_back(image.Get());
  displayableImages.clear();
  for (DisplayableImage* image : images) StartSequence(DissolveOutAndDestroy(image, {}));
}

// ---------------------------------------------------------------------------- tweens

bool DisplayableDisplayer::EasingOf(TweenType type, Mirel::Easing& out) {
  // A value outside the enum matches no case and leaves `out` untouched, so callers must not use
  // it after a false result.
  switch (type) {
    case TweenType::Linear: out = Mirel::Easing::Linear; return true;
    case TweenType::CubicEaseInOut: out = Mirel::Easing::CubicInOut; return true;
    case TweenType::CubicEaseIn: out = Mirel::Easing::CubicIn; return true;
    case TweenType::CubicEaseOut: out = Mirel::Easing::CubicOut; return true;
  }
  return false;
}

void DisplayableDisplayer::MoveDisplayable(const std::string& displayableTag, Vector2 targetPosition,
                                           float deltaTime, TweenType tweenType) {
  std::string key = displayableTag;
  // A key that is not a tag is tried as a displayable's name and replaced by the tag of the match,
  // since both the lookup below and the tween callback go by tag.
  if (!displayableImages.Contains(key))
    for (const auto& [tag, image] : displayableImages)
      if (image && image->displayableData() && image->displayableData()->name == key) key = tag;
  DisplayableImage* image = displayableImages.Find(key);
  if (!image || !image->imageRect()) {
    Mirel::Log::Error("MoveDisplayable Error : no displayable has tag : " + displayableTag);
    return;
  }
  Mirel::Easing easing;
  // An unknown tween type ends the call without a log line, and the image stays where it is.
  if (!EasingOf(tweenType, easing)) return;
  Mirel::ObjectRef<DisplayableDisplayer> self(this);
  Mirel::ObjectRef<DisplayableImage> target(image);
  Mirel::Engine::Current().Tweens().Start(
      &image->Owner(), tweenKey, image->imageRect()->AnchoredPosition(), targetPosition, deltaTime, easing,
      [self, target, key](Vector2 value) {
        // Checked on each step, because the layer or the image can be destroyed, or the tag
        // removed by Hide(), while the tween is still running.
        if (self && target && self->displayableImages.Contains(key) && target->imageRect())
          target->imageRect()->SetAnchoredPosition(value);
      });
}

void DisplayableDisplayer::ScaleDisplayable(const std::string& displayableTag, float targetScale, float deltaTime,
                                            TweenType tweenType) {
  DisplayableImage* image = displayableImages.Find(displayableTag);
  if (!image || !image->imageRect()) {
    Mirel::Log::Error("SetScale Error : 해당하는 키가 없음 : " + displayableTag);
    return;
  }
  Mirel::Easing easing;
  if (!EasingOf(tweenType, easing)) return;
  Mirel::ObjectRef<DisplayableDisplayer> self(this);
  Mirel::ObjectRef<DisplayableImage> target(image);
  // One factor for all three axes: 1.5 tweens the current scale towards (1.5, 1.5, 1.5).
  const Mirel::Vector3 to{targetScale, targetScale, targetScale};
  Mirel::Engine::Current().Tweens().Start(
      &image->Owner(), tweenKey, image->imageRect()->localScale, to, deltaTime, easing,
      [self, target, displayableTag](Mirel::Vector3 value) {
        if (self && target && self->displayableImages.Contains(displayableTag) && target->imageRect())
          target->imageRect()->localScale = value;
      });
}

// ---------------------------------------------------------------------------- dissolves

StepSequence DisplayableDisplayer::DissolveIn(DisplayableImage* displayableImage) {
  Mirel::ObjectRef<DisplayableImage> image(displayableImage);
  DrawingEntry entry(*this, currentDrawingRoutine);
  float alpha = 0;
  if (image) image->alpha(alpha);
  const double start = Mirel::Time::Now();
  // A dissolveTime of zero or less skips the loop, which also keeps the division below from a zero
  // divisor; the image then goes straight to full alpha.
  while (dissolveTime > 0 && Mirel::Time::Now() <= start + dissolveTime) {
    // With a dissolveTime of 0.5, a frame of 0.1 adds 0.2.
    alpha += static_cast<float>(Mirel::Time::Delta()) / dissolveTime;
    if (image) image->alpha(alpha);
    co_yield Step::NextFrame();
  }
  // Frame steps rarely add up to exactly 1, so the end value is set outright.
  if (image) image->alpha(1);
  // Must come before the isDrawing() test, or this dissolve would count itself and the story would
  // never move on from here.
  entry.Release();
  if (!isDrawing()) AdvanceStory();
}

StepSequence DisplayableDisplayer::DissolveOutAndDestroy(DisplayableImage* displayableImage,
                                                         std::function<void()> callback) {
  Mirel::ObjectRef<DisplayableImage> image(displayableImage);
  DrawingEntry entry(*this, currentDrawingRoutine);
  float alpha = 1;
  if (image) image->alpha(alpha);
  const double start = Mirel::Time::Now();
  while (dissolveTime > 0 && Mirel::Time::Now() <= start + dissolveTime) {
    // The mirror of DissolveIn: with a dissolveTime of 0.5, a frame of 0.1 takes alpha from 1 to
    // 0.8.
    alpha -= static_cast<float>(Mirel::Time::Delta()) / dissolveTime;
    if (image) image->alpha(alpha);
    co_yield Step::NextFrame();
  }
  // Given back before the callback, since the one from Hide() tests isDrawing(). If the element
  // vanished during the fade there is nothing to destroy, but the callback still runs.
  entry.Release();
  if (image) Mirel::Engine::Current().Destroy(&image->Owner());
  if (callback) callback();
}

void DisplayableDisplayer::AdvanceStory() {
  if (VNParser* parser = VNController::parser())
    parser->MoveNext();
  else
    Mirel::Log::Error("DisplayableDisplayer: there is no VNParser to move the story on");
}

}  // namespace TesselEngine
