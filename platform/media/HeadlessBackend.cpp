/*
 * Sets up drawing into a memory surface and drives the engine from scripted input keyed by frame
 * number. The surface, renderer and painter are created in that order, since each draws through
 * the one before.
 */
#include "platform/media/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/media/ImageFile.h"

namespace Mirel {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(HeadlessConfig config, std::string& error) {
  // The constructor is private, which rules out std::make_unique here.
  std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend(std::move(config)));
  // The parameter has been moved from, so the settings are read from the backend's own copy.
  HeadlessConfig& c = backend->config_;
  backend->surface_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!backend->surface_) {
    error = "cannot make an off-screen surface: " + SdlError();
    return nullptr;
  }
  backend->renderer_.reset(SDL_CreateSoftwareRenderer(backend->surface_.get()));
  if (!backend->renderer_) {
    error = "cannot make a software renderer: " + SdlError();
    return nullptr;
  }
  backend->painter_ = std::make_unique<Painter>(backend->renderer_.get(), FindFont(c.fontFamily));
  backend->input_.Add(c.events);
  c.events.clear();
  return backend;
}

HeadlessBackend::~HeadlessBackend() {
  painter_.reset();  // textures go before their renderer
  // Another sound output may have become current since; that one is left in place.
  if (SoundOutput::Current() == &recorder_) SoundOutput::SetCurrent(nullptr);
}

bool HeadlessBackend::PumpEvents(Engine& engine, long frame) {
  input_.FeedUpTo(engine.GetInput(), frame);
  // The end of the script does not end the run.
  return true;
}

void HeadlessBackend::OutputSize(int& width, int& height) const {
  width = config_.width;
  height = config_.height;
}

void HeadlessBackend::UpdateScreen(Engine& engine) {
  const Letterbox box = Letterbox::Fit(config_.width, config_.height);
  ScreenInfo& screen = engine.Screen();
  // The engine sees the size of the fitted box, not of the whole output, and the default safe area
  // covers that box.
  screen.width = static_cast<int>(std::lround(box.width));
  screen.height = static_cast<int>(std::lround(box.height));
  screen.safeArea = hasSafeArea_ ? safeArea_
                                 : Rect{0, 0, float(screen.width), float(screen.height)};
}

bool HeadlessBackend::Screenshot(const std::string& path) {
  // SDL may batch draw calls; without the flush the surface could lack the latest ones.
  SDL_RenderFlush(renderer_.get());
  std::string error;
  if (!SavePng(surface_.get(), path, error)) {
    Log::Error("Screenshot: cannot write \"" + path + "\": " + error);
    return false;
  }
  return true;
}

}  // namespace Mirel
