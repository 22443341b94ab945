#pragma once
// The trees of the queries: one bounding-volume tree of colliders per layer, so that a query walks only
// the layers of its mask. Included by physics_world_private.h.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAabbUtil2.h>

#include <cmath>

namespace engine {

struct PhysicsWorld::Trees {
  btDbvt layers[LayerMask::kLayerCount];
  btAlignedObjectArray<const btDbvtNode*> stack;  // reused: a query allocates nothing once warm
};

namespace detail {

template <typename Visit>
struct LeafVisitor : btDbvt::ICollide {
  Visit* visit;
  int layerMask;
  LeafVisitor(Visit* v, int mask) : visit(v), layerMask(mask) {}
  void Process(const btDbvtNode* leaf) override;
};

bool LayerStillIn(const ColliderRecord& record, int layerMask);

template <typename Visit>
void LeafVisitor<Visit>::Process(const btDbvtNode* leaf) {
  ColliderRecord& record = *static_cast<ColliderRecord*>(leaf->data);
  // A layer changed since the last step leaves the mask at once; it joins its new tree at the next step.
  if (LayerStillIn(record, layerMask)) (*visit)(record);
}

}  // namespace detail

template <typename Visit>
void PhysicsWorld::ForEachAlong(const Vector3& origin, const Vector3& direction, float maxDistance,
                                const Vector3& castExtent, int layerMask, Visit&& visit) {
  AnyAlong(origin, direction, maxDistance, castExtent, layerMask, [&](ColliderRecord& record) {
    visit(record);
    return false;
  });
}

template <typename Visit>
bool PhysicsWorld::AnyAlong(const Vector3& origin, const Vector3& direction, float maxDistance,
                            const Vector3& castExtent, int layerMask, Visit&& visit) {
  constexpr float kFarthest = 1e5f;  // metres: further than any level reaches
  const float length = std::min(maxDistance, kFarthest);
  const btVector3 from = ToBullet(origin);
  btVector3 inverse;
  unsigned int signs[3];
  for (int i = 0; i < 3; ++i) {
    inverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
    signs[i] = inverse[i] < 0;
  }
  const btVector3 extent = ToBullet(castExtent);
  btAlignedObjectArray<const btDbvtNode*>& stack = m_Trees->stack;
  // The floor and the level come first in the usual masks: a cast that meets them stops there.
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
    if (!((layerMask >> layer) & 1)) continue;
    const btDbvtNode* root = m_Trees->layers[layer].m_root;
    if (!root) continue;
    stack.resize(0);
    stack.push_back(root);
    while (stack.size() > 0) {
      const btDbvtNode* node = stack[stack.size() - 1];
      stack.pop_back();
      btVector3 bounds[2] = {node->volume.Mins() - extent, node->volume.Maxs() + extent};
      btScalar entry = 1;
      if (!btRayAabb2(from, inverse, signs, bounds, entry, 0, length)) continue;
      if (node->isinternal()) {
        stack.push_back(node->childs[0]);
        stack.push_back(node->childs[1]);
        continue;
      }
      ColliderRecord& record = *static_cast<ColliderRecord*>(node->data);
      if (detail::LayerStillIn(record, layerMask) && visit(record)) return true;
    }
  }
  return false;
}

template <typename Visit>
void PhysicsWorld::ForEachInBox(const Vector3& min, const Vector3& max, int layerMask, Visit&& visit) {
  const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
  detail::LeafVisitor<std::remove_reference_t<Visit>> visitor(&visit, layerMask);
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
    if (!((layerMask >> layer) & 1)) continue;
    btDbvt& tree = m_Trees->layers[layer];
    if (!tree.m_root) continue;
    tree.collideTVNoStackAlloc(tree.m_root, volume, m_Trees->stack, visitor);
  }
}

}  // namespace engine
