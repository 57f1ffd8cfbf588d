#include "screens/GameExit.h"

#include "platform/BackPanel.h"
#include "platform/BackendQuit.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "screens/ByLanguage.h"
#include "screens/UIPopupDisplayer.h"

namespace MirelGame {

void GameExit::OnUpdate() {
  if (!Mirel::Input::GetBackKeyDown()) return;
  UIPopupDisplayer* popup = UIPopupDisplayer::Instance();
  if (!popup || popup->isActive) return;
  // An open panel counts as open as a popup does: the back key closes the topmost one first.
  if (Mirel::BackPanel::CloseTopmost()) return;
  ShowExitPopup();
}

void GameExit::ShowExitPopup() {
  UIPopupDisplayer* popup = UIPopupDisplayer::Instance();
  if (!popup) {
    Mirel::Log::Error("GameExit: the scene has no popup");
    return;
  }
  popup->ShowPopup(ByLanguage("종료하겠습니까?", "終了しますか？"));
  popup->AddPopupButton(ByLanguage("종료하기", "終了する"), [] { QuitApp(); });
  // Without a handler the button only closes the popup.
  popup->AddPopupButton(ByLanguage("돌아가기", "戻る"));
}

void GameExit::QuitApp() {
  // Saved before the quit request, so the stored preferences do not depend on how the app ends.
  Mirel::Preferences::Save();
  Mirel::QuitRoutine::Request();
}

}  // namespace MirelGame
