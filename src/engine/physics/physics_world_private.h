#pragma once
// The physics world behind Physics, Rigidbody and the colliders: Bullet's dynamics world for bodies and
// contacts, and one bounding-volume tree per layer for our own exact queries. Engine-internal.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/pool.h"
#include "engine/physics/collision.h"
#include "engine/physics/geometry.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterJoint;
class Component;
class Transform;
struct BodyRecord;
struct ColliderRecord;

// Bullet's bodies and shapes and our records of them each lie together, in pools of the world (see
// pool.h): each step walks every body in the world several times over.
using BodyPool = Pool<sizeof(btRigidBody), 16>;
constexpr size_t kShapeSize = std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShape)});
using ShapePool = Pool<kShapeSize, 16>;

/// What a Bullet object's user pointer leads to: a body, or a collider with an object of its own (static
/// colliders and triggers).
struct Owner {
  BodyRecord* body = nullptr;
  ColliderRecord* collider = nullptr;
};

struct ColliderRecord {
  Collider* collider = nullptr;  // unregistered in OnDisable, before it can go away
  Transform* transform = nullptr;
  uint64_t order = 0;          // registration order: the order of query results and contacts
  BodyRecord* body = nullptr;  // the body it moves with, or null
  bool trigger = false;
  // The contact hooks that the components of the collider's object and of its body's want, as of
  // Component::ContactHooksVersion() `hooksVersion`, with `hooksBody` the body then. Beside `order` and
  // `body`, so that sorting out a contact reads one line of the record.
  unsigned hooks = 0;
  uint64_t hooksVersion = 0;
  const BodyRecord* hooksBody = nullptr;
  int childIndex = -1;                        // its place in the body's compound (solid colliders of a body)
  ShapePool::Ptr<btCollisionShape> shape;     // in the collider's frame, scaled
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers, placed at the shape's frame
  btTransform local;                          // the shape's frame in its body's frame
  WorldShape world;
  Vector3 min{0}, max{0};  // world bounds
  int layer = 0;
  void* leaf = nullptr;  // btDbvtNode in the tree of `layer`
  uint64_t version = 0;
  Owner owner;
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
  uint64_t order = 0;
  int depth = 0;  // in the hierarchy: parents are written back before their children
  // A body of several solid colliders holds them in a compound at the object's origin. A body of one
  // holds its shape itself, at the shape's frame, which `offset` gives in the object's frame: contacts
  // between such bodies are the shapes' own, with nothing around them to walk.
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = nullptr;  // the compound or the sole solid's shape
  btTransform offset = btTransform::getIdentity();
  BodyPool::Ptr<btRigidBody> body;
  std::vector<ColliderRecord*> solids;    // in compound order
  std::vector<ColliderRecord*> triggers;  // with objects of their own, moved with the body
  Owner owner;                            // beside `solids`: a contact goes from one to the other
  bool inWorld = false;
  int layer = 0;
  // The body's switches as the pair filter reads them, beside `owner` and `layer`: finding a crowd's
  // pairs does not visit the bodies' components.
  bool kinematic = false, detects = true;
  uint64_t version = 0;
  Vector3 previousPosition{0}, currentPosition{0};
  Quaternion previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool moved = false;    // placed by MovePosition or MoveRotation for this step
  bool written = false;  // its transform was written back this step

  /// The object's pose from Bullet's body, and Bullet's for an object's pose.
  btTransform ObjectPose() const { return body->getWorldTransform() * offset.inverse(); }
  btTransform BodyPose(const btTransform& object) const { return object * offset; }
};

struct JointRecord {
  CharacterJoint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRecord* a = nullptr;
  BodyRecord* b = nullptr;
};

/// A set of contact-pair keys for membership tests, open-addressed in one array that only grows.
class KeySet {
 public:
  /// Empties the set, with room for `expected` keys.
  void Clear(size_t expected);
  /// False when the key was there already.
  bool Insert(uint64_t key);
  bool Contains(uint64_t key) const;

 private:
  static constexpr uint64_t kEmpty = ~0ULL;  // no pair has it: collider orders stay below 2^32
  size_t Slot(uint64_t key) const;
  void Grow();
  std::vector<uint64_t> m_Slots;
  size_t m_Count = 0;
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  static bool Exists();
  static void Drop();

  PhysicsWorld();
  ~PhysicsWorld();

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ReshapeCollider(Collider& collider);
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  /// Mass, kinematic switch, gravity, damping, axes: read again from the component.
  void RefreshBody(BodyRecord& record);
  void AddJoint(CharacterJoint& joint);
  void RemoveJoint(CharacterJoint& joint);
  void RebuildJoint(JointRecord& record);
  void RefreshJoints();

  void Sync();
  void Step(float seconds);
  void SetGravity(const Vector3& gravity);
  Vector3 gravity() const { return m_Gravity; }

  // Queries; each calls `visit` with candidates whose bounds the cast or box may touch.
  template <typename Visit>
  void ForEachAlong(const Vector3& origin, const Vector3& direction, float maxDistance,
                    const Vector3& castExtent, int layerMask, Visit&& visit);
  /// As ForEachAlong, layer by layer in order, until `visit` answers true; answers whether it did.
  /// A tree is walked depth first, the second child before the first.
  template <typename Visit>
  bool AnyAlong(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& castExtent,
                int layerMask, Visit&& visit);
  template <typename Visit>
  void ForEachInBox(const Vector3& min, const Vector3& max, int layerMask, Visit&& visit);

  bool ignored(int a, int b) const { return (m_IgnoredLayers[a] >> b) & 1; }
  void SetIgnored(int a, int b, bool ignore);

  btDiscreteDynamicsWorld& dynamics() { return *m_World; }
  float interpolation = 0;  // 0 … 1 between the last step and the next
  float accumulator = 0;    // seconds not yet stepped, mirrored from the frame loop
  bool autoSimulation = true;
  bool queriesHitTriggers = true;
  bool warnedZeroDirection = false;

 private:
  struct Pair;
  struct Trees;
  void Attach(ColliderRecord& record);
  void Detach(ColliderRecord& record);
  void RebuildBody(BodyRecord& record);
  void PlaceCollider(ColliderRecord& record);
  void InsertLeaf(ColliderRecord& record);
  void RemoveLeaf(ColliderRecord& record);
  void AddToWorld(BodyRecord& record);
  void RemoveFromWorld(BodyRecord& record);
  void WriteBack();
  void FindContacts();
  Pair& NextPair();
  void Deliver(const Pair& pair, int kind);
  /// The contact hooks that a contact of `record` would call, from what the record last saw of them.
  static unsigned HooksOf(ColliderRecord& record);
  BodyRecord* FindBody(Rigidbody& rigidbody);

  // First, so that they go last: the records and Bullet's objects in them give their places back.
  Pool<sizeof(ColliderRecord), alignof(ColliderRecord)> m_ColliderPlaces;
  Pool<sizeof(BodyRecord), alignof(BodyRecord)> m_BodyPlaces;
  BodyPool m_BulletBodies;
  ShapePool m_Shapes;

  std::unique_ptr<btDefaultCollisionConfiguration> m_Configuration;
  std::unique_ptr<btCollisionDispatcher> m_Dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_Broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_Solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_World;
  std::unique_ptr<btOverlapFilterCallback> m_Filter;
  std::unique_ptr<Trees> m_Trees;

  std::vector<decltype(m_ColliderPlaces)::Ptr<ColliderRecord>> m_Colliders;
  std::vector<decltype(m_BodyPlaces)::Ptr<BodyRecord>> m_Bodies;
  std::vector<std::unique_ptr<JointRecord>> m_Joints;
  // The step walks only what takes part: with many characters most bodies are switched-off ragdolls and
  // most colliders belong to them, and walking those records each step costs a cache miss apiece.
  std::vector<BodyRecord*> m_WriteOrder;  // bodies in the world by depth, then order
  bool m_WriteOrderDirty = true;
  std::vector<BodyRecord*> m_Live;  // bodies in the world, in creation order
  bool m_LiveDirty = true;
  std::vector<ColliderRecord*> m_Standalone;  // colliders with an object of their own and no body
  bool m_StandaloneDirty = true;
  uint64_t m_LayersSeen = 0;  // SceneObject::LayerChanges() as of the last step
  void MembersChanged() { m_WriteOrderDirty = m_LiveDirty = m_StandaloneDirty = true; }
  uint64_t m_NextOrder = 1;
  Vector3 m_Gravity{0, -9.81f, 0};
  uint32_t m_IgnoredLayers[LayerMask::kLayerCount] = {};

  bool m_JointsDirty = false;

  // This step's and the last step's contacts: the first counts of each; the rest is kept storage, so
  // that finding contacts allocates nothing once the world has had its crowd.
  std::vector<Pair> m_Pairs, m_Previous;
  size_t m_PairCount = 0, m_PreviousCount = 0;
  KeySet m_PreviousKeys, m_CurrentKeys;
  std::unordered_map<uint64_t, ColliderRecord*> m_ByOrder;
  std::vector<ObjectHandle> m_ReceiverHandles;
};

/// Bullet and engine values.
inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine

#include "engine/physics/physics_world_queries_private.h"
