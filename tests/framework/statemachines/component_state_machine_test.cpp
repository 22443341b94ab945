// The component state machine: entering, leaving and switching states as their transitions fire, the
// contact and delay triggers, and the sample guard that patrols a route on a real navigation mesh and
// chases the intruder it sees. Everything is placed from content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/navigation/nav_mesh.h"
#include "framework/paths/poly_path.h"
#include "framework/physics/force_based_character_controller.h"
#include "framework/statemachines/component_state_machine.h"
#include "framework/statemachines/sample_behaviours.h"
#include "framework/statemachines/state_events.h"
#include "support/content_folder.h"
#include "support/temp_folder.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using namespace TarnwickGames::StateMachineBehaviour;

// Both helper components below append to this log, so one list shows the order across objects. It
// is static and outlives a test, which is why SetUp clears it.
std::vector<std::string> s_Calls;

// Logs the object's name with each call, so "A.enable" means the recorder on object A. A state
// reaches it through its Behaviour reference in the scene text.
class Recorder : public StateBehaviour {
 public:
  void UpdateBehaviour() override { s_Calls.push_back(name() + ".update"); }
  void OnBehaviourEnable() override { s_Calls.push_back(name() + ".enable"); }
  void OnBehaviourDisable() override { s_Calls.push_back(name() + ".disable"); }
};

/// Fired by the test.
class Switch : public StateEvent {
 public:
  // Calls Trigger without asking whether a state has switched this event on, so a test can also
  // fire an event that the current state does not listen to.
  void Fire() { Trigger(); }
  // Switching on and off is only logged. The log thus shows when a state starts and stops
  // listening to its events.
  void EnableTrigger() override { s_Calls.push_back(name() + ".on"); }
  void DisableTrigger() override { s_Calls.push_back(name() + ".off"); }
};

// The trailing dot belongs to the prefix: "${S}State" becomes
// "TarnwickGames.StateMachineBehaviour.State".
constexpr const char* kStates = "TarnwickGames.StateMachineBehaviour.";

class ComponentStateMachineTest : public testing_support::ContentFolderTest {
 protected:
  // The two test components are registered here because the scene text names them, so their names
  // must be known before LoadScene opens the content.
  void SetUp() override {
    ContentFolderTest::SetUp();
    s_Calls.clear();
    engine::TypeRegistry::Component<Recorder>("Tests.StateRecorder");
    engine::TypeRegistry::Component<Switch>("Tests.StateSwitch");
  }
  /// Loads a scene of these objects; "${S}" stands for the machine's namespace in type names.
  void LoadScene(std::string objects) {
    // The marker is four characters long, hence the 4. Each pass searches from the start again;
    // the loop ends because the inserted prefix contains no marker itself. The parameter is taken
    // by value, so the caller's text stays as it was.
    for (size_t at; (at = objects.find("${S}")) != std::string::npos;) objects.replace(at, 4, kStates);
    // The scenes below use the Player tag and the Walls layer, so the project declares both. Both
    // files have to be on disk before Open is called on the folder.
    Write("project.yaml",
          "scenes: [Main]\ntags: [Player]\nlayers: [Default, TransparentFX, Ignore Raycast, Walls]\n");
    Write("scenes/main.yaml", "scene: Main\nobjects:\n" + objects);
    engine::Content::Open(folder.path());
    ASSERT_NE(engine::Scenes::LoadSceneNow("Main"), nullptr);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    ASSERT_TRUE(Errors().empty()) << Errors().front().message;
  }
  // Looks up by the object's bare name, also for children such as "Patrolling" under Guard. Both
  // pointers are dereferenced unchecked, so the object must exist and carry a T.
  template <typename T>
  T& Get(const char* object) {
    return *SceneObject::Find(object)->GetComponent<T>();
  }
  void Fire(const char* object) { Get<Switch>(object).Fire(); }
  // Returns the log and leaves an empty one behind, so each expectation covers only the calls made
  // since the previous take.
  std::vector<std::string> TakeCalls() { return std::exchange(s_Calls, {}); }
};

// A listens only to ToB, while B listens to ToA and Again. Firing ToA in both situations separates
// an event that merely fires from one that moves the machine.
TEST_F(ComponentStateMachineTest, OnlyTheCurrentStatesTransitionsMoveTheMachine) {
  LoadScene(
      "  - name: Machine\n"
      "    components: [{type: ${S}StateMachineController, entryState: /A}]\n"
      "  - name: Idle\n"
      "    components: [{type: ${S}StateMachineController}]\n"
      "  - name: A\n"
      "    components:\n"
      "      - {type: ${S}State, Behaviour: /A, TriggerTransitions: [{Event: /ToB, NewState: /B}]}\n"
      "      - type: Tests.StateRecorder\n"
      "  - name: B\n"
      "    components:\n"
      "      - type: ${S}State\n"
      "        Behaviour: /B\n"
      "        TriggerTransitions: [{Event: /ToA, NewState: /A}, {Event: /Again, NewState: /B}]\n"
      "      - type: Tests.StateRecorder\n"
      "  - {name: ToB, components: [{type: Tests.StateSwitch}]}\n"
      "  - {name: ToA, components: [{type: Tests.StateSwitch}]}\n"
      "  - {name: Again, components: [{type: Tests.StateSwitch}]}\n");
  auto& machine = Get<StateMachineController>("Machine");
  EXPECT_EQ(machine.CurrentState(), nullptr) << "idle until its first frame";
  EXPECT_TRUE(TakeCalls().empty());

  Frames(1);
  // The first frame does two things: it enters the entry state, behaviour first and then its
  // event, and it already updates that state once.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A.enable", "ToB.on", "A.update"}));
  Fire("ToA");
  EXPECT_TRUE(TakeCalls().empty()) << "B's transition fires while A is current";
  // No frame runs between the shot and the checks, so the switch happens inside Fire. The old
  // state is left completely, behaviour and then events, before the new one is entered, and B's
  // events go on in their listed order.
  Fire("ToB");
  EXPECT_EQ(machine.CurrentState(), &Get<State>("B"));
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"A.disable", "ToB.off", "B.enable", "ToA.on", "Again.on"}));
  // Entering B did not update it; its first update comes with this frame, and A gets none any
  // more.
  Frames(1);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.update"}));
  Fire("Again");
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"B.disable", "ToA.off", "Again.off", "B.enable", "ToA.on", "Again.on"}))
      << "a transition to its own state leaves it and enters it again";

  // B is still current in the other machine at this point, so the empty log also shows that
  // destroying one controller leaves another's state alone.
  engine::Destroy(&SceneObject::Find("Idle")->transform().sceneObject(), true);
  EXPECT_TRUE(TakeCalls().empty()) << "a controller without an entry state does nothing, also when destroyed";
  // Destroying the machine runs the same exit calls as a transition out of B, but no entry
  // follows.
  engine::Destroy(&machine.sceneObject(), true);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.disable", "ToA.off", "Again.off"}));
  // The ToA object outlives the machine and can still fire. Neither the shot nor the frame after
  // it may reach A or B.
  Fire("ToA");
  Frames(1);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Errors().empty());
}

// The zone's box reaches 1 m from the origin on each axis, and both movers start 10 m away, so
// nothing touches it at load. No state lists the two zone triggers; the test subscribes to them
// directly.
TEST_F(ComponentStateMachineTest, ContactTriggersFireByTagAndADelayFiresEvenAfterItsStateIsLeft) {
  LoadScene(
      "  - name: Zone\n"
      "    components:\n"
      "      - {type: BoxCollider, m_IsTrigger: true, m_Size: [2, 2, 2]}\n"
      "      - type: TriggerEvent\n"
      "      - {type: ${S}EnterTrigger, trigger: /Zone}\n"
      "      - {type: ${S}ExitTrigger, trigger: /Zone, tagCompare: Player}\n"
      "  - name: Crate\n"
      "    position: [10, 0, 0]\n"
      "    components:\n"
      "      - {type: SphereCollider, m_Radius: 0.2}\n"
      "      - {type: Rigidbody, m_IsKinematic: true}\n"
      "  - name: Hero\n"
      "    tag: Player\n"
      "    position: [-10, 0, 0]\n"
      "    components:\n"
      "      - {type: SphereCollider, m_Radius: 0.2}\n"
      "      - {type: Rigidbody, m_IsKinematic: true}\n"
      "  - name: Machine\n"
      "    components: [{type: ${S}StateMachineController, entryState: /Waiting}]\n"
      "  - name: Waiting\n"
      "    components:\n"
      "      - type: ${S}State\n"
      "        TriggerTransitions: [{Event: /Waiting, NewState: /Done}, {Event: /Skip, NewState: /Skipped}]\n"
      "      - {type: ${S}WaitTrigger, time: 0.5}\n"
      "  - {name: Done, components: [{type: ${S}State}]}\n"
      "  - {name: Skipped, components: [{type: ${S}State}]}\n"
      "  - {name: Skip, components: [{type: Tests.StateSwitch}]}\n");
  int entered = 0, exited = 0;
  Get<EnterTrigger>("Zone").Triggered.Subscribe(this, [&] { ++entered; });
  Get<ExitTrigger>("Zone").Triggered.Subscribe(this, [&] { ++exited; });
  // Crate and Hero make the same trip, into the zone and 10 m out again, so only their tags can
  // explain different counts.
  for (const char* mover : {"Crate", "Hero"}) {
    SceneObject::Find(mover)->transform().setPosition({0, 0, 0});
    // The frames between the two moves let the overlap be noticed. Moving in and out without a
    // frame would leave no contact to report.
    Frames(3);
    SceneObject::Find(mover)->transform().setPosition({0, 0, 10});
    Frames(3);
  }
  EXPECT_EQ(entered, 2) << "no tag: every collider";
  EXPECT_EQ(exited, 1) << "only the player";

  auto& machine = Get<StateMachineController>("Machine");
  int waited = 0;
  // The Waiting object is both the state and the source of its own delay. Its count is taken apart
  // from the machine, so the delay running out can be seen even when no state reacts.
  Get<WaitTrigger>("Waiting").Triggered.Subscribe(this, [&] { ++waited; });
  // Twelve frames have passed by now and must stay below the 0.5 s delay. At 60 frames a second
  // that is 0.2 s.
  EXPECT_EQ(machine.CurrentState(), &Get<State>("Waiting")) << "the delay began with the first frame";
  Fire("Skip");
  EXPECT_EQ(machine.CurrentState(), &Get<State>("Skipped"));
  // With the twelve earlier frames this makes 52, about 0.87 s at 60 frames a second, well past
  // the delay. The transition to Done belongs to Waiting, which is no longer current, so the
  // machine stays where it is.
  Frames(40);
  EXPECT_EQ(waited, 1) << "the delay ran out";
  EXPECT_EQ(machine.CurrentState(), &Get<State>("Skipped")) << "and changed nothing";
  EXPECT_TRUE(Errors().empty());
}

/// Patrol and chase on a 20 m floor: the guard walks a square route, whose first side a pillar
/// blocks, through the force-driven mover, and sees through a trigger sphere of 3 m.
class SampleGuardTest : public ComponentStateMachineTest {
 protected:
  // The extra text is appended directly after the guard's last child, so it must be whole YAML
  // lines whose indentation decides where they nest.
  void LoadGuard(const std::string& extra = "") {
    // A walking graph on the game's own figure.
    std::filesystem::create_directories(folder / "models");
    // The content is opened from the temporary folder, so the model has to be copied there.
    // copy_file does not create folders, hence the step before it.
    std::filesystem::copy_file(DUSKVANE_SOURCE_DIR "/content/models/humanoid.glb",
                               folder / "models/humanoid.glb");
    // The thresholds match the speeds the states send: the patrol's 0.5 lands exactly on the walk
    // clip and the chase's 1 on the run clip, with no blending between neighbours.
    Write("animators/walker.yaml",
          "asset:\n"
          "  type: AnimatorController\n"
          "  m_Model: models/humanoid.glb\n"
          "  m_Parameters: [{name: MovingBlendKey, type: Float}]\n"
          "  m_Layers:\n"
          "    - name: Base\n"
          "      defaultState: Move\n"
          "      states:\n"
          "        - name: Move\n"
          "          blendTree:\n"
          "            type: Simple1D\n"
          "            parameter: MovingBlendKey\n"
          "            children: [{clip: idle, threshold: 0}, {clip: walk, threshold: 0.5}, {clip: run, "
          "threshold: 1}]\n");
    // The floor's top lies at height 0 (centre -0.5, 1 m thick). The pillar covers x from -0.5 to
    // 0.5 at z -4, right on the line between the first two route points. The intruder waits at z
    // 30, 20 m beyond the floor's edge and far outside the 3 m sight. Patrolling leads to Chasing
    // when a Player enters the Eyes sphere, and Chasing to Standing when it leaves.
    LoadScene(
        "  - name: Floor\n"
        "    position: [0, -0.5, 0]\n"
        "    components: [{type: BoxCollider, m_Size: [20, 1, 20]}]\n"
        "  - name: Pillar\n"
        "    layer: Walls\n"
        "    position: [0, 1, -4]\n"
        "    components: [{type: BoxCollider, m_Size: [1, 2, 1]}]\n"
        "  - name: Route\n"
        "    components:\n"
        "      - type: PolyPath\n"
        "        points: [{position: [-4, 0, -4]}, {position: [4, 0, -4]}, {position: [4, 0, 4]}, "
        "{position: [-4, 0, 4]}]\n"
        "  - name: Intruder\n"
        "    tag: Player\n"
        "    position: [0, 0, 30]\n"
        "    components:\n"
        "      - {type: CapsuleCollider, m_Center: [0, 0.9, 0], m_Height: 1.8, m_Radius: 0.3}\n"
        "      - {type: Rigidbody, m_IsKinematic: true}\n"
        "  - name: Guard\n"
        "    position: [-4, 0, -4]\n"
        "    components:\n"
        "      - type: NavMeshAgent\n"
        "      - {type: Animator, m_Controller: animators/walker}\n"
        "      - {type: TarnwickGames.ForceBasedCharacterController, rb: /Guard/Body, speed: 4}\n"
        "      - {type: ${S}StateMachineController, entryState: /Guard/Patrolling}\n"
        "    children:\n"
        "      - name: Body\n"
        "        components:\n"
        "          - {type: CapsuleCollider, m_Center: [0, 0.9, 0], m_Height: 1.8, m_Radius: 0.3}\n"
        "          - {type: Rigidbody, m_Constraints: 112}\n"
        "      - name: Eyes\n"
        "        components:\n"
        "          - {type: SphereCollider, m_IsTrigger: true, m_Radius: 3}\n"
        "          - {type: Rigidbody, m_IsKinematic: true}\n"
        "          - type: TriggerEvent\n"
        "      - name: Patrolling\n"
        "        components:\n"
        "          - type: ${S}State\n"
        "            Behaviour: /Guard/Patrolling\n"
        "            TriggerTransitions: [{Event: /Guard/Patrolling, NewState: /Guard/Chasing}]\n"
        "          - type: ${S}Patrol\n"
        "            patrolRoute: /Route\n"
        "            navMeshAgent: /Guard\n"
        "            characterController: /Guard\n"
        "            animator: /Guard\n"
        "            PatrolSpeed: 0.5\n"
        "          - {type: ${S}EnterTrigger, trigger: /Guard/Eyes, tagCompare: Player}\n"
        "      - name: Chasing\n"
        "        components:\n"
        "          - type: ${S}State\n"
        "            Behaviour: /Guard/Chasing\n"
        "            TriggerTransitions: [{Event: /Guard/Chasing, NewState: /Guard/Standing}]\n"
        "          - {type: ${S}ExitTrigger, trigger: /Guard/Eyes, tagCompare: Player}\n"
        "          - type: ${S}Chasing\n"
        "            visionTrigger: /Guard/Eyes\n"
        "            enemyTag: Player\n"
        "            navMeshAgent: /Guard\n"
        "            characterController: /Guard\n"
        "            animator: /Guard\n"
        "      - name: Standing\n"
        "        components:\n"
        "          - {type: ${S}State, Behaviour: /Guard/Standing}\n"
        "          - {type: ${S}Idle, characterController: /Guard, animator: /Guard}\n" +
        extra);
  }
  // The root object's transform, not that of the Body child with the rigidbody. It is looked up by
  // name on every call.
  engine::Transform& Guard() { return SceneObject::Find("Guard")->transform(); }
};

TEST_F(SampleGuardTest, TheGuardPatrolsItsRouteInOrderChasesTheIntruderItSeesAndStandsWhenItIsGone) {
  LoadGuard();
  const Patrol& patrol = Get<Patrol>("Patrolling");
  std::vector<Vector3> targets;
  float closestToPillar = 10;
  // Runs until five targets are seen, with a limit of 1440 frames so that a stuck guard fails the
  // test instead of hanging it.
  for (int frame = 0; frame < 60 * 24 && targets.size() < 5; ++frame) {
    Frames(1);
    const Vector3 at = Guard().position();
    closestToPillar = std::min(closestToPillar, std::max(std::abs(at.x), std::abs(at.z + 4)));
    // Stores a target only when it differs from the last one, so the many frames spent walking one
    // side count once.
    if (targets.empty() || targets.back() != patrol.TargetPosition) targets.push_back(patrol.TargetPosition);
  }
  // Stops the test here on a short list, because the loop below reads five entries.
  ASSERT_EQ(targets.size(), 5u) << "round the square and on again";
  // The guard starts on the first route point, so that point already counts as reached and the
  // first target seen is the second one.
  const Vector3 expected[] = {{4, 0, -4}, {4, 0, 4}, {-4, 0, 4}, {-4, 0, -4}, {4, 0, -4}};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(targets[i], expected[i]) << i;
  // The fifth target appears in the frame in which the patrol gives up the corner at (-4, 0, -4),
  // so the guard's place now shows how near it came before turning.
  EXPECT_LT(glm::distance(Guard().position(), Vector3(-4, 0, -4)), 1.05f)
      << "it turned on reaching the start";
  EXPECT_NEAR(Get<engine::Animator>("Guard").GetFloat("MovingBlendKey"), 0.5f, 1e-5f);

  // The intruder steps in front of the guard, inside its sight.
  const Vector3 ahead = Guard().position() + Guard().forward() * 2.5f;
  // 2.5 m ahead is inside the 3 m sphere, yet far enough away that the guard still has to walk.
  SceneObject::Find("Intruder")->transform().setPosition(ahead);
  Frames(3);
  auto& machine = Get<StateMachineController>("Guard");
  ASSERT_EQ(machine.CurrentState(), &Get<State>("Chasing"));
  EXPECT_EQ(Get<Chasing>("Chasing").target(), &SceneObject::Find("Intruder")->transform());
  Frames(60);
  // The intruder has not moved since, so the distance to its spot is the distance to it. Height is
  // left out, and 0.9 m is 0.3 m more than the two capsule radii of 0.3 m together.
  Vector3 gap = Guard().position() - ahead;
  gap.y = 0;
  EXPECT_LT(glm::length(gap), 0.9f) << "it closed in on the intruder";
  EXPECT_NEAR(Get<engine::Animator>("Guard").GetFloat("MovingBlendKey"), 1, 1e-5f) << "at the chasing speed";

  // The intruder gets away: out of sight, the guard stands.
  SceneObject::Find("Intruder")->transform().setPosition({0, 0, 30});
  // The jump takes the intruder out of the Eyes sphere, which fires the exit trigger of Chasing.
  // Standing then sets both the mover and the blend key to zero.
  Frames(3);
  ASSERT_EQ(machine.CurrentState(), &Get<State>("Standing"));
  EXPECT_EQ(Get<TarnwickGames::ForceBasedCharacterController>("Guard").TargetXZVelocity(), Vector3(0));
  EXPECT_EQ(Get<engine::Animator>("Guard").GetFloat("MovingBlendKey"), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SampleGuardTest, WithoutAMeshOrAMatchThePatrolAndTheChaseStillDoTheSoundThing) {
  // Has to come before LoadGuard, since the setting acts when a scene loads.
  engine::NavMesh::setAutoBakeOnSceneLoad(false);
  LoadGuard();
  auto& route = Get<PolyPath>("Route");
  const auto& mover = Get<TarnwickGames::ForceBasedCharacterController>("Guard");
  // The points lie 0, 0.5 and 0.5 m from the guard. The list is replaced before the first frame,
  // so the patrol never sees the square route.
  route.points = {{{-4, 0, -4}}, {{-4.5f, 0, -4}}, {{-4, 0, -3.5f}}};
  Frames(1);
  EXPECT_EQ(Get<Patrol>("Patrolling").TargetPosition, Vector3(-4, 0, -4))
      << "every point within reach: the nearest one stays the target";
  EXPECT_EQ(mover.TargetXZVelocity(), Vector3(0));

  // Now one point is underfoot and the other 8 m along x, behind the pillar. The expected velocity
  // still points straight along x, at the PatrolSpeed of 0.5; the mover's own speed of 4 does not
  // show in it.
  route.points = {{{-4, 0, -4}}, {{4, 0, -4}}};
  Frames(1);
  EXPECT_LT(glm::distance(mover.TargetXZVelocity(), Vector3(0.5f, 0, 0)), 1e-3f)
      << "no mesh: straight at the next point";

  // A collider that is not the intruder enters the guard's sight, and the chase is forced.
  SceneObject::Find("Intruder")->setTag("Untagged");
  // 1 m away is well within sight, but the tag no longer matches the trigger's Player. The tag is
  // changed before the move, so the contact is already made with the new one.
  SceneObject::Find("Intruder")->transform().setPosition(Guard().position() + Vector3(1, 0, 0));
  Frames(3);
  // Calls the handler of the only transition, the one to Chasing, as if its event had fired,
  // because no matching collider will do so.
  Get<State>("Patrolling").TriggerTransitions[0].OnTriggered();
  ASSERT_EQ(Get<StateMachineController>("Guard").CurrentState(), &Get<State>("Chasing"));
  Frames(30);
  // The collider stands within sight, but only one with the enemy tag may become the target.
  EXPECT_EQ(Get<Chasing>("Chasing").target(), nullptr);
  EXPECT_EQ(mover.TargetXZVelocity(), Vector3(0)) << "nobody to chase: it stands still";
  EXPECT_EQ(Get<engine::Animator>("Guard").GetFloat("MovingBlendKey"), 0);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
