#pragma once
// The game's dialogue box: the heroine's name in her own colour and in the UI language's
// spelling, and speakers not yet revealed shown as "???".

#include <string>

#include "engine/TextDisplayer.h"
#include "platform/Math.h"

namespace MirelRules {

class MirelTextDisplayer : public TesselEngine::TextDisplayer {
  MIREL_COMPONENT(MirelTextDisplayer)

 public:
  static constexpr const char* ellinNameKOR = "엘린";
  static constexpr const char* ellinNameJPN = "エリン";
  static constexpr const char* unknownNamePrev = "XXX";
  static constexpr const char* unknownNameAfter = "???";

  // Scene data.
  Mirel::Color defaultColor{0, 0, 0, 1};
  Mirel::Color ellinColor{0.13f, 0.17f, 0.45f, 1};

  using TesselEngine::TextDisplayer::SetSay;
  void SetSay(const std::string& speakerName, const std::string& dialogue) override;

  /// True when the speaker name names the heroine, in either edition's spelling.
  static bool IsHeroine(const std::string& speakerName);
  /// The name shown for a speaker under the current UI language.
  static std::string DisplayedName(const std::string& speakerName);
};

}  // namespace MirelRules
