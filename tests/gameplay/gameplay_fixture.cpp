/*
 * Builds small worlds for the gameplay tests out of the game's content and field text written in
 * the tests. Author reads that text through the target's own Serialize, while TestResolver turns
 * '@' paths into scene objects or components and other text into assets. Character combines the
 * two: it creates the objects, authors the mover and the TestCharacter, and lets them wake when
 * its scope ends. SetUp opens the content that asset paths are looked up in, so it has to run
 * before such text is authored.
 */
#include "gameplay/gameplay_fixture.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"

namespace gameplay_testing {
namespace {

using namespace engine;

class TestResolver : public ReferenceResolver {
 public:
  ObjectHandle Resolve(const Node& stored, const RefTarget& expected) override {
    const std::string& text = stored.AsString();
    // Empty text resolves to a null handle, so a test can leave a reference unset on purpose.
    if (text.empty()) return {};
    if (text[0] == '@') {
      SceneObject* object = SceneObject::Find(text.substr(1));
      if (!object) stored.Fail("no object " + text);
      // The object itself is tried first, then its components in order, and the first that fits
      // the field's type wins. '@Hero' in a field for a movement controller therefore gives the
      // mover on Hero.
      if (expected.isInstance(*object)) return object->handle();
      for (Component* component : object->components()) {
        if (expected.isInstance(*component)) return component->handle();
      }
      stored.Fail("nothing of the field's type on " + text);
    }
    DataAsset* asset = Content::FindAsset(text);
    if (!asset) stored.Fail("no asset " + text);
    return asset->handle();
  }
  // Only reading is supported: a reference written through this resolver becomes null.
  Node Store(ObjectHandle) override { return Node::Null(); }
};

}  // namespace

void Author(Object& target, std::string_view yaml) {
  TestResolver resolver;
  Node node = ParseYaml(yaml, "test");
  Archive archive = Archive::Reader(node, &resolver);
  target.Serialize(archive);
  // Fails on text that no field has read, so a misspelt field name breaks the test instead of
  // leaving a default in place unnoticed.
  archive.CheckAllUsed();
}

// The base must run first, because it sets the skin read here. The weapon comes last since it
// hangs on a hand bone of that skin's animator. Without a skin the subscription is skipped, but
// InitWeapon still runs.
void TestCharacter::HandleOnCharacterSkinInitialized(const Kestrune::Events::ObjectArray& parameters) {
  DVCharacterController::HandleOnCharacterSkinInitialized(parameters);
  if (CharacterSkin* skin = CurrentUsingSkin()) {
    m_AnimationEventTrigger = skin->GetComponent<AnimationEventTrigger>();
    if (m_AnimationEventTrigger)
      m_AnimationEventTrigger->OnAnimationEventTriggered.Subscribe(
          static_cast<DVCharacterController*>(this), &DVCharacterController::HandleOnAnimEventTrigger);
  }
  InitWeapon();
}

// Takes the enemy the test has set instead of searching for one. A null `opponent` clears the
// target and returns false.
bool TestCharacter::AcquireEnemy() {
  m_TargetedEnemy = opponent;
  return bool(m_TargetedEnemy);
}

void GameplayTest::SetUp() {
  WorldTest::SetUp();
  Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
}

// The reverse of SetUp: the world goes first, so no object is left holding assets when the content
// closes.
void GameplayTest::TearDown() {
  WorldTest::TearDown();
  Content::Close();
}

// The box is 1 thick and centred at -0.5, so its top is at y 0, the height the tests take as
// ground. It reaches 30 from the origin each way.
SceneObject& GameplayTest::Floor() { return Wall("Floor", {0, -0.5f, 0}, {60, 1, 60}); }

SceneObject& GameplayTest::Wall(const std::string& name, Vector3 center, Vector3 size, int layer) {
  SceneObject& wall = SceneObject::Create(name);
  wall.setLayer(layer);
  wall.transform().setPosition(center);
  wall.AddComponent<BoxCollider>().setSize(size);
  return wall;
}

TestCharacter& GameplayTest::Character(const std::string& name, Vector3 at, int layer,
                                       std::string_view fields) {
  InstantiationScope scope;
  SceneObject& character = SceneObject::Create(name);
  character.transform().setPosition(at);
  SceneObject& body = SceneObject::Create("Body");
  // The layer goes on the body, the object that carries the collider, and not on the character's
  // root.
  body.setLayer(layer);
  body.transform().SetParent(&character.transform(), false);
  CapsuleCollider& capsule = body.AddComponent<CapsuleCollider>();
  // Half of the height of 1.8, so the capsule stands on the character's origin and its feet are at
  // y 0.
  capsule.setCenter({0, 0.9f, 0});
  capsule.setHeight(1.8f);
  capsule.setRadius(0.3f);
  Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
  rigidbody.setConstraints(RigidbodyConstraints::FreezeRotation);
  CharacterMovementController& mover = character.AddComponent<CharacterMovementController>();
  // Authored while the body is still a child, since the path needs it there; on waking, the mover
  // takes it out. The name should be unique in the scene, or '@' may find another object.
  Author(mover, fmt::format("rb: '@{}/Body'", name));
  TestCharacter& controller = character.AddComponent<TestCharacter>();
  // The caller's text follows the two fixed fields in the same YAML mapping, so it must be
  // unindented `key: value` lines, or empty.
  Author(controller,
         fmt::format("m_characterMovementController: '@{}'\nm_DefaultAnimator: animators/humanoid\n{}", name,
                     fields));
  return controller;
}

}  // namespace gameplay_testing
