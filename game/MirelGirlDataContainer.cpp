/*
 * Keeps the game's state in the preference store and hands out clips from collections that are
 * prepared once at start. OnCreate builds the lookups and publishes them in the shared fields,
 * which the clip getters read and the destructor releases. Costume and voice language are read
 * from the store at each query, so a change takes effect at the next query without notifying
 * anyone. A new round copies the player's settings, runs the progress reset and writes them back,
 * in that order.
 */
#include "game/MirelGirlDataContainer.h"

#include <exception>

#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/LocalizationManager.h"
#include "engine/VNController.h"
#include "game/LovePointContainer.h"
#include "game/MirelMoveNext.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "screens/TutorialOverlay.h"

namespace MirelRules {

namespace {
// The collection with its lookup built, or none when it is absent or cannot be built.
std::shared_ptr<AudioDataContainer> Prepared(const std::shared_ptr<AudioDataContainer>& collection) {
  if (!collection) return nullptr;
  try {
    // A collection whose lookup fails is dropped rather than kept half built, so the loaded checks
    // report it as absent and the clip getters take their fallback.
    collection->SetupDictionary();
  } catch (const std::exception& e) {
    Mirel::Log::Error(e.what());
    return nullptr;
  }
  return collection;
}
}  // namespace

// A skin without a costume row gives the empty suffix, so callers need no null check.
const char* SkinSuffix(Skin skin) {
  const GameFacts::CostumeRow* costume = GameFacts::CostumeOf(skin);
  return costume ? costume->suffix : "";
}

// Each field is released only while it still points to this container's own collection; a
// container that started later and published its own keeps them.
MirelGirlDataContainer::~MirelGirlDataContainer() {
  // The shared fields refer to collections owned by the scene data of a container; once the
  // container that set them goes, they would name clips of assets that may go too.
  if (voiceBundle && voiceBundle == m_jpnVoiceBundle) voiceBundle.reset();
  if (secondLanguageVoiceBundle && secondLanguageVoiceBundle == m_korVoiceBundle) secondLanguageVoiceBundle.reset();
  if (soundEffectBundle && soundEffectBundle == m_soundEffectBundle) soundEffectBundle.reset();
}

MirelGirlDataContainer* MirelGirlDataContainer::instance() {
  return dynamic_cast<MirelGirlDataContainer*>(TesselEngine::VNController::dataController());
}

// The members are replaced by the prepared result before they are published, so both hold the same
// pointer and the destructor's comparison works. A collection that failed is published as null,
// replacing whatever an earlier container had set.
void MirelGirlDataContainer::OnCreate() {
  m_korVoiceBundle = Prepared(m_korVoiceBundle);
  m_jpnVoiceBundle = Prepared(m_jpnVoiceBundle);
  m_soundEffectBundle = Prepared(m_soundEffectBundle);
  voiceBundle = m_jpnVoiceBundle;
  secondLanguageVoiceBundle = m_korVoiceBundle;
  soundEffectBundle = m_soundEffectBundle;
}

// ---------------------------------------------------------------------------- costume

Skin MirelGirlDataContainer::CurrentSkin() const {
  const GameFacts::CostumeRow* costume = GameFacts::CostumeNumbered(LoadInt(skinKey));
  return costume ? costume->skin : Skin::Mirel;
}

// The costume is stored before the heroine is shown, because the character layer picks the variant
// from the current costume. With no heroine on screen the choice is still stored and applies the
// next time she appears. If showing her throws, the error is logged and the stored costume stays.
void MirelGirlDataContainer::CurrentSkin(Skin skin) {
  if (GameFacts::CostumeOf(skin)) SaveInt(skinKey, static_cast<int>(skin));
  TesselEngine::DisplayableDisplayer* layer = TesselEngine::VNController::displayableDisplayer();
  if (!layer || !layer->displayableImages.Contains(heroineTag)) return;
  try {
    layer->Show(GetDisplayable(defaultDisplayable));
  } catch (const std::exception& e) {
    Mirel::Log::Error(e.what());
  }
}

// ---------------------------------------------------------------------------- voice language

MirelGirlDataContainer::VoiceLanguage MirelGirlDataContainer::currentVoiceLanguage() const {
  // Once the key exists, only the exact text "JPN" means Japanese; anything else, even an empty
  // string, reads as Korean. The UI language counts only while the key is absent.
  if (HasKey(currentVoiceKey))
    return Mirel::Preferences::GetString(currentVoiceKey) == "JPN" ? VoiceLanguage::JPN : VoiceLanguage::KOR;
  return TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::JPN ? VoiceLanguage::JPN
                                                                                            : VoiceLanguage::KOR;
}

void MirelGirlDataContainer::currentVoiceLanguage(VoiceLanguage language) {
  Mirel::Preferences::SetString(currentVoiceKey, language == VoiceLanguage::JPN ? "JPN" : "KOR");
}

// ---------------------------------------------------------------------------- state

bool MirelGirlDataContainer::isONDLC() const {
  // The stored value is the chapter number, so 3 means chapter 3 is due and 0 means the story is
  // not running.
  for (const GameFacts::SideStoryRow& story : GameFacts::sideStories)
    if (LoadInt(story.progressKey) > 0) return true;
  return false;
}

bool MirelGirlDataContainer::IsSkinLock() const { return isONDLC() || MirelMoveNext::IsOnEnding; }

// ---------------------------------------------------------------------------- clips

const Mirel::AudioClip* MirelGirlDataContainer::GetAudioClip(const std::string& clipName) const {
  return soundEffectBundle ? soundEffectBundle->GetAudioClip(clipName) : nullptr;
}

// The dummy voice stands in for a whole missing collection only. When the collection exists, its
// answer for an unknown clip name is returned as it is, and the other language is not tried.
const Mirel::AudioClip* MirelGirlDataContainer::GetVoiceClip(const std::string& clipName) const {
  const std::shared_ptr<AudioDataContainer>& collection =
      currentVoiceLanguage() == VoiceLanguage::JPN ? voiceBundle : secondLanguageVoiceBundle;
  if (collection) return collection->GetAudioClip(clipName);
  TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager();
  return audio ? audio->GetDummyVoiceAudio() : nullptr;
}

// ---------------------------------------------------------------------------- registry

void MirelGirlDataContainer::CreateCompositeDisplayable(
    Mirel::Vector2 canvasSize, std::vector<std::shared_ptr<TesselEngine::SpriteMapper>> mappers,
    const std::string& displayableName, const std::string& displayableTag) {
  // Checked before anything is made: going on with a refused name would move the offset of the
  // displayable already registered under it.
  if (!CheckNameFree(displayableName)) return;
  VNDataController::CreateCompositeDisplayable(canvasSize, std::move(mappers), displayableName, displayableTag);
  if (displayableTag.find(heroineTag) == std::string::npos) return;
  // Relies on the base call having registered the name; at() throws if it did not.
  TesselEngine::Displayable& made = *displayables.at(displayableName);
  // The marker may stand anywhere in the name and "A_" is tested first, so a name with both gets
  // pose A. A name with neither keeps the offset it was made with.
  if (displayableName.find("A_") != std::string::npos)
    made.offset = ellinPoseAOffset;
  else if (displayableName.find("B_") != std::string::npos)
    made.offset = ellinPoseBOffset;
}

void MirelGirlDataContainer::StartNewRound() {
  using Audio = TesselEngine::AudioManager;
  const char* tutorialKey = MirelGame::TutorialOverlay::alreadyShownKey;
  // Presence is remembered apart from the value, so a setting that was absent stays absent.
  // Writing back an empty voice, for example, would create the key and turn a player who follows a
  // Japanese UI to Korean.
  const bool hasVoice = HasKey(currentVoiceKey), hasSfxMute = HasKey(Audio::sfxMuteKey),
             hasSfxVolume = HasKey(Audio::sfxVolumeKey), tutorialSeen = HasKey(tutorialKey);
  const std::string voice = Mirel::Preferences::GetString(currentVoiceKey, "");
  const int sfxMute = LoadInt(Audio::sfxMuteKey), tutorial = LoadInt(tutorialKey);
  const float sfxVolume = Mirel::Preferences::GetFloat(Audio::sfxVolumeKey, 1.0f);
  // Read before the reset, like the settings above, since the reset may clear it.
  const std::string read = TesselEngine::Backlog::ReadMemoryText();
  ResetData();
  if (hasVoice) Mirel::Preferences::SetString(currentVoiceKey, voice);
  if (hasSfxMute) SaveInt(Audio::sfxMuteKey, sfxMute);
  if (hasSfxVolume) Mirel::Preferences::SetFloat(Audio::sfxVolumeKey, sfxVolume);
  if (tutorialSeen) SaveInt(tutorialKey, tutorial);
  TesselEngine::Backlog::RestoreReadMemory(read);
  // The players apply what the store holds now.
  if (Audio* audio = TesselEngine::VNController::audioManager()) {
    audio->sfxMute();
    audio->sfxVolume();
  }
}

void MirelGirlDataContainer::ResetData() {
  LovePointContainer::Instance()->LovePoint(0);
  // Must be read before the registry's reset and written after it. Only 1 counts as complete, and
  // the key exists afterwards even when the value is 0.
  const bool complete = LoadInt(completeKey) == 1;
  VNDataController::ResetData();
  SaveInt(completeKey, complete ? 1 : 0);
}

}  // namespace MirelRules
