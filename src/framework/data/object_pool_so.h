#pragma once
// ObjectPoolSO<T>: a data-asset pool of engine objects in a first-in-first-out queue. InitializePool
// makes the queue and prewarms it; before that, Get, Release and Clear fail. The listeners hear of every
// object made, handed out, returned and destroyed. The queue is run-time state and is never stored.

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "framework/data/pool.h"

template <typename T>
class ObjectPoolSO : public engine::DataAsset, public IPool<engine::Ref<T>> {
 public:
  using Item = engine::Ref<T>;
  using Listener = std::function<void(const Item&)>;

  static constexpr const char* k_NotInitYetExceptionMessage = pool_detail::kNotInitializedMessage;

  bool isInitialized() const { return m_PoolingQueue.has_value(); }
  /// The idle objects; 0 before the pool is initialized.
  int count() const override { return m_PoolingQueue ? int(m_PoolingQueue->size()) : 0; }

  /// Once per run: keeps the anchor and the listeners and prewarms; later calls do nothing.
  virtual void InitializePool(engine::Ref<engine::Transform> anchoredTransform,
                              Listener onCreatePoolingItem = {}, Listener onTakeFromPool = {},
                              Listener onReturnToPool = {}, Listener onDestroyPoolingItem = {}) {
    if (isInitialized()) return;
    m_PoolingQueue.emplace();
    m_AnchoredTransform = anchoredTransform;
    m_OnCreatePoolingItem = std::move(onCreatePoolingItem);
    m_OnTakeFromPool = std::move(onTakeFromPool);
    m_OnReturnToPool = std::move(onReturnToPool);
    m_OnDestroyPoolingItem = std::move(onDestroyPoolingItem);
    RefillPool();
  }

  /// Destroys every idle object, oldest first; the pool stays initialized.
  void Clear() override {
    CheckInitialized();
    std::deque<Item> idle;
    idle.swap(*m_PoolingQueue);  // a listener may release into the pool meanwhile
    for (Item& item : idle) {
      if (m_OnDestroyPoolingItem) m_OnDestroyPoolingItem(item);
      DestroyMethod(item);
    }
  }

  /// The oldest idle object; refills first when none is idle.
  Item Get() override {
    CheckInitialized();
    if (m_PoolingQueue->empty()) RefillPool();
    if (m_PoolingQueue->empty()) throw std::out_of_range("The pool's queue is empty");
    Item item = m_PoolingQueue->front();
    m_PoolingQueue->pop_front();
    if (m_OnTakeFromPool) m_OnTakeFromPool(item);
    return item;
  }

  /// Queues the item, whether the pool made it or not.
  void Release(Item item) override {
    CheckInitialized();
    m_PoolingQueue->push_back(item);
    if (m_OnReturnToPool) m_OnReturnToPool(item);
  }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_PrewarmCount", m_PrewarmCount);
    archive.Field("m_PrefabObject", m_PrefabObject);
  }

  int m_PrewarmCount = 10;  // objects made by one refill
  Item m_PrefabObject;      // the template that new objects are copied from

 protected:
  virtual void RefillPool() {
    for (int i = 0; i < m_PrewarmCount; ++i) {
      Item item = InstantiateMethod();
      if (m_OnCreatePoolingItem) m_OnCreatePoolingItem(item);
      Release(item);
    }
  }
  virtual Item InstantiateMethod() = 0;
  virtual void DestroyMethod(Item item) = 0;

  engine::Ref<engine::Transform> m_AnchoredTransform;  // new objects are made under it

 private:
  void CheckInitialized() const {
    if (!isInitialized()) throw std::logic_error(k_NotInitYetExceptionMessage);
  }

  Listener m_OnCreatePoolingItem;
  Listener m_OnTakeFromPool;
  Listener m_OnReturnToPool;
  Listener m_OnDestroyPoolingItem;
  std::optional<std::deque<Item>> m_PoolingQueue;
};
