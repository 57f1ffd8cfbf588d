#pragma once
// The game's background layer: between story scenes it shows the heroine's room and plays its
// music for the current affection, in ten bands. Within a label the script keeps control.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/BackgroundDisplayer.h"
#include "game/LovePointRoomUpdater.h"
#include "platform/Assets.h"

namespace MirelRules {

class MirelBackgroundDisplayer : public TesselEngine::BackgroundDisplayer, public LovePointRoomUpdater {
  MIREL_COMPONENT(MirelBackgroundDisplayer)

 public:
  /// A band covers the affection from the previous band's key up to (not including) its own.
  struct Band {
    int key;
    const char* room;
    const char* music;
  };
  static constexpr Band bands[] = {
      {50, "BG_Corridor", "mati"},      {100, "BG_Playroom", "shop_04"}, {200, "BG_Playroom", "shop_01(main)"},
      {350, "BG_Corridor", "mati"},     {500, "BG_Bed", "event_04"},     {700, "BG_DiningRoom", "shop_02"},
      {900, "BG_Bed", "mati"},          {1000, "BG_Bed", "shop_04"},     {1100, "BG_Stair", "mati"},
      {1200, "BG_Corridor", "hitoriame"}};

  MirelBackgroundDisplayer() = default;

  /// Room picture per band key, filled at creation from the sprite catalogue.
  std::map<int, const Mirel::Sprite*> idleBackgroundSprites;
  /// Music per band key; absent until the sound collection was there to fill it.
  std::optional<std::map<int, const Mirel::AudioClip*>> idleMusics;

  /// The band of an affection; none at 0 or less and at 1200 or more.
  static const Band* BandOf(int lovePoint);

  /// Fills the music map from the sound collection, when it is present.
  void LoadMusic();
  /// "init" has returned: the music map is filled.
  void OnStoryLoaded() override { LoadMusic(); }
  /// The room (with the layer's dissolve, when it changes) and the music of the affection's
  /// band; nothing during a side story or outside the bands.
  void UpdateBackgroundForLovePoint() override;

 protected:
  /// The base layer's creation, then the room pictures.
  void OnCreate() override;
  void OnStart() override;

 private:
  void FillRooms();
  void WarnOnce(const std::string& name, const char* what);
  std::set<std::string> missing_;  // pictures and clips warned about, once each
};

}  // namespace MirelRules
