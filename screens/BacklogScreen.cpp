#include "screens/BacklogScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/ReadingSettings.h"
#include "engine/VNController.h"
#include "platform/Engine.h"

namespace MirelGame {

using TesselEngine::Backlog;

void BacklogRow::Show(std::size_t index, bool any) {
  entry_ = index;
  const auto& entries = Backlog::Entries();
  const bool has = any && index < entries.size();
  if (nameText) nameText->SetText(has ? entries[index].speaker : std::string());
  if (lineText) {
    lineText->SetText(has ? entries[index].text : std::string());
    if (lineMedium_ < 0) lineMedium_ = lineText->FontSize();  // the scene's size is the medium one
    const float medium = lineMedium_;
    const float size = TesselEngine::ReadingSettings::FontSizeFor(TesselEngine::ReadingSettings::TextSize(), medium);
    lineText->SetFontSize(size);
    lineText->SetMinFontSize(std::min(size, std::round(medium * 0.7f)));
  }
  if (voiceButton) voiceButton->SetActive(has && entries[index].voice);
}

void BacklogRow::PlayVoice() { BacklogScreen::PlayVoiceOf(entry_); }

void BacklogScreen::PlayVoiceOf(std::size_t index) {
  const auto& entries = Backlog::Entries();
  if (index >= entries.size() || !entries[index].voice) return;
  if (TesselEngine::AudioManager* audio = TesselEngine::VNController::audioManager())
    audio->PlayVoice(entries[index].voice);
}

bool BacklogScreen::IsOpen() const { return Owner().ActiveSelf(); }

void BacklogScreen::Open() {
  first_ = LastFirst();
  Owner().SetActive(true);
  openedFrame_ = Mirel::Engine::Current().FrameCount();
  Refresh();
}

void BacklogScreen::Close() { Owner().SetActive(false); }

std::size_t BacklogScreen::LastFirst() const {
  const std::size_t n = Backlog::Entries().size();
  return n > rows.size() ? n - rows.size() : 0;
}

void BacklogScreen::ScrollUp() { ScrollBy(-1); }
void BacklogScreen::ScrollDown() { ScrollBy(1); }

void BacklogScreen::ScrollBy(long lines) {
  const long target = std::clamp(static_cast<long>(first_) + lines, 0L, static_cast<long>(LastFirst()));
  first_ = static_cast<std::size_t>(target);
  Refresh();
}

void BacklogScreen::Refresh() {
  const std::size_t n = Backlog::Entries().size();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (BacklogRow* row = rows[i].Get()) row->Show(first_ + i, first_ + i < n);
  if (emptyNotice) emptyNotice->SetActive(n == 0);
}

void BacklogScreen::OnUpdate() {
  const int wheel = Mirel::Engine::Current().GetInput().WheelDelta();
  if (wheel == 0 || Mirel::Engine::Current().FrameCount() == openedFrame_) return;
  if (wheel < 0 && first_ == LastFirst()) return Close();  // on past the newest line: back to the story
  ScrollBy(-wheel);
}

void BacklogScreen::OnPointerDown(const Mirel::PointerEventData& e) { dragFrom_ = e.position.y; }

void BacklogScreen::OnDrag(const Mirel::PointerEventData& e) {
  // A finger moving down pulls older lines into view (y grows upward).
  const float moved = e.position.y - dragFrom_;
  const long steps = static_cast<long>(moved / dragStep);
  if (steps == 0) return;
  dragFrom_ += static_cast<float>(steps) * dragStep;
  ScrollBy(steps);
}

}  // namespace MirelGame
