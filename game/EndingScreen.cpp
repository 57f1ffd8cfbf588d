/*
 * Leads the player through two pages after an ending and then hands control back. Show stores the
 * callback and opens the first page; each accepted call of Next moves one step, and the last one
 * hides the screen and runs the callback.
 */
#include "game/EndingScreen.h"

#include <utility>

#include "engine/LocalizationManager.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"

namespace MirelRules {

namespace {
// The scene's EndingScreen, found on first use.
Mirel::SingleInstance<EndingScreen> known;
std::string Localized(const std::string& key) { return TesselEngine::LocalizationManager::GetLocalizedValue(key); }
}  // namespace

EndingScreen::EndingScreen(const EndingScreen& other)
    : Component(other),
      screen(other.screen),
      theEndPage(other.theEndPage),
      newRoundPage(other.newRoundPage),
      endingNameText(other.endingNameText),
      noticeText(other.noticeText),
      pageGuardSeconds(other.pageGuardSeconds) {}

EndingScreen* EndingScreen::Instance() { return known.GetOrFind(); }

void EndingScreen::OnCreate() {
  if (screen) screen->SetActive(false);
}

void EndingScreen::Show(int endingNumber, std::function<void()> done) {
  done_ = std::move(done);
  // A number outside 1 to 9 leaves both texts blank, but the pages and the hand-back still work.
  const bool named = endingNumber >= 1 && endingNumber <= 9;
  if (endingNameText) endingNameText->SetText(named ? Localized(EndingNameKey(endingNumber)) : std::string());
  if (noticeText)
    noticeText->SetText(named ? Localized("ending_achievement_notice") + "\n" + Localized("ending_gallery_notice")
                              : std::string());
  if (theEndPage) theEndPage->SetActive(true);
  if (newRoundPage) newRoundPage->SetActive(false);
  if (screen) screen->SetActive(true);
  pageShownAt_ = Mirel::Engine::Current().Time();
}

void EndingScreen::Next() {
  // With a guard of 0.8, a tap 0.5 seconds after a page appears is ignored. The time is taken
  // again at the page turn, so the second page has its own guard.
  if (!IsShown() || Mirel::Engine::Current().Time() - pageShownAt_ < pageGuardSeconds) return;
  if (!OnNewRoundPage() && newRoundPage) {
    if (theEndPage) theEndPage->SetActive(false);
    newRoundPage->SetActive(true);
    pageShownAt_ = Mirel::Engine::Current().Time();
    return;
  }
  if (screen) screen->SetActive(false);
  // The member is emptied before the call, so the callback runs once and may itself call Show
  // without its new callback being wiped afterwards.
  if (auto done = std::exchange(done_, nullptr)) done();
}

}  // namespace MirelRules
