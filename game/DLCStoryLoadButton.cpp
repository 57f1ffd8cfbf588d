/*
 * Takes a side story from the button press to its first chapter. OnDLCButtonClicked asks for
 * confirmation, LoadDLCStoryLabel closes the wardrobe and splits off the potion card, and
 * StartSideStory plays the chapter through the scheduler and saves the progress.
 * StartSideStoryNamed joins at that last step, without popup or wardrobe. The saved progress marks
 * a story as running, so it is written only once the chapter is known to exist.
 */
#include "game/DLCStoryLoadButton.h"

#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "game/MirelMoveNext.h"
#include "game/UI_LovePointDisplayer.h"
#include "game/WardrobeScreen.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "screens/ByLanguage.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelRules {

using MirelGame::ByLanguage;
using MirelGame::UIPopupDisplayer;

namespace {
// Missing game data counts as no story in progress.
bool InSideStory() {
  const MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  return data && data->isONDLC();
}

// GetLabel is called only for its exception: a throw means that the label is absent. With no
// parser or no loaded script the answer is also false, so a story is not marked as running then
// either.
bool ScriptHasLabel(const std::string& label) {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  if (!parser || !parser->loadedScript()) return false;
  try {
    parser->loadedScript()->GetLabel(label);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

// Chapters are numbered from 1 after the prefix, so a prefix "x_" would give "x_1". Both outputs
// are untouched when the result is false.
bool DLCStoryLoadButton::StoryOf(StoryType type, std::string& firstLabel, std::string& progressKey) {
  const GameFacts::SideStoryRow* story = GameFacts::SideStoryOf(type);
  if (!story) return false;
  firstLabel = story->labelPrefix + std::string("1");
  progressKey = story->progressKey;
  return true;
}

void DLCStoryLoadButton::StartSideStoryNamed(const std::string& name) {
  const GameFacts::SideStoryRow* story = GameFacts::SideStoryNamed(name);
  if (!story) {
    Mirel::Log::Error("There is no side story named " + name);
    return;
  }
  StartSideStory(story->labelPrefix + std::string("1"), story->progressKey);
}

void DLCStoryLoadButton::OnDLCButtonClicked() {
  // Without a popup nobody can confirm, so the story is not started at all.
  UIPopupDisplayer* popup = UIPopupDisplayer::Instance();
  if (!popup) {
    Mirel::Log::Error("DLCStoryLoadButton: there is no popup to ask with");
    return;
  }
  if (InSideStory()) {
    popup->ShowPopup(ByLanguage("사이드 스토리를 플레이하는 도중에는 다른 스토리로 전환할 수 없습니다.",
                                "サイドストーリーをプレイ中は、他のストーリーに切り替えることができません。"));
    popup->AddPopupButton(ByLanguage("확인", "OK"));
    return;
  }
  popup->ShowPopup(ByLanguage(
      "사이드 스토리를 시작하면, 도중에 옷을 갈아입거나 다른 스토리로 전환할 수 없습니다.\n사이드 스토리를 시작할까요?",
      "サイドストーリーを開始すると、途中で服を着替えたり、他のストーリーに切り替えたりすることはできません。\nサイドストーリーを始めますか？"));
  // The answer comes later, so the callback tests its reference to the button before using it.
  Mirel::ObjectRef<DLCStoryLoadButton> self(this);
  popup->AddPopupButton(ByLanguage("예", "はい"), [self] {
    if (self) self->LoadDLCStoryLabel();
  });
  // This button carries no action of its own, so declining leaves the wardrobe and the progress as
  // they are.
  popup->AddPopupButton(ByLanguage("아니요", "いいえ"));
}

void DLCStoryLoadButton::LoadDLCStoryLabel() {
  if (WardrobeScreen* wardrobe = WardrobeScreen::instance()) wardrobe->CloseScreen();
  // This test has to come before StoryOf, which returns false for PORTION and would send the
  // potion card into the error below.
  if (storyType == StoryType::PORTION) {
    if (UIPopupDisplayer* popup = UIPopupDisplayer::Instance()) popup->ShowPortionPopup();
    return;
  }
  std::string firstLabel, progressKey;
  if (!StoryOf(storyType, firstLabel, progressKey)) {
    Mirel::Log::Error("정의되지 않은 DLC 스토리 : " + std::to_string(static_cast<int>(storyType)));
    return;
  }
  StartSideStory(firstLabel, progressKey);
}

void DLCStoryLoadButton::StartSideStory(const std::string& firstLabel, const std::string& progressKey) {
  MirelMoveNext* scheduler = MirelMoveNext::Instance();
  MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  if (!scheduler || !data) {
    Mirel::Log::Error("There is no scheduler or game data to start " + firstLabel + " with");
    return;
  }
  scheduler->LoadNewDialogueMannually(firstLabel);
  // A refused first chapter (the scheduler is back at idle) must not leave the story marked
  // as running: it would refuse costumes and stories with no way on.
  if (!ScriptHasLabel(firstLabel)) {
    Mirel::Log::Error("Side story " + firstLabel + " is missing from the script; not started");
    return;
  }
  // The value 1 stands for chapter 1. Any value above 0 under a potion story's key also lights the
  // potion card of the wardrobe.
  data->SaveInt(progressKey, 1);
  Mirel::Log::Info("Side story started: " + firstLabel);
  // The display is optional: without an engine or a display the story has still started, and only
  // the refresh is skipped.
  if (Mirel::Engine* engine = Mirel::Engine::CurrentOrNull())
    if (auto* display = engine->FindObjectOfType<UI_LovePointDisplayer>())
      display->UpdateUI(LovePointContainer::Instance()->LovePoint());
}

}  // namespace MirelRules
