/*
 * Holds a scene's sprites and named displayables and passes typed values to and from the
 * preference store. A sprite found by GetSprite goes into CreateNewDisplayable, or into the parts
 * given to CreateCompositeDisplayable; both add a shared entry to one map that GetDisplayable
 * reads, so a name must be defined before it is shown. ResetData works on the store alone and
 * leaves that map as it is.
 */
#include "engine/VNDataController.h"

#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/ReadingSettings.h"
#include "engine/VNController.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "script/Errors.h"

namespace TesselEngine {

const Mirel::Sprite* VNDataController::GetSprite(const std::string& spriteName) const {
  // The search is linear and skips null entries; with two sprites of one name, the earlier one
  // wins.
  for (const Mirel::Sprite* sprite : allSpritesForUse)
    if (sprite && sprite->name == spriteName) return sprite;
  Mirel::Log::Error("Get Sprite Error: Can't find " + spriteName);
  return nullptr;
}

void VNDataController::SaveBool(const std::string& key, bool data) { Mirel::Preferences::SetInt(key, data ? 1 : 0); }

bool VNDataController::LoadBool(const std::string& key) const { return Mirel::Preferences::GetInt(key, 0) == 1; }

void VNDataController::SaveInt(const std::string& key, int data) { Mirel::Preferences::SetInt(key, data); }

// An absent key reads as 0, just like a stored 0; HasKey tells the two apart.
int VNDataController::LoadInt(const std::string& key) const { return Mirel::Preferences::GetInt(key, 0); }

bool VNDataController::HasKey(const std::string& key) const { return Mirel::Preferences::HasKey(key); }

namespace {
// The audio settings a progress reset carries over.
struct KeptAudioSettings {
  bool musicMute = false, voiceMute = false;
  float musicVolume = 1.0f, voiceVolume = 1.0f;
};

KeptAudioSettings ReadKeptSettings(AudioManager* audio) {
  // The braces fill the struct by position, so this order must match its fields: swapping the two
  // flags or the two volumes would still compile.
  if (audio) return {audio->musicMute(), audio->voiceMute(), audio->musicVolume(), audio->voiceVolume()};
  // Without an audio manager the values are carried over straight through the store.
  return {Mirel::Preferences::GetInt(AudioManager::musicMuteKey, 0) == 1,
          Mirel::Preferences::GetInt(AudioManager::voiceMuteKey, 0) == 1,
          Mirel::Preferences::GetFloat(AudioManager::musicVolumeKey, 1.0f),
          Mirel::Preferences::GetFloat(AudioManager::voiceVolumeKey, 1.0f)};
}

void WriteKeptSettings(AudioManager* audio, const KeptAudioSettings& kept) {
  if (audio) {
    audio->musicMute(kept.musicMute);
    audio->voiceMute(kept.voiceMute);
    audio->musicVolume(kept.musicVolume);
    audio->voiceVolume(kept.voiceVolume);
    return;
  }
  // Flags go back as 1 or 0 to match the == 1 test in ReadKeptSettings. A key that was absent is
  // now created: a missing volume was read as 1.0 and is stored as 1.0.
  Mirel::Preferences::SetInt(AudioManager::musicMuteKey, kept.musicMute ? 1 : 0);
  Mirel::Preferences::SetInt(AudioManager::voiceMuteKey, kept.voiceMute ? 1 : 0);
  Mirel::Preferences::SetFloat(AudioManager::musicVolumeKey, kept.musicVolume);
  Mirel::Preferences::SetFloat(AudioManager::voiceVolumeKey, kept.voiceVolume);
}
}  // namespace

void VNDataController::ResetData() {
  AudioManager* audio = VNController::audioManager();
  // Both snapshots must be taken before DeleteAll, because without an audio manager the values
  // exist only in the store being erased.
  const KeptAudioSettings kept = ReadKeptSettings(audio);
  const ReadingSettings::Kept reading = ReadingSettings::Read();
  Mirel::Preferences::DeleteAll();
  Backlog::ReloadReadMemory();
  WriteKeptSettings(audio, kept);
  ReadingSettings::Write(reading);
}

// Both creators ask this first, so the earlier definition stays; emplace alone would drop a
// duplicate without a log entry.
bool VNDataController::CheckNameFree(const std::string& displayableName) const {
  if (!displayables.contains(displayableName)) return true;
  Mirel::Log::Error("displayables.ContainsKey(" + displayableName + ") == true");
  return false;
}

void VNDataController::CreateNewDisplayable(const Mirel::Sprite* sprite, const std::string& displayableName,
                                            const std::string& displayableTag) {
  if (!CheckNameFree(displayableName)) return;
  if (!sprite) {
    // GetSprite has already named the missing sprite; a picture without one has no size.
    Mirel::Log::Error("Displayable " + displayableName + " was not defined: it has no sprite");
    return;
  }
  auto displayable = std::make_shared<Displayable>();
  displayable->canvasSize = sprite->size;
  displayable->tag = displayableTag;
  displayable->name = displayableName;
  // The single part starts at {0, 0} and fills the canvas: a 200 x 300 sprite gives a 200 x 300
  // canvas and a part of that size.
  displayable->spriteMappers.push_back(std::make_shared<SpriteMapper>(SpriteMapper{sprite, {0, 0}, sprite->size}));
  displayables.emplace(displayableName, std::move(displayable));
}

// The parts are not checked here: an empty list is registered too, and VNParser::ShowBackground
// later throws on it.
void VNDataController::CreateCompositeDisplayable(Mirel::Vector2 canvasSize,
                                                  std::vector<std::shared_ptr<SpriteMapper>> mappers,
                                                  const std::string& displayableName,
                                                  const std::string& displayableTag) {
  if (!CheckNameFree(displayableName)) return;
  auto displayable = std::make_shared<Displayable>();
  displayable->name = displayableName;
  displayable->canvasSize = canvasSize;
  displayable->tag = displayableTag;
  displayable->spriteMappers = std::move(mappers);
  displayables.emplace(displayableName, std::move(displayable));
}

// Throwing rather than returning null lets callers such as VNParser::ShowDisplayable use the
// result unchecked. The caller shares the registered object, so a change to it shows in later
// lookups.
std::shared_ptr<Displayable> VNDataController::GetDisplayable(const std::string& displayableName) const {
  auto found = displayables.find(displayableName);
  if (found == displayables.end())
    throw Vellum::KeyNotFoundError("The key '" + displayableName + "' is not in the registry : " + displayableName +
                                   " displayble wasn't imported");
  return found->second;
}

}  // namespace TesselEngine
