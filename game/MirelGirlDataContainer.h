#pragma once
// The game's data controller: besides the engine's sprite catalogue, displayable registry and
// preference access, it keeps the game's state that is not affection (the worn costume, the
// voice language, side stories in progress), owns the voice and sound collections, places the
// heroine's two poses and keeps "Complete" across a progress reset.

#include <memory>
#include <string>

#include "engine/AudioDataContainer.h"
#include "engine/VNDataController.h"
#include "game/GameFacts.h"
#include "platform/Math.h"

namespace MirelRules {

/// The name suffix of a costume's variant of a heroine displayable ("" for Mirel).
const char* SkinSuffix(Skin skin);

class MirelGirlDataContainer : public TesselEngine::VNDataController {
  MIREL_COMPONENT(MirelGirlDataContainer)

 public:
  enum class VoiceLanguage { KOR = 0, JPN = 1 };

  static constexpr char skinKey[] = "Skin";
  static constexpr char currentVoiceKey[] = "Current Voice";
  static constexpr char completeKey[] = "Complete";
  /// The heroine's displayables carry this in their tag.
  static constexpr char heroineTag[] = "ellin";
  static constexpr char defaultDisplayable[] = "A_default";

  MirelGirlDataContainer() = default;
  MirelGirlDataContainer(const MirelGirlDataContainer&) = default;
  ~MirelGirlDataContainer() override;

  /// The engine's data controller when it is this class, otherwise none.
  static MirelGirlDataContainer* instance();

  // Shared: set when a container starts, kept for the rest of the run.
  /// Primary voice collection (the Japanese clips).
  static inline std::shared_ptr<AudioDataContainer> voiceBundle;
  /// Music and sound effects.
  static inline std::shared_ptr<AudioDataContainer> soundEffectBundle;
  /// Secondary voice collection (the Korean clips).
  static inline std::shared_ptr<AudioDataContainer> secondLanguageVoiceBundle;

  // Scene data.
  std::shared_ptr<AudioDataContainer> m_korVoiceBundle;
  std::shared_ptr<AudioDataContainer> m_soundEffectBundle;
  std::shared_ptr<AudioDataContainer> m_jpnVoiceBundle;
  Mirel::Vector2 ellinPoseBOffset;
  Mirel::Vector2 ellinPoseAOffset;

  /// The worn costume; a stored value that is no costume of GameFacts reads as Mirel.
  Skin CurrentSkin() const;
  /// Stores a costume of GameFacts (anything else stores nothing); a heroine on screen is shown again
  /// as "A_default", so the new costume appears at once.
  void CurrentSkin(Skin skin);

  /// "Current Voice" when stored, else the UI language.
  VoiceLanguage currentVoiceLanguage() const;
  void currentVoiceLanguage(VoiceLanguage language);

  /// A side story is in progress: one of the side stories' progress keys is above 0.
  bool isONDLC() const;
  /// The costume must not be applied now: a side story or the ending is playing.
  bool IsSkinLock() const;

  static bool IsMusicAndSFXLoaded() { return soundEffectBundle != nullptr; }
  static bool IsPrimaryVoiceLoaded() { return voiceBundle != nullptr; }
  static bool IsSecondaryVoiceLoaded() { return secondLanguageVoiceBundle != nullptr; }

  /// A music or sound-effect clip; none when the sound collection is absent.
  const Mirel::AudioClip* GetAudioClip(const std::string& clipName) const;
  /// A voice clip of the current voice language (Korean clips for the Korean voice, Japanese
  /// ones for the Japanese voice); the audio manager's dummy voice when that collection is
  /// absent.
  const Mirel::AudioClip* GetVoiceClip(const std::string& clipName) const;

  /// As the registry's, and a heroine displayable (tag containing "ellin") gets the offset
  /// of its pose: "A_" in the name gives pose A, else "B_" gives pose B.
  void CreateCompositeDisplayable(Mirel::Vector2 canvasSize,
                                  std::vector<std::shared_ptr<TesselEngine::SpriteMapper>> mappers,
                                  const std::string& displayableName, const std::string& displayableTag) override;

  /// The progress reset: affection 0, then the registry's reset, keeping "Complete".
  void ResetData() override;
  /// The step that begins a new round after an ending: the progress reset, and then the
  /// player's own choices written back as they were: the sound-effect settings, the voice
  /// language, which texts were read and whether the tutorial was seen.
  void StartNewRound();

 protected:
  /// Builds the three collections' lookups and makes them the shared ones.
  void OnCreate() override;
};

}  // namespace MirelRules
