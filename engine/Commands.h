#pragma once
// Command objects: one presentation step each. A command keeps the arguments it was made
// with and performs the step on Invoke(), reaching its target through VNController. Sound
// commands move the story on themselves as soon as the sound has started.

#include <memory>
#include <string>

#include "engine/DisplayableDisplayer.h"
#include "engine/RectTransformExtensions.h"
#include "engine/Displayable.h"
#include "platform/Assets.h"
#include "platform/Math.h"

namespace TesselEngine {

class VNCommand {
 public:
  virtual ~VNCommand() = default;
  virtual void Invoke() = 0;

 protected:
  VNCommand() = default;
};

using TweenType = DisplayableDisplayer::TweenType;

/// A spoken line typed into the dialogue box.
class VNSay : public VNCommand {
 public:
  VNSay(std::string characterName_, std::string dialogue_);
  explicit VNSay(std::string dialogue_);
  void Invoke() override;
  std::string characterName;
  std::string dialogue;
};

/// Shows a displayable on the character layer.
class VNShow : public VNCommand {
 public:
  explicit VNShow(std::shared_ptr<Displayable> displayable_);
  void Invoke() override;
  std::shared_ptr<Displayable> displayable;
};

/// Hides the image in a tag's slot.
class VNHide : public VNCommand {
 public:
  explicit VNHide(std::string _displayableTag);
  void Invoke() override;
  std::string displayableTag;
};

/// Cross-fades the background to a sprite.
class VNBackground : public VNCommand {
 public:
  explicit VNBackground(const Mirel::Sprite* newSprite);
  void Invoke() override;
  const Mirel::Sprite* sprite;
};

/// Tweens an image to a position over `msec` milliseconds.
class VNMove : public VNCommand {
 public:
  VNMove(std::string _displayableTag, Mirel::Vector2 _targetPosition, TweenType _tweenType, float _msec);
  void Invoke() override;
  std::string displayableTag;
  Mirel::Vector2 targetPosition;
  TweenType tweenType;
  float msec;
};

/// Tweens an image to a scale over `msec` milliseconds.
class VNScale : public VNCommand {
 public:
  VNScale(std::string _displayableTag, float _targetScale, TweenType _tweenType, float _msec);
  void Invoke() override;
  std::string displayableTag;
  float targetScale;
  TweenType tweenType;
  float msec;
};

// The four placement commands: the character layer moves the story on at once (no effect
// inside an advance) and again when the dissolve the update starts has ended.
class VNSetPosition : public VNCommand {
 public:
  VNSetPosition(std::string _displayableName, Mirel::Vector2 _newAnchordPosition);
  void Invoke() override;
  std::string displayableName;
  Mirel::Vector2 newAnchoredPosition;
};

class VNSetAnchor : public VNCommand {
 public:
  VNSetAnchor(std::string _displayableName, AnchorPresets _anchor);
  void Invoke() override;
  std::string displayableName;
  AnchorPresets anchor;
};

class VNSetPivot : public VNCommand {
 public:
  VNSetPivot(std::string _displayableName, PivotPresets _pivot);
  void Invoke() override;
  std::string displayableName;
  PivotPresets pivot;
};

class VNSetSize : public VNCommand {
 public:
  VNSetSize(std::string _displayableName, Mirel::Vector2 _newDeltaSize);
  void Invoke() override;
  std::string displayableName;
  Mirel::Vector2 newDeltaSize;
};

/// Plays a sound effect, then moves the story on.
class VNAudio : public VNCommand {
 public:
  explicit VNAudio(const Mirel::AudioClip* newClip);
  void Invoke() override;
  const Mirel::AudioClip* clip;
};

/// Plays a voice, then moves the story on.
class VNVoice : public VNCommand {
 public:
  explicit VNVoice(const Mirel::AudioClip* newClip);
  void Invoke() override;
  const Mirel::AudioClip* clip;
};

/// Plays (or keeps playing) music, then moves the story on.
class VNMusicPlay : public VNCommand {
 public:
  explicit VNMusicPlay(const Mirel::AudioClip* _clip);
  void Invoke() override;
  const Mirel::AudioClip* clip;
};

/// Stops the music; the story is not moved on.
class VNMusicStop : public VNCommand {
 public:
  VNMusicStop() = default;
  void Invoke() override;
};

/// Replaces the running scene by one the game ships, chosen by its name in the engine's
/// scene list. The name is never used as a file path: an unknown name is logged and the
/// current scene stays. The change happens at the end of a frame, never inside the story
/// step that asked for it.
class VNLoadScene : public VNCommand {
 public:
  explicit VNLoadScene(std::string sceneName_);
  void Invoke() override;
  std::string sceneName;
};

/// An "effect" line: nothing on screen (visible effects go through "playEffect").
class VNEffect : public VNCommand {
 public:
  explicit VNEffect(std::string effectName);
  void Invoke() override;
  std::string m_effectName;
};

}  // namespace TesselEngine
