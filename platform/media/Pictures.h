#pragma once
// Pictures from files, ready to draw. Each sprite the media layer loads is a SpriteImage: it
// knows its files (PNG bitmaps at one or more densities, or an SVG) and the picture's size,
// read from the file headers, and decodes nothing until the picture is first drawn or warmed
// up. Decoding runs on worker threads when a picture is warmed up ahead of its first drawing
// (every picture of a frame is warmed at once, so they decode side by side).
//
// PictureTextures keeps one texture per picture for one renderer, made from the bitmap whose
// density suits the output (0.5x, 1x or 2x, from the output's pixels per reference pixel). The
// decoded pixels are freed as soon as the texture is made. Textures of pictures that were not
// drawn in the last frame are kept up to a memory budget (kDefaultBudget, 24 MiB): beyond it the
// ones drawn longest ago are released, and decoded again when they come back. A window does not
// wait for a picture still decoding while it is drawn faint (fading in): it leaves it out of
// that frame and draws it once it is ready, so a dissolve never stalls a frame.

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/Assets.h"
#include "platform/media/ImageFile.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

/// One file of a picture: a bitmap of `density` pixels per picture pixel, or an SVG.
struct PictureFile {
  std::string path;
  PictureHeader header;
  double density = 1;  // a bitmap's width over the picture's width; unused for an SVG
};

/// Decoded pixels, or why there are none.
struct DecodedPicture {
  SurfacePtr surface;
  bool opaque = false;
  double density = 1;
  std::string error;
};

class SpriteImage {
 public:
  /// `files` are the bitmaps of one picture (any densities) or one SVG; `width` x `height` is
  /// the picture's size in its own pixels (the 1x size).
  SpriteImage(std::string name, std::vector<PictureFile> files, int width, int height);
  ~SpriteImage();
  SpriteImage(const SpriteImage&) = delete;
  SpriteImage& operator=(const SpriteImage&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint64_t Id() const { return id_; }
  const std::vector<PictureFile>& Files() const { return files_; }

  /// What drawing at `density` reads: the bitmap of the smallest density at least that high
  /// (the largest there is otherwise), or the SVG rasterised at that density, and its size.
  struct Choice {
    const PictureFile* file = nullptr;
    double density = 1;
    int width = 0, height = 0;  // pixels of the decoded surface
  };
  Choice Choose(double density) const;

  /// Starts decoding for `density` on a worker thread, unless that is under way already.
  void Warm(double density);
  /// The pixels for `density`: the result of a decoding under way (waited for) or of one done
  /// now on the calling thread.
  DecodedPicture Take(double density);
  /// A decoding for `density` was started and not yet taken.
  bool IsWarming(double density) const;
  /// ... and it has finished: taking it will not wait.
  bool IsWarmed(double density) const;

  /// Set once a file of the picture could not be read: it is drawn no more (logged once).
  bool failed = false;

  /// The image behind a sprite loaded by the media layer; nullptr for other sprites.
  static SpriteImage* Of(const Sprite& sprite);
  /// The image whose Id() is `id`, if it still exists.
  static bool IsLive(uint64_t id);

 private:
  std::string name_;
  std::vector<PictureFile> files_;
  int width_ = 0, height_ = 0;
  uint64_t id_ = 0;
  std::future<DecodedPicture> pending_;
  double pendingDensity_ = 0;
};

/// The density of bitmaps that suits an output of `scale` output pixels per reference pixel:
/// 0.5 up to half the reference size, 1 up to the reference size, 2 above.
double DensityForScale(float scale);

/// Waits until no picture is being decoded on a worker thread (before the image library stops).
void WaitForPictureDecoding();

class PictureTextures {
 public:
  static constexpr size_t kDefaultBudget = size_t(24) << 20;

  explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  /// The bitmap density for the frames from now on (see DensityForScale).
  void SetDensity(double density) { density_ = density; }
  double Density() const { return density_; }

  struct Drawable {
    SDL_Texture* texture = nullptr;  // null when the picture cannot be read
    float scale = 1;                 // texture pixels per picture pixel
    bool opaque = false;
  };
  /// The texture to draw `image` with in this frame, made now if needed (waiting for its
  /// decoding); counts the picture as on screen in this frame. Drawn at an `alpha` below
  /// kPatientAlpha without waiting for decodings, a picture still decoding gives no texture and
  /// is counted in Skipped().
  Drawable Get(SpriteImage& image, float alpha = 1);
  /// Whether Get waits for a decoding under way whatever the alpha (headless: every frame
  /// drawn is photographed, so nothing may be left out) or not (a window).
  void SetWaitForDecoding(bool wait) { waitForDecoding_ = wait; }
  static constexpr float kPatientAlpha = 0.5f;
  /// Pictures left out of the current frame because they were still decoding.
  int Skipped() const { return skipped_; }
  /// Starts decoding `image` on a worker thread when it has no texture at the current density.
  void Warm(SpriteImage& image);
  /// Ends a frame: textures not drawn in it are released, drawn longest ago first, until they
  /// take at most the budget; textures of images that no longer exist go too.
  void EndFrame();

  void SetBudget(size_t bytes) { budget_ = bytes; }
  size_t Budget() const { return budget_; }
  /// Bytes of every texture held (4 a pixel), and the number of textures.
  size_t BytesHeld() const;
  size_t Count() const { return entries_.size(); }
  /// The picture has a texture now.
  bool Holds(const SpriteImage& image) const { return entries_.count(image.Id()) != 0; }

 private:
  struct Entry {
    TexturePtr texture;
    double density = 1;
    float scale = 1;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    bool opaque = false;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Entry> entries_;
  double density_ = 1;
  size_t budget_ = kDefaultBudget;
  uint64_t frame_ = 1;
  bool waitForDecoding_ = true;
  int skipped_ = 0;
};

}  // namespace Mirel
