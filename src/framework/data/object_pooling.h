#pragma once
// ObjectPooling<T>: a stack of idle objects that its owner makes in code. An empty pool refills with a
// batch of new objects; the most recently added object is handed out first. The pool knows only its
// idle objects: those handed out are their holder's.

#include <functional>
#include <utility>
#include <vector>

namespace TarnwickGames::Utils {

template <typename T>
class ObjectPooling {
 public:
  using InstantiateMethod = std::function<T()>;
  using DestroyMethod = std::function<void(T&)>;
  using ResetState = std::function<void(T&)>;
  using PreLeavePool = std::function<void(T&)>;
  using PreAddToPool = std::function<void(T&)>;

  static constexpr int kDefaultPregenerateOffset = 10;

  /// `instantiateMethod` is needed for every refill and `destroyMethod` for DestroyPool.
  ObjectPooling(InstantiateMethod instantiateMethod, DestroyMethod destroyMethod, ResetState resetMethod = {},
                PreAddToPool preAddToPool = {}, PreLeavePool preLeavePool = {})
      : m_InstantiateMethod(std::move(instantiateMethod)),
        m_DestroyMethod(std::move(destroyMethod)),
        m_ResetMethod(std::move(resetMethod)),
        m_PreLeavePool(std::move(preLeavePool)),
        m_PreAddToPool(std::move(preAddToPool)) {}

  /// How many objects one refill makes.
  int PregenerateOffset() const { return m_PregenerateOffset; }
  /// Takes only a count above 0.
  void SetPregenerateOffset(int offset) {
    if (offset > 0) m_PregenerateOffset = offset;
  }

  /// The last idle object added, reset; refills first when none is idle.
  T Get() {
    if (m_Pool.empty()) {
      for (int i = 0; i < m_PregenerateOffset; ++i) Add(m_InstantiateMethod());
    }
    T object = std::move(m_Pool.back());
    m_Pool.pop_back();
    if (m_ResetMethod) m_ResetMethod(object);
    if (m_PreLeavePool) m_PreLeavePool(object);
    return object;
  }

  /// Takes an object back (or a new one in).
  void Add(T object) {
    if (m_PreAddToPool) m_PreAddToPool(object);
    if (m_ResetMethod) m_ResetMethod(object);
    m_Pool.push_back(std::move(object));
  }

  /// Destroys the idle objects, the last added first. The pool is empty afterwards; objects that are
  /// handed out stay their holders'.
  void DestroyPool() {
    while (!m_Pool.empty()) {
      T object = std::move(m_Pool.back());
      m_Pool.pop_back();
      m_DestroyMethod(object);
    }
  }

 private:
  InstantiateMethod m_InstantiateMethod;
  DestroyMethod m_DestroyMethod;
  ResetState m_ResetMethod;
  PreLeavePool m_PreLeavePool;
  PreAddToPool m_PreAddToPool;
  int m_PregenerateOffset = kDefaultPregenerateOffset;
  std::vector<T> m_Pool;  // a stack: the back is handed out next
};

}  // namespace TarnwickGames::Utils
