/*
 * Builds the scenes in which guard tests run and moves their time on. SetUp lays the floor; a test
 * then adds walls, points and characters, bakes the navigation mesh and steps the world.
 * Characters are either put together here, object by object, or made from a content template, and
 * both ways end with Author filling in the fields. Since Author finds scene objects by name, an
 * object must exist under its final name before a field refers to it. Guards built here and the
 * tests use the same alert asset, so what one writes the others read.
 */
#include "gameplay/guards/guard_fixture.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/player/player_character_controller.h"

namespace gameplay_testing {

using engine::SceneObject;
using engine::Vector3;

// The base class prepares the world first, then the floor goes into it. Nothing is baked yet,
// because walls added later would be missing from the mesh.
void GuardTest::SetUp() {
  GameplayTest::SetUp();
  Floor();
}

void GuardTest::Bake() {
  // The second mask has each layer's bit set except 0 and 2. A failed assertion leaves Bake alone:
  // the failure is recorded, but the calling test carries on.
  ASSERT_TRUE(engine::NavMesh::Bake(engine::LayerMask::GetMask({"Default"}), ~1 & ~(1 << 2)));
}

namespace {

SceneObject& Child(SceneObject& parent, const std::string& name, Vector3 at) {
  SceneObject& child = SceneObject::Create(name);
  child.transform().SetParent(&parent.transform(), false);
  // Set after parenting, so the position is relative to the parent.
  child.transform().setLocalPosition(at);
  return child;
}

// The character must already have its tag and its name: the tag is copied to the body, and the
// name is used to look the body up for the mover.
void Body(SceneObject& character, int layer) {
  SceneObject& body = Child(character, "Body", Vector3(0));
  body.setLayer(layer);
  body.setTag(character.tag());  // what triggers filter on
  engine::CapsuleCollider& capsule = body.AddComponent<engine::CapsuleCollider>();
  // Half of the height of 1.8, so the capsule runs from 0 to 1.8 and the character's origin is at
  // its feet.
  capsule.setCenter({0, 0.9f, 0});
  capsule.setHeight(1.8f);
  capsule.setRadius(0.3f);
  // Keeps contacts from tipping the capsule over.
  body.AddComponent<engine::Rigidbody>().setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  CharacterMovementController& mover = character.AddComponent<CharacterMovementController>();
  Author(mover, fmt::format("rb: '@{}/Body'", character.name()));
}

}  // namespace

NPCCharacterController& GuardTest::Guard(const std::string& name, Vector3 at, std::string_view guardFields,
                                         std::string_view treeFields) {
  engine::InstantiationScope scope;
  SceneObject& guard = SceneObject::Create(name);
  guard.setTag("Enemy");
  guard.transform().setPosition(at);
  Body(guard, kCharacterLayer);
  SceneObject& eye = Child(guard, "Eye", {0, kEyeHeight, 0});
  eye.AddComponent<engine::MeshFilter>();
  eye.AddComponent<engine::MeshRenderer>();
  SceneObject& marker = Child(guard, "Marker", {0, 2.4f, 0});
  marker.AddComponent<engine::SpriteRenderer>();
  auto& controller = guard.AddComponent<NPCCharacterController>();
  // The caller's fields come last and must be lines of top-level YAML. Repeating a key set here
  // would give the mapping the same key twice.
  Author(controller, fmt::format("m_characterMovementController: '@{0}'\nm_MarkerHUD: '@{0}/Marker'\n"
                                 "m_opponentLayer: [Player]\n{1}",
                                 name, guardFields));
  auto& tree = guard.AddComponent<NPCBehaviorTree>();
  Author(tree, fmt::format("m_SharedDataSO: guards/alert\nm_FieldOfViewRenderer: '@{}/Eye'\n"
                           "m_TargetLayer: [Player]\nm_ObstacleLayer: [UnInteractable]\n{}",
                           name, treeFields));
  marker.SetActive(false);
  return controller;
}

NPCCharacterController& GuardTest::GuardFromTemplate(const std::string& path, const std::string& name,
                                                     Vector3 at, std::string_view route) {
  const engine::Template* made = engine::Content::FindTemplate(path);
  // A mistyped path ends the test with its name in the message instead of dereferencing null.
  if (!made) throw std::runtime_error("no template " + path);
  SceneObject& guard = engine::Instantiate(*made);
  guard.setName(name);
  auto& controller = *guard.GetComponent<NPCCharacterController>();
  Place(controller, at);
  // The route follows its key on the same line, so it is written in flow style, as in [{...},
  // {...}].
  Author(*guard.GetComponent<NPCBehaviorTree>(), fmt::format("m_PatrolBehaviours: {}", route));
  return controller;
}

NPCBehaviorTree& GuardTest::TreeOf(const NPCCharacterController& guard) const {
  return *guard.GetComponent<NPCBehaviorTree>();
}

// The mover is looked up as '@Player', so a scene should hold one player.
PlayerCharacterController& GuardTest::Player(Vector3 at) {
  engine::InstantiationScope scope;
  SceneObject& player = SceneObject::Create("Player");
  player.setTag("Player");
  player.transform().setPosition(at);
  Body(player, kPlayerLayer);
  auto& controller = player.AddComponent<PlayerCharacterController>();
  Author(controller, "m_characterMovementController: '@Player'");
  return controller;
}

// Changes positions alone; heading and velocity stay as they were, so a moving character needs its
// movement reset separately.
void GuardTest::Place(DVCharacterController& character, Vector3 at) {
  // Moved through its transform, the body's colliders follow at the sync (a body's own teleport would
  // move them only at the end of the next step).
  character.CharacterMovementController()->RB()->transform().setPosition(at);
  character.transform().setPosition(at);
  engine::Physics::SyncTransforms();
}

SceneObject& GuardTest::Point(const std::string& name, Vector3 at, float heading) {
  SceneObject& point = SceneObject::Create(name);
  point.transform().setPosition(at);
  point.transform().setEulerAngles({0, heading, 0});
  return point;
}

// The asset must exist and be of this type, since the result of the cast is dereferenced
// unchecked.
BehaviorTreeDataSO& GuardTest::Alert() const {
  return *dynamic_cast<BehaviorTreeDataSO*>(engine::Content::FindAsset("guards/alert"));
}

// With one physics step to a frame, counts turn into seconds: 50 steps are 1 s. A count of 0 runs
// nothing.
void GuardTest::Steps(int count) {
  for (int i = 0; i < count; ++i) engine::World::Frame(engine::Time::kPhysicsStep);
}

}  // namespace gameplay_testing
