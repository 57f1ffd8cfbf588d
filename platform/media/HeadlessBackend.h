#pragma once
// The headless back end: no window and no audio device. It draws into an off-screen surface
// with SDL's software renderer, runs a fixed frame step, takes pointer and key input from a
// script, writes PNG screenshots on request and records what every sound player played.

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SoundRecorder.h"
#include "platform/media/Backend.h"
#include "platform/media/InputScript.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

struct HeadlessConfig {
  int width = 1080;   // output pixels
  int height = 1920;
  double step = 1.0 / 60.0;
  std::vector<ScriptedEvent> events;
  std::string fontFamily = "Noto Sans CJK KR";
};

class HeadlessBackend : public Backend {
 public:
  /// Null with `error` set when the surface or the renderer cannot be made.
  static std::unique_ptr<HeadlessBackend> Create(HeadlessConfig config, std::string& error);
  ~HeadlessBackend() override;

  bool PumpEvents(Engine& engine, long frame) override;
  double NextDelta(const Engine&) override { return config_.step; }
  void OutputSize(int& width, int& height) const override;
  void UpdateScreen(Engine& engine) override;
  void Present(const Engine&) override {}
  bool Screenshot(const std::string& path) override;
  Painter& GetPainter() override { return *painter_; }
  SoundOutput& Sound() override { return recorder_; }
  bool IsHeadless() const override { return true; }

  /// The safe area in screen pixels (origin bottom-left); default: the whole screen.
  void SetSafeArea(Rect area) { safeArea_ = area; hasSafeArea_ = true; }
  SoundRecorder& Recorder() { return recorder_; }
  SDL_Surface* Surface() const { return surface_.get(); }

 private:
  explicit HeadlessBackend(HeadlessConfig config) : config_(std::move(config)) {}

  HeadlessConfig config_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
  SoundRecorder recorder_;
  ScriptedInput input_;
  Rect safeArea_;
  bool hasSafeArea_ = false;
};

}  // namespace Mirel
