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
      : instantiateMethod(std::move(instantiateMethod)),
        destroyMethod(std::move(destroyMethod)),
        resetMethod(std::move(resetMethod)),
        preLeavePool(std::move(preLeavePool)),
        preAddToPool(std::move(preAddToPool)) {}

  /// How many objects one refill makes.
  int PregenerateOffset() const { return pregenerateOffset; }
  /// Takes only a count above 0.
  void SetPregenerateOffset(int offset) {
    if (offset > 0) pregenerateOffset = offset;
  }

  /// The last idle object added, reset; refills first when none is idle.
  T Get() {
    if (pool.empty()) {
      for (int i = 0; i < pregenerateOffset; ++i) Add(instantiateMethod());
    }
    T object = std::move(pool.back());
    pool.pop_back();
    if (resetMethod) resetMethod(object);
    if (preLeavePool) preLeavePool(object);
    return object;
  }

  /// Takes an object back (or a new one in).
  void Add(T object) {
    if (preAddToPool) preAddToPool(object);
    if (resetMethod) resetMethod(object);
    pool.push_back(std::move(object));
  }

  /// Destroys the idle objects, the last added first. The pool is empty afterwards; objects that are
  /// handed out stay their holders'.
  void DestroyPool() {
    while (!pool.empty()) {
      T object = std::move(pool.back());
      pool.pop_back();
      destroyMethod(object);
    }
  }

 private:
  InstantiateMethod instantiateMethod;
  DestroyMethod destroyMethod;
  ResetState resetMethod;
  PreLeavePool preLeavePool;
  PreAddToPool preAddToPool;
  int pregenerateOffset = kDefaultPregenerateOffset;
  std::vector<T> pool;  // a stack: the back is handed out next
};

}  // namespace TarnwickGames::Utils
