// The physics world: bodies fall and rest, queries are exact and ignore what they start inside, contacts
// come once each, layers filter, kinematic bodies push, runs repeat bit for bit, bad input is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/constraints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/world.h"

namespace {

using namespace engine;

/// Counts the contact hooks of its object.
class ContactRecorder : public Component {
 public:
  // Public so that a test can read the counts directly; each hook adds one to its own counter.
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  // Names of the other side in the order of the enter calls, triggers and collisions together;
  // stay and exit add nothing here.
  std::vector<std::string> others;

 protected:
  void OnTriggerEnter(Collider& other) override {
    ++triggerEnter;
    others.push_back(other.sceneObject().name());
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider&) override { ++triggerExit; }
  void OnCollisionEnter(const Collision& collision) override {
    ++collisionEnter;
    // Stores a copy of the name, so the record can be read whatever later happens to the other
    // object.
    others.push_back(collision.sceneObject()->name());
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
};

class PhysicsTest : public testing_support::WorldTest {
 protected:
  // Places the object before the collider is added and returns the collider, through which a test
  // reaches the object. No Rigidbody is added, so the box stays where it is put unless the caller
  // adds one. The default rotation is the identity, with w given first.
  BoxCollider& Box(const char* name, Vector3 position, Vector3 size,
                   Quaternion rotation = Quaternion(1, 0, 0, 0)) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().SetPositionAndRotation(position, rotation);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.setSize(size);
    return box;
  }
  // Makes a body that falls freely unless the caller makes it kinematic. It returns the Rigidbody,
  // from which the object and its transform can be reached.
  Rigidbody& Ball(const char* name, Vector3 position, float radius = 0.5f) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().setPosition(position);
    object.AddComponent<SphereCollider>().setRadius(radius);
    return object.AddComponent<Rigidbody>();
  }
  // The top face lies at y 0, so a resting ball has its centre at its radius, 0.5 by default. The
  // floor ends at 20 in x and z.
  void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
};

TEST_F(PhysicsTest, ASphereFallsAndRestsOnABoxFloor) {
  Floor();
  Rigidbody& ball = Ball("Ball", {0, 4, 0});
  Frames(60);
  EXPECT_LT(ball.transform().position().y, 3.0f) << "it falls";
  Frames(240);
  // Rest height is the floor top plus the radius: 0 + 0.5.
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(ball.velocity()), 0.05f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PhysicsTest, RaysHitBoxesSpheresAndCapsulesAtTheExactPointAndNormal) {
  // Turning about a slanted axis leaves no face of the box aligned with the world axes, so an
  // answer from its bounds would not pass.
  const Quaternion turned = glm::angleAxis(glm::radians(30.0f), glm::normalize(Vector3(0.2f, 1, 0.1f)));
  BoxCollider& box = Box("Wall", {0, 1, 10}, {8, 2, 0.4f}, turned);
  SceneObject& ballObject = SceneObject::Create("Ball");
  ballObject.transform().setPosition({10, 0, 0});
  ballObject.AddComponent<SphereCollider>().setRadius(1.5f);
  SceneObject& pillarObject = SceneObject::Create("Pillar");
  pillarObject.transform().setPosition({-10, 0, 0});
  CapsuleCollider& pillar = pillarObject.AddComponent<CapsuleCollider>();
  pillar.setRadius(0.5f);
  // Height counts both caps: 3 less two radii of 0.5 leaves a straight part from y -1 to 1. The
  // cap case below therefore measures from a centre at y 1.
  pillar.setHeight(3);

  struct Case {
    const char* name;
    Vector3 surfacePoint, normal;
  };
  // Near an edge of the long wall, where a general solver's normals drift most.
  const Vector3 wallNormal = turned * Vector3(0, 0, -1);
  // The box has half sizes 4, 1 and 0.2, so this local point lies on the front face, 0.05 from its
  // end and 0.03 from its top edge.
  const Vector3 nearEdge = box.transform().TransformPoint({3.95f, 0.97f, -0.2f});
  const Vector3 capTop = Vector3(-10, 1, 0) + glm::normalize(Vector3(0.3f, 1, 0)) * 0.5f;
  const Case cases[] = {
      {"Wall", nearEdge, wallNormal},
      {"Ball", Vector3(10, 0, 0) + glm::normalize(Vector3(-1, 0.5f, -0.2f)) * 1.5f,
       glm::normalize(Vector3(-1, 0.5f, -0.2f))},
      {"Pillar", Vector3(-9.5f, 0.4f, 0), Vector3(1, 0, 0)},
      {"Pillar", capTop, glm::normalize(Vector3(0.3f, 1, 0))},
  };
  for (const Case& c : cases) {
    // Aims against the normal but slightly askew, so that a result which merely returned the
    // reversed ray direction as the normal would fail.
    const Vector3 direction = -glm::normalize(c.normal + Vector3(0.1f, -0.05f, 0.07f));
    const float back = 3;
    // Backing off from the known surface point along the ray makes the expected distance exactly
    // 3, whatever the shape.
    const Vector3 origin = c.surfacePoint - direction * back;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, direction, hit)) << c.name;
    EXPECT_EQ(hit.collider->sceneObject().name(), c.name);
    EXPECT_NEAR(glm::length(hit.point - c.surfacePoint), 0, 1e-4f) << c.name;
    // Both are unit vectors, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1, 1e-5f) << c.name;
    EXPECT_NEAR(hit.distance, back, 1e-4f) << c.name;
  }
}

TEST_F(PhysicsTest, CastsIgnoreCollidersThatTheyStartInside) {
  Floor();
  SceneObject& character = SceneObject::Create("Character");
  character.transform().setPosition({0, 0, 0});
  CapsuleCollider& body = character.AddComponent<CapsuleCollider>();
  // Half the height of 1.8, so the capsule stands on the object's origin and reaches from y 0 to
  // 1.8.
  body.setCenter({0, 0.9f, 0});
  body.setHeight(1.8f);
  body.setRadius(0.3f);
  Box("Crate", {0, 0.5f, 3}, {1, 1, 1});

  RaycastHit hit;
  // The ground check starts inside the character's own capsule and finds the floor below it.
  ASSERT_TRUE(Physics::SphereCast({0, 0.3f, 0}, 0.2f, {0, -1, 0}, hit, 0.2f));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Floor");
  // The sphere's lowest point starts at 0.3 - 0.2 = 0.1 above the floor, and that gap is the
  // distance it travels.
  EXPECT_NEAR(hit.distance, 0.1f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Crate");
  // The crate is 1 deep around z 3, so its near face is at z 2.5.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
  ASSERT_TRUE(Physics::BoxCast({0, 0.5f, 0}, {0.2f, 0.1f, 0.5f}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Crate");
  // The second argument holds half sizes: the front of the moving box starts at z 0.5 and meets
  // the face at 2.5 after 2.0.
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

  // The yes-or-no casts stop at the first hit: they answer as the nearest-hit casts do.
  Box("Sensor", {3, 0.5f, 0}, {1, 1, 1}).setIsTrigger(true);
  // A radius of 0 selects a ray in the loop below, a larger one a sphere; hits is the answer that
  // both forms of the query must give.
  struct Cast {
    Vector3 origin, direction;
    float radius, distance;
    int layers;
    QueryTriggerInteraction triggers;
    bool hits;
  };
  const int all = Physics::kAllLayers, none = 0;
  const auto ignore = QueryTriggerInteraction::Ignore, collide = QueryTriggerInteraction::Collide;
  const Cast casts[] = {
      {{0, 0.3f, 0}, {0, -1, 0}, 0.2f, 0.2f, all, ignore, true},   // the ground check, inside the capsule
      {{0, 0.6f, 0}, {0, -1, 0}, 0.2f, 0.2f, all, ignore, false},  // lifted too far above the floor
      {{0, 0.5f, 0}, {0, 0, 1}, 0, 10, all, ignore, true},         // the crate
      {{0, 0.5f, 0}, {0, 0, 1}, 0, 2, all, ignore, false},         // short of it
      {{0, 0.5f, 0}, {0, 0, 1}, 0, 10, none, ignore, false},       // no layer asked for
      {{0, 0.5f, 0}, {1, 0, 0}, 0, 10, all, ignore, false},        // only the sensor that way
      {{0, 0.5f, 0}, {1, 0, 0}, 0.1f, 10, all, collide, true},     // which a cast may see
  };
  for (size_t i = 0; i < std::size(casts); ++i) {
    const Cast& c = casts[i];
    RaycastHit nearest;
    // This form fills in the nearest hit, the one after it takes no hit argument. Both get the
    // same distance, layers and trigger setting, so a difference can come only from the form of
    // the query.
    const bool expected =
        c.radius > 0
            ? Physics::SphereCast(c.origin, c.radius, c.direction, nearest, c.distance, c.layers, c.triggers)
            : Physics::Raycast(c.origin, c.direction, nearest, c.distance, c.layers, c.triggers);
    const bool any =
        c.radius > 0 ? Physics::SphereCast(c.origin, c.radius, c.direction, c.distance, c.layers, c.triggers)
                     : Physics::Raycast(c.origin, c.direction, c.distance, c.layers, c.triggers);
    EXPECT_EQ(expected, c.hits) << "cast " << i;
    EXPECT_EQ(any, c.hits) << "cast " << i;
  }
}

// A follower is placed again only when it, a source or a setting changed; each of those places it.
TEST_F(PhysicsTest, AParentConstraintFollowsWhateverMovedItsSourcesItselfOrItsSettings) {
  SceneObject& holder = SceneObject::Create("Holder");
  SceneObject& source = SceneObject::Create("Source");
  // The source hangs under a holder so that it can also be moved without its own transform being
  // touched.
  source.transform().SetParent(&holder.transform(), false);
  SceneObject& follower = SceneObject::Create("Follower");
  ParentConstraint& follow = follower.AddComponent<ParentConstraint>();
  follow.AddSource({Ref<Transform>(source.transform()), 1});
  // Applies the constraints by hand and reads the position straight after, so each check covers
  // the single change made just before it, with no frame in between.
  auto at = [&] {
    SourceConstraint::ApplyAll();
    return follower.transform().position();
  };
  EXPECT_NEAR(glm::length(at() - Vector3(0)), 0, 1e-5f);
  source.transform().setPosition({1, 0, 0});
  EXPECT_NEAR(glm::length(at() - Vector3(1, 0, 0)), 0, 1e-5f) << "the source moved";
  // The source keeps its local position (1, 0, 0), and the holder's move lifts it to (1, 2, 0) in
  // the world.
  holder.transform().setPosition({0, 2, 0});
  EXPECT_NEAR(glm::length(at() - Vector3(1, 2, 0)), 0, 1e-5f) << "what holds the source moved";
  follower.transform().setPosition({5, 5, 5});
  EXPECT_NEAR(glm::length(at() - Vector3(1, 2, 0)), 0, 1e-5f) << "the follower was moved away";
  // Index 0 is the source added above. Its offset carries the follower from (1, 2, 0) to (1, 2,
  // 1).
  follow.SetTranslationOffset(0, {0, 0, 1});
  EXPECT_NEAR(glm::length(at() - Vector3(1, 2, 1)), 0, 1e-5f) << "an offset was set";
  follow.setWeight(0);
  EXPECT_NEAR(glm::length(at() - Vector3(0)), 0, 1e-5f) << "the weight was set: the rest pose";
  follow.setWeight(1);
  // Detaching with true keeps the source at (1, 2, 0) in the world. With the offset the follower
  // belongs at (1, 2, 1), and the holder's later move to y 9 must not show.
  source.transform().SetParent(nullptr, true);
  holder.transform().setPosition({0, 9, 0});
  EXPECT_NEAR(glm::length(at() - Vector3(1, 2, 1)), 0, 1e-5f) << "a former holder no longer counts";
}

// Contacts that nobody would hear of are not kept; a listener that joins during one hears it begin.
TEST_F(PhysicsTest, AListenerThatJoinsARestingContactHearsItEnterStayAndExit) {
  Floor();
  // Starts 0.1 above its resting height, so the contact begins after a short drop, during the
  // first frames.
  Rigidbody& ball = Ball("Ball", {0, 0.6f, 0});
  Rigidbody& other = Ball("Other", {3, 0.6f, 0});
  other.sceneObject().AddComponent<ContactRecorder>();  // a type that listens, beside ones that do not
  // A contact that ends shows that the floor's and the balls' own components do not listen.
  Rigidbody& teacher = Ball("Teacher", {-3, 0.6f, 0});
  Frames(10);
  teacher.transform().setPosition({-3, 8, 0});
  // By the end of this wait the ball has long been lying on the floor, so the recorder added next
  // joins a contact already under way.
  Frames(50);
  ContactRecorder& events = ball.sceneObject().AddComponent<ContactRecorder>();
  Frames(10);
  EXPECT_EQ(events.collisionEnter, 1);
  // Stay comes once a physics step, and a step is longer than a 1/60 s frame. Ten frames therefore
  // hold fewer than ten steps, one of which is spent on the enter.
  EXPECT_GE(events.collisionStay, 5);
  EXPECT_EQ(events.others, std::vector<std::string>{"Floor"});
  ball.transform().setPosition({0, 5, 0});
  // One frame can pass without a physics step; two are enough to reach one, and the exit is found
  // in a step.
  Frames(2);
  EXPECT_EQ(events.collisionExit, 1);
  EXPECT_EQ(other.GetComponent<ContactRecorder>()->collisionEnter, 1) << "the other ball heard its own";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitOnceEachToBothSides) {
  BoxCollider& area = Box("Area", {0, 0, 5}, {2, 2, 2});
  area.setIsTrigger(true);
  ContactRecorder& areaEvents = area.sceneObject().AddComponent<ContactRecorder>();
  Rigidbody& mover = Ball("Mover", {0, 0, 0}, 0.25f);
  // Kinematic, so it goes where MovePosition sends it, and gravity cannot pull it off the line
  // through the area.
  mover.setIsKinematic(true);
  ContactRecorder& moverEvents = mover.sceneObject().AddComponent<ContactRecorder>();
  // Along z at 0.1 a step: inside the area from about z 3.75 to 6.25.
  int stepsInside = 0;
  for (int i = 1; i <= 100; ++i) {
    const Vector3 at(0, 0, 0.1f * float(i));
    // The target has to be set before the step, since the step is what carries the body there.
    mover.MovePosition(at);
    Physics::Simulate(0.02f);
    // Half the area plus the radius is 1 + 0.25. This holds for z from 3.8 to 6.2, which is 25
    // steps.
    if (std::abs(at.z - 5) < 1.25f) ++stepsInside;
  }
  for (ContactRecorder* events : {&areaEvents, &moverEvents}) {
    EXPECT_EQ(events->triggerEnter, 1);
    EXPECT_EQ(events->triggerExit, 1);
    // The first step inside reports an enter and no stay, hence one less. The tolerance of 1
    // covers a boundary step that may be judged either way.
    EXPECT_NEAR(events->triggerStay, stepsInside - 1, 1);
    EXPECT_EQ(events->collisionEnter, 0);
  }
  EXPECT_EQ(areaEvents.others, std::vector<std::string>{"Mover"});
  EXPECT_EQ(moverEvents.others, std::vector<std::string>{"Area"});

  // A body whose trigger is a child: removing the body leaves the trigger in place, static.
  SceneObject& sensor = SceneObject::Create("Sensor");
  sensor.transform().SetParent(&mover.transform());
  sensor.AddComponent<SphereCollider>().setIsTrigger(true);
  Physics::Simulate(0.02f);
  // Destroys the Rigidbody and not its object, so the child sensor lives on. The steps before and
  // after let the world take in the sensor with its body and then without it.
  Destroy(&mover, true);
  Physics::Simulate(0.02f);
  RaycastHit hit;
  // The ray starts 3 above wherever the sensor is now, so the check does not depend on where
  // parenting placed it. Triggers must be asked for, or the ray would pass through.
  EXPECT_TRUE(Physics::Raycast(sensor.transform().position() + Vector3(0, 3, 0), {0, -1, 0}, hit, 5,
                               Physics::kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PhysicsTest, LayersAndMasksFilterQueriesAndCollisions) {
  BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  floor.sceneObject().setLayer(8);
  Box("Glass", {0, 1, 3}, {2, 2, 0.1f}).sceneObject().setLayer(9);
  Physics::Simulate(0.02f);  // layers set after the colliders were added join their trees at the next step
  Box("Wall", {0, 1, 6}, {2, 2, 0.1f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Glass");
  // The mask has every bit but 9, so the ray passes through the glass at z 3 and reaches the wall
  // at z 6.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, ~(1 << 9)));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
  // Nothing here is on layer 12, so a ray that crosses both panes still reports no hit.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, 1 << 12));
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 0.2f, 1 << 9).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 1, 3}, 0.2f, 1 << 0).empty());
  EXPECT_TRUE(Physics::CheckSphere({0, 1, 6}, 0.2f));

  Rigidbody& falls = Ball("Ghost", {-5, 2, 0});
  falls.sceneObject().setLayer(10);
  Rigidbody& rests = Ball("Solid", {5, 2, 0});
  Physics::IgnoreLayerCollision(8, 10);
  // Asked with the layers swapped: the setting belongs to the pair, not to an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
  Frames(120);
  EXPECT_LT(falls.transform().position().y, -1.0f) << "the ignored layer falls through the floor";
  EXPECT_NEAR(rests.transform().position().y, 0.5f, 0.02f);
  // Nothing else disturbs the resting ball here, so the change of layer alone has to end its
  // contact with the floor.
  rests.sceneObject().setLayer(10);  // long after it came to rest
  Frames(120);
  EXPECT_LT(rests.transform().position().y, -1.0f) << "moved to the ignored layer, it falls through";
}

TEST_F(PhysicsTest, AKinematicBodyMovedByMovePositionPushesDynamicBodies) {
  Floor();
  SceneObject& pusherObject = SceneObject::Create("Pusher");
  pusherObject.transform().setPosition({-3, 0.5f, 0});
  pusherObject.AddComponent<BoxCollider>();
  Rigidbody& pusher = pusherObject.AddComponent<Rigidbody>();
  pusher.setIsKinematic(true);
  SceneObject& crateObject = SceneObject::Create("Crate");
  crateObject.transform().setPosition({0, 0.5f, 0});
  crateObject.AddComponent<BoxCollider>();
  Rigidbody& crate = crateObject.AddComponent<Rigidbody>();
  ContactRecorder& events = crateObject.AddComponent<ContactRecorder>();
  // Lets the crate settle first, so that the start measured next is a resting position and the
  // later gain comes from the push.
  Frames(30);
  const float start = crate.transform().position().x;
  for (int i = 1; i <= 150; ++i) {
    // Steps of 0.03 every 0.02 s make 1.5 m/s; 150 of them carry the pusher from x -3 to 1.5,
    // through the place where the crate stood.
    pusher.MovePosition({-3 + 0.03f * float(i), 0.5f, 0});
    Physics::Simulate(0.02f);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.5f, 1e-4f);
  EXPECT_GT(crate.transform().position().x, start + 1.2f) << "pushed ahead of the kinematic body";
  EXPECT_GE(events.collisionEnter, 2) << "the floor and the pusher";
}

TEST_F(PhysicsTest, TheSameSceneTwiceGivesTheSamePositionsBitForBit) {
  // Builds the scene, runs it and returns plain floats. Pointers to the bodies must not leave this
  // function, because the world is reset between the two runs.
  auto run = [this] {
    Floor();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
      // Spreads the bodies over three columns in x and two rows in z, each one 0.9 higher than the
      // last. They land on one another, so many contacts feed into the result.
      const Vector3 at(float(i % 3) * 0.6f - 0.6f, 1 + float(i) * 0.9f, float(i % 2) * 0.3f);
      if (i % 2) {
        bodies.push_back(&Ball("Ball", at, 0.3f));
      } else {
        // The turn is i radians, so the boxes start at different angles and strike on edges and
        // corners.
        BoxCollider& box =
            Box("Box", at, {0.6f, 0.6f, 0.6f}, glm::angleAxis(float(i), glm::normalize(Vector3(1, 2, 3))));
        bodies.push_back(&box.sceneObject().AddComponent<Rigidbody>());
      }
    }
    Frames(150);
    std::vector<float> values;
    for (Rigidbody* body : bodies) {
      const Vector3 p = body->transform().position();
      const Quaternion q = body->transform().rotation();
      // Seven numbers a body, 84 in all for the twelve.
      values.insert(values.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return values;
  };
  const std::vector<float> first = run();
  // The second run has to start from an empty world; bodies left from the first would take part in
  // it.
  World::Reset();
  const std::vector<float> second = run();
  ASSERT_EQ(first.size(), second.size());
  // Compared with no tolerance, because a difference in the last bit would already show that the
  // runs parted.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
}

TEST_F(PhysicsTest, ABodyOrAFloorWhoseColliderSitsOffItsOriginIsPlacedByItsObject) {
  // A floor whose box hangs below its object, turned a quarter about y: its top is still at y = 0.
  SceneObject& floor = SceneObject::Create("Floor");
  floor.transform().setEulerAngles({0, 90, 0});
  BoxCollider& slab = floor.AddComponent<BoxCollider>();
  slab.setSize({40, 1, 40});
  slab.setCenter({0, -0.5f, 0});
  // A standing figure: its capsule's centre 0.9 m above its feet, its rotation free.
  SceneObject& figure = SceneObject::Create("Figure");
  // The origin is at the feet, so the figure starts 1 above the floor and has to drop onto it.
  figure.transform().setPosition({2, 1, 3});
  CapsuleCollider& capsule = figure.AddComponent<CapsuleCollider>();
  capsule.setRadius(0.3f);
  capsule.setHeight(1.8f);
  capsule.setCenter({0, 0.9f, 0});
  Rigidbody& body = figure.AddComponent<Rigidbody>();
  Frames(240);
  EXPECT_NEAR(figure.transform().position().y, 0, 0.02f) << "the feet rest on the floor";
  EXPECT_NEAR(figure.transform().position().x, 2, 0.02f);
  // The body reports the object's origin at the feet, not the centre of its capsule 0.9 above.
  EXPECT_LT(glm::length(body.position() - figure.transform().position()), 1e-4f);

  // Turned half about x around its feet, it hangs from them: the capsule's centre goes 0.9 m down.
  body.setPosition({-4, 3, 0});
  body.setRotation(glm::angleAxis(glm::radians(180.0f), Vector3(1, 0, 0)));
  EXPECT_LT(glm::length(body.position() - Vector3(-4, 3, 0)), 1e-4f) << "the body answers its object's pose";
  RaycastHit hit;
  Frames(3);  // the colliders follow the body at the end of the next step
  ASSERT_TRUE(Physics::Raycast({-4, 10, 0}, {0, -1, 0}, hit, 20, ~0));
  EXPECT_EQ(hit.collider, &capsule);
  // Upside down, the capsule reaches from y 3 down to 1.2, so a ray from above meets it at the
  // feet. The tolerance covers the short fall in three frames.
  EXPECT_NEAR(hit.point.y, 3, 0.02f) << "the capsule hangs from the feet, its far end up at them";
  Frames(240);
  EXPECT_LT(glm::length(body.position() - figure.transform().position()), 1e-4f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PhysicsTest, SettingsReadIntoABodyInTheWorldTakeEffectAsASettersWould) {
  Floor();
  Rigidbody& held = Ball("Held", {0, 3, 0});
  Rigidbody& ghost = Ball("Ghost", {3, 3, 0});
  // Both bodies are in the running world before their settings are read, so the new values have to
  // reach bodies that are already simulated.
  Frames(1);
  ReadFields(held, ParseYaml("m_IsKinematic: true", "held.yaml"));
  ReadFields(ghost, ParseYaml("m_DetectCollisions: false", "ghost.yaml"));
  Frames(60);
  EXPECT_NEAR(held.transform().position().y, 3, 1e-4f) << "kinematic: gravity leaves it be";
  EXPECT_LT(ghost.transform().position().y, -1) << "it falls through the floor";
}

TEST_F(PhysicsTest, NotANumberIsRefusedAndTeleportsAreTakenUp) {
  Floor();
  Rigidbody& ball = Ball("Ball", {0, 0.5f, 0});
  Frames(10);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A value that is not a number would spread through later steps, so the force, the velocity and
  // the target are each tried and the position is checked after ten more frames.
  ball.AddForce({nan, 0, 0});
  ball.setVelocity({0, nan, 0});
  ball.MovePosition({nan, 1, 1});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {nan, -1, 0}, hit));
  // A zero direction has no way to go and counts as a miss, although the floor lies below.
  EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, 0, 0}, hit));
  EXPECT_TRUE(Logged(LogType::Warning, "not a number"));
  Frames(10);
  const Vector3 p = ball.transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  // The same query with a proper direction still finds something, so the refused calls did not
  // spoil the world.
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));

  // Moves the object and not the body. The ray further down shows that the collider went along.
  ball.transform().setPosition({6, 0.5f, -2});
  Frames(5);
  EXPECT_NEAR(ball.transform().position().x, 6, 1e-3f);
  EXPECT_NEAR(ball.transform().position().z, -2, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({6, 5, -2}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Ball");

  // Placed far off, by its body and by moving a floor under it, it rests on what it was placed on.
  BoxCollider& ledge = Box("Ledge", {40, -0.5f, 0}, {4, 1, 4});
  Frames(60);  // asleep by now
  ball.setPosition({40, 0.5f, 0});
  Frames(30);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "on the ledge";
  // The ledge goes first and the ball after it. At x -60 the floor is out of reach too, so the
  // ball stays up only if the move of the ledge was taken in.
  ledge.transform().setPosition({-60, -0.5f, 0});
  ball.setPosition({-60, 0.5f, 0});
  Frames(30);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "on the ledge, moved";
}

}  // namespace
