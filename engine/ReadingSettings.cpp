/*
 * Reads and writes the reading preferences and turns them into the delays and font sizes that the
 * dialogue box and the automatic reading use. Values are limited both when stored and when read,
 * so an out-of-range number in the store does not reach a caller. Around an erase of the store,
 * Read has to run before it and Write after it.
 */
#include "engine/ReadingSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/TextDisplayer.h"
#include "platform/Preferences.h"

namespace TesselEngine {

namespace {
constexpr float defaultSpeed = 0.5f, defaultDelay = 1.2f;
constexpr int defaultSize = 1;
constexpr float sizeFactors[ReadingSettings::textSizeCount] = {0.85f, 1.0f, 1.2f};

// std::clamp hands NaN straight back, because its comparisons are all false, so this check has to
// come before the clamp.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
}  // namespace

float ReadingSettings::TextSpeed() {
  return std::clamp(Finite(Mirel::Preferences::GetFloat(textSpeedKey, defaultSpeed), defaultSpeed), 0.0f, 1.0f);
}
void ReadingSettings::TextSpeed(float speed) {
  Mirel::Preferences::SetFloat(textSpeedKey, std::clamp(Finite(speed, defaultSpeed), 0.0f, 1.0f));
}
float ReadingSettings::LetterDelayFor(float speed) {
  if (speed >= 1.0f) return 0.0f;
  // Linear in the speed: 0.5 gives 0.07 - 0.03 = 0.04 s.
  return 0.07f - 0.06f * std::clamp(speed, 0.0f, 1.0f);
}

int ReadingSettings::TextSize() {
  return std::clamp(Mirel::Preferences::GetInt(textSizeKey, defaultSize), 0, textSizeCount - 1);
}
void ReadingSettings::TextSize(int size) {
  Mirel::Preferences::SetInt(textSizeKey, std::clamp(size, 0, textSizeCount - 1));
}
float ReadingSettings::FontSizeFor(int size, float mediumSize) {
  // Whole-number sizes: a medium of 40 gives 34, 40 and 48.
  return std::round(mediumSize * sizeFactors[std::clamp(size, 0, textSizeCount - 1)]);
}

float ReadingSettings::AutoDelay() {
  return std::clamp(Finite(Mirel::Preferences::GetFloat(autoDelayKey, defaultDelay), defaultDelay), autoDelayMin,
                    autoDelayMax);
}
void ReadingSettings::AutoDelay(float seconds) {
  Mirel::Preferences::SetFloat(autoDelayKey, std::clamp(Finite(seconds, defaultDelay), autoDelayMin, autoDelayMax));
}
float ReadingSettings::AutoWaitFor(std::size_t units, float delay) {
  // About the time it takes to read the line a second time, at the pace the player set.
  return delay * (1.0f + static_cast<float>(units) / 25.0f);
}

void ReadingSettings::ApplyTo(TextDisplayer& box) { box.SetReading(LetterDelayFor(TextSpeed()), TextSize()); }

ReadingSettings::Kept ReadingSettings::Read() {
  Kept kept;
  // An absent key leaves its field empty, so Write does not turn a default into a stored choice.
  if (Mirel::Preferences::HasKey(textSpeedKey)) kept.textSpeed = TextSpeed();
  if (Mirel::Preferences::HasKey(autoDelayKey)) kept.autoDelay = AutoDelay();
  if (Mirel::Preferences::HasKey(textSizeKey)) kept.textSize = TextSize();
  return kept;
}

void ReadingSettings::Write(const Kept& kept) {
  if (kept.textSpeed) TextSpeed(*kept.textSpeed);
  if (kept.autoDelay) AutoDelay(*kept.autoDelay);
  if (kept.textSize) TextSize(*kept.textSize);
}

}  // namespace TesselEngine
