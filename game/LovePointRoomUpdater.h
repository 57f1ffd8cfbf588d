#pragma once
// What the scheduler tells the background layer: the room layer never calls the scheduler.

namespace MirelRules {

/// A background layer that picks the room and its music for the current affection; the
/// scheduler tells it when "init" has returned and asks it for the room after "init" and
/// after every return that starts no event.
class LovePointRoomUpdater {
 public:
  virtual ~LovePointRoomUpdater() = default;
  /// "init" has returned: the story's sound collection is there.
  virtual void OnStoryLoaded() = 0;
  virtual void UpdateBackgroundForLovePoint() = 0;
};

}  // namespace MirelRules
