#include "framework/data/particle_pool_so.h"

#include "engine/content/resources.h"

ParticlePoolSO::Item ParticlePoolSO::InstantiateMethod() {
  return Item(engine::Instantiate(*m_PrefabObject, m_AnchoredTransform.get()));
}

void ParticlePoolSO::DestroyMethod(Item item) {
  if (item) engine::Destroy(&item->sceneObject());
}
