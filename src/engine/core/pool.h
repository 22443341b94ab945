#pragma once
// Places for many objects of one kind, taken from chunks, so that objects made one after the other lie
// one after the other, whatever else is made in between. A pass that walks them all each frame then
// reads memory in order, and the processor fetches ahead of it; the same objects spread among the rest
// of their owners' data cost a cache miss apiece.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Places of `Size` bytes aligned to `Align`. A freed place is the next one taken. The pool must outlive
/// what it holds; it is not for use from several threads.
template <size_t Size, size_t Align = alignof(std::max_align_t)>
class Pool {
 public:
  /// Destroys what a pointer of the pool holds and gives its place back.
  template <typename T>
  struct Delete {
    Pool* pool = nullptr;
    void operator()(T* object) const {
      object->~T();
      pool->Free(object);
    }
  };
  template <typename T>
  using Ptr = std::unique_ptr<T, Delete<T>>;

  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool() {
    for (std::byte* chunk : m_Chunks) ::operator delete(chunk, std::align_val_t(Align));
  }

  /// Makes a `Made` (a `T`, or a type derived from it with a virtual destructor) in a place of the pool.
  template <typename T, typename Made = T, typename... Args>
  Ptr<T> Make(Args&&... args) {
    static_assert(sizeof(Made) <= Size && alignof(Made) <= Align, "the pool's places are too small");
    static_assert(std::is_same_v<T, Made> || std::has_virtual_destructor_v<T>);
    void* place = Allocate();
    try {
      return Ptr<T>(new (place) Made(std::forward<Args>(args)...), Delete<T>{this});
    } catch (...) {
      Free(place);
      throw;
    }
  }

 private:
  struct FreePlace {
    FreePlace* next;
  };
  static constexpr size_t kStride = (std::max(Size, sizeof(FreePlace)) + Align - 1) / Align * Align;
  static constexpr size_t kPerChunk = 64;

  void* Allocate() {
    if (m_Free) {
      FreePlace* place = m_Free;
      m_Free = place->next;
      return place;
    }
    if (m_Left == 0) {
      m_Chunks.push_back(nullptr);
      m_Chunks.back() = static_cast<std::byte*>(::operator new(kPerChunk* kStride, std::align_val_t(Align)));
      m_Next = m_Chunks.back();
      m_Left = kPerChunk;
    }
    void* place = m_Next;
    m_Next += kStride;
    --m_Left;
    return place;
  }

  void Free(void* place) { m_Free = new (place) FreePlace{m_Free}; }

  std::vector<std::byte*> m_Chunks;
  std::byte* m_Next = nullptr;  // the next place never taken, in the last chunk
  size_t m_Left = 0;            // places after it
  FreePlace* m_Free = nullptr;  // places given back, the last first
};

}  // namespace engine
