#pragma once
// GameObjectPoolSO: an asset pool of copies of one scene object, made under the pool's anchor.

#include "engine/core/scene_object.h"
#include "framework/data/object_pool_so.h"

class GameObjectPoolSO : public ObjectPoolSO<engine::SceneObject> {
 protected:
  Item InstantiateMethod() override;
  void DestroyMethod(Item item) override;
};
