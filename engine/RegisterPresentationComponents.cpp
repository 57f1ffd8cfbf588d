/*
 * Binds the names written in scene data to the C++ classes, fields and methods of the presentation
 * layer. Each Register call names a class, and the calls chained to it expose the members that
 * data may fill in or bind to an event. The strings are a contract with the data: a C++ member can
 * be renamed freely, while a changed string no longer matches scenes that use the old one.
 */
#include "engine/RegisterPresentationComponents.h"

#include "engine/BackgroundDisplayer.h"
#include "engine/CameraShake.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/DisplayableImage.h"
#include "engine/FadeManager.h"
#include "engine/MenuDisplayer.h"
#include "engine/MoveNextPannel.h"
#include "engine/PooledObject.h"
#include "engine/SelectionButton.h"
#include "engine/SimpleObjectPool.h"
#include "engine/TextDisplayer.h"
#include "engine/VNEffectPlayer.h"
#include "platform/SceneData.h"

namespace TesselEngine {

void RegisterPresentationComponents(Mirel::ComponentRegistry& registry) {
  registry.Register<DisplayableDisplayer>("DisplayableDisplayer")
      .Field("displayableImagePrefab", &DisplayableDisplayer::displayableImagePrefab)
      .Field("displayablesHolder", &DisplayableDisplayer::displayablesHolder)
      .Field("dissolveTime", &DisplayableDisplayer::dissolveTime);
  registry.Register<DisplayableImage>("DisplayableImage");

  // The m_ prefix is part of the name that scene data has to use.
  registry.Register<BackgroundDisplayer>("BackgroundDisplayer")
      .Field("m_backgroundDisplayer", &BackgroundDisplayer::m_backgroundDisplayer)
      .Field("dissolveTime", &BackgroundDisplayer::dissolveTime);

  // The spelling of "dialougeWindowHolder" has to match the data exactly. The value read into
  // timeBetUpdateLetters lasts only until SetReading replaces it with the player's own delay.
  registry.Register<TextDisplayer>("TextDisplayer")
      .Field("dialougeWindowHolder", &TextDisplayer::dialougeWindowHolder)
      .Field("nameDisplayer", &TextDisplayer::nameDisplayer)
      .Field("sayDisplayer", &TextDisplayer::sayDisplayer)
      .Field("namePlate", &TextDisplayer::namePlate)
      .Field("tapIndicator", &TextDisplayer::tapIndicator)
      .Field("timeBetUpdateLetters", &TextDisplayer::timeBetUpdateLetters);

  // The pool and the list of shown buttons are left out because they are runtime state: the menu
  // makes its own pool when it is created.
  registry.Register<MenuDisplayer>("MenuDisplayer")
      .Field("selectionButtonPrefab", &MenuDisplayer::selectionButtonPrefab)
      .Field("rayBlocker", &MenuDisplayer::rayBlocker)
      .Field("buttonSpacing", &MenuDisplayer::buttonSpacing)
      .Field("selectionDelay", &MenuDisplayer::selectionDelay)
      .Field("questionHolder", &MenuDisplayer::questionHolder)
      .Field("questionText", &MenuDisplayer::questionText);
  // OnSelect is exposed so that the button prefab can bind its click to it. The index and the
  // selected flag are set by Init for each choice, so they are not scene fields.
  registry.Register<SelectionButton>("SelectionButton")
      .Field("m_text", &SelectionButton::m_text)
      .Method("OnSelect", &SelectionButton::OnSelect);
  registry.Register<SimpleObjectPool>("SimpleObjectPool").Field("prefab", &SimpleObjectPool::prefab);
  registry.Register<PooledObject>("PooledObject");
  // The surface's click reaches MoveNext by this name; onSwipeDown is not exposed here, so its
  // handlers are attached in code.
  registry.Register<MoveNextPannel>("MoveNextPannel").Method("MoveNext", &MoveNextPannel::MoveNext);

  registry.Register<VNEffectPlayer>("VNEffectPlayer")
      .Field("animator", &VNEffectPlayer::animator)
      .Method("Stop", &VNEffectPlayer::Stop);
  registry.Register<CameraShake>("CameraShake")
      .Field("debugMode", &CameraShake::debugMode)
      .Field("shakeAmount", &CameraShake::shakeAmount)
      .Field("shakeDuration", &CameraShake::shakeDuration)
      .Field("smooth", &CameraShake::smooth)
      .Field("smoothAmount", &CameraShake::smoothAmount)
      .Field("zoomShake", &CameraShake::zoomShake)
      .Field("coverMargin", &CameraShake::coverMargin);
  // Both fade directions are registered by name, so a scene event can start either one.
  registry.Register<FadeManager>("FadeManager")
      .Field("fadeHolder", &FadeManager::fadeHolder)
      .Field("fadeTime", &FadeManager::fadeTime)
      .Method("FadeIn", &FadeManager::FadeIn)
      .Method("FadeOut", &FadeManager::FadeOut);
}

}  // namespace TesselEngine
