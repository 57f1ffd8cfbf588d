#pragma once
// The game's side of the browser page (the browser build only): the frame loop driven by the
// browser's frame callback, the preference store copied to IndexedDB after each write, the back
// gesture as the back key, and the page told when the run ends.

#include <functional>

namespace Mirel::WebPage {

/// How much of the content the page fetches after the first frame has arrived (1 once all).
float Arrived();

/// Calls `frame` once per browser frame until it returns false. Returns at once.
void RunFrames(std::function<bool()> frame);

/// Tells the page that the first frame is on the screen (it then loads what later scenes need).
void FirstFrameDrawn();

/// Tells the page that the run ended with `status` (the page shows that the game has closed).
void Ended(int status);

/// Copies the data folder to IndexedDB soon (at the end of this frame's work); writes that come
/// while a copy is under way are copied right after it.
void SyncStore();

}  // namespace Mirel::WebPage
