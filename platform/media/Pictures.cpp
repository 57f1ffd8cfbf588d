/*
 * Decodes picture files and keeps their textures within a memory budget. A warm-up picks a file
 * for the wanted density and queues a job with the shared decoder threads; the image holds the
 * resulting future until Take collects it. PictureTextures::Get turns those pixels into a texture,
 * or reuses the one it has, and stamps it with the current frame. EndFrame, called after a frame's
 * drawing, uses the stamps and the set of live ids to decide which textures go.
 */
#include "platform/media/Pictures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "platform/Log.h"
#include "script/Threads.h"

namespace Mirel {

namespace {

// The images that exist, by address (for SpriteImage::Of) and by id (for the caches to drop
// the textures of images that went). Touched on the thread that loads and draws pictures only.
std::unordered_set<const void*>& LiveImages() {
  static std::unordered_set<const void*> images;
  return images;
}
std::unordered_set<uint64_t>& LiveIds() {
  static std::unordered_set<uint64_t> ids;
  return ids;
}
// Ids count up and are not handed out again, whereas a new image can land at a freed address, so a
// cache keyed by id does not take it for the old one.
uint64_t g_nextId = 1;

// A few threads that decode pictures; started on first use, stopped at exit. A build without
// threads decodes each picture when it is submitted.
class Decoders {
 public:
  static Decoders& Get() {
    static Decoders decoders;
    return decoders;
  }

  std::future<DecodedPicture> Submit(std::function<DecodedPicture()> job) {
    std::packaged_task<DecodedPicture()> task(std::move(job));
    std::future<DecodedPicture> result = task.get_future();
    if (!VELLUM_THREADS) {  // no thread to hand it to: decoded now
      task();
      return result;
    }
    {
      std::lock_guard lock(mutex_);
      if (threads_.empty()) {
        // hardware_concurrency may report 0, hence the floor of 2, which gives 1 worker; 4 cores
        // give 3, and more cores still 3.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = std::min(3u, cores - 1);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Run(); });
      }
      queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job has left it while it still runs, and busy_ covers
    // that time.
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
  }

  ~Decoders() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex so that a worker between its check and its sleep cannot miss the
      // wake-up. Jobs still queued are run before the threads end.
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping with nothing left
      std::packaged_task<DecodedPicture()> task = std::move(queue_.front());
      queue_.pop_front();
      ++busy_;
      lock.unlock();
      task();
      lock.lock();
      --busy_;
      if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::packaged_task<DecodedPicture()>> queue_;
  std::vector<std::thread> threads_;
  int busy_ = 0;
  bool stopping_ = false;
};

DecodedPicture Decode(PictureFile file, int width, int height, double density) {
  DecodedPicture out;
  out.density = density;
  out.surface = DecodePicture(file.path, file.header, width, height, out.error);
  if (out.surface) out.opaque = IsOpaque(*out.surface);
  return out;
}

constexpr double kDensitySlack = 1e-3;

}  // namespace

// The slack forgives rounding: 0.5005 still gives 0.5, while 0.75 gives 1 and 1.5 gives 2.
double DensityForScale(float scale) {
  if (scale <= 0.5 + kDensitySlack) return 0.5;
  if (scale <= 1 + kDensitySlack) return 1;
  return 2;
}

void WaitForPictureDecoding() { Decoders::Get().WaitIdle(); }

SpriteImage::SpriteImage(std::string name, std::vector<PictureFile> files, int width, int height)
    : name_(std::move(name)), files_(std::move(files)), width_(width), height_(height), id_(g_nextId++) {
  std::sort(files_.begin(), files_.end(),
            [](const PictureFile& a, const PictureFile& b) { return a.density < b.density; });
  LiveImages().insert(this);
  LiveIds().insert(id_);
}

SpriteImage::~SpriteImage() {
  LiveImages().erase(this);
  LiveIds().erase(id_);
}

SpriteImage* SpriteImage::Of(const Sprite& sprite) {
  void* raw = sprite.texture.get();
  return LiveImages().count(raw) ? static_cast<SpriteImage*>(raw) : nullptr;
}

bool SpriteImage::IsLive(uint64_t id) { return LiveIds().count(id) != 0; }

SpriteImage::Choice SpriteImage::Choose(double density) const {
  Choice choice;
  if (files_.empty()) return choice;
  const PictureFile& first = files_.front();
  if (first.header.format == PictureFormat::Svg) {
    // At most the largest bitmap the renderer takes.
    const double largest = double(kMaxPictureSide) / std::max(width_, height_);
    choice.file = &first;
    choice.density = std::min(density, largest);
    choice.width = std::max(1, static_cast<int>(std::lround(width_ * choice.density)));
    choice.height = std::max(1, static_cast<int>(std::lround(height_ * choice.density)));
    return choice;
  }
  // With bitmaps at 1 and 2, a wish for 0.5 takes 1 and one for 1.5 takes 2; with a bitmap at 0.5
  // alone, a wish for 2 falls back to it. The search needs the ascending order set up by the
  // constructor.
  choice.file = &files_.back();
  for (const PictureFile& file : files_) {
    if (file.density + kDensitySlack >= density) {
      choice.file = &file;
      break;
    }
  }
  choice.density = choice.file->density;
  choice.width = choice.file->header.width;
  choice.height = choice.file->header.height;
  return choice;
}

void SpriteImage::Warm(double density) {
  if (failed) return;
  const Choice choice = Choose(density);
  if (!choice.file) return;
  if (pending_.valid() && pendingDensity_ == choice.density) return;
  pendingDensity_ = choice.density;
  // The job carries its own copy of the file entry, so the image may go before it runs. Replacing
  // a pending future does not stop its job; that result is dropped.
  pending_ = Decoders::Get().Submit(
      [file = *choice.file, w = choice.width, h = choice.height, d = choice.density] { return Decode(file, w, h, d); });
}

bool SpriteImage::IsWarming(double density) const {
  return pending_.valid() && pendingDensity_ == Choose(density).density;
}

bool SpriteImage::IsWarmed(double density) const {
  return IsWarming(density) && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

DecodedPicture SpriteImage::Take(double density) {
  const Choice choice = Choose(density);
  if (!choice.file) {
    DecodedPicture none;
    none.error = "it has no file";
    return none;
  }
  // get() waits if needed and empties the future, so a second Take decodes again.
  if (pending_.valid() && pendingDensity_ == choice.density) return pending_.get();
  pending_ = {};  // a decoding for another density is not waited for
  return Decode(*choice.file, choice.width, choice.height, choice.density);
}

PictureTextures::Drawable PictureTextures::Get(SpriteImage& image, float alpha) {
  auto found = entries_.find(image.Id());
  // The density of the chosen file is compared, not the one asked for, so an output change that
  // leads to the same bitmap keeps its texture.
  const double density = image.Choose(density_).density;
  if (found != entries_.end() && found->second.density == density) {
    found->second.lastFrame = frame_;
    return {found->second.texture.get(), found->second.scale, found->second.opaque};
  }
  if (image.failed) return {};
  // A picture with no decoding under way is not skipped, however faint: it is decoded below on
  // this thread.
  if (!waitForDecoding_ && alpha < kPatientAlpha && image.IsWarming(density_) && !image.IsWarmed(density_)) {
    ++skipped_;
    return {};
  }
  DecodedPicture decoded = image.Take(density_);
  if (!decoded.surface) {
    image.failed = true;
    const std::string path = image.Files().empty() ? image.Name() : image.Files().front().path;
    Log::Error("Resources: cannot read the picture \"" + path + "\": " + decoded.error);
    return {};
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, decoded.surface.get()));
  if (!texture) {
    image.failed = true;
    Log::Error("Resources: cannot make a texture of the picture \"" + image.Name() + "\": " + SdlError());
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  Entry entry;
  entry.texture = std::move(texture);
  entry.density = density;
  // Taken from the real width because rounding can shift it: an SVG 33 wide at density 0.5 becomes
  // 17 pixels, a scale of about 0.515.
  entry.scale = image.Width() > 0 ? float(decoded.surface->w) / float(image.Width()) : 1.0f;
  entry.bytes = size_t(decoded.surface->w) * size_t(decoded.surface->h) * 4;
  entry.lastFrame = frame_;
  entry.opaque = decoded.opaque;
  decoded.surface.reset();  // the texture has the pixels now
  // This replaces a texture of another density, so a pointer handed out earlier for that one must
  // not be used after this.
  Entry& placed = entries_[image.Id()] = std::move(entry);
  return {placed.texture.get(), placed.scale, placed.opaque};
}

void PictureTextures::Warm(SpriteImage& image) {
  if (image.failed) return;
  auto found = entries_.find(image.Id());
  // Take has emptied the future by the time a texture exists, so without this test a repeated
  // warm-up would decode the picture again.
  if (found != entries_.end() && found->second.density == image.Choose(density_).density) return;
  image.Warm(density_);
}

void PictureTextures::EndFrame() {
  size_t offScreen = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!SpriteImage::IsLive(it->first)) {
      it = entries_.erase(it);
      continue;
    }
    // Textures drawn in this frame do not count against the budget. With 24 MiB allowed and three
    // off-screen textures of 10 MiB from frames 5, 6 and 7, the one from frame 5 goes and 20 MiB
    // stay.
    if (it->second.lastFrame != frame_) offScreen += it->second.bytes;
    ++it;
  }
  while (offScreen > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastFrame == frame_) continue;
      if (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    if (oldest == entries_.end()) break;
    offScreen -= oldest->second.bytes;
    entries_.erase(oldest);
  }
  // Advanced after the eviction, which recognises this frame's textures by their stamp. The
  // skipped count is cleared here too, so it has to be read before EndFrame.
  ++frame_;
  skipped_ = 0;
}

// Includes textures drawn in the latest frame, so the total may exceed the budget, which EndFrame
// applies to the others.
size_t PictureTextures::BytesHeld() const {
  size_t total = 0;
  for (const auto& [id, entry] : entries_) total += entry.bytes;
  return total;
}

}  // namespace Mirel
