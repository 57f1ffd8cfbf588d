#pragma once
// The window back end: a resizable window showing the portrait canvas letterboxed, drawn by an
// accelerated renderer with vsync (a software one where no acceleration exists), the frame-rate
// limit when vsync is not available, mouse and touch input mapped back to reference pixels, the
// Escape and Android back keys as the back key, and sound through SDL2_mixer (silent, with a
// warning, when there is no audio device).

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/SoundRecorder.h"
#include "platform/media/Backend.h"
#include "platform/media/MixerOutput.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

class Input;

struct WindowConfig {
  int width = 540;    // window size in screen units
  int height = 960;
  std::string title = "Mirel";
  std::string fontFamily = "Noto Sans CJK KR";
};

class SdlBackend : public Backend {
 public:
  /// Null with `error` set when video cannot start (no display) or no window can be made.
  static std::unique_ptr<SdlBackend> Create(const WindowConfig& config, std::string& error);
  ~SdlBackend() override;

  bool PumpEvents(Engine& engine, long frame) override;
  double NextDelta(const Engine& engine) override;
  void OutputSize(int& width, int& height) const override;
  void UpdateScreen(Engine& engine) override;
  void Present(const Engine& engine) override;
  void Pace(const Engine& engine) override;
  void Rest(double seconds) override;
  bool TakeRepaint() override { return std::exchange(repaint_, false); }
  bool Screenshot(const std::string& path) override;
  Painter& GetPainter() override { return *painter_; }
  SoundOutput& Sound() override;
  bool IsHeadless() const override { return false; }
  /// Hides the window; it is destroyed with the back end, after the pictures drawn into it.
  void CloseWindow() override;

 private:
  SdlBackend() = default;
  bool ToReference(int windowX, int windowY, Vector2& out) const;
  void FeedFinger(const SDL_TouchFingerEvent& finger, Input& input);

  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<MixerOutput> mixer_;
  SoundRecorder silent_;  // stands in when there is no audio device
  bool vsync_ = false;
  bool videoStarted_ = false;
  Uint64 lastFrame_ = 0;
  Uint64 frameStart_ = 0;
  double rested_ = 0;    // seconds the last Rest allowed
  bool repaint_ = true;  // the first frame is always drawn
  std::optional<SDL_FingerID> finger_;  // the finger that acts as the pointer
};

}  // namespace Mirel
