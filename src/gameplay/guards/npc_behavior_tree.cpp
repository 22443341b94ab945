/*
 * Builds the guard's tree of nodes and ties it to its surroundings: the shared blackboard, the
 * controller found beside it and the marker held for each step. OnCreate resolves the controller,
 * SetupTree then hands it to the nodes, and each physics step brackets the base tree's step with a
 * hold and release of the marker. Defeat disables the component, while destruction clears the
 * blackboard and ends the subscription.
 */
#include "gameplay/guards/npc_behavior_tree.h"

#include <functional>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/behaviour/composites.h"
#include "gameplay/guards/check_damaged_by_enemy.h"
#include "gameplay/guards/check_enemy_in_fov.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/guards/task_chase_enemy.h"
#include "gameplay/guards/task_investigate.h"
#include "gameplay/guards/task_patrol.h"
#include "gameplay/guards/task_searching.h"

using DesignPatterns::BehaviorTree::Node;

namespace {

// Visits the node and then everything below it, so it has to run after the tree is fully
// assembled; a node added later would not get the blackboard from here.
void ShareWithAll(Node& node, const engine::Ref<BehaviorTreeDataSO>& blackboard) {
  node.AttachSharedData(blackboard);
  for (const std::shared_ptr<Node>& child : node.children()) ShareWithAll(*child, blackboard);
}

}  // namespace

// The controller reference is left out, because OnCreate looks it up.
void NPCBehaviorTree::Serialize(engine::Archive& archive) {
  archive.Field("m_SharedDataSO", m_SharedDataSO);
  archive.Field("m_PatrolBehaviours", m_PatrolBehaviours);
  archive.Field("m_FieldOfViewRenderer", m_FieldOfViewRenderer);
  archive.Field("m_UndetectedColor", m_UndetectedColor);
  archive.Field("m_DetectedColor", m_DetectedColor);
  archive.Field("m_TargetLayer", m_TargetLayer);
  archive.Field("m_ObstacleLayer", m_ObstacleLayer);
  archive.Field("m_ViewWideRange", m_ViewWideRange);
  archive.Field("m_DetectRadius", m_DetectRadius);
  archive.Field("m_ViewResolution", m_ViewResolution);
}

BehaviorTreeDataSO* NPCBehaviorTree::sharedData() const { return m_SharedDataSO.get(); }
engine::Transform* NPCBehaviorTree::fieldOfViewRenderer() const { return m_FieldOfViewRenderer.get(); }
NPCCharacterController* NPCBehaviorTree::Controller() const { return controller.get(); }

void NPCBehaviorTree::OnCreate() {
  // SetupTree dereferences this reference without a test, so it must be resolved before the tree
  // is built.
  controller = GetComponent<NPCCharacterController>();
  if (NPCCharacterController* guard = controller.get())
    guard->OnCharacterDefeated.Subscribe(this, &NPCBehaviorTree::HandleCharacterDefeated);
}

void NPCBehaviorTree::OnDestroy() {
  // The alert is the level's: one guard gone empties it for every guard.
  if (BehaviorTreeDataSO* blackboard = m_SharedDataSO.get()) blackboard->ClearAllSharedData();
  if (NPCCharacterController* guard = controller.get())
    guard->OnCharacterDefeated.Unsubscribe(this, &NPCBehaviorTree::HandleCharacterDefeated);
}

void NPCBehaviorTree::OnPhysicsStep() {
  // The marker follows the step's last word, once, also when a node throws.
  struct Held {
    NPCCharacterController* guard;
    // A destructor does the release because it runs on a normal return and while an exception
    // unwinds alike.
    ~Held() {
      if (guard) guard->ReleaseMarker();
    }
  } held{controller.get()};
  // From here ShowHUDMarker only records requests. If the view check hides the marker and a later
  // node shows it, the object is never switched off in between.
  if (held.guard) held.guard->HoldMarker();
  FixedUpdateTree::OnPhysicsStep();
}

void NPCBehaviorTree::HandleCharacterDefeated(DVCharacterController& /*controller*/) {
  // Only an assigned eye is switched off. SetupTree falls back to the guard's own transform when
  // there is none, and that object stays active here.
  if (engine::Transform* eye = m_FieldOfViewRenderer.get()) eye->sceneObject().SetActive(false);
  setEnabled(false);
}

std::shared_ptr<Node> NPCBehaviorTree::SetupTree() {
  NPCCharacterController& guard = *controller;
  engine::Transform& eye = m_FieldOfViewRenderer ? *m_FieldOfViewRenderer : transform();
  using DesignPatterns::Selector;
  using DesignPatterns::Sequence;
  // The damage check comes first and a selector stops at the first child that succeeds, so a step
  // that handles a hit does not look or redraw the cone.
  auto sense = std::make_shared<Selector>(std::vector<std::shared_ptr<Node>>{
      std::make_shared<CheckDamagedByEnemy>(guard),
      std::make_shared<CheckEnemyInFOV>(guard, eye, m_TargetLayer, m_ObstacleLayer, m_ViewWideRange,
                                        m_DetectRadius, m_ViewResolution, m_DetectedColor,
                                        m_UndetectedColor)});
  // The chase runs only after one of the senses has succeeded, and so after that sense has written
  // its positions.
  auto engage = std::make_shared<Sequence>(
      std::vector<std::shared_ptr<Node>>{sense, std::make_shared<TaskaskChaseEnemy>(guard)});
  auto followUp = std::make_shared<Selector>(std::vector<std::shared_ptr<Node>>{
      std::make_shared<TaskInvestigate>(guard), std::make_shared<TaskSearching>(guard)});
  // The depth matters: CheckEnemyInFOV climbs from itself through sense and engage to reach this
  // selector for the surprise flag. Another level in between would make it read a different node.
  auto alert = std::make_shared<Selector>(std::vector<std::shared_ptr<Node>>{engage, followUp});
  // Patrol is last, so it gets its turn only when the whole alert branch fails.
  auto root = std::make_shared<Selector>(
      std::vector<std::shared_ptr<Node>>{alert, std::make_shared<TaskPatrol>(guard, m_PatrolBehaviours)});
  ShareWithAll(*root, m_SharedDataSO);
  return root;
}
