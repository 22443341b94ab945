#include "framework/data/game_object_pool_so.h"

#include "engine/content/resources.h"

GameObjectPoolSO::Item GameObjectPoolSO::InstantiateMethod() {
  return engine::Instantiate(*m_PrefabObject, m_AnchoredTransform.get());
}

void GameObjectPoolSO::DestroyMethod(Item item) { engine::Destroy(item.get()); }
