// The physics parts of the framework: contact relays filter by tag, the force-driven controller walks
// a character to a point, and a ragdoll stays out of the world until it is switched on, then falls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/physics/contact_relays.h"
#include "framework/physics/dragdoll_controller.h"
#include "framework/physics/force_based_character_controller.h"
#include "support/world.h"

namespace {

using namespace engine;
using TarnwickGames::DragdollController;
using TarnwickGames::ForceBasedCharacterController;

// Receives the wired event and counts its calls, apart from the lambdas that listen to the code
// events.
class Counter : public Component {
 public:
  int calls = 0;
  void Count() { ++calls; }
};

class PhysicsPartsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    TypeInfo& counter = TypeRegistry::Component<Counter>("Tests.Counter");
    TypeRegistry::Method(counter, "Count", &Counter::Count);
  }
  // The box is one unit high and centred at -0.5, so its top lies at y = 0.
  SceneObject& Floor() {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().setSize({60, 1, 60});
    return floor;
  }
  // The body is kinematic, so gravity and contacts do not shift it and it goes just where
  // MovePosition sends it.
  Rigidbody& Mover(const char* name, const char* tag, Vector3 at) {
    SceneObject& object = SceneObject::Create(name);
    object.setTag(tag);
    object.transform().setPosition(at);
    object.AddComponent<SphereCollider>().setRadius(0.2f);
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.setIsKinematic(true);
    return body;
  }
};

TEST_F(PhysicsPartsTest, RelaysPassContactsByTheOtherObjectsTag) {
  // All the relays sit on one object with one trigger box, so every contact reaches each of them
  // and only the filters decide who reports it.
  SceneObject& area = SceneObject::Create("Area");
  BoxCollider& box = area.AddComponent<BoxCollider>();
  box.setSize({2, 2, 2});
  box.setIsTrigger(true);
  auto& untagged = area.AddComponent<OnTriggerCallback>();  // the default filter: "Untagged"
  auto& players = area.AddComponent<OnTriggerCallback>();
  players.tagFilter = {"Player"};
  auto& none = area.AddComponent<OnTriggerCallback>();
  // An empty filter lets nothing through; it does not mean any tag. That is why "none" is absent
  // from every expected list.
  none.tagFilter.clear();
  auto& notEnemies = area.AddComponent<TriggerEvent>();
  // This relay works the other way round: it passes every tag except those listed, so both the
  // crate and the player get in.
  notEnemies.TagFilterExclude = {"Enemy"};
  Counter& counter = area.AddComponent<Counter>();
  players.onTriggerEnterEvent.Subscribe(&counter, &Counter::Count);

  std::vector<std::string> heard;
  auto record = [&heard](const char* relay) {
    // The returned listener keeps its own copy of the relay pointer, which stays valid because
    // each argument is a string literal. The list is held by reference, so all listeners add to
    // the same one.
    return [&heard, relay](Collider& other) {
      heard.push_back(std::string(relay) + ":" + other.sceneObject().name());
    };
  };
  untagged.onTriggerEnter.Subscribe(&area, record("untagged"));
  players.onTriggerEnter.Subscribe(&area, record("players"));
  players.onTriggerExit.Subscribe(&area, record("players-exit"));
  none.onTriggerEnter.Subscribe(&area, record("none"));
  // No real count here can be 99, so the check at the end fails if the exit event is never raised.
  size_t insideAtExit = 99;
  notEnemies.OnTriggerExitedEvent.Subscribe(
      &area, [&](Collider&) { insideAtExit = notEnemies.GetEnteredObjects().size(); });

  Rigidbody& player = Mover("Hero", "Player", {0, 0, -3});
  Mover("Guard", "Enemy", {0, 0, 0});
  Mover("Crate", "Untagged", {0.5f, 0, 0});
  // The box reaches one unit each way from the origin. The guard and the crate start inside it,
  // and the hero at z = -3 is well outside.
  Physics::Simulate(0.02f);
  EXPECT_EQ(heard, (std::vector<std::string>{"untagged:Crate"}));
  EXPECT_EQ(notEnemies.GetEnteredObjects().size(), 1u) << "the crate, not the guard";

  heard.clear();
  // The hero enters alone. The crate and the guard stay inside and must not be reported a second
  // time.
  player.MovePosition({0, 0, 0.2f});
  Physics::Simulate(0.02f);
  EXPECT_EQ(heard, (std::vector<std::string>{"players:Hero"}));
  EXPECT_EQ(counter.calls, 1) << "the wired event follows the code event";
  ASSERT_EQ(notEnemies.GetEnteredObjects().size(), 2u);

  heard.clear();
  // The listener runs during this step and reads the list from within the event, when only the
  // crate should be left on it.
  player.MovePosition({0, 0, 4});
  Physics::Simulate(0.02f);
  EXPECT_EQ(heard, (std::vector<std::string>{"players-exit:Hero"}));
  EXPECT_EQ(insideAtExit, 1u) << "the leaving collider is already off the list";
}

TEST_F(PhysicsPartsTest, LayersAndTagsAreSetOnAWholeHierarchy) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& child = SceneObject::Create("Child");
  SceneObject& grandchild = SceneObject::Create("Grandchild");
  child.transform().SetParent(&root.transform());
  grandchild.transform().SetParent(&child.transform());
  // Without the third argument only the object itself changes, so the child keeps layer 0. With it
  // the change goes down to the grandchild, not just one level.
  GameObjectExt::SetLayer(root, 7);
  EXPECT_EQ(root.layer(), 7);
  EXPECT_EQ(child.layer(), 0);
  GameObjectExt::SetLayer(root, 9, true);
  GameObjectExt::SetTag(root, "Enemy", true);
  EXPECT_EQ(grandchild.layer(), 9);
  EXPECT_EQ(grandchild.tag(), "Enemy");
}

TEST_F(PhysicsPartsTest, TheForceDrivenControllerWalksTheCharacterToAPoint) {
  Floor();
  SceneObject& hero = SceneObject::Create("Hero");
  SceneObject& bodyObject = SceneObject::Create("Body");
  bodyObject.transform().SetParent(&hero.transform());
  CapsuleCollider& capsule = bodyObject.AddComponent<CapsuleCollider>();
  capsule.setCenter({0, 0.9f, 0});
  capsule.setHeight(1.8f);
  capsule.setRadius(0.3f);
  Rigidbody& body = bodyObject.AddComponent<Rigidbody>();
  // With rotation frozen, contacts cannot tip the capsule over while it is being pushed along.
  body.setConstraints(RigidbodyConstraints::FreezeRotation);
  // As content does: every field is set before the controller wakes.
  hero.SetActive(false);
  // The object is inactive here, so the component does not wake until SetActive(true), when rb is
  // already assigned.
  auto& mover = hero.AddComponent<ForceBasedCharacterController>();
  mover.rb = Ref<Rigidbody>(body);
  hero.SetActive(true);

  // The character copies its body's position. If the body were still its child, each such move
  // would carry the body along as well.
  EXPECT_EQ(bodyObject.transform().parent(), nullptr) << "the body left the character";
  EXPECT_EQ(bodyObject.name(), "Hero_Body");
  ASSERT_NE(bodyObject.GetComponent<ForceBasedCharacterController::Link>(), nullptr);
  // A few frames let the body settle on the floor before the ground check is read.
  Frames(10);
  EXPECT_TRUE(mover.OnGround());

  const Vector3 goal(4, 0, 3);
  for (int frame = 0; frame < 240; ++frame) {
    Vector3 to = goal - hero.transform().position();
    // Only the horizontal distance steers; a small difference in height must not tilt the
    // direction.
    to.y = 0;
    const float distance = glm::length(to);
    // The input has full length beyond a metre and shrinks inside it, so the character slows
    // instead of overshooting. At the goal the distance can be zero, and the test avoids dividing
    // by it.
    mover.SetMoveDirection(distance > 1e-5f ? to / distance * std::min(distance, 1.0f) : Vector3(0));
    Frames(1);
  }
  Vector3 offset = hero.transform().position() - goal;
  offset.y = 0;
  EXPECT_LT(glm::length(offset), 0.1f);
  EXPECT_NEAR(glm::length(hero.transform().position() - body.transform().position()), 0, 1e-4f)
      << "the character follows its body";
  const Vector3 facing = body.transform().forward();
  // A dot product of 0.99 allows about 8 degrees between the facing and the straight line to the
  // goal.
  EXPECT_GT(glm::dot(facing, glm::normalize(Vector3(4, 0, 3))), 0.99f) << "it faced where it walked";

  mover.SetMoveDirection({0, 1, 0});  // straight up is no horizontal motion: it brakes
  EXPECT_EQ(mover.TargetXZVelocity(), Vector3(0));
  // Switching the controller off must also take its detached body out of play: it stops being
  // driven by forces and its capsule stops colliding.
  mover.setEnabled(false);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FALSE(capsule.enabled());
}

TEST_F(PhysicsPartsTest, ARagdollStaysOutOfTheWorldUntilSwitchedOnThenFallsAndRests) {
  Floor();
  SceneObject& character = SceneObject::Create("Character");
  // The parent is set before the position, and the position is in world space, so the heights
  // below are measured from the floor and not from the parent bone.
  auto bone = [&](const char* name, Transform* parent, Vector3 at, Vector3 size) -> Rigidbody& {
    SceneObject& object = SceneObject::Create(name);
    if (parent) object.transform().SetParent(parent);
    object.transform().setPosition(at);
    object.AddComponent<BoxCollider>().setSize(size);
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.setDrag(0.5f);
    body.setAngularDrag(2);
    body.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    return body;
  };
  Rigidbody& pelvis = bone("Hips", &character.transform(), {0, 1.0f, 0}, {0.4f, 0.25f, 0.25f});
  Rigidbody& chest = bone("Chest", &pelvis.transform(), {0, 1.4f, 0}, {0.4f, 0.45f, 0.25f});
  Rigidbody& head = bone("Head", &chest.transform(), {0, 1.8f, 0}, {0.25f, 0.25f, 0.25f});
  Rigidbody& leftLeg = bone("LeftUpperLeg", &pelvis.transform(), {-0.12f, 0.55f, 0}, {0.15f, 0.6f, 0.15f});
  Rigidbody& rightLeg = bone("RightUpperLeg", &pelvis.transform(), {0.12f, 0.55f, 0}, {0.15f, 0.6f, 0.15f});
  // The anchor is in the child's own space and marks the point about which it swings on the
  // parent.
  auto join = [](Rigidbody& child, Rigidbody& parent, Vector3 anchor) {
    CharacterJoint& joint = child.sceneObject().AddComponent<CharacterJoint>();
    joint.setConnectedBody(&parent);
    joint.setAnchor(anchor);
  };
  // Each anchor lies near the seam between two boxes. The chest's is at 1.4 - 0.22 = 1.18, between
  // the top of the hips at 1.125 and the middle of the chest; each leg's is at its upper end, 0.55
  // + 0.3 = 0.85.
  join(chest, pelvis, {0, -0.22f, 0});
  join(head, chest, {0, -0.12f, 0});
  join(leftLeg, pelvis, {0, 0.3f, 0});
  join(rightLeg, pelvis, {0, 0.3f, 0});

  DragdollController& ragdoll = character.AddComponent<DragdollController>();
  ragdoll.humanBones = {{"Hips", Ref<Transform>(pelvis.transform())},
                        {"Chest", Ref<Transform>(chest.transform())},
                        {"Head", Ref<Transform>(head.transform())},
                        {"LeftUpperLeg", Ref<Transform>(leftLeg.transform())},
                        {"RightUpperLeg", Ref<Transform>(rightLeg.transform())}};
  // Fills the slots by looking up bone names in humanBones, so the list must be complete and the
  // bodies in place before the call.
  ragdoll.AutoDetect();
  EXPECT_EQ(ragdoll.RootRb(), &pelvis);
  EXPECT_EQ(ragdoll.mSpine.get(), &chest);
  EXPECT_FALSE(ragdoll.lKnee) << "no such bone: the slot stays empty";
  ragdoll.setEnabled(false);

  // In this second a free body would fall to the floor, so an unchanged head height shows that the
  // bones are held.
  Frames(60);
  EXPECT_NEAR(head.transform().position().y, 1.8f, 1e-5f) << "switched off, the animation holds the bones";
  EXPECT_TRUE(pelvis.isKinematic());
  RaycastHit hit;
  // The ray drops along x = 0, z = 0, straight through the head, chest and hips. It can reach the
  // floor first only if their colliders are out of the way.
  EXPECT_EQ(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit) ? hit.collider->sceneObject().name() : "", "Floor")
      << "and their colliders are out of the world";

  // The order matters: forces do not move kinematic bodies, so the ragdoll has to be switched on
  // before it is pushed.
  ragdoll.setEnabled(true);
  ragdoll.AddForce({0, 0, 3}, chest.position(), 1, ForceMode::Impulse);
  // Read before the next frame, so the impulse must show in the velocity at once.
  EXPECT_GT(chest.velocity().z, 1.0f);
  // More than six seconds, enough for the parts to fall, slow down under their drag and come to
  // rest.
  Frames(400);
  for (Rigidbody* part : {&pelvis, &chest, &head, &leftLeg, &rightLeg}) {
    EXPECT_LT(part->transform().position().y, 0.5f) << part->sceneObject().name() << " lies on the floor";
    EXPECT_GT(part->transform().position().y, 0.0f) << part->sceneObject().name() << " is not under it";
    EXPECT_LT(glm::length(part->velocity()), 0.2f) << part->sceneObject().name();
  }
  // The head starts 0.4 above the chest. The limit leaves room for the joint to bend but not for
  // the parts to separate.
  EXPECT_LT(glm::length(head.transform().position() - chest.transform().position()), 0.6f) << "still joined";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PhysicsPartsTest, ARagdollsPushFallsOffWithDistance) {
  SceneObject& character = SceneObject::Create("Character");
  auto body = [&](const char* name, Vector3 at) -> Rigidbody& {
    SceneObject& object = SceneObject::Create(name);
    object.transform().SetParent(&character.transform());
    object.transform().setPosition(at);
    object.AddComponent<SphereCollider>().setRadius(0.1f);
    Rigidbody& rb = object.AddComponent<Rigidbody>();
    // Without gravity the velocities come from the push alone and can be compared with exact
    // values.
    rb.setUseGravity(false);
    return rb;
  };
  Rigidbody& near = body("Near", {0.5f, 0, 0});
  Rigidbody& far = body("Far", {2.5f, 0, 0});
  DragdollController& ragdoll = character.AddComponent<DragdollController>();
  // The slots are assigned by hand here, so the test depends on neither bone names nor AutoDetect.
  ragdoll.pelvis = Ref<Rigidbody>(near);
  ragdoll.head = Ref<Rigidbody>(far);
  // The slots were filled after the component was added, so switching it off and on runs its
  // enabling with the bodies in place.
  ragdoll.setEnabled(false);
  ragdoll.setEnabled(true);
  // VelocityChange ignores mass, so the velocity is the push times the fall-off: 4 x (1 - 0.5 / 2)
  // = 3. At 2.5 the same formula would give -1, so the fall-off has to stop at zero or the far
  // body would be pulled back.
  ragdoll.AddForce({4, 0, 0}, {0, 0, 0}, 2, ForceMode::VelocityChange);
  EXPECT_NEAR(near.velocity().x, 3, 1e-4f) << "0.5 of a fall-off of 2 away: three quarters";
  EXPECT_EQ(far.velocity(), Vector3(0)) << "beyond the fall-off: nothing";
}

}  // namespace
