/*
 * Chooses the room picture and music for the current affection from a fixed table of bands.
 * Pictures come from the sprite catalogue and clips from the sound collection, each gathered into
 * a map by band key. Either source may not be there yet, so filling is tried at several points and
 * again on an update.
 */
#include "game/MirelBackgroundDisplayer.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "engine/AudioDataContainer.h"
#include "engine/VNDataController.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "platform/Log.h"

namespace MirelRules {

const MirelBackgroundDisplayer::Band* MirelBackgroundDisplayer::BandOf(int lovePoint) {
  if (lovePoint <= 0) return nullptr;
  // Keys ascend, so the first one above the affection is its band: 49 gives key 50, 50 gives key
  // 100.
  for (const Band& band : bands)
    if (lovePoint < band.key) return &band;
  return nullptr;
}

void MirelBackgroundDisplayer::OnCreate() {
  BackgroundDisplayer::OnCreate();
  FillRooms();
}

void MirelBackgroundDisplayer::OnStart() {
  // Objects made after this layer in the scene exist by now.
  if (idleBackgroundSprites.empty()) FillRooms();
}

void MirelBackgroundDisplayer::FillRooms() {
  const TesselEngine::VNDataController* data = TesselEngine::VNController::dataController();
  // The map stays as it was, so an empty one is tried again at start.
  if (!data) return;
  idleBackgroundSprites.clear();
  // Looked up in the catalogue without the lookup's error: a missing room is reported when
  // its band is reached.
  for (const Band& band : bands)
    for (const Mirel::Sprite* sprite : data->allSpritesForUse)
      if (sprite && sprite->name == band.room) {
        idleBackgroundSprites[band.key] = sprite;
        break;
      }
}

void MirelBackgroundDisplayer::WarnOnce(const std::string& name, const char* what) {
  // One set serves pictures and clips, so a name shared by several bands, such as "mati", is
  // reported once.
  if (missing_.insert(name).second)
    Mirel::Log::Warning(std::string("MirelBackgroundDisplayer: the ") + what + " " + name +
                        " is missing from the game's content; the band goes without it");
}

void MirelBackgroundDisplayer::LoadMusic() {
  if (!MirelGirlDataContainer::IsMusicAndSFXLoaded()) return;
  // As the rooms: looked up without the collection's error, reported when the band is reached.
  std::map<int, const Mirel::AudioClip*> musics;
  for (const Band& band : bands)
    for (const Mirel::AudioClip* clip : MirelGirlDataContainer::soundEffectBundle->audioClips)
      if (clip && clip->name == band.music) {
        musics[band.key] = clip;
        break;
      }
  // Set even if no clip was found; from then on an update no longer tries to load.
  idleMusics = std::move(musics);
}

void MirelBackgroundDisplayer::UpdateBackgroundForLovePoint() {
  if (!idleMusics && MirelGirlDataContainer::IsMusicAndSFXLoaded()) LoadMusic();
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (data && data->isONDLC()) return;
  const Band* band = BandOf(LovePointContainer::Instance()->LovePoint());
  if (!band) return;
  if (idleBackgroundSprites.empty()) FillRooms();
  // Indexing gives null for a band whose picture was not found.
  const Mirel::Sprite* room = idleBackgroundSprites[band->key];
  if (!room) WarnOnce(band->room, "room picture");
  // An unchanged room is left alone, so its dissolve does not run again; the music below is
  // requested on every update that finds a clip.
  if (room && CurrentSprite() != room) UpdateBackgroundSprite(room, {});
  if (!idleMusics) return;
  const Mirel::AudioClip* music = (*idleMusics)[band->key];
  if (!music) {
    WarnOnce(band->music, "music");
    return;
  }
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager()) audio->PlayMusic(music);
}

}  // namespace MirelRules
