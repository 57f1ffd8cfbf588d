/*
 * Opens a hidden developer panel and carries out its tools. Presses on a hidden button count only
 * while costume, voice language and voice volume all match the configured values, and enough of
 * them show the panel. From there a label can be played through the scheduler or affection added,
 * both by way of the same singletons the game uses.
 */
#include "game/DebugPanel.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define MIREL_HAVE_BACKTRACE 1
#endif

#include <cstdlib>
#include <memory>

#include "engine/AudioManager.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelMoveNext.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

using namespace MirelRules;

namespace MirelGame {

using TesselEngine::VNController;

// The volume limit is strict: with 0.15 configured, a volume of exactly 0.15 fails. Missing game
// data or audio fails as well.
bool DebugActivateButton::ConditionsHold() const {
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  TesselEngine::AudioManager* audio = VNController::audioManager();
  if (!data || !audio) return false;
  const bool voice = (data->currentVoiceLanguage() == MirelGirlDataContainer::VoiceLanguage::JPN ? "JPN" : "KOR") ==
                     requiredVoice;
  return static_cast<int>(data->CurrentSkin()) == requiredSkin && voice && audio->voiceVolume() < voiceVolumeBelow;
}

void DebugActivateButton::OnDebugButtonClick() {
  if (!ConditionsHold()) return;
  ++count;
  // The count must exceed the limit, so with 7 the eighth press opens the panel. A press made
  // while the conditions fail neither counts nor resets the count.
  if (count > pressesNeeded && debugPannel) debugPannel->SetActive(true);
}

void DebugActivateButton::HidePanel() {
  if (debugPannel) debugPannel->SetActive(false);
}

void Debug_LabelJump::SelectJumpTarget(int index) {
  // An index outside the list keeps the earlier target.
  if (index >= 0 && size_t(index) < jumpTargets.size()) jumpTarget = jumpTargets[size_t(index)];
}

void Debug_LabelJump::Jump() {
  const TesselEngine::VNParser* parser = VNController::parser();
  if (!parser || parser->isPlaying()) return;
  if (MirelMoveNext* scheduler = MirelMoveNext::Instance()) scheduler->LoadNewDialogueMannually(jumpTarget);
}

void Debug_UtilButton::LovePlus(int newLovePoint) { LovePointContainer::Instance()->AddLovePoint(newLovePoint); }

std::string DebugX::CallStack() {
#ifndef MIREL_HAVE_BACKTRACE
  return "(no call stack on this platform)";
#else
  void* frames[48];
  const int depth = backtrace(frames, 48);
  // backtrace_symbols returns a single malloc block that holds the strings too, so one free of the
  // array releases everything. It can also return null, in which case each frame is written as
  // "?".
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, depth), std::free);
  std::string stack;
  // Frame 0 is this function.
  for (int i = 1; i < depth; ++i) {
    if (!stack.empty()) stack += '\n';
    stack += symbols ? symbols.get()[i] : "?";
  }
  return stack;
#endif
}

void DebugX::Log(const std::string& msg) { Mirel::Log::Info(CallStack() + " : " + msg); }

}  // namespace MirelGame
