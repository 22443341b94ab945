// Singletons: the first instance registers, a duplicate destroys its own object (or takes over when
// allowed), keep-alive survives a scene load, and the stacked kind hands back to the previous instance.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "framework/core/singleton.h"
#include "framework/core/stack_singleton.h"
#include "support/world.h"

namespace {

using namespace engine;

// Gives the two singleton bases small concrete types and watches who is current as objects are
// created, disabled, destroyed and carried over a scene load. Manager's flags have to be set
// before its creation hook, so Make holds the hook back until Configure has run. The hook then
// registers the instance, destroys a duplicate or lets it take over. Bar follows enabling and
// disabling instead and falls back along a stack. Results are read through Instance, the weak
// references and the fixture's collected log.
class Manager : public Singleton<Manager> {
 public:
  void Configure(bool verbose, bool keepAlive, bool duplicateAllow) {
    m_Verbose = verbose;
    m_KeepAlive = keepAlive;
    m_DuplicateAllow = duplicateAllow;
  }
  static inline int finishedHooks = 0;

 protected:
  void OnCreate() override {
    // The base hook decides about duplicates first. The counter after it shows that the derived
    // code still runs when that decision was to destroy the object.
    Singleton<Manager>::OnCreate();
    ++finishedHooks;
  }
};

class Bar : public StackSingleton<Bar> {};

class SingletonTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Manager::RegisterType("Tests.Fixtures.Manager");
    Bar::RegisterType("Tests.Fixtures.Bar");
    // The counter is static and would carry its value from one test into the next.
    Manager::finishedHooks = 0;
    Scenes::SetBuilder(
        [](const std::string& name, Scene& scene) { return &SceneObject::Create(name, &scene); },
        [](std::string_view name) { return name == "A" || name == "B"; });
    Scenes::LoadSceneNow("A");
  }

  /// A manager whose flags are set before its creation hook runs, as content would set them.
  Manager& Make(const std::string& name, bool verbose = true, bool keepAlive = false,
                bool duplicateAllow = false) {
    // The scope delays creation hooks until it ends. Without it the hook would run inside
    // AddComponent and see the flags before Configure had set them.
    InstantiationScope scope;
    Manager& manager = SceneObject::Create(name).AddComponent<Manager>();
    manager.Configure(verbose, keepAlive, duplicateAllow);
    return manager;
  }

  int DuplicateMessages() const {
    int count = 0;
    for (const auto& entry : log) {
      // The whole text is compared, including the name given to RegisterType in SetUp, so a change
      // to either has to be made in both places.
      if (entry.message == "Destroy duplicate singleton Tests.Fixtures.Manager") ++count;
    }
    return count;
  }
};

TEST_F(SingletonTest, ADuplicateDestroysItsObjectAtOnceAndTheFirstStays) {
  Manager& first = Make("First");
  Ref<SceneObject> second = &Make("Second").sceneObject();
  EXPECT_FALSE(second) << "destroyed during its creation hook, not at the end of the frame";
  EXPECT_EQ(Manager::finishedHooks, 2) << "code after the base hook runs for the duplicate too";
  EXPECT_EQ(Manager::Instance(), &first);
  EXPECT_EQ(DuplicateMessages(), 1);

  // The verbose flag affects the message alone: the count stays at 1, and the first instance still
  // wins.
  Make("Quiet", /*verbose=*/false);
  EXPECT_EQ(DuplicateMessages(), 1);
  EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(SingletonTest, WithDuplicatesAllowedTheLaterInstanceTakesOver) {
  Make("First");
  // The flag is set on the newcomer and not on the first, so it is the later instance's own
  // setting that decides.
  Manager& second = Make("Second", true, false, /*duplicateAllow=*/true);
  EXPECT_EQ(Manager::Instance(), &second);
  // Taking over does not remove the earlier manager, so both objects remain in the scene.
  EXPECT_EQ(SceneObject::FindObjectsOfType<Manager>().size(), 2u);
  EXPECT_EQ(DuplicateMessages(), 0);
}

TEST_F(SingletonTest, KeepAliveSurvivesASingleLoadOnlyWhenDuplicatesAreNotAllowed) {
  Manager& kept = Make("Kept", true, /*keepAlive=*/true);
  Scenes::LoadScene("B");
  Frames(1);
  EXPECT_EQ(Manager::Instance(), &kept);

  World::Reset();
  Scenes::LoadSceneNow("A");
  // Allowing duplicates overrides keep-alive: the object stays in scene A and goes with it when B
  // is loaded.
  Make("Replaceable", true, /*keepAlive=*/true, /*duplicateAllow=*/true);
  Scenes::LoadScene("B");
  Frames(1);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, AnInstanceFoundByAnEarlyReadRegistersAsTheFirstAndStays) {
  Ref<SceneObject> object;
  {
    InstantiationScope scope;
    Manager& manager = SceneObject::Create("Early").AddComponent<Manager>();
    manager.Configure(true, /*keepAlive=*/true, false);
    object = &manager.sceneObject();
    // This read happens inside the scope, before the hook, and already makes the instance the
    // registered one. The hook must then recognise itself, or it would destroy its own object as a
    // duplicate.
    EXPECT_EQ(Manager::Instance(), &manager) << "found by search before its hook ran";
  }
  ASSERT_TRUE(object) << "an instance is no duplicate of itself";
  EXPECT_EQ(DuplicateMessages(), 0);
  // Being registered early must not skip the rest of the hook: keep-alive is still applied, which
  // moves the object into the kept scene.
  EXPECT_TRUE(object->scene()->isKeptObjectsScene());
}

TEST_F(SingletonTest, InstanceSearchesAgainOnceTheRegisteredObjectIsGone) {
  Manager& first = Make("First");
  Destroy(&first.sceneObject());
  Frames(1);
  // With the object gone the search finds nothing and answers null, not a stale pointer.
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager& next = Make("Next");
  EXPECT_EQ(Manager::Instance(), &next);
}

TEST_F(SingletonTest, TheMostRecentlyEnabledStackSingletonIsCurrent) {
  Bar& a = SceneObject::Create("A").AddComponent<Bar>();
  Bar& b = SceneObject::Create("B").AddComponent<Bar>();
  EXPECT_EQ(Bar::Instance(), &b);
  b.setEnabled(false);
  EXPECT_EQ(Bar::Instance(), &a);
  // The stack is empty by now, so there is nobody to hand over to, and Instance may return a
  // disabled component.
  a.setEnabled(false);
  EXPECT_EQ(Bar::Instance(), &a) << "disabling the only instance leaves it current";
}

TEST_F(SingletonTest, DisablingAStackSingletonThatIsNotCurrentLeavesTheCurrentOne) {
  Bar& a = SceneObject::Create("A").AddComponent<Bar>();
  Bar& b = SceneObject::Create("B").AddComponent<Bar>();
  Bar& c = SceneObject::Create("C").AddComponent<Bar>();
  // Here c is current while a and b wait. Disabling a takes it off the stack without touching c,
  // and disabling c then hands over to b.
  a.setEnabled(false);
  EXPECT_EQ(Bar::Instance(), &c);
  c.setEnabled(false);
  EXPECT_EQ(Bar::Instance(), &b) << "the disabled one no longer waits on the stack";
}

TEST_F(SingletonTest, WritingAnInactiveStackSingletonFallsBackToThePreviousOne) {
  Bar& a = SceneObject::Create("A").AddComponent<Bar>();
  SceneObject::Create("B").AddComponent<Bar>();
  Bar& hidden = SceneObject::Create("Hidden").AddComponent<Bar>();
  // Deactivating the object disables its component, so B becomes current and A is left waiting on
  // the stack.
  hidden.sceneObject().SetActive(false);
  // Writing an inactive instance does not make it current. It pops the stack instead, so the
  // result moves from B to A.
  Bar::SetInstance(&hidden);
  EXPECT_EQ(Bar::Instance(), &a) << "the instance that was current before B, popped from the stack";
}

}  // namespace
