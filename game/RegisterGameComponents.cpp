/*
 * Binds the names that scene data uses to the C++ members of the game's classes. Each chain names
 * a class, then ties field names to data members and method names to handlers; Inherit refers to
 * another class by its registered name, and Custom supplies a reader of its own. The strings are
 * the contract with scene data, so renaming a C++ member is harmless while changing its string is
 * not. The last two calls pass the same registry on to the panels and the touch classes.
 */
#include "game/RegisterGameComponents.h"

#include <memory>

#include "engine/RegisterDriverComponents.h"
#include "game/BodyTouchPannel.h"
#include "game/EndingScreen.h"
#include "game/LoveGainFeedback.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelGirlParser.h"
#include "game/MirelMoveNext.h"
#include "game/RegisterGamePanels.h"
#include "game/RegisterTouchComponents.h"
#include "game/UI_LovePointDisplayer.h"
#include "platform/SceneData.h"

namespace MirelRules {

namespace {
using Json = nlohmann::json;

// An audio collection of the data controller, from a list of clips or a folder of them.
auto Collection(std::shared_ptr<AudioDataContainer> MirelGirlDataContainer::*member) {
  // The lambda captures only the pointer to member, so one reader serves all three bundles and
  // gets the actual container on each call.
  return [member](MirelGirlDataContainer& data, const Json& j, Mirel::SceneReadContext& ctx) {
    // A JSON null leaves the bundle without a collection, which differs from an empty list: that
    // still produces a collection object.
    if (j.is_null()) {
      data.*member = nullptr;
      return;
    }
    // Reads into a new collection and assigns it only after the read has returned, so entries of
    // an earlier collection are never mixed with the new ones.
    auto collection = std::make_shared<AudioDataContainer>();
    TesselEngine::ReadAudioCollection(j, *collection, ctx);
    data.*member = std::move(collection);
  };
}
}  // namespace

void RegisterGameComponents(Mirel::ComponentRegistry& registry) {
  registry.Register<LovePointContainer>("LovePointContainer")
      .Field("devMode", &LovePointContainer::devMode)
      .Field("devLovePoint", &LovePointContainer::devLovePoint);

  registry.Register<MirelGirlDataContainer>("MirelGirlDataContainer")
      .Inherit("VNDataController")
      .Custom("m_korVoiceBundle", Collection(&MirelGirlDataContainer::m_korVoiceBundle))
      .Custom("m_jpnVoiceBundle", Collection(&MirelGirlDataContainer::m_jpnVoiceBundle))
      .Custom("m_soundEffectBundle", Collection(&MirelGirlDataContainer::m_soundEffectBundle))
      .Field("ellinPoseAOffset", &MirelGirlDataContainer::ellinPoseAOffset)
      .Field("ellinPoseBOffset", &MirelGirlDataContainer::ellinPoseBOffset);

  registry.Register<MirelGirlParser>("MirelGirlParser").Inherit("VNParser");

  // Only these two handlers can be bound by name here; LoadEvent and LoadNewDialogueMannually are
  // called from code.
  registry.Register<MirelMoveNext>("MirelMoveNext")
      .Field("bodyTouchPannel", &MirelMoveNext::bodyTouchPannel)
      .Field("startButtonRenderer", &MirelMoveNext::startButtonRenderer)
      .Method("MoveNext", &MirelMoveNext::MoveNext)
      .Method("LoadNewDialogue", &MirelMoveNext::LoadNewDialogue);

  registry.Register<UI_LovePointDisplayer>("UI_LovePointDisplayer")
      .Field("lovePointSlider", &UI_LovePointDisplayer::lovePointSlider)
      .Field("lovePointText", &UI_LovePointDisplayer::lovePointText)
      .Field("sideStoryNotice", &UI_LovePointDisplayer::sideStoryNotice);

  registry.Register<LoveGainFeedback>("LoveGainFeedback")
      .Field("gainText", &LoveGainFeedback::gainText)
      .Field("heart", &LoveGainFeedback::heart)
      .Field("noticeHolder", &LoveGainFeedback::noticeHolder)
      .Field("noticeText", &LoveGainFeedback::noticeText)
      .Field("gainSeconds", &LoveGainFeedback::gainSeconds)
      .Field("noticeSeconds", &LoveGainFeedback::noticeSeconds);

  registry.Register<EndingScreen>("EndingScreen")
      .Field("screen", &EndingScreen::screen)
      .Field("theEndPage", &EndingScreen::theEndPage)
      .Field("newRoundPage", &EndingScreen::newRoundPage)
      .Field("endingNameText", &EndingScreen::endingNameText)
      .Field("noticeText", &EndingScreen::noticeText)
      .Field("pageGuardSeconds", &EndingScreen::pageGuardSeconds)
      .Method("Next", &EndingScreen::Next);

  // Only the fields are given here; RegisterTouchComponents registers the same class name again to
  // add the touch handlers.
  registry.Register<BodyTouchPannel>("BodyTouchPannel")
      .Field("bodyPoseAHolder", &BodyTouchPannel::bodyPoseAHolder)
      .Field("bodyPoseBHolder", &BodyTouchPannel::bodyPoseBHolder)
      .Field("touchGroup", &BodyTouchPannel::touchGroup);

  // The panels that act on the game: the settings screen and the developer panel.
  MirelGame::RegisterGamePanels(registry);
  RegisterTouchComponents(registry);
}

}  // namespace MirelRules
