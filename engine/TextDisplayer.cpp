/*
 * Shows dialogue lines, whole or letter by letter, and fits the name plate and font to them. Both
 * SetSay forms open the window, note the line in the backlog and pass it to StartTyping, which
 * either sets the text at once or starts a sequence running Type. That sequence, SkipTypingLetter
 * and the tap indicator share isTyping_, while typing_ holds the handles needed to stop a sequence
 * early. A stopped sequence never reaches its own last statement, so whoever stops one also has to
 * clear isTyping_.
 */
#include "engine/TextDisplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Backlog.h"
#include "engine/ReadingSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace TesselEngine {

using Vellum::Step;
using Vellum::StepSequence;

namespace {
constexpr char32_t replacement = 0xFFFD;

// Decodes UTF-8; every malformed byte becomes one U+FFFD.
std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const unsigned char lead = s[i];
    // The leading bits give the byte count: 0xE3 >> 4 is 0xE, so three bytes. A stray continuation
    // byte (0x80 to 0xBF) matches no pattern and gets 0, which marks it malformed.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    // The length is checked against the end of the text before the loop reads any following byte.
    bool ok = length != 0 && i + length <= n;
    for (size_t k = 1; ok && k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Smallest code point allowed for each length, indexed by length. It rejects overlong forms:
    // C0 80 decodes to 0, below the 0x80 required of two bytes.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(replacement);
      // Only one byte is skipped, so a good character after a broken lead survives: E3 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

// The inverse of DecodeUtf8 for one code point: U+3042 becomes E3 81 82.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

size_t TextDisplayer::Utf16Length(const std::string& utf8) {
  size_t units = 0;
  for (char32_t cp : DecodeUtf8(utf8)) units += cp >= 0x10000 ? 2 : 1;
  return units;
}

void TextDisplayer::OnCreate() { HideDialogueHolder(); }

void TextDisplayer::OnUpdate() {
  // Equal values mean the indicator is in the wrong state, so SetActive is called only on a
  // change.
  if (tapIndicator && tapIndicator->ActiveSelf() == isTyping_) tapIndicator->SetActive(!isTyping_);
}

void TextDisplayer::ShowDialogueHolder() {
  if (dialougeWindowHolder) dialougeWindowHolder->SetActive(true);
}

void TextDisplayer::HideDialogueHolder() {
  if (dialougeWindowHolder) dialougeWindowHolder->SetActive(false);
}

void TextDisplayer::SetSay(const std::string& dialogue) {
  ShowDialogueHolder();
  // The name already on display counts as the speaker, since this form leaves it unchanged.
  NoteLine(nameDisplayer ? nameDisplayer->GetText() : std::string(), dialogue);
  StartTyping(dialogue);
}

void TextDisplayer::NoteLine(const std::string& speaker, const std::string& dialogue) {
  currentLineWasRead_ = Backlog::NoteLine(speaker, speaker, dialogue);
}

void TextDisplayer::SetReading(float letterDelay, int textSize) {
  timeBetUpdateLetters = letterDelay;
  if (!sayDisplayer) return;
  // Captured once, before the first resize. Reading it again on a later call would compound the
  // factor: 40 to 48, then 58.
  if (mediumFontSize_ < 0) mediumFontSize_ = sayDisplayer->FontSize();
  const float size = ReadingSettings::FontSizeFor(textSize, mediumFontSize_);
  sayDisplayer->SetFontSize(size);
  // A long line in the large size steps down rather than running out of the window.
  sayDisplayer->SetMinFontSize(std::min(size, std::round(mediumFontSize_ * 0.75f)));
}

void TextDisplayer::SetSay(const std::string& speakerName, const std::string& dialogue) {
  ShowDialogueHolder();
  // The name has to be set before FitNamePlate, which measures the text on display.
  if (nameDisplayer) nameDisplayer->SetText(speakerName);
  if (namePlate) namePlate->SetActive(!speakerName.empty());
  FitNamePlate();
  NoteLine(speakerName, dialogue);
  StartTyping(dialogue);
}

void TextDisplayer::FitNamePlate() {
  Mirel::TextMeasure* measure = Mirel::TextMeasure::Current();
  if (!measure || !namePlate || !nameDisplayer) return;
  Mirel::RectTransform* plate = namePlate->GetRectTransform();
  const Mirel::RectTransform* name = nameDisplayer->Owner().GetRectTransform();
  if (!plate || !name) return;
  const Mirel::Vector2 size = plate->Size();
  // Kept from the first fit, so a plate widened for a long name can shrink back for a short one.
  if (namePlateWidth_ < 0) namePlateWidth_ = size.x;
  const float width = measure->LineWidth(nameDisplayer->GetText(), nameDisplayer->FontSize());
  if (width < 0) return;
  // The room the scene leaves around the name stays; the plate keeps its left edge.
  const float room = size.x - name->Size().x;
  const Mirel::Rect parent = plate->ParentRect(), own = plate->LocalRect();
  // A parent 1000 wide with a left margin of 40 allows 920. The max keeps the upper bound from
  // falling below the lower one, which std::clamp requires.
  const float widest = std::max(namePlateWidth_, parent.width - 2 * (own.x - parent.x));
  plate->SetSize({std::clamp(std::ceil(width) + room, namePlateWidth_, widest), size.y});
}

void TextDisplayer::StartTyping(const std::string& dialogue) {
  m_currentTypingDialgoue = dialogue;
  if (sayDisplayer) sayDisplayer->SetSizingText(dialogue);
  // Two sequences typing into one text would interleave their letters: the older one stops.
  if (!typing_.empty()) {
    // The handle may belong to a line that already finished, as typing_ is emptied only by
    // StopTyping.
    StopTyping();
    isTyping_ = false;
  }
  if (timeBetUpdateLetters <= 0) {
    if (sayDisplayer) sayDisplayer->SetText(dialogue);
    return;
  }
  if (Mirel::SequenceHandle handle = StartSequence(TypeText(dialogue))) {
    typing_.push_back(handle);
  } else {  // this component cannot run sequences now (logged): the line still shows, whole
    isTyping_ = false;
    if (sayDisplayer) sayDisplayer->SetText(dialogue);
  }
}

void TextDisplayer::StopTyping() {
  for (Mirel::SequenceHandle handle : typing_) StopSequence(handle);
  typing_.clear();
}

void TextDisplayer::SetNameColor(Mirel::Color nameColor) {
  if (nameDisplayer) nameDisplayer->color = nameColor;
}

bool TextDisplayer::CompletedThisFrame() const {
  // The stored number is the frame count plus one, so 0 can mean "never skipped". A skip in frame
  // 7 stores 8, which matches during frame 7 and no longer in frame 8.
  return skippedOnFrame_ != 0 && skippedOnFrame_ == Mirel::Engine::Current().FrameCount() + 1;
}

void TextDisplayer::SkipTypingLetter() {
  // Stopping comes first; a sequence left running would overwrite the whole line with its next
  // partial text.
  StopTyping();
  isTyping_ = false;
  skippedOnFrame_ = Mirel::Engine::Current().FrameCount() + 1;
  if (sayDisplayer) sayDisplayer->SetText(m_currentTypingDialgoue);
}

StepSequence TextDisplayer::TypeText(std::string texts) { return Type(std::move(texts), true); }

StepSequence TextDisplayer::TypeAndAddText(std::string texts) { return Type(std::move(texts), false); }

// The text is taken by value because the coroutine outlives the call that started it and needs its
// own copy across each wait.
StepSequence TextDisplayer::Type(std::string texts, bool clear) {
  isTyping_ = true;
  ShowDialogueHolder();
  std::string shown = clear || !sayDisplayer ? std::string() : sayDisplayer->GetText();
  if (sayDisplayer) {
    // Sized for the final text, including any kept prefix, so the font does not step down midway.
    sayDisplayer->SetSizingText(shown + texts);
    sayDisplayer->SetText(shown);
  }
  const std::u32string letters = DecodeUtf8(texts);
  for (char32_t letter : letters) {
    // A character outside the basic plane is two units: the first adds nothing visible, so
    // the text never shows half a character.
    if (letter >= 0x10000) co_yield Step::Wait(timeBetUpdateLetters);
    while (paused_) co_yield Step::NextFrame();
    AppendUtf8(shown, letter);
    if (sayDisplayer) sayDisplayer->SetText(shown);
    // The delay is read again for each letter, so SetReading also changes the pace of a line in
    // progress. The last letter waits too, so isTyping_ clears one delay after the line is
    // complete.
    co_yield Step::Wait(timeBetUpdateLetters);
  }
  isTyping_ = false;
}

}  // namespace TesselEngine
