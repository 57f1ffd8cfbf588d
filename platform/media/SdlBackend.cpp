/*
 * Opens the window, renderer, painter and sound, turns SDL's queued events into engine input, and
 * measures and limits frame time. PumpEvents stamps the start of a frame, and Present closes it,
 * calling Pace to wait out the rest of the frame's budget unless vsync does the waiting. Rest
 * leaves an allowance in rested_ that the next NextDelta uses up. Pointer positions go through
 * ToReference before they reach the engine's input. Painter, renderer and window must be released
 * in that order, before the video subsystem stops.
 */
#include "platform/media/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/media/ImageFile.h"

namespace Mirel {

// Builds the back end step by step. An early return destroys the half-built object, so the
// destructor has to cope with whatever members are still null.
std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowConfig& config, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  // Touches come as finger events of their own (a phone's browser, a touch screen), not also as
  // the mouse events SDL would make of them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = "no display (" + SdlError() + ")";
    return nullptr;
  }
  // Set only once the subsystems have started, so that the destructor's quit call pairs with a
  // successful start.
  backend->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // These two drivers start without error but show nothing on a screen, so they count as having no
  // display.
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
    error = std::string("no display (video driver \"") + driver + "\")";
    return nullptr;
  }
  backend->window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, config.width, config.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!backend->window_) {
    error = "cannot open a window: " + SdlError();
    return nullptr;
  }
  backend->renderer_.reset(SDL_CreateRenderer(backend->window_.get(), -1,
                                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!backend->renderer_) {
    // The message is read before the second attempt, which could replace SDL's last error.
    Log::Warning("Window: no accelerated renderer (" + SdlError() + "); drawing in software");
    backend->renderer_.reset(SDL_CreateRenderer(backend->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!backend->renderer_) {
    error = "cannot make a renderer: " + SdlError();
    return nullptr;
  }
  // Vsync was requested but may not have been granted, so the flag is read back from the renderer.
  // If the query fails, vsync_ stays false and Present falls back on the frame-rate limit.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(backend->renderer_.get(), &info) == 0) {
    backend->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Window: renderer \"") + info.name + "\"" +
              (backend->vsync_ ? " with vsync" : ", frame-rate limit"));
  }
  backend->painter_ = std::make_unique<Painter>(backend->renderer_.get(), FindFont(config.fontFamily));
  backend->painter_->Pictures().SetWaitForDecoding(false);  // no frame of a dissolve stalls
  backend->mixer_ = MixerOutput::Open();
  // Taken last, so that the first delta does not include the time spent opening the window, font
  // and sound.
  backend->lastFrame_ = SDL_GetPerformanceCounter();
  return backend;
}

// The resets are written out because members are otherwise destroyed after this body, which would
// be after SDL_QuitSubSystem.
SdlBackend::~SdlBackend() {
  // silent_ is a member, so a current-output pointer left on it would dangle once this object is
  // gone.
  if (SoundOutput::Current() == &silent_) SoundOutput::SetCurrent(nullptr);
  mixer_.reset();
  painter_.reset();  // textures go before their renderer
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::CloseWindow() {
  if (window_) SDL_HideWindow(window_.get());
}

SoundOutput& SdlBackend::Sound() {
  if (mixer_) return *mixer_;
  return silent_;
}

// The size is in output pixels, not window units. On a display scaled by two, a 540 x 960 window
// gives 1080 x 1920.
void SdlBackend::OutputSize(int& width, int& height) const {
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
}

// The engine's screen is the letterboxed picture without its bars. Both sides are kept at 1 or
// more, so an output of zero size never gives a zero-sized screen.
void SdlBackend::UpdateScreen(Engine& engine) {
  int w = 0, h = 0;
  OutputSize(w, h);
  const Letterbox box = Letterbox::Fit(w, h);
  ScreenInfo& screen = engine.Screen();
  screen.width = std::max(1, static_cast<int>(std::lround(box.width)));
  screen.height = std::max(1, static_cast<int>(std::lround(box.height)));
  screen.safeArea = Rect{0, 0, float(screen.width), float(screen.height)};
}

// SDL reports the mouse in window units while the picture is laid out in output pixels, so the
// conversion needs both sizes.
bool SdlBackend::ToReference(int windowX, int windowY, Vector2& out) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  OutputSize(ow, oh);
  return WindowToReference(windowX, windowY, ww, wh, ow, oh, out.x, out.y);
}

// Drains the whole queue, even after a quit event, and returns false if one was among the events.
bool SdlBackend::PumpEvents(Engine& engine, long) {
  // Pace measures from here, so handling events and drawing both count against the frame's budget.
  frameStart_ = SDL_GetPerformanceCounter();
  bool keepRunning = true;
  Input& input = engine.GetInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Vector2 at;
    switch (event.type) {
      case SDL_QUIT:
        keepRunning = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && ToReference(event.button.x, event.button.y, at)) {
          input.FeedPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Pressed
                                                              : PointerEventType::Released, at);
        }
        // The secondary click fires on release and carries no position, so it counts anywhere in
        // the window.
        if (event.button.button == SDL_BUTTON_RIGHT && event.type == SDL_MOUSEBUTTONUP) input.FeedSecondaryClick();
        break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, so -1 becomes 1. Purely horizontal scrolling
        // has y at 0 and is dropped below.
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0) input.FeedWheel(notches);
        break;
      }
      case SDL_MOUSEMOTION:
        if (ToReference(event.motion.x, event.motion.y, at)) input.FeedPointer(PointerEventType::Moved, at);
        break;
      // The first finger down is the pointer until it lifts: taps, swipes and drags; other
      // fingers meanwhile are ignored.
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        FeedFinger(event.tfinger, input);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Stays set until TakeRepaint reads and clears it, so several window events in one
            // pump ask for a single repaint.
            repaint_ = true;
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool down = event.type == SDL_KEYDOWN;
        // A held key gives one press and one release; the repeats in between are dropped.
        if (event.key.repeat) break;
        // Back acts on the press alone, while the keys below pass on both press and release.
        if (down && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) input.FeedBackKey();
        if (key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) input.FeedKey(Key::Advance, down);
        if (key == SDLK_LCTRL || key == SDLK_RCTRL) input.FeedKey(Key::Ctrl, down);
        if (key == SDLK_F5) input.FeedKey(Key::Replay, down);
        break;
      }
      default:
        break;
    }
  }
  return keepRunning;
}

void SdlBackend::FeedFinger(const SDL_TouchFingerEvent& finger, Input& input) {
  // Only a new touch can claim the pointer. When the pointer finger lifts, another finger already
  // resting on the screen does not take over.
  if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
  if (!finger_ || *finger_ != finger.fingerId) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  Vector2 at;
  // SDL gives finger positions as fractions of the window: 0.5 across a window 540 wide is 270.
  const bool inside = ToReference(static_cast<int>(std::lround(finger.x * float(ww))),
                                  static_cast<int>(std::lround(finger.y * float(wh))), at);
  if (finger.type == SDL_FINGERUP) {
    finger_.reset();
    // A finger lifted off the picture still ends the press, at the nearest edge.
    if (!inside) ToReference(std::clamp(static_cast<int>(finger.x * float(ww)), 0, ww - 1),
                             std::clamp(static_cast<int>(finger.y * float(wh)), 0, wh - 1), at);
    input.FeedPointer(PointerEventType::Released, at);
    return;
  }
  if (!inside) return;
  input.FeedPointer(finger.type == SDL_FINGERDOWN ? PointerEventType::Pressed : PointerEventType::Moved, at);
}

double SdlBackend::NextDelta(const Engine&) {
  const Uint64 now = SDL_GetPerformanceCounter();
  const double delta = double(now - lastFrame_) / double(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  // A stall (a dragged window, a debugger) counts as a tenth of a second at most; a rest
  // counts in full, so that game time keeps up with the clock.
  const double longest = 0.1 + std::exchange(rested_, 0.0);
  // The allowance covers one frame. After Rest(2.0), a delta of 2.03 is under the limit of 2.1 and
  // passes whole; the same delta without a rest becomes 0.1.
  return std::clamp(delta, 0.0, longest);
}

void SdlBackend::Rest(double seconds) {
  if (seconds <= 0) return;
  // This is the longest the wait may last, not the time it took, since an event can end it early.
  // NextDelta still measures the real time and uses this only as a limit.
  rested_ = seconds;
#ifndef __EMSCRIPTEN__
  // Null leaves the event that ends the wait in the queue for PumpEvents.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
#endif
  // In the browser the page waits by returning to it: the frame loop runs no frame until the
  // rest is over or input arrives.
}

void SdlBackend::Pace(const Engine& engine) {
#ifdef __EMSCRIPTEN__
  (void)engine;  // the browser's frame callback keeps the rate; a delay would stop the page
#else
  // At 60 frames a second the budget is about 16.7 ms. If 10 ms are spent, the remaining 6.7 ms
  // are cut to a delay of 6 ms. The lower bound of 1 keeps a target of zero from dividing by zero.
  const double budget = 1.0 / std::max(1, engine.TargetFrameRate());
  const double spent = double(SDL_GetPerformanceCounter() - frameStart_) / double(SDL_GetPerformanceFrequency());
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
#endif
}

// With vsync the present call itself waits for the display, so pacing as well would wait twice.
void SdlBackend::Present(const Engine& engine) {
  SDL_RenderPresent(renderer_.get());
  if (!vsync_) Pace(engine);
}

// Reads back what has been drawn, so it belongs before Present, after which SDL does not promise
// the buffer's contents.
bool SdlBackend::Screenshot(const std::string& path) {
  int w = 0, h = 0;
  OutputSize(w, h);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  std::string error;
  // The surface has the same pixel format as the one requested here, so the rows land in it as
  // they are. The null check comes first because the call uses the surface's memory.
  if (!surface || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       surface->pixels, surface->pitch) != 0) {
    error = SdlError();
  } else if (SavePng(surface.get(), path, error)) {
    return true;
  }
  Log::Error("Screenshot: cannot write \"" + path + "\": " + error);
  return false;
}

}  // namespace Mirel
