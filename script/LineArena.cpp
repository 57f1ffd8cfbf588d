#include "script/LineArena.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define VELLUM_ARENA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLUM_ARENA_ASAN 1
#endif
#endif

#ifdef VELLUM_ARENA_ASAN
#include <sanitizer/asan_interface.h>
#define VELLUM_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define VELLUM_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VELLUM_POISON(p, n) ((void)(p), (void)(n))
#define VELLUM_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Vellum {

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
// Each object is preceded by the chunk it was cut from (null for an object from the heap); the
// header is a whole alignment unit, so the object keeps the heap's alignment.
constexpr std::size_t kHeader = kAlign;
constexpr std::size_t kFirstChunk = std::size_t(16) << 10;
constexpr std::size_t kLargestChunk = std::size_t(1) << 20;
// Emptied chunks of the largest size are kept for the next arena, up to this many bytes: a
// story is loaded again before every label, and memory fresh from the system costs a page
// fault for every page, which is more than cutting the graph from it.
constexpr std::size_t kKeptBytes = std::size_t(32) << 20;

constexpr std::size_t RoundUp(std::size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }

thread_local LineArena* active = nullptr;

}  // namespace

struct alignas(kAlign) LineArena::Chunk {
  // While the arena fills the chunk, `holds` stands kFilling above the number of lines still
  // alive; when the arena lets go it takes off kFilling less the lines it cut. So the lines
  // made need no count of their own, and the count reaches zero only once the arena has let go
  // and the last line is released, whichever comes last.
  static constexpr std::size_t kFilling = std::size_t(1) << (std::numeric_limits<std::size_t>::digits - 2);
  std::atomic<std::size_t> holds{kFilling};
  std::size_t capacity = 0;
  Chunk* next = nullptr;  // while kept

  std::byte* Data() noexcept { return reinterpret_cast<std::byte*>(this + 1); }

  static Chunk* Make(std::size_t capacity) {
    if (capacity == kLargestChunk)
      if (Chunk* kept = Kept::Take()) return kept;
    void* raw = ::operator new(sizeof(Chunk) + capacity);
    Chunk* chunk = ::new (raw) Chunk;
    chunk->capacity = capacity;
    VELLUM_POISON(chunk->Data(), capacity);
    return chunk;
  }
  void Drop(std::size_t n) noexcept {
    if (holds.fetch_sub(n, std::memory_order_acq_rel) != n) return;
    // Every line cut from it is released, so its bytes are all poisoned already.
    if (capacity == kLargestChunk && Kept::Keep(this)) return;
    Free();
  }
  // Back to the heap.
  void Free() noexcept {
    VELLUM_UNPOISON(Data(), capacity);
    this->~Chunk();
    ::operator delete(static_cast<void*>(this));
  }

  // The emptied chunks kept for reuse, shared by all threads (lines may be released anywhere).
  class Kept {
   public:
    static Chunk* Take() noexcept {
      Kept& k = Instance();
      const std::lock_guard lock(k.mutex_);
      Chunk* chunk = k.first_;
      if (!chunk) return nullptr;
      k.first_ = chunk->next;
      k.bytes_ -= chunk->capacity;
      chunk->next = nullptr;
      chunk->holds.store(kFilling, std::memory_order_relaxed);
      return chunk;
    }
    static bool Keep(Chunk* chunk) noexcept {
      Kept& k = Instance();
      const std::lock_guard lock(k.mutex_);
      if (k.bytes_ + chunk->capacity > kKeptBytes) return false;
      chunk->next = k.first_;
      k.first_ = chunk;
      k.bytes_ += chunk->capacity;
      return true;
    }
    static std::size_t Bytes() noexcept {
      Kept& k = Instance();
      const std::lock_guard lock(k.mutex_);
      return k.bytes_;
    }
    static void Release() noexcept {
      Chunk* chunk = nullptr;
      {
        Kept& k = Instance();
        const std::lock_guard lock(k.mutex_);
        chunk = std::exchange(k.first_, nullptr);
        k.bytes_ = 0;
      }
      while (chunk) {
        Chunk* next = chunk->next;
        chunk->Free();
        chunk = next;
      }
    }

   private:
    // Never destroyed: a line may be released while the program exits.
    static Kept& Instance() noexcept {
      static Kept* kept = new Kept;
      return *kept;
    }
    std::mutex mutex_;
    Chunk* first_ = nullptr;
    std::size_t bytes_ = 0;
  };
};

// The releases of one thread not yet told to their chunk: counted while they come from the same
// chunk (a graph is released in about the order it was cut), told with one atomic step when the
// thread turns to another chunk, calls FlushReleases, or ends. Until then the chunk only stays a
// little longer; its released bytes are never handed out again anyway.
struct LineArena::Pending {
  Chunk* chunk = nullptr;
  std::size_t count = 0;
  bool gone = false;  // set once destroyed, for lines released while the thread ends

  ~Pending() {
    Flush();
    gone = true;
  }
  void Flush() noexcept {
    if (!chunk) return;
    Chunk* told = std::exchange(chunk, nullptr);
    told->Drop(std::exchange(count, 0));
  }
  void Add(Chunk* of) noexcept {
    if (gone) return of->Drop(1);
    if (of != chunk) {
      Flush();
      chunk = of;
    }
    ++count;
  }
};

thread_local LineArena::Pending LineArena::pending_;

void LineArena::FlushReleases() noexcept { pending_.Flush(); }

std::size_t LineArena::KeptBytes() noexcept { return Chunk::Kept::Bytes(); }

void LineArena::ReleaseKept() noexcept { Chunk::Kept::Release(); }

LineArena::~LineArena() { LetGo(); }

void LineArena::LetGo() noexcept {
  if (current_) current_->Drop(Chunk::kFilling - cut_);
  current_ = nullptr;
  cut_ = 0;
}

LineArena::Scope::Scope(LineArena& arena) noexcept : previous_(active) { active = &arena; }

LineArena::Scope::~Scope() { active = previous_; }

void* LineArena::Cut(std::size_t size) {
  const std::size_t need = kHeader + RoundUp(size);
  if (!current_ || current_->capacity - used_ < need) {
    nextSize_ = std::min(kLargestChunk, std::max(kFirstChunk, nextSize_ * 2));
    Chunk* fresh = Chunk::Make(std::max(nextSize_, need));
    LetGo();
    current_ = fresh;
    used_ = 0;
  }
  std::byte* at = current_->Data() + used_;
  used_ += need;
  VELLUM_UNPOISON(at, need);
  ++cut_;
  *reinterpret_cast<Chunk**>(at) = current_;
  return at + kHeader;
}

void* LineArena::AllocateLine(std::size_t size) {
  // No size near the top of the range, where adding the header and rounding would wrap.
  if (size > std::numeric_limits<std::size_t>::max() / 2) throw std::bad_alloc();
  if (active) return active->Cut(size);
  auto* at = static_cast<std::byte*>(::operator new(kHeader + size));
  *reinterpret_cast<Chunk**>(at) = nullptr;
  return at + kHeader;
}

void LineArena::ReleaseLine(void* object, std::size_t size) noexcept {
  if (!object) return;
  std::byte* at = static_cast<std::byte*>(object) - kHeader;
  Chunk* chunk = *reinterpret_cast<Chunk**>(at);
  if (!chunk) {
    ::operator delete(static_cast<void*>(at));
    return;
  }
  VELLUM_POISON(at, kHeader + RoundUp(size));
  pending_.Add(chunk);
}

}  // namespace Vellum
