/*
 * Independent handlers for small controls; they share no state and reach the engine, audio and
 * achievements through static accessors.
 */
#include "screens/SceneButtons.h"

#include "engine/AudioManager.h"
#include "engine/LocalizationManager.h"
#include "engine/VNController.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/SoundPlayer.h"
#include "platform/UI.h"
#include "screens/PlayGameManager.h"

namespace MirelGame {

void PlayPreview::Play() {
  if (!m_AudioSource) return;
  const bool japanese = TesselEngine::LocalizationManager::currentLanguage == TesselEngine::Language::JPN;
  // Any language other than JPN selects korClip, and an unset clip plays nothing.
  if (const Mirel::AudioClip* clip = japanese ? jpnClip : korClip) m_AudioSource->PlayOneShot(clip);
}

void LoadSceneButton::LoadScene(const std::string& name) { Mirel::Engine::Current().LoadScene(name); }

void SafeAreaAdjust::OnStart() {
  Mirel::RectTransform* myRect = Owner().GetRectTransform();
  if (!myRect) return;
  const Mirel::ScreenInfo& screen = Mirel::Engine::Current().Screen();
  // The bottom edge of the safe area is in device pixels; the rectangle is in the canvas's.
  const float scale = canvasScaler ? canvasScaler->ScaleFactor() : screen.canvasScale;
  // A bottom inset of 102 device pixels at scale 3 gives a height of 34. A scale of zero or less
  // keeps the raw pixels and avoids the division.
  const float height = scale > 0 ? screen.safeArea.y / scale : screen.safeArea.y;
  myRect->SetSize({myRect->Size().x, height});
}

void AchivementButton::ShowAchivementUI() {
  // The sound is optional: without an audio manager the view is still requested.
  if (auto* audio = TesselEngine::VNController::audioManager()) audio->PlayUIButtonSound();
  PlayGameManager::Instance()->ShowAchivementUI();
}

}  // namespace MirelGame
