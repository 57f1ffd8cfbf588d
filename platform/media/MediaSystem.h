#pragma once
// Process-wide start and stop of the SDL libraries the media layer uses (video is started
// only by the window back end, audio only by the mixer).

namespace Mirel {

class MediaSystem {
 public:
  /// Starts SDL (no subsystems), SDL_image (PNG, SVG) and SDL_ttf; false (logged) on failure.
  MediaSystem();
  ~MediaSystem();
  MediaSystem(const MediaSystem&) = delete;
  MediaSystem& operator=(const MediaSystem&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool ttf_ = false;
  bool img_ = false;
};

}  // namespace Mirel
