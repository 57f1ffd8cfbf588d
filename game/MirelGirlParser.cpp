/*
 * Extends the story script's vocabulary with the game's own actions, functions and conditions, and
 * routes clip lookups to the game's data controller. InitSyntax binds each name to a small handler
 * that runs when the script reaches it, so conditions see the values of that moment. The two
 * checklists live in this parser's arrays, while endings, completion and trace answers are read
 * from the preference store. Handlers capture this parser, so it must outlive its vocabulary.
 */
#include "game/MirelGirlParser.h"

#include <string>

#include "game/LovePointContainer.h"
#include "game/MirelGirlDataContainer.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "screens/PlayGameManager.h"
#include "screens/TutorialOverlay.h"

namespace MirelRules {

namespace {
using Vellum::Function;
using I = std::int32_t;

// Below 350 neither affection condition holds, 350 to 749 is loveMid, and 750 upwards is loveHigh;
// the two cannot hold together.
constexpr int loveMidFloor = 350;
constexpr int loveHighFloor = 750;

int Affection() { return LovePointContainer::Instance()->LovePoint(); }
}  // namespace

// ---------------------------------------------------------------------------- endings

std::string MirelGirlParser::ProgressInfo::Key(int endingNumber) {
  return endingKeyFormat + std::to_string(endingNumber);
}

bool MirelGirlParser::ProgressInfo::operator[](int endingNumber) const {
  return Mirel::Preferences::GetInt(Key(endingNumber), 0) != 0;
}

// Clearing an ending stores 0 instead of removing the key; both read as not reached.
void MirelGirlParser::ProgressInfo::Set(int endingNumber, bool reached) {
  Mirel::Preferences::SetInt(Key(endingNumber), reached ? 1 : 0);
}

// A number outside 1 to 9 loses only the achievement: the ending is still recorded and the game
// still counts as complete. MirelMoveNext sets the last ending number to 0 when an ending starts
// and shows the ending screen on return only if it is no longer 0, so the script must call this
// before the ending's story returns.
void MirelGirlParser::EndGame(int endingNumber) {
  progressInfo.Set(endingNumber, true);
  lastEndingNumber = endingNumber;
  if (endingNumber >= 1 && endingNumber <= 9) {
    // Fire and forget: the service logs a failure, the records below are written regardless.
    MirelGame::PlayGameManager::Instance()->UnlockAchievement(MirelGame::EndingAchievementId(endingNumber));
  } else {
    Mirel::Log::Error("Undefined Ending! : " + std::to_string(endingNumber));
  }
  // Besides the "completed" condition, this value adds a draw of 0 to 4 to later affection gains,
  // and it survives the progress reset.
  Mirel::Preferences::SetInt(MirelGirlDataContainer::completeKey, 1);
}

// ---------------------------------------------------------------------------- checklists

void MirelGirlParser::DoneQ(int questionNumber) {
  // Questions count from 1 but the array from 0: 12 marks element 11, and 0 or 13 would fall
  // outside it.
  if (questionNumber < 1 || questionNumber > questionCount) {
    Mirel::Log::Error("DoneQ: there is no question " + std::to_string(questionNumber) + " (1 to 12)");
    return;
  }
  questions[questionNumber - 1] = true;
}

bool MirelGirlParser::IsQuestionDone(int questionNumber) const {
  // The range tests come first, so the array is not read for a bad number; such a question is
  // simply not done, without a log entry.
  return questionNumber >= 1 && questionNumber <= questionCount && questions[questionNumber - 1];
}

void MirelGirlParser::CompleteConfession(int confessionNumber) {
  // Unlike questions, confessions count from 0 and are used as the index directly, so 5 is already
  // out of range.
  if (confessionNumber < 0 || confessionNumber >= confessionCount) {
    Mirel::Log::Error("CompleteConfession: there is no confession " + std::to_string(confessionNumber) +
                      " (0 to 4)");
    return;
  }
  confessions[confessionNumber] = true;
}

// The end pointer is exclusive, and an empty range counts as done.
bool MirelGirlParser::AllDone(const bool* first, const bool* last) {
  for (const bool* done = first; done != last; ++done)
    if (!*done) return false;
  return true;
}

// ---------------------------------------------------------------------------- vocabulary

void MirelGirlParser::InitSyntax() {
  VNParser::InitSyntax();
  RegisterFunction(syntaxEndGame, Function::From([this](I endingNumber) { EndGame(endingNumber); }));
  // The data controller is looked up when the action runs, not here, so the one in place at that
  // moment is reset.
  RegisterAction(syntax_resetData, [] {
    if (MirelGirlDataContainer* data = MirelGirlDataContainer::instance())
      data->ResetData();
    else
      Mirel::Log::Error("resetData: the scene's data controller is not the game's");
  });
  RegisterAction(syntax_newRound, [] {
    if (MirelGirlDataContainer* data = MirelGirlDataContainer::instance())
      data->StartNewRound();
    else
      Mirel::Log::Error("newRound: the scene's data controller is not the game's");
  });
  // Shows nothing itself; it only moves the story on to the next line.
  RegisterAction(syntax_showAds, [this] { MoveNext(); });
  RegisterAction("InvokeTutorialPage", [this] {
    if (MirelGame::TutorialOverlay* tutorial = MirelGame::TutorialOverlay::Instance()) {
      tutorial->Show();
      // No line types behind the page: the story waits until it is closed.
      Mirel::ObjectRef<MirelGame::TutorialOverlay> page = tutorial;
      // The condition is tested after this action has returned, so it holds its own reference to
      // the page. An empty reference also ends the wait, so the story does not hang if the overlay
      // goes away. Without an overlay no hold is set at all.
      HoldWhile([page] { return page && page->IsShown(); });
    } else
      Mirel::Log::Error("InvokeTutorialPage: there is no tutorial overlay in the scene");
  });
  RegisterCondition("loveHigh", [] { return Affection() >= loveHighFloor; });
  RegisterCondition("loveMid", [] { return Affection() >= loveMidFloor && Affection() < loveHighFloor; });
  RegisterCondition(syntax_completed,
                    [] { return Mirel::Preferences::GetInt(MirelGirlDataContainer::completeKey, 0) == 1; });
  // With twelve questions this is 6: doneAllQ1 covers questions 1 to 6 and doneAllQ2 covers 7 to
  // 12.
  static constexpr int half = questionCount / 2;
  RegisterCondition("doneAllQ", [this] { return AllDone(questions.data(), questions.data() + questionCount); });
  RegisterCondition("doneAllQ1", [this] { return AllDone(questions.data(), questions.data() + half); });
  RegisterCondition("doneAllQ2",
                    [this] { return AllDone(questions.data() + half, questions.data() + questionCount); });
  // The number is captured by value, so each condition keeps its own question after the loop ends.
  for (int n = 1; n <= questionCount; ++n)
    RegisterCondition("DoneQ" + std::to_string(n), [this, n] { return IsQuestionDone(n); });
  RegisterFunction("DoneQ", Function::From([this](I questionNumber) { DoneQ(questionNumber); }));
  RegisterAction("ResetQ", [this] { questions = {}; });
  RegisterCondition("WasCompleteAllConfessions",
                    [this] { return AllDone(confessions.data(), confessions.data() + confessionCount); });
  RegisterAction("ResetConfessions", [this] { confessions = {}; });
  // The index needs no range test here because the loop stays within the array.
  for (int n = 0; n < confessionCount; ++n)
    RegisterCondition("WasCompleteConfession" + std::to_string(n), [this, n] { return confessions[n]; });
  RegisterFunction("CompleteConfession", Function::From([this](I confessionNumber) {
                     CompleteConfession(confessionNumber);
                   }));
  RegisterTraceConditions();
}

// Registers three conditions per key, (12 + 9 + 24) * 3 = 135 in all. If "trace_q3" holds 2, only
// "trace_q3_2" is true among its three; an absent key reads 0 and matches no choice. The key is
// copied into each handler, since the loop's string is gone by the time it is tested.
void MirelGirlParser::RegisterTraceConditions() {
  for (const auto& [prefix, count] : traceFamilies)
    for (int n = 1; n <= count; ++n) {
      const std::string key = std::string(prefix) + std::to_string(n);
      for (int choice = 1; choice <= traceChoiceCount; ++choice)
        RegisterCondition(key + "_" + std::to_string(choice),
                          [key, choice] { return Mirel::Preferences::GetInt(key, 0) == choice; });
    }
}

// ---------------------------------------------------------------------------- clips

const Mirel::AudioClip* MirelGirlParser::GetVoiceClip(const std::string& name) {
  // The engine's lookup is used only when the scene's controller is not the game's. A null answer
  // from the game's controller is final and does not fall through to the engine.
  MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  return data ? data->GetVoiceClip(name) : VNParser::GetVoiceClip(name);
}

const Mirel::AudioClip* MirelGirlParser::GetAudioClip(const std::string& name) {
  MirelGirlDataContainer* data = MirelGirlDataContainer::instance();
  return data ? data->GetAudioClip(name) : VNParser::GetAudioClip(name);
}

// The flag itself is shared by all containers; the instance only decides whether the game or the
// engine answers.
bool MirelGirlParser::IsMusicAndSFXLoaded() {
  return MirelGirlDataContainer::instance() ? MirelGirlDataContainer::IsMusicAndSFXLoaded()
                                            : VNParser::IsMusicAndSFXLoaded();
}

}  // namespace MirelRules
