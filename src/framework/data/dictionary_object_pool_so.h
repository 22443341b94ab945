#pragma once
// DictionaryObjectPoolSO<TKey, TValue>: a data-asset pool with a first-in-first-out queue per key.
// InitializePool makes the map and lets the concrete pool prewarm the keys it chooses; before that every
// operation but the counts fails. Unlike ObjectPoolSO, Release tells its listener before queuing.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "framework/data/pool.h"

template <typename TKey, typename TValue>
class DictionaryObjectPoolSO : public engine::DataAsset, public IDictionaryPool<TKey, TValue> {
 public:
  using Listener = std::function<void(const TValue&)>;

  static constexpr const char* k_NotInitYetExceptionMessage = pool_detail::kNotInitializedMessage;

  bool isInitialized() const { return m_PoolDictionary.has_value(); }
  /// The number of keys; 0 before the pool is initialized.
  int dictionaryCount() const override { return m_PoolDictionary ? int(m_PoolDictionary->size()) : 0; }
  /// The idle objects under every key; 0 before the pool is initialized.
  int countAll() const override {
    int total = 0;
    if (m_PoolDictionary) {
      for (const auto& [key, queue] : *m_PoolDictionary) total += int(queue.size());
    }
    return total;
  }
  int Count(const TKey& key) const override {
    CheckInitialized();
    auto it = m_PoolDictionary->find(key);
    return it == m_PoolDictionary->end() ? 0 : int(it->second.size());
  }

  /// Destroys the key's idle objects and forgets the key; nothing for a key without a queue.
  void Clear(const TKey& key) override {
    CheckInitialized();
    auto it = m_PoolDictionary->find(key);
    if (it == m_PoolDictionary->end()) return;
    auto entry = m_PoolDictionary->extract(it);  // a listener may release into the pool meanwhile
    DestroyAll(key, entry.mapped());
  }
  /// Destroys every idle object and forgets every key; the pool stays initialized.
  void Clear() override {
    CheckInitialized();
    std::map<TKey, std::deque<TValue>> idle;
    idle.swap(*m_PoolDictionary);
    for (auto& [key, queue] : idle) DestroyAll(key, queue);
  }

  /// The key's oldest idle object; refills the key first when it has none.
  TValue Get(const TKey& key) override {
    CheckInitialized();
    auto it = m_PoolDictionary->find(key);
    if (it == m_PoolDictionary->end() || it->second.empty()) {
      RefillPool(key);
      it = m_PoolDictionary->find(key);
    }
    if (it == m_PoolDictionary->end() || it->second.empty())
      throw std::out_of_range("The pool's queue is empty");
    TValue item = it->second.front();
    it->second.pop_front();
    if (m_OnTakeFromPool) m_OnTakeFromPool(item);
    return item;
  }

  void Release(const TKey& key, TValue item) override {
    CheckInitialized();
    std::deque<TValue>& queue = (*m_PoolDictionary)[key];
    if (m_OnReturnToPool) m_OnReturnToPool(item);
    queue.push_back(std::move(item));
  }

  /// Once per run: keeps the anchor and the listeners and prewarms; later calls do nothing.
  virtual void InitializePool(engine::Ref<engine::Transform> anchoredTransform,
                              Listener onCreatePoolingItem = {}, Listener onTakeFromPool = {},
                              Listener onReturnToPool = {}, Listener onDestroyPoolingItem = {}) {
    if (isInitialized()) return;
    m_PoolDictionary.emplace();
    m_AnchoredTransform = anchoredTransform;
    m_OnCreatePoolingItem = std::move(onCreatePoolingItem);
    m_OnTakeFromPool = std::move(onTakeFromPool);
    m_OnReturnToPool = std::move(onReturnToPool);
    m_OnDestroyPoolingItem = std::move(onDestroyPoolingItem);
    RefillAllPool();
  }

  void Serialize(engine::Archive& archive) override { archive.Field("m_PrewarmCount", m_PrewarmCount); }

  int m_PrewarmCount = 10;  // objects made by one refill of a key

 protected:
  virtual void RefillPool(const TKey& key) {
    for (int i = 0; i < m_PrewarmCount; ++i) {
      TValue item = InstantiateMethod(key);
      if (m_OnCreatePoolingItem) m_OnCreatePoolingItem(item);
      Release(key, std::move(item));
    }
  }
  /// Chooses the keys to prewarm, through RefillPool.
  virtual void RefillAllPool() = 0;
  virtual TValue InstantiateMethod(const TKey& key) = 0;
  virtual void DestroyMethod(const TKey& key, TValue item) = 0;

  engine::Ref<engine::Transform> m_AnchoredTransform;  // new objects are made under it

 private:
  void CheckInitialized() const {
    if (!isInitialized()) throw std::logic_error(k_NotInitYetExceptionMessage);
  }
  void DestroyAll(const TKey& key, std::deque<TValue>& queue) {
    for (TValue& item : queue) {
      if (m_OnDestroyPoolingItem) m_OnDestroyPoolingItem(item);
      DestroyMethod(key, item);
    }
  }

  Listener m_OnCreatePoolingItem;
  Listener m_OnTakeFromPool;
  Listener m_OnReturnToPool;
  Listener m_OnDestroyPoolingItem;
  std::optional<std::map<TKey, std::deque<TValue>>> m_PoolDictionary;  // ordered, so that runs repeat
};
