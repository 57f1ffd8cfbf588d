/*
 * Each command keeps its arguments from construction and does its work in Invoke, which fetches
 * the scene role it needs from VNController at that moment and hands the arguments over. A missing
 * role is logged and its call skipped. The commands that start a sound advance the story
 * themselves through MoveStoryOn, right after the call, without waiting for the clip to end.
 * VNLoadScene goes to the engine instead of a role.
 */
#include "engine/Commands.h"

#include <utility>

#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace TesselEngine {

namespace {
// Scripts give tween times in milliseconds and the layer takes seconds: 250 becomes 0.25.
constexpr float secondsPerMillisecond = 0.001f;

// A role missing from the scene is named once per command instead of crashing the story.
template <typename T>
T* Require(T* role, const char* roleName, const char* command) {
  // The null is passed back after logging, so callers test the result before using it.
  if (!role) Mirel::Log::Error(std::string(command) + ": no " + roleName + " in the scene");
  return role;
}

void MoveStoryOn() {
  if (VNParser* parser = Require(VNController::parser(), "VNParser", "MoveNext")) parser->MoveNext();
}
}  // namespace

VNSay::VNSay(std::string characterName_, std::string dialogue_)
    : characterName(std::move(characterName_)), dialogue(std::move(dialogue_)) {}
// Leaves characterName at its default; Invoke passes it on like a given name, so both forms take
// the same path.
VNSay::VNSay(std::string dialogue_) : dialogue(std::move(dialogue_)) {}
void VNSay::Invoke() {
  if (auto* text = Require(VNController::textDisplayer(), "TextDisplayer", "VNSay")) text->SetSay(characterName, dialogue);
}

VNShow::VNShow(std::shared_ptr<Displayable> displayable_) : displayable(std::move(displayable_)) {}
// The pointer is passed without being moved from, so the command keeps its share and can be
// invoked again.
void VNShow::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNShow"))
    layer->Show(displayable);
}

VNHide::VNHide(std::string _displayableTag) : displayableTag(std::move(_displayableTag)) {}
void VNHide::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNHide"))
    layer->Hide(displayableTag);
}

// Held as a plain pointer that nothing here frees, so the sprite must still be loaded when Invoke
// runs.
VNBackground::VNBackground(const Mirel::Sprite* newSprite) : sprite(newSprite) {}
// No MoveStoryOn here: ChangeBackground moves the story on itself once the new picture is fully
// shown, and a second call would advance twice.
void VNBackground::Invoke() {
  if (auto* background = Require(VNController::backgroundDisplayer(), "BackgroundDisplayer", "VNBackground"))
    background->ChangeBackground(sprite);
}

VNMove::VNMove(std::string _displayableTag, Mirel::Vector2 _targetPosition, TweenType _tweenType, float _msec)
    : displayableTag(std::move(_displayableTag)), targetPosition(_targetPosition), tweenType(_tweenType), msec(_msec) {}
// The time is converted here, at the call; `msec` itself stays in milliseconds.
void VNMove::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNMove"))
    layer->MoveDisplayable(displayableTag, targetPosition, msec * secondsPerMillisecond, tweenType);
}

VNScale::VNScale(std::string _displayableTag, float _targetScale, TweenType _tweenType, float _msec)
    : displayableTag(std::move(_displayableTag)), targetScale(_targetScale), tweenType(_tweenType), msec(_msec) {}
void VNScale::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNScale"))
    layer->ScaleDisplayable(displayableTag, targetScale, msec * secondsPerMillisecond, tweenType);
}

VNSetPosition::VNSetPosition(std::string _displayableName, Mirel::Vector2 _newAnchordPosition)
    : displayableName(std::move(_displayableName)), newAnchoredPosition(_newAnchordPosition) {}
// Like the anchor, pivot and size commands below, this has no duration or tween: the value goes to
// the layer unchanged in a single call.
void VNSetPosition::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNSetPosition"))
    layer->UpdatePosition(displayableName, newAnchoredPosition);
}

VNSetAnchor::VNSetAnchor(std::string _displayableName, AnchorPresets _anchor)
    : displayableName(std::move(_displayableName)), anchor(_anchor) {}
void VNSetAnchor::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNSetAnchor"))
    layer->UpdateAnchor(displayableName, anchor);
}

VNSetPivot::VNSetPivot(std::string _displayableName, PivotPresets _pivot)
    : displayableName(std::move(_displayableName)), pivot(_pivot) {}
void VNSetPivot::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNSetPivot"))
    layer->UpdatePivot(displayableName, pivot);
}

VNSetSize::VNSetSize(std::string _displayableName, Mirel::Vector2 _newDeltaSize)
    : displayableName(std::move(_displayableName)), newDeltaSize(_newDeltaSize) {}
void VNSetSize::Invoke() {
  if (auto* layer = Require(VNController::displayableDisplayer(), "DisplayableDisplayer", "VNSetSize"))
    layer->UpdateSize(displayableName, newDeltaSize);
}

VNAudio::VNAudio(const Mirel::AudioClip* newClip) : clip(newClip) {}
// MoveStoryOn stands outside the condition, so a scene without an AudioManager loses the sound but
// the story still goes on. The voice and music commands below do the same.
void VNAudio::Invoke() {
  if (auto* audio = Require(VNController::audioManager(), "AudioManager", "VNAudio")) audio->PlayeSoundEffect(clip);
  MoveStoryOn();
}

VNVoice::VNVoice(const Mirel::AudioClip* newClip) : clip(newClip) {}
void VNVoice::Invoke() {
  // Must come before MoveStoryOn, which may show the next line, and that line takes the noted clip
  // into the history. It also runs without an AudioManager, so the history has the voice even when
  // nothing could play it.
  Backlog::NoteVoice(clip);
  if (auto* audio = Require(VNController::audioManager(), "AudioManager", "VNVoice")) audio->PlayVoice(clip);
  MoveStoryOn();
}

VNMusicPlay::VNMusicPlay(const Mirel::AudioClip* _clip) : clip(_clip) {}
// Naming the clip that is already playing does not restart it, since PlayMusic keeps the same
// music running; the story moves on either way.
void VNMusicPlay::Invoke() {
  if (auto* audio = Require(VNController::audioManager(), "AudioManager", "VNMusicPlay")) audio->PlayMusic(clip);
  MoveStoryOn();
}

void VNMusicStop::Invoke() {
  if (auto* audio = Require(VNController::audioManager(), "AudioManager", "VNMusicStop")) audio->StopMusic();
}

VNLoadScene::VNLoadScene(std::string sceneName_) : sceneName(std::move(sceneName_)) {}
// The deferred change captures a copy of the name rather than `this`, so it does not need the
// command to exist by then, and it looks up the current engine afresh when it runs.
void VNLoadScene::Invoke() {
  // The engine looks the name up in its list of shipped scenes; it never opens it as a path.
  Mirel::Engine* engine = Mirel::Engine::CurrentOrNull();
  // Without a running engine the command does nothing and logs nothing.
  if (!engine) return;
  // Outside a frame the engine would replace the scene at once, destroying the driver in the
  // middle of its advance; the change then waits for the next frame.
  if (engine->InFrame())
    engine->LoadScene(sceneName);
  else
    engine->Schedule(0.0, [name = sceneName] { Mirel::Engine::Current().LoadScene(name); });
}

VNEffect::VNEffect(std::string effectName) : m_effectName(std::move(effectName)) {}
void VNEffect::Invoke() {}

}  // namespace TesselEngine
