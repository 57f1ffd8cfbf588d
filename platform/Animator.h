#pragma once
// The animation controller: plays named states on its element. A state is a short keyframed
// change of the element's anchored position, local scale, graphic colour or group alpha;
// states come from scene data. Playing a state replaces the one playing; when a state ends
// its last values stay. Playing an unknown state plays nothing and logs a warning.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Mirel {

enum class AnimatedProperty { Position, Scale, Color, Alpha };

struct Keyframe {
  float time = 0;     // seconds from the start of the state
  Vector3 value;      // position (x, y), scale (x, y, z), alpha (x)
  Color color;        // colour keyframes
};

struct AnimationTrack {
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<Keyframe> keys;  // in time order
};

struct AnimationState {
  std::string name;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  float Length() const;
};

class Animator : public Component {
  MIREL_COMPONENT(Animator)
 public:
  std::vector<AnimationState> states;

  /// Starts the state from its beginning; false (logged) when there is no such state.
  bool Play(const std::string& stateName);
  /// Name of the state playing or last played; empty when none.
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }
  const AnimationState* FindState(const std::string& name) const;

 protected:
  void OnUpdate() override;

 private:
  void Apply(const AnimationState& state, float t);
  std::string current_;
  double startTime_ = 0;
  bool playing_ = false;
  int stateIndex_ = -1;
};

}  // namespace Mirel
