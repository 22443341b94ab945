#pragma once
// Queue<T> and Stack<T> over one doubly linked list. Unlike the standard containers, looking at or
// taking from an empty one logs the error and answers T's default value instead of throwing, and the
// stack enumerates from its bottom (oldest) to its top.

#include <cstddef>
#include <exception>
#include <list>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace Kestrune::DataStructure {

namespace linked_detail {

[[noreturn]] void ThrowEmpty();
/// CopyTo's checks: an array, an index of 0 or more, and room for every element.
void CheckCopyTarget(const void* array, size_t arraySize, int arrayIndex, size_t count);

template <typename T, typename F>
T Logged(F&& operation) {
  try {
    return operation();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  return T{};
}

/// What the queue and the stack share: the list, its front being the queue's next and the stack's bottom.
template <typename T>
class LinkedContainer {
 public:
  using iterator = typename std::list<T>::const_iterator;

  virtual ~LinkedContainer() = default;
  virtual iterator begin() const { return linkedList.begin(); }
  virtual iterator end() const { return linkedList.end(); }
  virtual int Count() const { return static_cast<int>(linkedList.size()); }

  void Clear() { linkedList.clear(); }
  bool Contains(const T& item) const {
    for (const T& element : linkedList) {
      if (element == item) return true;
    }
    return false;
  }
  /// Front to back into `array` from `arrayIndex` on; an error reaches the caller for no array (a
  /// span without data), a negative index or too little room.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    CheckCopyTarget(array.data(), array.size(), arrayIndex, linkedList.size());
    size_t at = static_cast<size_t>(arrayIndex);
    for (const T& element : linkedList) array[at++] = element;
  }
  std::vector<T> ToArray() const { return std::vector<T>(linkedList.begin(), linkedList.end()); }

 protected:
  std::list<T> linkedList;
};

}  // namespace linked_detail

template <typename T>
class Queue : public linked_detail::LinkedContainer<T> {
 public:
  void Enqueue(T item) { this->linkedList.push_back(std::move(item)); }
  /// The front element; T's default (with the error logged) when the queue is empty.
  T Peek() const {
    return linked_detail::Logged<T>([this]() -> T {
      if (this->linkedList.empty()) linked_detail::ThrowEmpty();
      return this->linkedList.front();
    });
  }
  /// Peek, then removal of the front: an empty queue logs both failures and changes nothing.
  T Dequeue() {
    T item = Peek();
    return linked_detail::Logged<T>([this, &item]() -> T {
      if (this->linkedList.empty()) linked_detail::ThrowEmpty();
      this->linkedList.pop_front();
      return std::move(item);
    });
  }
};

template <typename T>
class Stack : public linked_detail::LinkedContainer<T> {
 public:
  void Push(T item) { this->linkedList.push_back(std::move(item)); }
  /// The top (the back of the list); T's default (with the error logged) when the stack is empty.
  T Peek() const {
    return linked_detail::Logged<T>([this]() -> T {
      if (this->linkedList.empty()) linked_detail::ThrowEmpty();
      return this->linkedList.back();
    });
  }
  T Pop() {
    T item = Peek();
    return linked_detail::Logged<T>([this, &item]() -> T {
      if (this->linkedList.empty()) linked_detail::ThrowEmpty();
      this->linkedList.pop_back();
      return std::move(item);
    });
  }
};

}  // namespace Kestrune::DataStructure
