#pragma once
// Storage for the line objects of a graph rebuilt from a compiled file. A script of 100,000
// lines holds several hundred thousand small objects; taking each from the system heap and
// giving each back costs more than reading the file. While a LineArena::Scope is active on a
// thread, the lines made on that thread are cut from large chunks one after another instead.
//
// A chunk lives as long as any line cut from it: each line counts itself in its chunk and the
// chunk goes back to the heap with its last line (or with the arena, when it holds no line). A
// line moved out of its script, or kept after the script is dropped, therefore stays valid for
// as long as it lives, exactly as a line from the heap would. A released line's bytes are not
// used again; in an address-sanitized build they are poisoned, so a use after its release is
// still reported, and a chunk's bytes not yet handed out are poisoned as well.
//
// Every line carries a header that names its chunk (null for a line from the heap), which is how
// Script::Line's operator delete tells the two apart.

#include <cstddef>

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

  /// Storage for one line object of `size` bytes: from this thread's active arena, or from the
  /// heap when none is active. Fails as operator new does.
  static void* AllocateLine(std::size_t size);
  /// Releases storage obtained from AllocateLine for an object of `size` bytes.
  static void ReleaseLine(void* object, std::size_t size) noexcept;

 private:
  struct Chunk;
  void* Cut(std::size_t size);
  void LetGo() noexcept;

  Chunk* current_ = nullptr;
  std::size_t used_ = 0;
  std::size_t cut_ = 0;
  std::size_t nextSize_ = 0;
};

}  // namespace Vellum
