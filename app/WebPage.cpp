#include "app/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace Mirel::WebPage {
namespace {

std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

float g_arrived = 0;
bool g_syncWanted = false;
bool g_syncRunning = false;
// Writes to the store so far, and how many of them the last finished copy held.
int g_writes = 0;
int g_writesCopied = 0;

void StartSync();

extern "C" EMSCRIPTEN_KEEPALIVE void mirel_store_synced(int ok, int writes) {
  g_syncRunning = false;
  if (ok) g_writesCopied = writes;
  if (!ok) Log::Error("Preferences: copying the store to the browser's storage failed");
  if (g_syncWanted) StartSync();
}

void StartSync() {
  g_syncWanted = false;
  g_syncRunning = true;
  // The copy reads the files after this point: it holds every write made until now.
  // clang-format off
  EM_ASM({
    var writes = $0;
    FS.syncfs(false, function(error) {
      if (error) console.error('mirel: store sync failed: ' + error);
      else if (Module.onStoreSynced) Module.onStoreSynced();
      Module._mirel_store_synced(error ? 0 : 1, writes);
    });
  }, g_writes);
  // clang-format on
}

// The longest a frame's work took (milliseconds) since the page last asked.
double g_slowestFrame = 0;

void RunOne(void*) {
  const double started = emscripten_get_now();
  const bool more = Frame() && Frame()();
  g_slowestFrame = std::max(g_slowestFrame, emscripten_get_now() - started);
  if (g_syncWanted && !g_syncRunning) StartSync();
  if (!more) {
    emscripten_cancel_main_loop();
    Frame() = nullptr;
  }
}

}  // namespace

// The page calls these: the back gesture or button, and the page hidden (tab switched, phone
// locked, app switcher), when the store is written out and copied at once.
extern "C" EMSCRIPTEN_KEEPALIVE void mirel_back() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_AC_BACK;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&event);
}

// How much of the content fetched after the first frame has arrived (1 once it is all there).
extern "C" EMSCRIPTEN_KEEPALIVE void mirel_content_arrived(float fraction) {
  g_arrived = std::clamp(fraction, 0.0f, 1.0f);
}

extern "C" EMSCRIPTEN_KEEPALIVE void mirel_page_hidden() {
  if (Preferences::Store()) Preferences::Save();
  g_syncWanted = true;
  if (!g_syncRunning) StartSync();
}

// Every write to the store so far is in IndexedDB: a page killed now loses none of them.
extern "C" EMSCRIPTEN_KEEPALIVE int mirel_store_saved() { return g_writesCopied == g_writes ? 1 : 0; }

// The longest work of one frame since the last call, in milliseconds (for measurements).
extern "C" EMSCRIPTEN_KEEPALIVE double mirel_slowest_frame_ms() { return std::exchange(g_slowestFrame, 0.0); }

float Arrived() { return g_arrived; }

void RunFrames(std::function<bool()> frame) {
  Frame() = std::move(frame);
  emscripten_set_main_loop_arg(RunOne, nullptr, 0, 0);
}

void FirstFrameDrawn() {
  EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
}

void Ended(int status) {
  g_syncWanted = true;
  if (!g_syncRunning) StartSync();
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, status);
}

void SyncStore() {
  ++g_writes;
  g_syncWanted = true;
}

}  // namespace Mirel::WebPage
