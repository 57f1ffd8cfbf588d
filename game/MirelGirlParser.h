#pragma once
// The game's story driver: the engine's driver with the game's additions to the vocabulary
// (endings, the progress reset, the tutorial page, affection conditions and two checklists,
// twelve questions and five confessions) and its clip lookups answered by the game's data
// controller.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/VNParser.h"
#include "screens/Achievements.h"

namespace MirelRules {

class MirelGirlParser : public TesselEngine::VNParser {
  MIREL_COMPONENT(MirelGirlParser)

 public:
  static constexpr std::string_view syntaxEndGame = "endGame";
  static constexpr std::string_view syntax_resetData = "resetData";
  /// The end of an ending's story: a new round begins, keeping the player's own choices.
  static constexpr std::string_view syntax_newRound = "newRound";
  /// The ending recorded last by "endGame" in this run (0 before any).
  static inline int lastEndingNumber = 0;
  static constexpr std::string_view syntax_showAds = "showAds";
  static constexpr std::string_view syntax_completed = "completed";

  static constexpr char endingKeyFormat[] = "Ending-";
  static constexpr int questionCount = 12;
  static constexpr int confessionCount = 5;

  /// The answers the story keeps: a menu branch stores its choice k (1..traceChoiceCount) with
  /// saveInt under one of these keys ("trace_q1".."trace_q12" for the twelve questions,
  /// "trace_ev1".."trace_ev9" for the events, "trace_talk1".."trace_talk24" for everyday talks),
  /// and later lines test it as the condition "<key>_<k>" (e.g. "trace_q3_2").
  static constexpr std::array<std::pair<std::string_view, int>, 3> traceFamilies{
      {{"trace_q", questionCount}, {"trace_ev", 9}, {"trace_talk", 24}}};
  static constexpr int traceChoiceCount = 3;

  /// The per-ending records of the preference store: entry n is "Ending-n" (absent reads 0).
  class ProgressInfo {
   public:
    bool operator[](int endingNumber) const;
    void Set(int endingNumber, bool reached);
    static std::string Key(int endingNumber);
  };

  MirelGirlParser() = default;
  MirelGirlParser(const MirelGirlParser&) = default;

  /// Question n (1..12) is element n-1; all false for a new parser.
  std::array<bool, questionCount> questions{};
  /// Confession n (0..4) is element n; all false for a new parser.
  std::array<bool, confessionCount> confessions{};
  ProgressInfo progressInfo;

  // The nine ending achievements, as the game-services platform identifies them.
  static constexpr const char* achievement_end_1 = MirelGame::achievement_end_1;
  static constexpr const char* achievement_end_2 = MirelGame::achievement_end_2;
  static constexpr const char* achievement_end_3 = MirelGame::achievement_end_3;
  static constexpr const char* achievement_end_4 = MirelGame::achievement_end_4;
  static constexpr const char* achievement_end_5 = MirelGame::achievement_end_5;
  static constexpr const char* achievement_end_6 = MirelGame::achievement_end_6;
  static constexpr const char* achievement_end_7 = MirelGame::achievement_end_7;
  static constexpr const char* achievement_end_8 = MirelGame::achievement_end_8;
  static constexpr const char* achievement_end_9 = MirelGame::achievement_end_9;

  /// The driver's vocabulary, then the game's entries.
  void InitSyntax() override;
  /// Records an ending, asks for its achievement (1..9) and stores "Complete".
  void EndGame(int endingNumber);

  /// Marks question n (1..12) done; another number marks nothing and logs an error.
  void DoneQ(int questionNumber);
  bool IsQuestionDone(int questionNumber) const;
  /// Marks confession n (0..4) done; another number marks nothing and logs an error.
  void CompleteConfession(int confessionNumber);

  const Mirel::AudioClip* GetVoiceClip(const std::string& name) override;
  const Mirel::AudioClip* GetAudioClip(const std::string& name) override;
  bool IsMusicAndSFXLoaded() override;

 private:
  /// The conditions "<key>_<k>" of every trace key.
  void RegisterTraceConditions();
  /// All elements of [first, last] done, tested in order, stopping at the first that is not.
  static bool AllDone(const bool* first, const bool* last);
};

}  // namespace MirelRules
