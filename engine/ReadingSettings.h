#pragma once
// The player's reading settings, kept in the preference store beside the volumes: how fast
// lines type (the far end shows them at once), the size of the dialogue text and the wait of
// the automatic reading. A progress reset carries them over as it does the volumes.

#include <optional>
#include <string>

namespace TesselEngine {

class TextDisplayer;

class ReadingSettings {
 public:
  static constexpr char textSpeedKey[] = "Text Speed";
  static constexpr char textSizeKey[] = "Text Size";
  static constexpr char autoDelayKey[] = "Auto Delay";

  /// Text speed from 0 (slowest) to 1 (lines show at once); 0.5 when absent.
  static float TextSpeed();
  static void TextSpeed(float speed);
  /// The wait between two letters for a speed: 0.07 s at 0, 0.01 s just below 1, 0 (no
  /// typing) at 1.
  static float LetterDelayFor(float speed);

  /// Text size: 0 small, 1 medium (the scene's own size), 2 large; 1 when absent.
  static int TextSize();
  static void TextSize(int size);
  static constexpr int textSizeCount = 3;
  /// The dialogue font size for a size index, from the scene's medium size.
  static float FontSizeFor(int size, float mediumSize);

  /// The automatic reading's wait after a short line, seconds (0.5 to 3); 1.2 when absent.
  static float AutoDelay();
  static void AutoDelay(float seconds);
  static constexpr float autoDelayMin = 0.5f, autoDelayMax = 3.0f;
  /// How long the automatic reading waits after a line of `units` UTF-16 units has been
  /// typed (and its voice has ended): the wait grows with the line's length.
  static float AutoWaitFor(std::size_t units, float delay);

  /// Gives the dialogue box the stored speed and size. The box's own scene values count as
  /// the medium size; the text shrinks to fit its window when a large size would not.
  static void ApplyTo(TextDisplayer& box);

  /// The stored values, to be written back after the store was erased.
  struct Kept {
    std::optional<float> textSpeed, autoDelay;
    std::optional<int> textSize;
  };
  static Kept Read();
  static void Write(const Kept& kept);
};

}  // namespace TesselEngine
