#include "game/MirelBackgroundDisplayer.h"

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "engine/VNDataController.h"
#include "game/MirelGirlDataContainer.h"

MirelBackgroundDisplayer::MirelBackgroundDisplayer(const MirelBackgroundDisplayer& other)
    : BackgroundDisplayer(other),
      LovePointRoomUpdater(other),
      idleBackgroundSprites(other.idleBackgroundSprites),
      idleMusics(other.idleMusics) {}

MirelBackgroundDisplayer::~MirelBackgroundDisplayer() { Unsubscribe(); }

const MirelBackgroundDisplayer::Band* MirelBackgroundDisplayer::BandOf(int lovePoint) {
  if (lovePoint <= 0) return nullptr;
  for (const Band& band : bands)
    if (lovePoint < band.key) return &band;
  return nullptr;
}

void MirelBackgroundDisplayer::OnCreate() {
  BackgroundDisplayer::OnCreate();
  FillRooms();
  SubscribeLoadDone();
}

void MirelBackgroundDisplayer::OnStart() {
  // Objects made after this layer in the scene exist by now.
  if (idleBackgroundSprites.empty()) FillRooms();
  SubscribeLoadDone();
}

void MirelBackgroundDisplayer::FillRooms() {
  const TesselEngine::VNDataController* data = TesselEngine::VNController::dataController();
  if (!data) return;
  idleBackgroundSprites.clear();
  for (const Band& band : bands) idleBackgroundSprites[band.key] = data->GetSprite(band.room);
}

void MirelBackgroundDisplayer::SubscribeLoadDone() {
  if (loadDoneHandler_ != 0) return;
  scheduler_ = MirelMoveNext::Instance();
  if (!scheduler_) return;
  Mirel::ObjectRef<MirelBackgroundDisplayer> self(this);
  loadDoneHandler_ = scheduler_->OnLoadDone.AddListener([self] {
    if (self) self->LoadMusic();
  });
}

void MirelBackgroundDisplayer::Unsubscribe() {
  if (loadDoneHandler_ != 0 && scheduler_) scheduler_->OnLoadDone.RemoveListener(loadDoneHandler_);
  loadDoneHandler_ = 0;
}

void MirelBackgroundDisplayer::LoadMusic() {
  MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (!data || !MirelGirlDataContainer::IsMusicAndSFXLoaded()) return;
  std::map<int, const Mirel::AudioClip*> musics;
  for (const Band& band : bands) musics[band.key] = data->GetAudioClip(band.music);
  idleMusics = std::move(musics);
}

void MirelBackgroundDisplayer::UpdateBackgroundForLovePoint() {
  if (!idleMusics && MirelGirlDataContainer::IsMusicAndSFXLoaded()) LoadMusic();
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (data && data->isONDLC()) return;
  const Band* band = BandOf(MirelMoveNext::LovePoint());
  if (!band) return;
  if (idleBackgroundSprites.empty()) FillRooms();
  const Mirel::Sprite* room = idleBackgroundSprites[band->key];
  if (room && CurrentSprite() != room) UpdateBackgroundSprite(room, {});
  if (!idleMusics) return;
  const Mirel::AudioClip* music = (*idleMusics)[band->key];
  TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager();
  if (audio && music) audio->PlayMusic(music);
}
