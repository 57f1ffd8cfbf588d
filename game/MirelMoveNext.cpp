#include "game/MirelMoveNext.h"

#include <exception>
#include <utility>

#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "engine/LocalizationManager.h"
#include "game/BodyTouchPannel.h"
#include "game/EndingScreen.h"
#include "game/LoveGainFeedback.h"
#include "game/MirelGirlParser.h"
#include "game/LovePointContainer.h"
#include "game/LovePointRoomUpdater.h"
#include "game/MirelGirlDataContainer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/SingleInstance.h"
#include "script/Format.h"

namespace MirelRules {

namespace {

// Found in the scene when first asked for; a second scheduler removes itself at its start.
Mirel::SingleInstance<MirelMoveNext> known;

// Both ends have to be possible results: ExtraDialogueLabel waits for a 1 from Draw(0, 1), and the
// dialogue groups store their last number, not a count.
int Draw(int from, int to) { return Mirel::Engine::Current().Rng().Range(from, to); }

std::string Formed(const std::string& prefix, int n) { return prefix + std::to_string(n); }

bool Seen(const char* key) { return Mirel::Preferences::GetInt(key, 0) == 1; }

MirelGirlDataContainer* Data() { return MirelGirlDataContainer::instance(); }
// Whether the loaded story has the label (true when no story is loaded: playing then says why).
bool StoryHas(const std::string& label) {
  const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  const Vellum::Script* script = parser ? parser->loadedScript() : nullptr;
  return !script || script->Blocks.Contains(label);
}

// A side-story chapter that failed while it played would be played again at every dialogue
// from now on, and keep the affection from rising: the side story counts as finished.
void EndFailedSideStory() {
  const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  MirelGirlDataContainer* data = Data();
  if (!parser || !data || parser->failedLabel().empty()) return;
  for (const GameFacts::SideStoryRow& story : GameFacts::sideStories) {
    const char* key = story.progressKey;
    const int chapter = data->LoadInt(key);
    if (chapter <= 0 || Formed(story.labelPrefix, chapter) != parser->failedLabel()) continue;
    Mirel::Log::Error("The side story " + std::string(key) + " failed at chapter " + std::to_string(chapter) +
                      " (" + parser->failedLabel() + "); it counts as finished");
    data->SaveInt(key, 0);
  }
}

bool InSideStory() {
  MirelGirlDataContainer* data = Data();
  return data && data->isONDLC();
}

// Half of the time the band for any affection, else the first band whose floor is reached.
std::string ExtraDialogueLabel(int lovePoint) {
  const auto& bands = GameFacts::extraBands;
  const GameFacts::ExtraBandRow* band = &bands.front();
  if (Draw(0, 1) != 1)
    for (std::size_t i = 1; i < bands.size(); ++i)
      if (lovePoint >= bands[i].floor) {
        band = &bands[i];
        break;
      }
  return Formed(GameFacts::extraLabelPrefix, Draw(band->first, band->last));
}

std::string EverydayDialogueLabel(int lovePoint) {
  if (lovePoint >= MirelMoveNext::endingLovePoint) return MirelMoveNext::introLabel;
  const int group = LovePointContainer::GroupOf(lovePoint);
  return Vellum::Format(GameFacts::dialogueLabelFormat, group, Draw(0, GameFacts::dialogueGroups[group].size - 1));
}

}  // namespace

MirelMoveNext::MirelMoveNext(const MirelMoveNext& other)
    : MoveNextPannel(other),
      TouchReactionListener(),
      bodyTouchPannel(other.bodyTouchPannel), startButtonRenderer(other.startButtonRenderer) {}

MirelMoveNext* MirelMoveNext::Instance() {
  return known.GetOrFind();
}

MirelMoveNext::~MirelMoveNext() { BodyTouchPannel::StopListening(this); }

int MirelMoveNext::LovePoint() { return LovePointContainer::Instance()->LovePoint(); }

// ---------------------------------------------------------------------------- start

void MirelMoveNext::OnStart() {
  if (Instance() != this) {
    Mirel::Log::Error("This object is not singleton");
    Destroy();
    return;
  }
  IsOnEnding = false;
  BodyTouchPannel::Listen(this);
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  if (!parser) {
    Mirel::Log::Error("MirelMoveNext: the scene has no story driver to play " + std::string(initLabel));
    return;
  }
  initHandler_ = parser->onReturn.AddListener([this] { OnInitLoadDone(); });
  if (!PlayLabel(initLabel)) {
    parser->onReturn.RemoveListener(initHandler_);
    initHandler_ = 0;
  }
}

void MirelMoveNext::OnDestroy() {
  BodyTouchPannel::StopListening(this);
  if (TesselEngine::VNParser* parser = TesselEngine::VNController::parser()) {
    parser->onReturn.RemoveListener(initHandler_);
    parser->onReturn.RemoveListener(returnHandler_);
  }
  initHandler_ = returnHandler_ = 0;
}

void MirelMoveNext::OnInitLoadDone() {
  // Unsubscribed first: the plays below subscribe their own handler to the same notification.
  if (TesselEngine::VNParser* parser = TesselEngine::VNController::parser())
    parser->onReturn.RemoveListener(initHandler_);
  initHandler_ = 0;
  if (LovePointRoomUpdater* room = Room()) room->OnStoryLoaded();
  OnLoadDone.Invoke();
  UpdateRoom();
  if (!labelAfterInit.empty()) return LoadNewDialogueMannually(std::exchange(labelAfterInit, {}));
  if (!LoadEvent()) LoadNewDialogue();
}

// ---------------------------------------------------------------------------- choosing

std::string MirelMoveNext::DueEventLabel() {
  if (InSideStory()) return "";
  if (!Seen(introLabel)) return introLabel;
  const int lovePoint = LovePoint();
  if (lovePoint >= endingLovePoint) return endingLabel;
  for (const GameFacts::EventRow& row : GameFacts::events)
    if (lovePoint >= row.threshold && !Seen(row.seenKey)) return row.label;
  return "";
}

bool MirelMoveNext::LoadEvent() {
  const std::string label = DueEventLabel();
  if (label.empty()) return false;
  // An event that has just failed is not played again at once: it would fail again at once,
  // each time from inside the return of the one before. It is due again after the next label.
  if (const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
      parser && parser->failedLabel() == label) {
    Mirel::Log::Warning("The event " + label + " failed; the game waits for the player before it is played again");
    return false;
  }
  if (label == endingLabel) StartEnding();
  return ScheduledPlay(label);
}

std::string MirelMoveNext::DrawDialogueLabel() {
  if (MirelGirlDataContainer* data = Data())
    for (const GameFacts::SideStoryRow& story : GameFacts::sideStories) {
      const char* key = story.progressKey;
      const int chapter = data->LoadInt(key);
      if (chapter <= 0) continue;
      const std::string label = Formed(story.labelPrefix, chapter);
      if (StoryHas(label)) return label;
      // A chapter the story does not have would fail every dialogue from now on, and keep the
      // affection from rising: the side story counts as finished.
      Mirel::Log::Error("The side story " + std::string(key) + " is at chapter " + std::to_string(chapter) +
                        ", which the story does not have (" + label + "); it counts as finished");
      data->SaveInt(key, 0);
    }
  const int lovePoint = LovePoint();
  if (Draw(0, 10) <= 1) return ExtraDialogueLabel(lovePoint);
  return EverydayDialogueLabel(lovePoint);
}

void MirelMoveNext::LoadNewDialogue() {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  if (!parser || parser->isPlaying()) return;
  ScheduledPlay(DrawDialogueLabel());
}

void MirelMoveNext::LoadNewDialogueMannually(const std::string& labelName) {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  if (!parser) return;
  // The ending played by name (the developer panel, --play) is presented as the ending.
  if (labelName == endingLabel) StartEnding();
  if (!parser->isPlaying()) EnterPlaying();
  if (!PlayLabel(labelName) && returnHandler_ != 0) BackToIdle();
}

// ---------------------------------------------------------------------------- playing

bool MirelMoveNext::PlayLabel(const std::string& labelName) {
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  if (!parser) {
    Mirel::Log::Error("There is no story driver to play " + labelName);
    return false;
  }
  // A run that ends inside Play raises its return at once: that is no refusal.
  bool returned = false;
  // The probe writes to a local variable, so it has to come off before this method returns; the
  // catch lets a throwing Play reach the removal too.
  const int probe = parser->onReturn.AddListener([&returned] { returned = true; });
  bool failed = false;
  try {
    parser->Play(labelName);
  } catch (const std::exception&) {
    failed = true;  // the driver has logged why and is idle again
  }
  parser->onReturn.RemoveListener(probe);
  if (!failed && (returned || parser->isPlaying())) return true;
  Mirel::Log::Warning("The label " + labelName + " could not be played; the game waits for the player again");
  return false;
}

bool MirelMoveNext::ScheduledPlay(const std::string& labelName) {
  EnterPlaying();
  if (PlayLabel(labelName)) return true;
  BackToIdle();
  return false;
}

void MirelMoveNext::EnterPlaying() {
  SetTouch(false);
  ToggleStartDialogueButton(false);
  TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  // One subscription at a time: a second would run OnReturn twice for one play and add affection
  // twice.
  if (parser && returnHandler_ == 0) returnHandler_ = parser->onReturn.AddListener([this] { OnReturn(); });
}

void MirelMoveNext::BackToIdle() {
  IsOnEnding = false;
  ToggleStartDialogueButton(true);
  SetTouch(true);
  if (TesselEngine::VNParser* parser = TesselEngine::VNController::parser())
    parser->onReturn.RemoveListener(returnHandler_);
  returnHandler_ = 0;
}

int MirelMoveNext::DrawGain(int lovePoint) {
  // At 720 the draws are 0 to 1, 1 to 2 and 1 to 3, so the gain is 2 to 6, or up to 10 once
  // "Complete" is stored. From endingLovePoint on, the middle draw is left out.
  int gain = Draw(0, 1);
  if (lovePoint < 350)
    gain += Draw(0, 1);
  else if (lovePoint < 700)
    gain += Draw(0, 2);
  else if (lovePoint < 1000)
    gain += Draw(1, 2);
  else if (lovePoint < 1100)
    gain += Draw(1, 3);
  else if (lovePoint < endingLovePoint)
    gain += Draw(2, 3);
  gain += Draw(1, 3);
  if (Mirel::Preferences::GetInt(MirelGirlDataContainer::completeKey, 0) == 1) gain += Draw(0, 4);
  return gain;
}

void MirelMoveNext::OnReturn() {
  const bool endingPlayed = IsOnEnding;
  // Back to idle first (this unsubscribes too): an event started below subscribes anew.
  BackToIdle();
  // Only an ending that recorded itself has its screens (a reset from the settings may have
  // replaced it by the introduction first).
  if (endingPlayed && MirelGirlParser::lastEndingNumber != 0) {
    if (EndingScreen* screen = EndingScreen::Instance()) {
      // The player reads "The End" and the new round's page first; the round begins after.
      SetTouch(false);
      ToggleStartDialogueButton(false);
      screen->Show(MirelGirlParser::lastEndingNumber, [this] {
        BackToIdle();
        AfterReturn();
      });
      return;
    }
  }
  AfterReturn();
}

void MirelMoveNext::AfterReturn() {
  const bool sideStory = InSideStory();
  EndFailedSideStory();
  if (!sideStory) {
    LovePointContainer* container = LovePointContainer::Instance();
    container->AddLovePoint(DrawGain(container->LovePoint()));
    const std::string due = DueEventLabel();
    if (LoadEvent()) {
      if (due != introLabel) Notify("love_event_notice");
    } else {
      UpdateRoom();
    }
  } else {
    Notify("love_side_story_notice");
  }
  TesselEngine::DisplayableDisplayer* layer = TesselEngine::VNController::displayableDisplayer();
  if (TesselEngine::DisplayableImage* heroine =
          layer ? layer->displayableImages.Find(MirelGirlDataContainer::heroineTag) : nullptr)
    if (Mirel::RectTransform* rect = heroine->imageRect()) rect->localScale = {1, 1, 1};
}

void MirelMoveNext::StartEnding() {
  IsOnEnding = true;
  MirelGirlParser::lastEndingNumber = 0;
}

void MirelMoveNext::Notify(const char* key) {
  if (LoveGainFeedback* feedback = LoveGainFeedback::Instance())
    feedback->ShowNotice(TesselEngine::LocalizationManager::GetLocalizedValue(key));
}

// ---------------------------------------------------------------------------- presentation

void MirelMoveNext::ToggleStartDialogueButton(bool active) {
  if (Mirel::SceneObject* button = startButtonRenderer.Get()) button->SetActive(active);
}

bool MirelMoveNext::IsIdle() const {
  const TesselEngine::VNParser* parser = TesselEngine::VNController::parser();
  const Mirel::SceneObject* button = startButtonRenderer.Get();
  return parser && !parser->isPlaying() && (!button || button->ActiveSelf());
}

void MirelMoveNext::MoveNext() { MoveNextPannel::MoveNext(); }

void MirelMoveNext::SetTouch(bool on) {
  BodyTouchPannel* touch = bodyTouchPannel.Get();
  if (!touch) touch = BodyTouchPannel::instnace();
  if (!touch) return;
  if (on)
    touch->EnableTouch();
  else
    touch->DisableTouch();
}

LovePointRoomUpdater* MirelMoveNext::Room() {
  return dynamic_cast<LovePointRoomUpdater*>(TesselEngine::VNController::backgroundDisplayer());
}

void MirelMoveNext::UpdateRoom() {
  if (LovePointRoomUpdater* room = Room()) room->UpdateBackgroundForLovePoint();
}

}  // namespace MirelRules
