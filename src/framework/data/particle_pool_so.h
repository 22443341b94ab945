#pragma once
// ParticlePoolSO: an asset pool of copies of one particle system, made under the pool's anchor.

#include "engine/render/particle_system.h"
#include "framework/data/object_pool_so.h"

class ParticlePoolSO : public ObjectPoolSO<engine::ParticleSystem> {
 protected:
  Item InstantiateMethod() override;
  /// Destroys the scene object that carries the particle system.
  void DestroyMethod(Item item) override;
};
