/*
 * Runs the Bullet world behind the engine's colliders, rigidbodies and character joints, and keeps
 * trees of collider bounds, one per layer, for queries. Components and records point at each
 * other; solid colliders are part of their body's Bullet object, while triggers and colliders
 * without a body get their own. Step drives it all: Sync takes in what game code moved,
 * RefreshJoints builds pending constraints, Bullet advances once, WriteBack moves transforms and
 * tree leaves, and FindContacts calls the hooks. Transform versions separate game code's moves
 * from the world's own writes.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/constraints.h"
#include "engine/physics/physics_world_private.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr float kSleepLinear = 0.1f;    // metres per second below which a body may sleep
constexpr float kSleepAngular = 0.1f;   // radians per second
constexpr float kRestingSlop = 0.005f;  // metres: a resting contact may hover this far apart

std::unique_ptr<PhysicsWorld>& Instance() {
  static std::unique_ptr<PhysicsWorld> world;
  return world;
}

// The cast holds because Attach and RebuildBody set the user pointer to the Owner inside their
// record, which names either a body or a collider.
Owner* OwnerOf(const btCollisionObject* object) { return static_cast<Owner*>(object->getUserPointer()); }

// The body an object is, or the one its trigger belongs to; null for a collider that stands alone.
BodyRecord* BodyOf(const Owner* owner) {
  if (!owner) return nullptr;
  return owner->body ? owner->body : (owner->collider ? owner->collider->body : nullptr);
}

/// Decides which pairs Bullet looks at: layers, the collision switch, and at least one body that moves.
struct LayerFilter : btOverlapFilterCallback {
  const PhysicsWorld* world;
  explicit LayerFilter(const PhysicsWorld* w) : world(w) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const Owner* o0 = OwnerOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const Owner* o1 = OwnerOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (!o0 || !o1) return false;
    BodyRecord* b0 = BodyOf(o0);
    BodyRecord* b1 = BodyOf(o1);
    // A body's triggers are objects of their own, and without this test they would report the very
    // body that carries them.
    if (b0 && b0 == b1) return false;
    // A body counts with its own layer here, even if its solid colliders sit on objects with other
    // layers.
    const int l0 = o0->body ? o0->body->layer : o0->collider->layer;
    const int l1 = o1->body ? o1->body->layer : o1->collider->layer;
    if (world->ignored(l0, l1)) return false;
    if ((b0 && !b0->detects) || (b1 && !b1->detects)) return false;
    const bool trigger = (o0->collider && o0->collider->trigger) || (o1->collider && o1->collider->trigger);
    // A trigger needs a body on either side, and a kinematic one will do; two standalone colliders
    // never pair.
    if (trigger) return b0 || b1;
    const bool moves0 = b0 && !b0->kinematic;
    const bool moves1 = b1 && !b1->kinematic;
    // Solid pairs need a body that forces can move: dynamic against static or kinematic passes,
    // kinematic against kinematic or static does not.
    return moves0 || moves1;
  }
};

/// Reaches the contact hooks, which only the engine calls.
struct ContactHooks : Component {
  // `kind` indexes the table, 0 enter, 1 stay, 2 exit. Collide and Bit use the same numbering, so
  // all the tables must keep one order.
  static void Trigger(Component& component, int kind, Collider& other) {
    using Hook = void (Component::*)(Collider&);
    static const Hook hooks[] = {&ContactHooks::OnTriggerEnter, &ContactHooks::OnTriggerStay,
                                 &ContactHooks::OnTriggerExit};
    (component.*hooks[kind])(other);
  }
  static void Collide(Component& component, int kind, const Collision& collision) {
    using Hook = void (Component::*)(const Collision&);
    static const Hook hooks[] = {&ContactHooks::OnCollisionEnter, &ContactHooks::OnCollisionStay,
                                 &ContactHooks::OnCollisionExit};
    (component.*hooks[kind])(collision);
  }
  static constexpr unsigned kTriggers = kTriggerHooks, kCollisions = kCollisionHooks;
  static unsigned Wanted(const Component& component) { return WantedContactHooks(component); }
  static uint64_t Version() { return ContactHooksVersion(); }
  /// The bit of the hook of this kind of contact: 0 enter, 1 stay, 2 exit.
  static unsigned Bit(bool trigger, int kind) {
    static const unsigned triggerBits[] = {kTriggerEnterHook, kTriggerStayHook, kTriggerExitHook};
    static const unsigned collisionBits[] = {kCollisionEnterHook, kCollisionStayHook, kCollisionExitHook};
    return trigger ? triggerBits[kind] : collisionBits[kind];
  }
  /// Whether `component` overrides the hook of this kind of contact.
  static bool Wants(const Component& component, bool trigger, int kind) {
    return WantsHook(component, Bit(trigger, kind));
  }
};

btTransform Pose(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

bool Finite(const btTransform& t) {
  const btVector3& o = t.getOrigin();
  const btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.w());
}

/// Bullet's damping per step that matches drag of `drag` per second: v / (1 + drag × dt).
float Damping(float drag) {
  if (drag <= 0) return 0;
  const float dt = 0.02f;
  // Bullet scales velocity by (1 - damping)^dt each step, so this solves (1 - damping)^dt = 1 / (1
  // + drag × dt). Drag 1 gives 1 - 1.02^-50, about 0.63, which over 0.02 s is again a factor of 1
  // / 1.02.
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

ShapePool::Ptr<btCollisionShape> MakeShape(ShapePool& pool, const WorldShape& shape) {
  switch (shape.type) {
    case ShapeType::Box:
      // Sizes are held at a millimetre or more, so that a collider scaled to zero still has a
      // volume to collide with.
      return pool.Make<btCollisionShape, btBoxShape>(ToBullet(glm::max(shape.halfExtents, Vector3(1e-3f))));
    case ShapeType::Sphere:
      return pool.Make<btCollisionShape, btSphereShape>(std::max(shape.radius, 1e-3f));
    case ShapeType::Capsule:
      // Bullet's capsule height is the distance between the centres of its caps: half height 0.5
      // and radius 0.3 make a height of 1 and a capsule 1.6 tall.
      return pool.Make<btCollisionShape, btCapsuleShape>(std::max(shape.radius, 1e-3f), 2 * shape.halfHeight);
  }
  return nullptr;
}

// The number of ancestors, 0 for a root; WriteBack sorts by it to write parents before children.
int Depth(const Transform* transform) {
  int depth = 0;
  for (const Transform* at = transform->parent(); at; at = at->parent()) ++depth;
  return depth;
}

}  // namespace

bool detail::LayerStillIn(const ColliderRecord& record, int layerMask) {
  // Reads the object's layer as it is now rather than the recorded one, which Sync may not have
  // caught up with. Mask 40 holds layers 3 and 5: 40 >> 5 is 1, so layer 5 is in.
  return (layerMask >> record.collider->sceneObject().layer()) & 1;
}

// A contact between two colliders, kept from one step to the next to tell enter, stay and exit
// apart. `a` is the side with the lower order. The orders are stored as numbers so that they can
// be looked up even after a collider has left the world.
struct PhysicsWorld::Pair {
  uint64_t key = 0;
  Ref<Collider> a, b;
  uint64_t orderA = 0, orderB = 0;
  bool trigger = false;
  Collision forA, forB;  // what each side is told about the other
};

PhysicsWorld& PhysicsWorld::Get() {
  // Made on first use, so a caller that must not bring a world to life asks Exists first.
  if (!Instance()) Instance() = std::make_unique<PhysicsWorld>();
  return *Instance();
}
bool PhysicsWorld::Exists() { return Instance() != nullptr; }
void PhysicsWorld::Drop() { Instance().reset(); }

PhysicsWorld::PhysicsWorld()
    : m_Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Configuration.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<btDiscreteDynamicsWorld>(m_Dispatcher.get(), m_Broadphase.get(),
                                                        m_Solver.get(), m_Configuration.get())),
      m_Filter(std::make_unique<LayerFilter>(this)),
      m_Trees(std::make_unique<Trees>()) {
  // Bullet keeps only the pointer, so the filter has to live in a member as long as the world uses
  // it.
  m_World->getPairCache()->setOverlapFilterCallback(m_Filter.get());
  m_World->setGravity(ToBullet(m_Gravity));
  // Every step begins by bounding every object afresh, and only the step reads Bullet's bounds (queries
  // go through our own trees): a body placed between steps is bounded there, not at each placement.
  m_World->setForceUpdateAllAabbs(true);
}

// Takes things out in order of dependence: constraints refer to bodies, so they go first. Every
// component's m_Record is cleared too, since components can outlive the world and would otherwise
// point at freed records.
PhysicsWorld::~PhysicsWorld() {
  for (auto& joint : m_Joints) {
    if (joint->constraint) m_World->removeConstraint(joint->constraint.get());
    if (joint->joint) joint->joint->m_Record = nullptr;
  }
  for (auto& body : m_Bodies) {
    if (body->inWorld) m_World->removeRigidBody(body->body.get());
    body->rigidbody->m_Record = nullptr;
  }
  for (auto& collider : m_Colliders) {
    if (collider->object) m_World->removeCollisionObject(collider->object.get());
    RemoveLeaf(*collider);
    collider->collider->m_Record = nullptr;
  }
}

void PhysicsWorld::SetIgnored(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
  if (ignore) {
    // The matrix is kept symmetric, so a lookup works with the layers in either order: ignoring 3
    // and 8 sets bit 8 in row 3 and bit 3 in row 8.
    m_IgnoredLayers[a] |= 1u << b;
    m_IgnoredLayers[b] |= 1u << a;
  } else {
    m_IgnoredLayers[a] &= ~(1u << b);
    m_IgnoredLayers[b] &= ~(1u << a);
  }
  // Pairs already found were let through by the old matrix: filter them again.
  for (int i = m_World->getNumCollisionObjects() - 1; i >= 0; --i) {
    btCollisionObject* object = m_World->getCollisionObjectArray()[i];
    m_World->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                             m_Dispatcher.get());
  }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  m_Gravity = gravity;
  m_World->setGravity(ToBullet(gravity));
  for (auto& body : m_Bodies) {
    // Each body holds its own copy of gravity, and Bullet's world setter passes over sleeping
    // ones, so it is set body by body.
    if (body->inWorld && body->rigidbody->useGravity()) body->body->setGravity(ToBullet(gravity));
    // Wakes the body, as a sleeping one would hang where it is under the new gravity.
    if (body->inWorld) body->body->activate(true);
  }
}

// --- colliders ---

void PhysicsWorld::InsertLeaf(ColliderRecord& record) {
  record.world.Bounds(record.min, record.max);
  // The leaf holds the bounds just computed and points back at the record, which therefore must
  // leave the tree before it is freed.
  const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(record.min), ToBullet(record.max));
  btDbvt& tree = m_Trees->layers[record.layer];
  if (record.leaf) {
    // A record with a leaf is moved within its tree, which is right only while record.layer names
    // the tree that holds it.
    tree.update(static_cast<btDbvtNode*>(record.leaf), const_cast<btDbvtVolume&>(volume));
  } else {
    record.leaf = tree.insert(volume, &record);
  }
}

void PhysicsWorld::RemoveLeaf(ColliderRecord& record) {
  if (!record.leaf) return;
  m_Trees->layers[record.layer].remove(static_cast<btDbvtNode*>(record.leaf));
  record.leaf = nullptr;
}

void PhysicsWorld::PlaceCollider(ColliderRecord& record) {
  // Brings one collider up to date after a move: world shape, layer, tree leaf and its own Bullet
  // object if it has one. A solid in a body has none, and its Bullet pose comes from the body.
  record.world = record.collider->ComputeWorldShape();
  const int layer = record.collider->sceneObject().layer();
  if (layer != record.layer) {
    // The leaf goes first, because RemoveLeaf finds the tree through the old record.layer;
    // InsertLeaf then makes a new one in the new layer's tree.
    RemoveLeaf(record);
    record.layer = std::clamp(layer, 0, LayerMask::kLayerCount - 1);
  }
  InsertLeaf(record);
  // Remembering the version marks this pose as seen, so Sync leaves the collider alone until its
  // transform changes again.
  record.version = record.transform->version();
  if (record.object) record.object->setWorldTransform(Pose(record.world.center, record.world.rotation));
}

void PhysicsWorld::AddCollider(Collider& collider) {
  auto owned = m_ColliderPlaces.Make<ColliderRecord>();
  ColliderRecord& record = *owned;
  record.collider = &collider;
  record.transform = &collider.transform();
  // Bodies draw from the same counter. An order identifies a collider in contact keys and settles
  // ties in queries.
  record.order = m_NextOrder++;
  record.trigger = collider.isTrigger();
  record.layer = std::clamp(collider.sceneObject().layer(), 0, LayerMask::kLayerCount - 1);
  record.owner.collider = &record;
  collider.m_Record = &record;
  m_ByOrder[record.order] = &record;
  m_Colliders.push_back(std::move(owned));
  Attach(record);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderRecord* record = collider.m_Record;
  if (!record) return;
  // Detach and RemoveLeaf come before the erase below, as the body's lists and the tree hold raw
  // pointers to the record.
  Detach(*record);
  RemoveLeaf(*record);
  collider.m_Record = nullptr;
  m_ByOrder.erase(record->order);
  std::erase_if(m_Colliders, [record](const auto& r) { return r.get() == record; });
  MembersChanged();
}

void PhysicsWorld::ReshapeCollider(Collider& collider) {
  ColliderRecord* record = collider.m_Record;
  if (!record) return;
  // The trigger flag decides between joining a body and having an own object, so the collider
  // leaves under the old flag and returns under the new one, with a fresh shape.
  Detach(*record);
  record->trigger = collider.isTrigger();
  Attach(*record);
}

/// Joins the collider to its body's compound, or gives it an object of its own.
void PhysicsWorld::Attach(ColliderRecord& record) {
  MembersChanged();
  Rigidbody* rigidbody = record.collider->attachedRigidbody();
  // A body whose component has no record yet counts as none: the collider stands alone until
  // AddBody claims it.
  record.body = rigidbody ? rigidbody->m_Record : nullptr;
  record.world = record.collider->ComputeWorldShape();
  record.shape = MakeShape(m_Shapes, record.world);
  // Solids merge into the body, whose Bullet object is rebuilt around them. Triggers never do,
  // since a compound shares one set of contact flags and they must not push anything.
  if (record.body && !record.trigger) {
    record.body->solids.push_back(&record);
    RebuildBody(*record.body);
  } else {
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.shape.get());
    record.object->setUserPointer(&record.owner);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    record.object->setCollisionFlags(flags);
    record.object->setWorldTransform(Pose(record.world.center, record.world.rotation));
    // Set asleep so that Resting counts it as at rest, which lets a body sleeping on it keep its
    // contact.
    record.object->forceActivationState(ISLAND_SLEEPING);
    m_World->addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter,
                                btBroadphaseProxy::AllFilter);
    if (record.body) record.body->triggers.push_back(&record);
  }
  PlaceCollider(record);
}

void PhysicsWorld::Detach(ColliderRecord& record) {
  MembersChanged();
  if (record.object) {
    m_World->removeCollisionObject(record.object.get());
    record.object.reset();
  }
  if (record.body) {
    BodyRecord& body = *record.body;
    std::erase(body.triggers, &record);
    // Child indices follow positions in `solids`, so losing one means a rebuild, which also drops
    // the Bullet body that used the shape. A trigger is not in that list and costs none.
    if (std::erase(body.solids, &record)) RebuildBody(body);
    record.body = nullptr;
  }
  // Released only now, when neither the own object nor the body's shape points at it any more.
  record.shape.reset();
  record.childIndex = -1;
}

// --- bodies ---

BodyRecord* PhysicsWorld::FindBody(Rigidbody& rigidbody) { return rigidbody.m_Record; }

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
  auto owned = m_BodyPlaces.Make<BodyRecord>();
  BodyRecord& record = *owned;
  record.rigidbody = &rigidbody;
  record.transform = &rigidbody.transform();
  record.order = m_NextOrder++;
  record.depth = Depth(record.transform);
  record.layer = std::clamp(rigidbody.sceneObject().layer(), 0, LayerMask::kLayerCount - 1);
  record.owner.body = &record;
  // Both poses start equal, so interpolation has nothing to blend before the first step.
  record.currentPosition = record.previousPosition = record.transform->position();
  record.currentRotation = record.previousRotation = record.transform->rotation();
  rigidbody.m_Record = &record;
  m_Bodies.push_back(std::move(owned));
  MembersChanged();
  // Colliders already enabled below the body were static until now: they join it.
  for (Collider* collider : rigidbody.sceneObject().GetComponentsInChildren<Collider>()) {
    if (collider->m_Record && collider->attachedRigidbody() == &rigidbody) {
      // Detach also takes the collider from a body further up, if it was part of one, since the
      // nearer body now owns it.
      Detach(*collider->m_Record);
      Attach(*collider->m_Record);
    }
  }
  // Attach has already rebuilt the body for each solid; this call also covers a body that got
  // none.
  RebuildBody(record);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
  BodyRecord* record = rigidbody.m_Record;
  if (!record) return;
  if (record->inWorld) {
    // Velocities are saved in the component, and RebuildBody starts from them if the body is added
    // again.
    rigidbody.m_Velocity = FromBullet(record->body->getLinearVelocity());
    rigidbody.m_AngularVelocity = FromBullet(record->body->getAngularVelocity());
  }
  RemoveFromWorld(*record);
  for (auto& joint : m_Joints) {
    if (joint->a == record) joint->a = nullptr;
    if (joint->b == record) joint->b = nullptr;
  }
  // Copied because the record is freed before its members are attached anew.
  std::vector<ColliderRecord*> members = record->solids;
  members.insert(members.end(), record->triggers.begin(), record->triggers.end());
  record->solids.clear();
  record->triggers.clear();
  // Must be null before the Attach calls below: attachedRigidbody may still return this component,
  // and its null record is what makes the collider static.
  rigidbody.m_Record = nullptr;
  std::erase_if(m_Bodies, [record](const auto& r) { return r.get() == record; });
  MembersChanged();
  // Its colliders stay, as static colliders or under a body further up.
  for (ColliderRecord* member : members) {
    // Unhooked by hand, as Detach would rebuild the dying body once for every solid.
    member->body = nullptr;
    if (member->object) {
      m_World->removeCollisionObject(member->object.get());
      member->object.reset();
    }
    Attach(*member);
  }
}

void PhysicsWorld::RemoveFromWorld(BodyRecord& record) {
  if (!record.inWorld) return;
  for (auto& joint : m_Joints) {
    // Constraints hold references to the Bullet bodies, so they go before either body leaves. The
    // joint's record stays, and RefreshJoints can build a new constraint later.
    if (joint->constraint && (joint->a == &record || joint->b == &record)) {
      m_World->removeConstraint(joint->constraint.get());
      joint->constraint.reset();
    }
  }
  m_World->removeRigidBody(record.body.get());
  record.inWorld = false;
  MembersChanged();
}

void PhysicsWorld::AddToWorld(BodyRecord& record) {
  if (record.inWorld || !record.body) return;
  m_World->addRigidBody(record.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  record.inWorld = true;
  MembersChanged();
  // The body is constructed with mass 0, as a static one; RefreshBody gives it its real mass,
  // flags and gravity.
  RefreshBody(record);
}

/// Gives the body its solid colliders' shape: the one shape, or a compound of several. A body without one
/// stays out of the world: that is how switched-off ragdolls cost nothing.
void PhysicsWorld::RebuildBody(BodyRecord& record) {
  Vector3 velocity = record.rigidbody->m_Velocity, spin = record.rigidbody->m_AngularVelocity;
  if (record.inWorld) {
    // The live velocities win over the stored ones, so adding or removing a collider in flight
    // does not stop the body.
    velocity = FromBullet(record.body->getLinearVelocity());
    spin = FromBullet(record.body->getAngularVelocity());
  }
  RemoveFromWorld(record);
  record.body.reset();
  record.compound.reset();
  record.shape = nullptr;
  record.offset = btTransform::getIdentity();
  m_JointsDirty = true;
  // Without solids the velocities are parked in the component until a collider comes back.
  if (record.solids.empty()) {
    record.rigidbody->m_Velocity = velocity;
    record.rigidbody->m_AngularVelocity = spin;
    return;
  }
  // A fixed order makes position in `solids` equal to the compound's child index, which ColliderOf
  // relies on to turn a contact back into a collider.
  std::sort(record.solids.begin(), record.solids.end(),
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
  const Transform& t = *record.transform;
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  // For a unit rotation the conjugate is the inverse; it takes world poses into the object's
  // frame.
  const Quaternion inverse = glm::conjugate(rotation);
  for (size_t i = 0; i < record.solids.size(); ++i) {
    ColliderRecord& solid = *record.solids[i];
    solid.world = solid.collider->ComputeWorldShape();
    if (!solid.shape) solid.shape = MakeShape(m_Shapes, solid.world);
    solid.local = Pose(inverse * (solid.world.center - position), inverse * solid.world.rotation);
    solid.childIndex = int(i);
  }
  if (record.solids.size() == 1) {
    record.shape = record.solids.front()->shape.get();
    // With one shape the Bullet body sits at the collider's pose, not the object's: a collider 1 m
    // above the origin gives an offset of (0, 1, 0). A compound carries the poses in its children
    // and keeps the identity.
    record.offset = record.solids.front()->local;
  } else {
    record.compound = std::make_unique<btCompoundShape>(false, int(record.solids.size()));
    for (ColliderRecord* solid : record.solids)
      record.compound->addChildShape(solid->local, solid->shape.get());
    record.shape = record.compound.get();
  }
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record.shape);
  info.m_startWorldTransform = record.BodyPose(Pose(position, rotation));
  record.body = m_BulletBodies.Make<btRigidBody>(info);
  record.body->setUserPointer(&record.owner);
  record.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
  // The body was built from this very pose, so Sync must not take it for a teleport.
  record.version = t.version();
  record.currentPosition = record.previousPosition = position;
  record.currentRotation = record.previousRotation = rotation;
  AddToWorld(record);
  // Set last, once RefreshBody has turned the static body into a moving or kinematic one.
  record.body->setLinearVelocity(ToBullet(velocity));
  record.body->setAngularVelocity(ToBullet(spin));
}

// Applies the component's settings to the Bullet body. A body in the world is taken out first and
// put back afterwards, so that Bullet sorts it anew by its flags and runs LayerFilter again for
// its pairs.
void PhysicsWorld::RefreshBody(BodyRecord& record) {
  if (!record.body) return;
  const Rigidbody& rb = *record.rigidbody;
  const bool wasInWorld = record.inWorld;
  if (wasInWorld) {
    m_World->removeRigidBody(record.body.get());
    record.inWorld = false;
  }
  btRigidBody& body = *record.body;
  record.kinematic = rb.isKinematic();
  record.detects = rb.detectCollisions();
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic()) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // Comes after setMassProps, which marks a body of mass 0 as static; `flags` has that bit
    // cleared, leaving only kinematic.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    // Inertia follows from shape and mass, so a rebuilt shape or a changed mass has to pass
    // through here.
    record.shape->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    body.setCollisionFlags(flags);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  body.updateInertiaTensor();
  body.setDamping(Damping(rb.drag()), Damping(rb.angularDrag()));
  const int c = rb.constraints();
  // A factor of 0 keeps the solver from changing velocity along that axis.
  body.setLinearFactor(btVector3(c & int(RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 c & int(RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 c & int(RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
  body.setAngularFactor(btVector3(c & int(RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  c & int(RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  c & int(RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
  if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete) {
    btVector3 min, max;
    record.shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // Fast movement is swept with a sphere sized from the thinnest side of the bounds. A side of
    // 0.4 m gives 0.2, so sweeping starts above 0.1 m of travel per step, with a radius of 0.16.
    const float smallest = std::max(0.01f, float(std::min({size.x(), size.y(), size.z()})) / 2);
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    body.setCcdMotionThreshold(0);
  }
  if (wasInWorld) {
    m_World->addRigidBody(record.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    record.inWorld = true;
  }
  // Must follow addRigidBody, which hands the world's gravity to the body, and setMassProps, as
  // Bullet stores gravity as a force scaled by mass.
  if (rb.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(m_Gravity));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  // A joint may have been waiting for this body to enter the world; this lets RefreshJoints try it
  // again.
  m_JointsDirty = true;
}

// --- joints ---

void PhysicsWorld::AddJoint(CharacterJoint& joint) {
  auto record = std::make_unique<JointRecord>();
  record->joint = &joint;
  joint.m_Record = record.get();
  m_Joints.push_back(std::move(record));
  // No constraint is made yet: the bodies may not be in the world, so it waits for RefreshJoints
  // in the next step.
  m_JointsDirty = true;
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
  JointRecord* record = joint.m_Record;
  if (!record) return;
  // Bullet's world keeps a raw pointer to the constraint, so it is removed before the record that
  // owns it is erased.
  if (record->constraint) m_World->removeConstraint(record->constraint.get());
  joint.m_Record = nullptr;
  std::erase_if(m_Joints, [record](const auto& r) { return r.get() == record; });
}

void PhysicsWorld::RebuildJoint(JointRecord& record) {
  if (record.constraint) {
    m_World->removeConstraint(record.constraint.get());
    // An empty constraint is what marks a joint for rebuilding with its current settings.
    record.constraint.reset();
  }
  m_JointsDirty = true;
}

void PhysicsWorld::RefreshJoints() {
  if (!m_JointsDirty) return;
  m_JointsDirty = false;
  for (auto& owned : m_Joints) {
    JointRecord& record = *owned;
    // Joints that already have a constraint are left alone, so one dirty flag for all of them
    // stays cheap.
    if (record.constraint) continue;
    CharacterJoint& joint = *record.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    record.a = own ? own->m_Record : nullptr;
    record.b = joint.connectedBody() ? joint.connectedBody()->m_Record : nullptr;
    // A joint whose own body, or named partner, is not in the world is skipped; RefreshBody raises
    // the flag again when a body enters.
    if (!record.a || !record.a->inWorld) continue;
    if (joint.connectedBody() && (!record.b || !record.b->inWorld)) continue;
    // The joint's frame: the anchor, x along the twist axis, y along the swing axis.
    const Vector3 x = glm::length(joint.axis()) > 1e-6f ? glm::normalize(joint.axis()) : Vector3(1, 0, 0);
    // Removes the part of the swing axis that lies along the twist axis. If nothing is left, as
    // with parallel axes, world y steps in, or z when the twist axis is itself nearly vertical.
    Vector3 y = joint.swingAxis() - x * glm::dot(joint.swingAxis(), x);
    y = glm::length(y) > 1e-6f ? glm::normalize(y)
                               : (std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1));
    y = glm::normalize(y - x * glm::dot(y, x));
    const Vector3 z = glm::cross(x, y);
    // The constructor reads row by row, so this order puts x, y and z into the columns.
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    // In the object's frame, then in the frame of Bullet's body, which may sit at the shape's centre.
    const btTransform anchor(basis, ToBullet(joint.anchor()));
    const btTransform worldFrame = record.a->ObjectPose() * anchor;
    const btTransform frameA = record.a->offset.inverse() * anchor;
    std::unique_ptr<btConeTwistConstraint> constraint;
    if (record.b) {
      // The partner's frame is derived from where the joint is now, so the pose at this moment
      // becomes the joint's neutral one.
      const btTransform frameB = record.b->body->getWorldTransform().inverse() * worldFrame;
      constraint = std::make_unique<btConeTwistConstraint>(*record.a->body, *record.b->body, frameA, frameB);
    } else {
      // Without a partner the joint holds its body to a fixed place in the world.
      constraint = std::make_unique<btConeTwistConstraint>(*record.a->body, frameA);
    }
    constexpr float kRadians = 0.0174532925f;
    constexpr float kSmallest = 1;  // degrees: a zero span makes the cone solver jitter
    // Bullet's twist limit is symmetric, so the wider side counts for both: limits of -20 and 70
    // degrees allow 70 either way.
    const float twist =
        std::max(kSmallest, std::max(std::abs(joint.lowTwistLimit()), std::abs(joint.highTwistLimit())));
    constraint->setLimit(std::max(kSmallest, joint.swing2Limit()) * kRadians,
                         std::max(kSmallest, joint.swing1Limit()) * kRadians, twist * kRadians);
    constraint->setDamping(0.1f);
    // The flag asks whether to disable collisions between the linked bodies, hence the negation.
    m_World->addConstraint(constraint.get(), !joint.enableCollision());
    record.constraint = std::move(constraint);
  }
}

// --- the step ---

void PhysicsWorld::Sync() {
  // The list of bodies in the world is cached, so bodies that are switched off cost nothing per
  // step.
  if (m_LiveDirty) {
    m_Live.clear();
    for (auto& body : m_Bodies) {
      if (body->inWorld) m_Live.push_back(body.get());
    }
    m_LiveDirty = false;
  }
  // A record takes its object's layer when it is made: only a change since the last step can differ.
  const bool layersMoved = SceneObject::LayerChanges() != m_LayersSeen;
  m_LayersSeen = SceneObject::LayerChanges();
  for (BodyRecord* live : m_Live) {
    BodyRecord& record = *live;
    if (!record.inWorld) continue;
    btRigidBody& body = *record.body;
    const int layer = layersMoved
                          ? std::clamp(record.rigidbody->sceneObject().layer(), 0, LayerMask::kLayerCount - 1)
                          : record.layer;
    if (layer != record.layer) {
      // Stored before the body is added again, because LayerFilter reads it when Bullet looks for
      // pairs.
      record.layer = layer;
      m_World->removeRigidBody(&body);
      m_World->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      RefreshBody(record);
      for (ColliderRecord* member : record.solids) PlaceCollider(*member);
    }
    const uint64_t version = record.transform->version();
    if (version != record.version) {
      // Game code moved the transform: a teleport.
      const Transform& t = *record.transform;
      const btTransform pose = record.BodyPose(Pose(t.position(), t.rotation()));
      body.setWorldTransform(pose);
      // Setting both transforms hides the jump from Bullet, which would otherwise read it as
      // motion. The previous pose below is set for the same reason, so drawing does not slide
      // between the two places.
      body.setInterpolationWorldTransform(pose);
      body.activate(true);
      record.currentPosition = record.previousPosition = t.position();
      record.currentRotation = record.previousRotation = t.rotation();
      record.version = version;
      for (ColliderRecord* member : record.solids) PlaceCollider(*member);
      for (ColliderRecord* member : record.triggers) PlaceCollider(*member);
    }
    // Handled after a teleport, so a target for the position alone keeps the rotation the
    // transform was just given.
    if (record.movePosition || record.moveRotation) {
      btTransform object = record.ObjectPose();
      if (record.movePosition) object.setOrigin(ToBullet(*record.movePosition));
      if (record.moveRotation) object.setRotation(ToBullet(*record.moveRotation));
      const btTransform pose = record.BodyPose(object);
      body.setWorldTransform(pose);
      // A kinematic body keeps its old interpolation transform, since Bullet takes its velocity
      // from the difference: 0.1 m in a 0.02 s step is 5 m/s, which is what pushes other bodies.
      if (!body.isKinematicObject()) body.setInterpolationWorldTransform(pose);
      body.activate(true);
      record.movePosition.reset();
      record.moveRotation.reset();
      // Tells WriteBack to write the pose even for a kinematic body, which it otherwise skips.
      record.moved = true;
    }
  }
  if (m_StandaloneDirty) {
    m_Standalone.clear();
    for (auto& collider : m_Colliders) {
      // A body's trigger moves with the body.
      if (collider->object && !collider->body) m_Standalone.push_back(collider.get());
    }
    m_StandaloneDirty = false;
  }
  for (ColliderRecord* standalone : m_Standalone) {
    ColliderRecord& record = *standalone;
    if (layersMoved && record.collider->sceneObject().layer() != record.layer) {
      m_World->removeCollisionObject(record.object.get());
      m_World->addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
      record.object->forceActivationState(ISLAND_SLEEPING);
      PlaceCollider(record);
    } else if (record.transform->version() != record.version) {
      // A standalone collider has no velocity, so a changed version simply places it anew.
      PlaceCollider(record);
    }
  }
}

void PhysicsWorld::WriteBack() {
  if (m_WriteOrderDirty) {
    m_WriteOrder.clear();
    for (auto& body : m_Bodies) {
      if (body->inWorld) m_WriteOrder.push_back(body.get());
    }
    for (BodyRecord* body : m_WriteOrder) body->depth = Depth(body->transform);
    // Parents come first, because moving a parent carries its children along; a child body written
    // earlier would be dragged off its simulated pose.
    std::sort(m_WriteOrder.begin(), m_WriteOrder.end(), [](const BodyRecord* x, const BodyRecord* y) {
      return x->depth != y->depth ? x->depth < y->depth : x->order < y->order;
    });
    m_WriteOrderDirty = false;
  }
  for (BodyRecord* record : m_WriteOrder) {
    if (!record->inWorld) continue;
    btRigidBody& body = *record->body;
    // Sleeping bodies and kinematic ones without a move are not written, so their transforms keep
    // their version.
    const bool moving = record->moved || (!body.isKinematicObject() && body.isActive());
    record->moved = false;
    // Done even for a body at rest, so that interpolation settles on its final pose instead of
    // replaying the last movement.
    record->previousPosition = record->currentPosition;
    record->previousRotation = record->currentRotation;
    if (!moving) continue;
    btTransform pose = record->ObjectPose();
    if (!Finite(pose)) {
      // A body that blew up goes back to where it was, at rest, and the world goes on.
      Log::Warning("A body reached a position that is not a number; it was put back", record->rigidbody);
      pose = Pose(record->currentPosition, record->currentRotation);
      body.setWorldTransform(record->BodyPose(pose));
      body.setInterpolationWorldTransform(record->BodyPose(pose));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.clearForces();
    }
    record->currentPosition = FromBullet(pose.getOrigin());
    record->currentRotation = glm::normalize(FromBullet(pose.getRotation()));
    record->transform->SetPositionAndRotation(record->currentPosition, record->currentRotation);
    record->written = true;
  }
  // A second pass, once every transform is in place: shapes are computed from final poses, and the
  // versions noted here keep Sync from taking these writes for teleports.
  for (BodyRecord* record : m_WriteOrder) {
    if (!record->written) continue;
    record->written = false;
    record->version = record->transform->version();
    for (ColliderRecord* member : record->solids) {
      member->world = member->collider->ComputeWorldShape();
      InsertLeaf(*member);
      member->version = member->transform->version();
    }
    for (ColliderRecord* member : record->triggers) PlaceCollider(*member);
  }
}

void PhysicsWorld::Step(float seconds) {
  Sync();
  RefreshJoints();
  // Zero substeps makes Bullet take one step of exactly `seconds`, without its own accumulator or
  // clock.
  m_World->stepSimulation(seconds, 0, seconds);
  WriteBack();
  // Constraints follow bodies, so they are applied once the bodies' transforms are written; hooks
  // then run last and see the finished poses.
  SourceConstraint::ApplyAll();
  FindContacts();
}

// --- contacts ---

namespace {

ColliderRecord* ColliderOf(const Owner* owner, int index) {
  if (!owner) return nullptr;
  if (owner->collider) return owner->collider;
  const auto& solids = owner->body->solids;
  if (solids.empty()) return nullptr;
  // For a compound the index is the child's position in `solids`. A single shape gives no usable
  // index, so the first solid stands in.
  return index >= 0 && size_t(index) < solids.size() ? solids[size_t(index)] : solids.front();
}

Vector3 VelocityOf(const ColliderRecord& record) {
  // Static colliders and bodies outside the world count as standing still.
  if (!record.body || !record.body->inWorld) return Vector3(0);
  return FromBullet(record.body->body->getLinearVelocity());
}

// True for static colliders too, as their objects are kept asleep; a body that sleeps on the floor
// thus forms a resting pair with it.
bool Resting(const ColliderRecord& record) {
  const btCollisionObject* object = record.object                        ? record.object.get()
                                    : (record.body && record.body->body) ? record.body->body.get()
                                                                         : nullptr;
  return !object || !object->isActive();
}

}  // namespace

void PhysicsWorld::FindContacts() {
  // The last step's pairs move over and their old slots are reused; the counts, not the vector
  // sizes, say how many are valid.
  m_Pairs.swap(m_Previous);
  m_PreviousCount = m_PairCount;
  m_PairCount = 0;
  m_PreviousKeys.Clear(m_PreviousCount);
  for (size_t i = 0; i < m_PreviousCount; ++i) m_PreviousKeys.Insert(m_Previous[i].key);

  const int manifolds = m_Dispatcher->getNumManifolds();
  // Room for new pairs as well as for resting ones carried over below, so the set need not grow
  // midway.
  m_CurrentKeys.Clear(size_t(manifolds) + m_PreviousCount);
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* manifold = m_Dispatcher->getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const Owner* o0 = OwnerOf(manifold->getBody0());
    const Owner* o1 = OwnerOf(manifold->getBody1());
    int deepest = 0;
    for (int p = 1; p < points; ++p) {
      // Distance is negative where shapes overlap, so the smallest is the deepest: of 0.002, -0.01
      // and 0.001 the second point speaks for the manifold.
      if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance())
        deepest = p;
    }
    const btManifoldPoint& first = manifold->getContactPoint(deepest);
    ColliderRecord* c0 = ColliderOf(o0, first.m_index0);
    ColliderRecord* c1 = ColliderOf(o1, first.m_index1);
    if (!c0 || !c1 || c0 == c1) continue;
    const bool trigger = c0->trigger || c1->trigger;
    const float slop = trigger ? 0.0f : kRestingSlop;
    // At a gap of 0.003 m a collision still counts as touching, while a trigger needs a distance
    // of 0 or less.
    if (first.getDistance() > slop) continue;  // a near miss
    // A contact that no component on either side would hear of is not kept: a crowd's bodies jostle.
    const unsigned kinds = trigger ? ContactHooks::kTriggers : ContactHooks::kCollisions;
    if (!(HooksOf(*c0) & kinds) && !(HooksOf(*c1) & kinds)) continue;
    const bool swapped = c1->order < c0->order;
    ColliderRecord* a = swapped ? c1 : c0;
    ColliderRecord* b = swapped ? c0 : c1;
    // With the lower order in the upper half, a pair has the same key whichever way round Bullet
    // reports it: orders 7 and 3 give 3 × 2^32 + 7.
    const uint64_t key = (a->order << 32) | (b->order & 0xffffffffu);
    // Several manifolds can lead to the same two colliders; only the first becomes a pair, so no
    // hook hears of it twice in a step.
    if (!m_CurrentKeys.Insert(key)) continue;
    Pair& pair = NextPair();
    pair.key = key;
    pair.a = Ref<Collider>(a->collider);
    pair.b = Ref<Collider>(b->collider);
    pair.orderA = a->order;
    pair.orderB = b->order;
    pair.trigger = trigger;
    if (trigger) continue;
    // What each side learns: the other collider, the relative velocity and the points.
    auto fill = [&](Collision& out, ColliderRecord& self, ColliderRecord& other, bool selfIsBody0) {
      out.collider = Ref<Collider>(other.collider);
      out.rigidbody = Ref<Rigidbody>(other.body ? other.body->rigidbody : nullptr);
      // As seen from the receiving side: one that moves at 3 m/s along x against a resting object
      // is told (-3, 0, 0).
      out.relativeVelocity = VelocityOf(other) - VelocityOf(self);
      out.impulse = Vector3(0);
      out.contacts.clear();
      for (int p = 0; p < points; ++p) {
        const btManifoldPoint& point = manifold->getContactPoint(p);
        if (point.getDistance() > slop) continue;
        ContactPoint contact;
        const Vector3 normalOnB = FromBullet(point.m_normalWorldOnB);
        // Bullet's normal points from body 1 towards body 0. Turning it for the other side makes
        // it point at the receiver in both cases.
        contact.normal = selfIsBody0 ? normalOnB : -normalOnB;
        contact.point = FromBullet(selfIsBody0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
        contact.separation = point.getDistance();
        contact.thisCollider = Ref<Collider>(self.collider);
        contact.otherCollider = Ref<Collider>(other.collider);
        out.impulse += contact.normal * float(point.getAppliedImpulse());
        out.contacts.push_back(contact);
      }
    };
    fill(pair.forA, *a, *b, !swapped);
    fill(pair.forB, *b, *a, swapped);
  }

  // Enter and stay in the order found, then exit for the pairs that ended.
  for (size_t i = 0, found = m_PairCount; i < found; ++i) {
    const bool known = m_PreviousKeys.Contains(m_Pairs[i].key);
    Deliver(m_Pairs[i], known ? 1 : 0);
  }
  for (size_t i = 0; i < m_PreviousCount; ++i) {
    Pair& pair = m_Previous[i];
    if (m_CurrentKeys.Contains(pair.key)) continue;
    // A collider that left the world is no longer listed, so its pair cannot rest on and goes to
    // exit.
    auto ra = m_ByOrder.find(pair.orderA);
    auto rb = m_ByOrder.find(pair.orderB);
    const bool bothRegistered = ra != m_ByOrder.end() && rb != m_ByOrder.end();
    if (bothRegistered && Resting(*ra->second) && Resting(*rb->second)) {
      // Bullet skips pairs whose objects both sleep: the contact goes on.
      m_CurrentKeys.Insert(pair.key);
      Pair& kept = NextPair();
      kept = pair;
      Deliver(kept, 1);
      continue;
    }
    Deliver(pair, 2);
  }
}

PhysicsWorld::Pair& PhysicsWorld::NextPair() {
  // Slots are never given back, so after a busy step later ones reuse the pairs and the storage of
  // their points.
  if (m_PairCount == m_Pairs.size()) {
    // A new slot holds as many points as a manifold has, so that reusing it never grows it.
    Pair& added = m_Pairs.emplace_back();
    for (Collision* side : {&added.forA, &added.forB}) side->contacts.reserve(MANIFOLD_CACHE_SIZE);
  }
  Pair& pair = m_Pairs[m_PairCount++];
  for (Collision* side : {&pair.forA, &pair.forB}) {
    side->collider = {};
    side->rigidbody = {};
    side->relativeVelocity = side->impulse = Vector3(0);
    side->contacts.clear();  // the points' storage stays
  }
  return pair;
}

void KeySet::Clear(size_t expected) {
  // At least twice the expected keys and a power of two: 20 expected keys go from 16 through 32 to
  // 64. A larger table from before is kept.
  size_t size = 16;
  while (size < expected * 2) size *= 2;
  if (m_Slots.size() < size) m_Slots.resize(size);
  std::fill(m_Slots.begin(), m_Slots.end(), kEmpty);
  m_Count = 0;
}

size_t KeySet::Slot(uint64_t key) const {
  // Works because the size is a power of two. The search steps to the next slot on a collision and
  // ends at the key or an empty slot, which exists because Insert keeps at least half of them
  // free.
  const size_t mask = m_Slots.size() - 1;
  size_t slot = size_t((key * 0x9e3779b97f4a7c15ULL) >> 17) & mask;
  while (m_Slots[slot] != kEmpty && m_Slots[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

bool KeySet::Insert(uint64_t key) {
  // With 16 slots the ninth key makes 18 > 16, so the table doubles to 32 first.
  if (m_Slots.empty() || (m_Count + 1) * 2 > m_Slots.size()) Grow();
  const size_t slot = Slot(key);
  // The result tells a new key from a known one, which FindContacts uses to drop duplicates.
  if (m_Slots[slot] == key) return false;
  m_Slots[slot] = key;
  ++m_Count;
  return true;
}

bool KeySet::Contains(uint64_t key) const { return !m_Slots.empty() && m_Slots[Slot(key)] == key; }

void KeySet::Grow() {
  std::vector<uint64_t> old;
  // Keys must be inserted again rather than copied, as their slots depend on the table's size.
  old.swap(m_Slots);
  m_Slots.assign(std::max<size_t>(16, old.size() * 2), kEmpty);
  m_Count = 0;
  for (uint64_t key : old) {
    if (key != kEmpty) Insert(key);
  }
}

unsigned PhysicsWorld::HooksOf(ColliderRecord& record) {
  const uint64_t version = ContactHooks::Version();
  // The answer is cached until the hooks' version changes or the collider joins another body, as
  // FindContacts asks for every manifold.
  if (record.hooksVersion == version && record.hooksBody == record.body) return record.hooks;
  unsigned hooks = 0;
  const SceneObject& object = record.collider->sceneObject();
  for (const Component* component : object.components()) hooks |= ContactHooks::Wanted(*component);
  // The body's components hear of contacts as well; if the body sits on the collider's own object
  // they were counted above.
  if (record.body && record.body->rigidbody && &record.body->rigidbody->sceneObject() != &object) {
    for (const Component* component : record.body->rigidbody->sceneObject().components())
      hooks |= ContactHooks::Wanted(*component);
  }
  record.hooks = hooks;
  record.hooksVersion = version;
  record.hooksBody = record.body;
  return hooks;
}

void PhysicsWorld::Deliver(const Pair& pair, int kind) {
  Collider* a = pair.a.get();
  Collider* b = pair.b.get();
  if (!a || !b) return;  // one of them is gone: nobody to tell about the other
  const unsigned bit = ContactHooks::Bit(pair.trigger, kind);
  auto tell = [&](Collider& self, Collider& other, const Collision& collision) {
    // A collider without a record has no cached hooks, so it goes on to the full search instead of
    // being skipped.
    if (self.m_Record && !(HooksOf(*self.m_Record) & bit)) return;  // nobody on this side listens
    // Receivers are gathered as handles before any hook runs, because a hook may destroy
    // components or change the list being walked.
    m_ReceiverHandles.clear();
    for (Component* component : self.sceneObject().components()) {
      if (ContactHooks::Wants(*component, pair.trigger, kind))
        m_ReceiverHandles.push_back(component->handle());
    }
    // The body the contact was found with, as the collider's record has it; searching the parents for it
    // costs a walk over their components.
    Rigidbody* body = self.m_Record ? (self.m_Record->body ? self.m_Record->body->rigidbody : nullptr)
                                    : self.attachedRigidbody();
    if (body && &body->sceneObject() != &self.sceneObject()) {
      for (Component* component : body->sceneObject().components()) {
        if (ContactHooks::Wants(*component, pair.trigger, kind))
          m_ReceiverHandles.push_back(component->handle());
      }
    }
    if (m_ReceiverHandles.empty()) return;
    const ObjectHandle otherHandle = other.handle();
    for (size_t i = 0; i < m_ReceiverHandles.size(); ++i) {
      // Looked up afresh each time: a receiver that an earlier hook destroyed or switched off is
      // passed over.
      auto* component = static_cast<Component*>(Object::Find(m_ReceiverHandles[i]));
      if (!component || !component->isActiveAndEnabled()) continue;
      auto* still = static_cast<Collider*>(Object::Find(otherHandle));
      // Once the other collider is gone there is nothing left to report, so the remaining
      // receivers are not called.
      if (!still) return;
      if (pair.trigger) {
        Guarded(component, [&] { ContactHooks::Trigger(*component, kind, *still); });
      } else {
        Guarded(component, [&] { ContactHooks::Collide(*component, kind, collision); });
      }
    }
  };
  tell(*a, *b, pair.forA);
  // The hooks on the first side may have destroyed either collider, so both are found again before
  // the second side is told.
  if (Collider* stillB = static_cast<Collider*>(Object::Find(pair.b.handle()))) {
    if (Collider* stillA = static_cast<Collider*>(Object::Find(pair.a.handle())))
      tell(*stillB, *stillA, pair.forB);
  }
}

}  // namespace engine
