#include "screens/ReadingControls.h"

#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/BackgroundDisplayer.h"
#include "engine/DisplayableDisplayer.h"
#include "engine/MenuDisplayer.h"
#include "engine/ReadingSettings.h"
#include "engine/TextDisplayer.h"
#include "engine/VNController.h"
#include "engine/VNParser.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/Input.h"
#include "platform/SoundPlayer.h"
#include "screens/BacklogScreen.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelGame {

using TesselEngine::VNController;
using Vellum::Step;
using Vellum::StepSequence;

namespace {
// The scene's ReadingControls, found on first use.
Mirel::SingleInstance<ReadingControls> known;

bool VoicePlaying() {
  const TesselEngine::AudioManager* audio = VNController::audioManager();
  const Mirel::SoundPlayer* voice = audio ? audio->voicePlayer.Get() : nullptr;
  return voice && voice->IsPlaying();
}
}  // namespace

ReadingControls::ReadingControls(const ReadingControls& other)
    : Component(other),
      tapSurface(other.tapSurface),
      history(other.history),
      autoIndicator(other.autoIndicator),
      skipIndicator(other.skipIndicator),
      hiddenWithBox(other.hiddenWithBox),
      showAgainCatcher(other.showAgainCatcher),
      panels(other.panels),
      skipFrames(other.skipFrames),
      figureFadeHeight(other.figureFadeHeight) {}

ReadingControls* ReadingControls::Instance() { return known.GetOrFind(); }

void ReadingControls::OnStart() {
  if (TesselEngine::TextDisplayer* box = VNController::textDisplayer()) TesselEngine::ReadingSettings::ApplyTo(*box);
  // Each part hidden with the box gets a group of its own, off until the box is hidden.
  for (const auto& target : hiddenWithBox)
    if (Mirel::SceneObject* object = target.Get()) {
      auto* group = object->AddComponent<Mirel::CanvasGroup>();
      group->alpha = 0;
      group->blocksRaycasts = false;
      group->interactable = false;
      group->SetEnabled(false);
      hiders_.push_back(group);
    }
  if (showAgainCatcher) showAgainCatcher->SetActive(false);
  // The figures' lower edges are behind the box; with the box away they are softened.
  if (TesselEngine::DisplayableDisplayer* layer = VNController::displayableDisplayer()) {
    Mirel::SoftBottomEdge* edge = layer->Owner().GetComponent<Mirel::SoftBottomEdge>();
    if (!edge) edge = layer->Owner().AddComponent<Mirel::SoftBottomEdge>();
    edge->height = figureFadeHeight;
    edge->SetEnabled(false);
    figureEdge_ = edge;
  }
  if (TesselEngine::MoveNextPannel* surface = tapSurface.Get()) {
    swipeListener_ = surface->onSwipeDown.AddListener([this] { OpenHistory(); });
    subscribed_ = surface;
  }
  ShowIndicators();
}

void ReadingControls::OnDestroy() {
  if (TesselEngine::MoveNextPannel* surface = subscribed_.Get()) surface->onSwipeDown.RemoveListener(swipeListener_);
  swipeListener_ = 0;
}

bool ReadingControls::PanelOpen() const {
  if (const UIPopupDisplayer* popup = UIPopupDisplayer::Instance(); popup && popup->isActive) return true;
  for (const auto& panel : panels)
    if (const Mirel::SceneObject* object = panel.Get(); object && object->ActiveInHierarchy()) return true;
  return false;
}

bool ReadingControls::StoryInView() const {
  const BacklogScreen* log = history.Get();
  return !hidden_ && !(log && log->IsOpen()) && !PanelOpen();
}

bool ReadingControls::Menu() const {
  const TesselEngine::MenuDisplayer* menu = VNController::menuDisplayer();
  return menu && menu->isSelecting();
}

bool ReadingControls::LineWaiting() const {
  const TesselEngine::VNParser* parser = VNController::parser();
  const TesselEngine::TextDisplayer* box = VNController::textDisplayer();
  if (!parser || !parser->isPlaying() || !box || box->isTyping() || Menu()) return false;
  const Mirel::SceneObject* window = box->dialougeWindowHolder.Get();
  if (window && !window->ActiveSelf()) return false;
  const TesselEngine::DisplayableDisplayer* layer = VNController::displayableDisplayer();
  const TesselEngine::BackgroundDisplayer* background = VNController::backgroundDisplayer();
  return !(layer && layer->isDrawing()) && !(background && background->IsDrawing());
}

void ReadingControls::Advance() {
  if (TesselEngine::MoveNextPannel* surface = tapSurface.Get()) surface->MoveNext();
}

void ReadingControls::ShowIndicators() {
  if (autoIndicator) autoIndicator->SetActive(auto_);
  if (skipIndicator) skipIndicator->SetActive(skip_);
}

void ReadingControls::ToggleAuto() { SetAuto(!auto_); }
void ReadingControls::ToggleSkip() { SetSkip(!skip_); }

void ReadingControls::SetAuto(bool on) {
  auto_ = on;
  if (on) skip_ = false;  // one way of reading at a time
  ShowIndicators();
  EnsureRunning();
}

void ReadingControls::SetSkip(bool on) {
  skip_ = on;
  if (on) auto_ = false;
  ShowIndicators();
  EnsureRunning();
}

void ReadingControls::EnsureRunning() {
  if (auto_ && !autoRun_) autoRun_ = StartSequence(AutoRun());
  if (!auto_ && autoRun_) {
    StopSequence(autoRun_);
    autoRun_ = {};
  }
  const bool ctrl = Mirel::Engine::CurrentOrNull() && Mirel::Input::GetKey(Mirel::Key::Ctrl);
  if ((skip_ || ctrl) && !skipRun_) skipRun_ = StartSequence(SkipRun());
}

StepSequence ReadingControls::AutoRun() {
  // Polled a few times a second: a resting window still wakes for it.
  constexpr double poll = 0.05;
  std::uint64_t line = 0;
  double readySince = -1;
  double last = Mirel::Engine::Current().Time();
  for (;;) {
    const double now = Mirel::Engine::Current().Time();
    const double passed = now - last;
    last = now;
    if (!StoryInView()) {
      // The wait holds while a popup, a panel or the history covers the line (or the box is
      // away), and goes on from there.
      if (readySince >= 0) readySince += passed;
    } else if (!LineWaiting() || VoicePlaying()) {
      readySince = -1;
    } else if (readySince < 0 || line != TesselEngine::Backlog::LineCount()) {
      readySince = now;
      line = TesselEngine::Backlog::LineCount();
    } else {
      using TesselEngine::ReadingSettings;
      const TesselEngine::TextDisplayer* box = VNController::textDisplayer();
      const std::size_t units = TesselEngine::TextDisplayer::Utf16Length(box->m_currentTypingDialgoue);
      if (now - readySince >= ReadingSettings::AutoWaitFor(units, ReadingSettings::AutoDelay())) {
        readySince = -1;
        Advance();
      }
    }
    co_yield Step::Wait(poll);
  }
}

StepSequence ReadingControls::SkipRun() {
  int wait = 0;
  for (;;) {
    const bool ctrl = Mirel::Input::GetKey(Mirel::Key::Ctrl);
    if (!skip_ && !ctrl) break;
    TesselEngine::TextDisplayer* box = VNController::textDisplayer();
    const TesselEngine::VNParser* parser = VNController::parser();
    if (Menu() && skip_) {
      SetSkip(false);  // a choice is the player's to make
      break;
    }
    if (StoryInView() && parser && parser->isPlaying() && box && !Menu()) {
      if (!box->currentLineWasRead()) {
        // A new line is the player's to read: the toggle goes off, Ctrl waits for the next.
        if (skip_) SetSkip(false);
        if (!ctrl) break;
      } else if (box->isTyping()) {
        box->SkipTypingLetter();
        wait = skipFrames;
      } else if (--wait <= 0 && LineWaiting()) {
        Advance();
        wait = skipFrames;
      }
    }
    co_yield Step::NextFrame();
  }
  skipRun_ = {};
}

void ReadingControls::OnUpdate() {
  const Mirel::Input& input = Mirel::Engine::Current().GetInput();
  if (input.KeyDown(Mirel::Key::Ctrl) || (input.KeyHeld(Mirel::Key::Ctrl) && !skipRun_)) EnsureRunning();
  BacklogScreen* log = history.Get();
  const bool logOpen = log && log->IsOpen();
  if (input.SecondaryClick() && !PanelOpen()) {
    if (logOpen)
      log->Close();
    else if (hidden_)
      TapToShowBox();
    else
      HideBox();
    return;
  }
  if (input.KeyDown(Mirel::Key::Advance) && !PanelOpen() && !logOpen) {
    if (hidden_)
      TapToShowBox();
    else
      Advance();
  }
  if (input.WheelDelta() > 0 && !logOpen && !hidden_ && !PanelOpen()) OpenHistory();
}

void ReadingControls::HideBox() {
  if (hidden_) return;
  hidden_ = true;
  for (const auto& group : hiders_)
    if (Mirel::CanvasGroup* g = group.Get()) g->SetEnabled(true);
  if (figureEdge_) figureEdge_->SetEnabled(true);
  if (showAgainCatcher) showAgainCatcher->SetActive(true);
}

void ReadingControls::ShowBox() {
  if (bringBack_) {
    StopSequence(bringBack_);
    bringBack_ = {};
  }
  if (!hidden_) return;
  hidden_ = false;
  for (const auto& group : hiders_)
    if (Mirel::CanvasGroup* g = group.Get()) g->SetEnabled(false);
  if (figureEdge_) figureEdge_->SetEnabled(false);
  if (showAgainCatcher) showAgainCatcher->SetActive(false);
}

void ReadingControls::TapToShowBox() {
  if (Mirel::Engine::Current().Time() < holdUntil_) return;
  ShowBox();
}

void ReadingControls::HideBoxFor(float seconds) {
  HideBox();
  holdUntil_ = Mirel::Engine::Current().Time() + seconds / 2;
  if (bringBack_) StopSequence(bringBack_);
  bringBack_ = StartSequence(BringBackAfter(seconds));
}

StepSequence ReadingControls::BringBackAfter(float seconds) {
  co_yield Step::Wait(seconds);
  bringBack_ = {};
  ShowBox();
}

void ReadingControls::OpenHistory() {
  if (hidden_ || PanelOpen()) return;
  if (BacklogScreen* log = history.Get()) log->Open();
}

}  // namespace MirelGame
