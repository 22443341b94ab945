#pragma once
// Ref<T>: a weak handle to an engine object. It tests false once the object is destroyed, and using it
// then throws MissingReferenceError, which the engine's guard logs. A reference keeps what it last
// resolved to until some handle goes stale, so that following it in a frame without destruction reads
// no table.

#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowMissingReference(const char* what);

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_Handle(object ? static_cast<const Object*>(object)->handle() : ObjectHandle{}) {}
  Ref(T& object) : Ref(&object) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : m_Handle(other.handle()) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

  /// The object, or null when it is gone.
  T* get() const {
    if (m_Resolved != Object::StaleCount()) {
      Object* object = Object::Find(m_Handle);
      m_Object = object ? static_cast<T*>(object) : nullptr;
      m_Resolved = Object::StaleCount();
    }
    return m_Object;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    T* object = get();
    if (!object) ThrowMissingReference(m_Handle ? "a destroyed object" : "an unassigned reference");
    return *object;
  }

  ObjectHandle handle() const { return m_Handle; }
  void reset() { *this = Ref(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.m_Handle == b.m_Handle; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  ObjectHandle m_Handle;
  mutable T* m_Object = nullptr;
  mutable uint64_t m_Resolved = 0;  // the stale count when m_Object was found
};

/// A checked downcast: an empty Ref when the object is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const {
    return std::hash<uint64_t>()((uint64_t(ref.handle().slot) << 32) | ref.handle().generation);
  }
};
