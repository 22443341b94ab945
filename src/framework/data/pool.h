#pragma once
// The interfaces of the asset pools.

namespace pool_detail {
inline constexpr char kNotInitializedMessage[] = "Pool has not been initialized yet!";
}

template <typename T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual int count() const = 0;
  virtual void Clear() = 0;
  virtual T Get() = 0;
  virtual void Release(T item) = 0;
};

template <typename TKey, typename TValue>
class IDictionaryPool {
 public:
  virtual ~IDictionaryPool() = default;
  virtual int dictionaryCount() const = 0;
  virtual int countAll() const = 0;
  virtual int Count(const TKey& key) const = 0;
  virtual void Clear(const TKey& key) = 0;
  virtual void Clear() = 0;
  virtual TValue Get(const TKey& key) = 0;
  virtual void Release(const TKey& key, TValue item) = 0;
};
