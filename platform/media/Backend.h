#pragma once
// A back end owns the output (a window or an off-screen surface), the input source and the
// sound output. Both back ends draw through the same Painter over an SDL_Renderer.

#include <memory>
#include <string>

#include "platform/SoundOutput.h"
#include "platform/media/Painter.h"

namespace Mirel {

class Engine;

class Backend {
 public:
  virtual ~Backend() = default;

  /// Feeds the input that arrived before frame `frame` (numbered from 1) into the engine and
  /// returns false when the user asked to quit (window closed).
  virtual bool PumpEvents(Engine& engine, long frame) = 0;
  /// The delta of the frame about to run: the fixed step, or the measured frame time.
  virtual double NextDelta(const Engine& engine) = 0;
  /// The output size in pixels.
  virtual void OutputSize(int& width, int& height) const = 0;
  /// Publishes the screen size and safe area of the output to the engine.
  virtual void UpdateScreen(Engine& engine) = 0;
  /// Shows the drawn frame (waiting for vsync or the frame-rate limit in a window).
  virtual void Present(const Engine& engine) = 0;
  /// Keeps the frame rate of a frame that was not drawn (nothing on screen changed).
  virtual void Pace(const Engine&) {}
  /// Sleeps until input arrives or `seconds` pass (a window resting while nothing changes);
  /// the next frame's delta then counts the time slept. The headless back end never rests.
  virtual void Rest(double) {}
  /// The window's contents were lost or resized since the last call: the next frame must be
  /// drawn even if nothing in it changed.
  virtual bool TakeRepaint() { return false; }
  /// Writes the drawn frame as a PNG; false (logged) on failure.
  virtual bool Screenshot(const std::string& path) = 0;

  virtual Painter& GetPainter() = 0;
  virtual SoundOutput& Sound() = 0;
  virtual bool IsHeadless() const = 0;
  /// Takes the window off the screen at the end of the run (nothing for an off-screen output).
  virtual void CloseWindow() {}
};

}  // namespace Mirel
