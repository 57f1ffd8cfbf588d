#pragma once
// Storage for the line objects of a graph and for what they own (child lists, text hashes). A
// script of 100,000 lines holds several hundred thousand small objects; taking each from the
// system heap and giving each back costs more than reading the file. While a LineArena::Scope
// is active on a thread, the lines made on that thread, and the blocks their LineAllocator
// members take, are cut from large chunks one after another instead.
//
// A chunk lives as long as any line cut from it: each line counts itself in its chunk and the
// chunk goes back to the heap with its last line (or with the arena, when it holds no line). A
// line moved out of its script, or kept after the script is dropped, therefore stays valid for
// as long as it lives, exactly as a line from the heap would. A released line's bytes are not
// used again; in an address-sanitized build they are poisoned, so a use after its release is
// still reported, and a chunk's bytes not yet handed out are poisoned as well.
//
// Every line and block carries a header that names its chunk (null for one from the heap),
// which is how Script::Line's operator delete and LineAllocator tell the two apart. Blocks
// follow the same rules as lines: one taken from an arena stays valid for as long as its owner
// keeps it, and a list that grows outside any scope takes its new block from the heap.

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Vellum {

class LineArena {
 public:
  LineArena() = default;
  /// Lets go of the chunk being filled; it is freed at once when no line was cut from it.
  ~LineArena();
  LineArena(const LineArena&) = delete;
  LineArena& operator=(const LineArena&) = delete;

  /// Makes `arena` the one the lines made on this thread come from, for the scope's lifetime
  /// (scopes nest; the previous arena, or the heap, is active again afterwards).
  class Scope {
   public:
    explicit Scope(LineArena& arena) noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LineArena* previous_;
  };

  /// Storage for one line object, or one block a line owns, of `size` bytes: from this thread's
  /// active arena, or from the heap when none is active. Fails as operator new does.
  static void* AllocateLine(std::size_t size);
  /// Releases storage obtained from AllocateLine for an object of `size` bytes. A chunk learns
  /// of the releases made on a thread when the thread turns to another chunk, ends or calls
  /// FlushReleases (as dropping a script does), and only then goes back to the heap.
  static void ReleaseLine(void* object, std::size_t size) noexcept;
  static void FlushReleases() noexcept;

  /// Emptied chunks are kept for the next arena (up to 32 MiB), so that loading a script again
  /// reuses memory the process already holds. KeptBytes tells how much is kept; ReleaseKept
  /// gives it back to the heap (on a low-memory warning, say).
  static std::size_t KeptBytes() noexcept;
  static void ReleaseKept() noexcept;

 private:
  struct Chunk;
  struct Pending;
  static thread_local Pending pending_;
  void* Cut(std::size_t size);
  void LetGo() noexcept;

  Chunk* current_ = nullptr;
  std::size_t used_ = 0;
  std::size_t cut_ = 0;
  std::size_t nextSize_ = 0;
};

/// The allocator of what lines own: from the thread's active LineArena, or from the heap. It
/// holds no state, so any two compare equal and a block may be released on any thread.
template <typename T>
struct LineAllocator {
  using value_type = T;

  LineAllocator() noexcept = default;
  template <typename U>
  LineAllocator(const LineAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(LineArena::AllocateLine(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { LineArena::ReleaseLine(p, n * sizeof(T)); }

  template <typename U>
  bool operator==(const LineAllocator<U>&) const noexcept {
    return true;
  }
};

/// A text member of a line that is usually longer than a string keeps in place (a 32-character
/// text hash, a label), so that it is cut from the line's arena too.
using LineString = std::basic_string<char, std::char_traits<char>, LineAllocator<char>>;

/// The child list of a container.
template <typename T>
using LineList = std::vector<std::unique_ptr<T>, LineAllocator<std::unique_ptr<T>>>;

}  // namespace Vellum
