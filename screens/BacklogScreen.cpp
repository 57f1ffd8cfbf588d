/*
 * Fits a window of history entries into a fixed set of rows whose heights vary with the text. The
 * index first_ is the whole scroll position: opening, scrolling and new lines change it, and
 * Refresh lays the rows out again from it. LastFirst finds the far end of the scroll by adding up
 * heights from the newest entry back. The scene's own sizes are read once, before the first layout
 * overwrites them.
 */
#include "screens/BacklogScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioManager.h"
#include "engine/Backlog.h"
#include "engine/ReadingSettings.h"
#include "engine/VNController.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"

namespace MirelGame {

using TesselEngine::Backlog;

void BacklogRow::Measure() {
  // A negative height means not read yet. The reading must come before Show sets the font size and
  // Refresh sets the row's height, or the changed values would be taken for the scene's own.
  if (sceneHeight_ >= 0) return;
  const Mirel::RectTransform* rect = Owner().GetRectTransform();
  sceneHeight_ = rect ? rect->SizeDelta().y : 0;
  if (!lineText) return;
  lineMedium_ = lineText->FontSize();  // the scene's size is the medium one
  // What the row needs besides its line: a row of 120 with a line of 80 leaves 40, so a text
  // measured at 130.2 makes HeightFor return 131 + 2 + 40 = 173.
  if (const Mirel::RectTransform* line = lineText->Owner().GetRectTransform()) lineRoom_ = sceneHeight_ - line->Size().y;
}

float BacklogRow::LineFontSize() {
  Measure();
  return TesselEngine::ReadingSettings::FontSizeFor(TesselEngine::ReadingSettings::TextSize(), lineMedium_);
}

float BacklogRow::HeightFor(std::size_t index) {
  Measure();
  const auto& entries = Backlog::Entries();
  Mirel::TextMeasure* measure = Mirel::TextMeasure::Current();
  const Mirel::RectTransform* line = lineText ? lineText->Owner().GetRectTransform() : nullptr;
  if (!measure || !line || index >= entries.size()) return sceneHeight_;
  const float height = measure->TextHeight(entries[index].text, LineFontSize(), line->Size().x, lineText->LineSpacing());
  if (height < 0) return sceneHeight_;
  // A pixel or two to spare: the drawn size is chosen in whole output pixels.
  return std::max(sceneHeight_, std::ceil(height) + 2 + lineRoom_);
}

void BacklogRow::Show(std::size_t index, bool any) {
  entry_ = index;
  const auto& entries = Backlog::Entries();
  const bool has = any && index < entries.size();
  if (nameText) nameText->SetText(has ? entries[index].speaker : std::string());
  if (lineText) {
    lineText->SetText(has ? entries[index].text : std::string());
    const float size = LineFontSize();
    lineText->SetFontSize(size);
    // Only where the row cannot grow (text is not measured) does a long line step down.
    lineText->SetMinFontSize(std::min(size, std::round(lineMedium_ * 0.7f)));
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

void BacklogScreen::MeasureRows() {
  if (rowsMeasured_ || rows.empty()) return;
  rowsMeasured_ = true;
  const auto top = [](const BacklogRow* row) {
    const Mirel::RectTransform* rect = row ? row->Owner().GetRectTransform() : nullptr;
    return rect ? rect->layout.anchoredPosition.y : 0.0f;
  };
  const auto height = [](const BacklogRow* row) {
    const Mirel::RectTransform* rect = row ? row->Owner().GetRectTransform() : nullptr;
    return rect ? rect->SizeDelta().y : 0.0f;
  };
  rowsTop_ = top(rows.front().Get());
  rowsBottom_ = top(rows.back().Get()) - height(rows.back().Get());
  // A row's y is taken as its top edge and y grows upward: tops at -20 and -150 with a height of
  // 120 give a gap of -20 - 120 + 150 = 10.
  if (rows.size() > 1) rowGap_ = std::max(0.0f, top(rows[0].Get()) - height(rows[0].Get()) - top(rows[1].Get()));
}

std::size_t BacklogScreen::LastFirst() {
  MeasureRows();
  const std::size_t n = Backlog::Entries().size();
  BacklogRow* measuring = rows.empty() ? nullptr : rows.front().Get();
  if (!measuring) return n > rows.size() ? n - rows.size() : 0;
  // The newest entries that fit from the bottom up, at least the newest one.
  const float room = rowsTop_ - rowsBottom_;
  float used = 0;
  std::size_t count = 0;
  // With room 400, gap 10 and heights 120, 170, 120 from the newest back, the sums are 120, 300
  // and 430; the third is over, so two entries fit and of 20 entries the top row starts at 18. The
  // count > 0 test lets the newest in even when it alone is taller than the room.
  for (std::size_t index = n; index-- > 0 && count < rows.size(); ++count) {
    const float need = used + (count > 0 ? rowGap_ : 0) + measuring->HeightFor(index);
    if (count > 0 && need > room + 0.5f) break;
    used = need;
  }
  return n - count;
}

void BacklogScreen::ScrollUp() { ScrollBy(-1); }
void BacklogScreen::ScrollDown() { ScrollBy(1); }

void BacklogScreen::ScrollBy(long lines) {
  // Signed arithmetic, so one line up from entry 0 gives -1 and is clamped to 0 instead of
  // wrapping round.
  const long target = std::clamp(static_cast<long>(first_) + lines, 0L, static_cast<long>(LastFirst()));
  first_ = static_cast<std::size_t>(target);
  Refresh();
}

void BacklogScreen::Refresh() {
  MeasureRows();
  const std::size_t n = Backlog::Entries().size();
  // Rows from the top, each as tall as its line needs, while they fit; the rest stay hidden.
  float top = rowsTop_;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    BacklogRow* row = rows[i].Get();
    if (!row) continue;
    const std::size_t index = first_ + i;
    // A line taller than the whole list is drawn smaller to fit it.
    const float height = index < n ? std::min(row->HeightFor(index), rowsTop_ - rowsBottom_) : 0;
    // The half pixel matches the one in LastFirst, so rounding does not hide a newest row that
    // LastFirst counted as fitting.
    const bool shown = index < n && (i == 0 || top - height >= rowsBottom_ - 0.5f);
    row->Show(index, shown);
    row->Owner().SetActive(shown);
    if (!shown) continue;
    if (Mirel::RectTransform* rect = row->Owner().GetRectTransform()) {
      rect->layout.anchoredPosition.y = top;
      rect->layout.sizeDelta.y = height;
    }
    top -= height + rowGap_;
  }
  if (emptyNotice) emptyNotice->SetActive(n == 0);
  shownLineCount_ = Backlog::LineCount();
  atNewest_ = first_ >= LastFirst();
}

void BacklogScreen::OnUpdate() {
  if (Backlog::LineCount() != shownLineCount_) {  // a line came while the history is open
    // atNewest_ dates from the last Refresh, before the new line came; comparing with LastFirst()
    // now would already count that line.
    if (atNewest_) first_ = LastFirst();
    Refresh();
  }
  const int wheel = Mirel::Engine::Current().GetInput().WheelDelta();
  // The turn of the opening frame is dropped: Open starts at LastFirst(), so a downward turn would
  // close the history at once.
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
  // Only whole steps are used up: with dragStep 90 a move of 200 scrolls two lines, advances
  // dragFrom_ by 180 and leaves 20 for the next event.
  dragFrom_ += static_cast<float>(steps) * dragStep;
  ScrollBy(steps);
}

}  // namespace MirelGame
