// The object model: handles go stale with their object, hooks run in order and only where they should,
// and errors in game code are logged and survived.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "support/world.h"

namespace {

using namespace engine;

// The order of hook calls across all recorders of a test. Tests clear it again after their setup
// when only the later calls matter.
std::vector<std::string> s_Calls;

// Writes each hook it receives into s_Calls under its label, so that one list shows how the hooks
// of several components interleave.
class Recorder : public Component {
 public:
  // Set after AddComponent returns. A hook that already runs inside AddComponent still logs the
  // default "r".
  std::string label = "r";

 protected:
  void OnCreate() override { s_Calls.push_back(label + ".create"); }
  void OnEnable() override { s_Calls.push_back(label + ".enable"); }
  void OnStart() override { s_Calls.push_back(label + ".start"); }
  void OnFrame() override { s_Calls.push_back(label + ".frame"); }
  void OnDisable() override { s_Calls.push_back(label + ".disable"); }
  void OnDestroy() override { s_Calls.push_back(label + ".destroy"); }
};

// Has the same hooks as Recorder but is a type of its own, so it can be given a different
// execution order.
class Early : public Recorder {};

class Plain : public Component {};

class Thrower : public Component {
 public:
  int frames = 0;

 protected:
  void OnFrame() override {
    // The count goes up before the throw, so it tells how often the hook was entered and not how
    // often it finished.
    ++frames;
    throw std::runtime_error("thrown in a frame");
  }
};

class SelfDestroyer : public Component {
 public:
  bool ranAfterDestroy = false;

 protected:
  void OnStart() override {
    // The second argument asks for destruction at once, while this hook is still running on the
    // object. The write below is valid only because the memory is kept until the end of the frame.
    Destroy(&sceneObject(), true);
    ranAfterDestroy = true;  // the object's memory is still there until the frame ends
  }
};

class Follower : public Component {
 public:
  Ref<SceneObject> leader;
  int frames = 0;

 protected:
  void OnFrame() override {
    // Counted before the leader is used, so frames that fail are included.
    ++frames;
    leader->transform().position();  // throws once the leader is gone
  }
};

class ObjectModelTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    s_Calls.clear();
    TypeRegistry::Component<Recorder>("Tests.Recorder");
    // Lower numbers run first, so Early comes before components that keep the default order.
    TypeRegistry::Component<Early>("Tests.Early").executionOrder = -100;
    TypeRegistry::Component<Plain>("Tests.Plain");
  }
};

TEST_F(ObjectModelTest, HandleGoesStaleAtTheEndOfTheFrameAndUsingItThrows) {
  SceneObject& object = SceneObject::Create("Box");
  Ref<SceneObject> ref(object);
  // A reference to a component of the object, which must go stale together with the object itself.
  Ref<Transform> transform(object.transform());
  EXPECT_EQ(transform.get(), &object.transform());
  Destroy(&object);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  const Ref<SceneObject> copy = ref;  // resolved already: what it holds must go stale with the rest
  EXPECT_TRUE(object.IsDestroying());
  EXPECT_EQ(SceneObject::Find("Box"), nullptr) << "searches skip objects that await destruction";
  Frames(1);
  // All three references empty out at the same moment, including the copy made while the object
  // was awaiting destruction.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(transform);
  // Going through an empty reference throws an exception that the caller can catch; it does not
  // read through a null pointer.
  EXPECT_THROW(ref->name(), MissingReferenceError);
  // The freed slots go to the next objects; the old references stay empty.
  SceneObject& next = SceneObject::Create("Crate");
  SceneObject::Create("Barrel");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(transform);
  EXPECT_EQ(Ref<SceneObject>(next).get(), &next);
}

TEST_F(ObjectModelTest, HooksRunByExecutionOrderThenCreationOrder) {
  SceneObject& object = SceneObject::Create("Thing");
  {
    // Holds the hooks back until the scope closes. Both labels are therefore set before OnCreate
    // runs, and the two components can be sorted by execution order although Recorder was added
    // first.
    InstantiationScope scope;
    object.AddComponent<Recorder>().label = "late";
    object.AddComponent<Early>().label = "early";
  }
  Frames(1);
  // Create and enable run as a pair for each component. Start waits until the whole batch is
  // enabled, and the frame hooks come after the last start.
  std::vector<std::string> expected{"early.create", "early.enable", "late.create", "late.enable",
                                    "early.start",  "late.start",   "early.frame", "late.frame"};
  EXPECT_EQ(s_Calls, expected);
}

TEST_F(ObjectModelTest, InactiveObjectWaitsForItsFirstActivationAndDeactivationDisables) {
  SceneObject& object = SceneObject::Create("Panel");
  // Must come before AddComponent, otherwise the create and enable hooks would already have run.
  object.SetActive(false);
  object.AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(s_Calls.empty());
  object.SetActive(true);
  Frames(1);
  object.SetActive(false);
  // No frame passes after the last SetActive(false), so the disable hook must run within that
  // call.
  std::vector<std::string> expected{"r.create", "r.enable", "r.start", "r.frame", "r.disable"};
  EXPECT_EQ(s_Calls, expected);
}

TEST_F(ObjectModelTest, ActivityInTheHierarchyFollowsEveryFlagAndParentChange) {
  // A > B > C, and D beside them; after each step every object's answer is checked against its chain.
  SceneObject& a = SceneObject::Create("A");
  SceneObject& b = SceneObject::Create("B");
  SceneObject& c = SceneObject::Create("C");
  SceneObject& d = SceneObject::Create("D");
  b.transform().SetParent(&a.transform());
  c.transform().SetParent(&b.transform());
  c.AddComponent<Recorder>().label = "c";
  // Transforms are checked along with the recorder and plain components, as they too answer
  // isActiveAndEnabled from their object.
  std::vector<Component*> components{&c.transform(), c.GetComponent<Recorder>()};
  d.SetActive(false);
  components.push_back(&d.AddComponent<Plain>());  // added to an inactive object
  d.SetActive(true);
  components.push_back(&a.AddComponent<Plain>());
  // Drops the hooks that setup caused, so the list compared at the end holds only what the steps
  // do to C.
  s_Calls.clear();
  // Works the answer out afresh by walking up the parents: an object is active when its own flag
  // and those of all its ancestors are set. The engine's answer is compared with this one.
  const auto byChain = [](const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->ParentObject())
      if (!at->activeSelf()) return false;
    return true;
  };
  // Each step starts from the state the last one left, so their order matters. After "B off", C is
  // inactive though its own flag is still set; "C under D" makes it active again because D is on.
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"B off", [&] { b.SetActive(false); }},
      {"C under D", [&] { c.transform().SetParent(&d.transform()); }},
      {"D off", [&] { d.SetActive(false); }},
      {"C back under B, B on", [&] { c.transform().SetParent(&b.transform()), b.SetActive(true); }},
      {"A off", [&] { a.SetActive(false); }},
      {"C off, A on", [&] { c.SetActive(false), a.SetActive(true); }},
      {"C on", [&] { c.SetActive(true); }},
      {"B to the root, A off", [&] { b.transform().SetParent(nullptr), a.SetActive(false); }},
      {"A on, its component off", [&] { a.SetActive(true), components.back()->setEnabled(false); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    // Objects that the step did not touch are checked too, so a change that spreads too far is
    // caught as well.
    for (const SceneObject* object : {&a, &b, &c, &d})
      EXPECT_EQ(object->activeInHierarchy(), byChain(*object)) << name << ": " << object->name();
    for (const Component* component : components) {
      // A component needs its own enabled flag and an active chain; the last step clears only the
      // flag, on a component of A.
      EXPECT_EQ(component->isActiveAndEnabled(), component->enabled() && byChain(component->sceneObject()))
          << name << ": " << component->Path();
    }
  }
  Destroy(&d);
  EXPECT_FALSE(components[2]->isActiveAndEnabled()) << "a component awaiting destruction";
  // C went off with B, on under D, off with D, on under B, off with A and by itself, on again.
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"c.disable", "c.enable", "c.disable", "c.enable", "c.disable",
                                               "c.enable"}));
}

TEST_F(ObjectModelTest, DestroyingAParentTakesChildrenAndRunsEveryHookBeforeHandlesGoStale) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child");
  child.transform().SetParent(&parent.transform());
  parent.AddComponent<Recorder>().label = "p";
  child.AddComponent<Recorder>().label = "c";
  Ref<SceneObject> childRef(child);
  Frames(1);
  // Leaves just the hooks of the destruction for the comparison.
  s_Calls.clear();
  Destroy(&parent);
  Frames(1);
  EXPECT_FALSE(childRef);
  // The parent runs both its hooks before the child's begin; it does not disable the whole tree
  // first and destroy it afterwards.
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"p.disable", "p.destroy", "c.disable", "c.destroy"}));
}

TEST_F(ObjectModelTest, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
  SceneObject& object = SceneObject::Create("Faulty");
  Thrower& thrower = object.AddComponent<Thrower>();
  // Sits on the same object as the thrower, to show that one failing component does not stop its
  // neighbours.
  object.AddComponent<Recorder>();
  Frames(2);
  EXPECT_EQ(thrower.frames, 2);
  // Each frame that throws is logged, so two frames give two errors.
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_NE(Errors()[0].context.find("Faulty"), std::string::npos);
  EXPECT_EQ(std::count(s_Calls.begin(), s_Calls.end(), "r.frame"), 2);
}

TEST_F(ObjectModelTest, AHookMayDestroyItsOwnObjectAtOnceAndReturn) {
  SceneObject& object = SceneObject::Create("Gone");
  SelfDestroyer& destroyer = object.AddComponent<SelfDestroyer>();
  Ref<SelfDestroyer> ref(destroyer);
  // The component starts in this frame and destroys its object from within that hook.
  Frames(1);
  EXPECT_FALSE(ref);
  // Returning from a hook whose object has just been destroyed must not be reported as a fault.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectModelTest, UsingADestroyedObjectIsLoggedAndSurvived) {
  SceneObject& leader = SceneObject::Create("Leader");
  Follower& follower = SceneObject::Create("Follower").AddComponent<Follower>();
  follower.leader = Ref<SceneObject>(leader);
  Frames(1);
  Destroy(&leader);
  Frames(2);
  // The leader exists in the first frame and in the second, at whose end it is destroyed. Only the
  // third frame throws, which makes 3 frames and 1 error.
  EXPECT_EQ(follower.frames, 3);
  ASSERT_EQ(Errors().size(), 1u) << "the frame in which the leader is destroyed still sees it";
  EXPECT_NE(Errors()[0].context.find("Follower"), std::string::npos);
}

// The object is owned by a shared pointer and not by a scene object, so its memory can go before
// the queued destruction is carried out.
TEST_F(ObjectModelTest, AnObjectFreedByItsLastHolderBeforeItsDestructionRunsIsLeftOut) {
  auto record = std::make_shared<Recorder>();  // made at run time and shared, as copied cards are
  Ref<Recorder> ref(record.get());
  EXPECT_EQ(ref.get(), record.get());
  Destroy(record.get());
  // The last owner lets go here, before the end of the frame. The reference must be empty at once,
  // and the pending destruction must skip this object and not touch freed memory.
  record.reset();
  EXPECT_FALSE(ref);
  Frames(1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectModelTest, TransformsCompose) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child");
  parent.transform().setPosition({1, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().SetParent(&parent.transform(), false);
  child.transform().setLocalPosition({0, 0, 2});
  // The child's local (0, 0, 2) turns to (2, 0, 0) and is added to the parent's (1, 0, 0), which
  // gives x = 3.
  Vector3 world = child.transform().position();
  EXPECT_NEAR(world.x, 3, 1e-5);  // heading 90 turns +z into +x
  EXPECT_NEAR(world.z, 0, 1e-5);
  // Three different angles are used so that a swapped axis or a wrong order of rotation would show
  // up in the result.
  Vector3 euler = QuaternionToEuler(EulerToQuaternion({10, 20, 30}));
  EXPECT_NEAR(euler.x, 10, 1e-3);
  EXPECT_NEAR(euler.y, 20, 1e-3);
  EXPECT_NEAR(euler.z, 30, 1e-3);
  EXPECT_EQ(parent.transform().Find("Child"), &child.transform());
}

TEST_F(ObjectModelTest, ALocalPoseMarksTheTreeBelowOnceAndNotAtAllWhenItStays) {
  SceneObject& bone = SceneObject::Create("Bone");
  SceneObject& hand = SceneObject::Create("Hand");
  hand.transform().SetParent(&bone.transform(), false);
  hand.transform().setLocalPosition({0, 1, 0});
  const Quaternion turn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1));
  // Scale, then rotation, then position: the hand's (0, 1, 0) becomes (0, 2, 0), then (-2, 0, 0),
  // then (-1, 0, 0).
  bone.transform().SetLocalPose({1, 0, 0}, turn, {2, 2, 2});
  const Vector3 reached = hand.transform().position();
  EXPECT_NEAR(reached.x, -1, 1e-5);  // the hand's metre up, doubled and turned to -x, from x = 1
  EXPECT_NEAR(reached.y, 0, 1e-5);
  // The version stands for changes to the world pose. It is read after position() so that only the
  // repeated call below could alter it.
  const uint64_t version = hand.transform().version();
  bone.transform().SetLocalPose({1, 0, 0}, turn, {2, 2, 2});
  EXPECT_EQ(hand.transform().version(), version) << "the same pose again moves nothing";
  // Each part of the pose is judged on its own: the bad position is dropped while rotation and
  // scale are applied.
  bone.transform().SetLocalPose({std::nanf(""), 0, 0}, Quaternion(1, 0, 0, 0), {1, 1, 1});
  EXPECT_EQ(bone.transform().localPosition(), Vector3(1, 0, 0))
      << "a position that is not a number stays out";
  EXPECT_EQ(bone.transform().localRotation(), Quaternion(1, 0, 0, 0)) << "the rest still lands";
  EXPECT_EQ(bone.transform().localScale(), Vector3(1, 1, 1));
  // With the bone's scale back at 1 and no turn, the hand stands one unit above it again.
  EXPECT_NEAR(hand.transform().position().y, 1, 1e-5) << "and the tree below follows";
}

// A position with one NaN part is refused as a whole, and a zero vector has no direction to face.
// In both cases the transform keeps the value it had, here the origin and no rotation.
TEST_F(ObjectModelTest, NaNAndZeroVectorsDoNotPoisonTransforms) {
  SceneObject& object = SceneObject::Create("Steady");
  object.transform().setPosition({std::nanf(""), 0, 0});
  object.transform().setForward({0, 0, 0});
  EXPECT_EQ(object.transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(object.transform().rotation(), Quaternion(1, 0, 0, 0));
}

}  // namespace
