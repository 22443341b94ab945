/*
 * Switches a character's eleven bone bodies between animated and simulated, pushes them, and finds
 * or removes them. Enabling, disabling and Validate all end in SetUp, while AutoDetect fills the
 * slots from the authored humanBones. Every operation reaches the bodies through Slots and, apart
 * from AutoDetect, skips empty slots, so a partly filled ragdoll works with the bodies it has.
 */
#include "framework/physics/dragdoll_controller.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"

namespace TarnwickGames {
namespace {

/// The humanoid bone that each slot takes, in slot order; the spine slot takes the chest.
constexpr const char* kSlotBones[11] = {"Hips",          "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg",
                                        "RightLowerLeg", "LeftUpperArm", "LeftLowerArm", "RightUpperArm",
                                        "RightLowerArm", "Chest",        "Head"};

}  // namespace

void HumanBone::Serialize(engine::Archive& archive) {
  archive.Field("humanName", humanName);
  archive.Field("bone", bone);
}

void DragdollController::Serialize(engine::Archive& archive) {
  archive.Field("pelvis", pelvis);
  archive.Field("lHip", lHip);
  archive.Field("lKnee", lKnee);
  archive.Field("rHip", rHip);
  archive.Field("rKnee", rKnee);
  archive.Field("lArm", lArm);
  archive.Field("lElbow", lElbow);
  archive.Field("rArm", rArm);
  archive.Field("rElbow", rElbow);
  archive.Field("mSpine", mSpine);
  archive.Field("head", head);
  archive.Field("humanBones", humanBones);
}

// Returns pointers to the member fields, not copies, so AutoDetect can assign through them. The
// order must stay that of kSlotBones, which AutoDetect pairs by index: mSpine at index 9 takes
// "Chest".
std::array<engine::Ref<engine::Rigidbody>*, 11> DragdollController::Slots() {
  return {&pelvis, &lHip, &lKnee, &rHip, &rKnee, &lArm, &lElbow, &rArm, &rElbow, &mSpine, &head};
}

void DragdollController::AddForce(const engine::Vector3& force, const engine::Vector3& position,
                                  float falloff, engine::ForceMode mode) {
  for (engine::Ref<engine::Rigidbody>* slot : Slots()) {
    engine::Rigidbody* body = slot->get();
    if (!body) continue;
    const float distance = glm::length(body->position() - position);
    // With a falloff of 4, a body 1 metre from the position gets 0.75 of the force and one 3
    // metres away 0.25; from 4 metres on the factor is 0 and the body is skipped.
    const float factor = std::clamp(1 - distance / falloff, 0.0f, 1.0f);
    if (factor <= 0) continue;
    body->AddForceAtPosition(force * factor, position, mode);
  }
}

// Sets absolute states instead of toggling, so Validate may repeat it for a state that already
// holds.
void DragdollController::SetUp(bool ragdoll) {
  for (engine::Ref<engine::Rigidbody>* slot : Slots()) {
    engine::Rigidbody* body = slot->get();
    if (!body) continue;
    // Kinematic first and colliders last when switching on: the body joins the world dynamic. Off, the
    // colliders go first, and the body without them leaves the world.
    engine::Collider* collider = body->GetComponent<engine::Collider>();
    if (ragdoll) {
      body->setIsKinematic(false);
      if (collider) collider->setEnabled(true);
    } else {
      if (collider) collider->setEnabled(false);
      body->setIsKinematic(true);
    }
  }
}

void DragdollController::OnEnable() { SetUp(true); }
void DragdollController::OnDisable() { SetUp(false); }

void DragdollController::Validate() {
  engine::Guarded(this, [this] { SetUp(isActiveAndEnabled()); });
}

void DragdollController::DestroyAllRigidbody() {
  for (engine::Ref<engine::Rigidbody>* slot : Slots()) {
    engine::Rigidbody* body = slot->get();
    if (!body) continue;
    // The joint is looked up through the body, so the body has to be destroyed last.
    if (auto* joint = body->GetComponent<engine::CharacterJoint>()) engine::Destroy(joint, true);
    engine::Destroy(body, true);
  }
}

void DragdollController::ClearRagdoll() {
  for (engine::Ref<engine::Rigidbody>* slot : Slots()) {
    engine::Rigidbody* body = slot->get();
    if (!body) continue;
    // Only the first collider found beside the body is removed, the same one that SetUp switches.
    if (auto* collider = body->GetComponent<engine::Collider>()) engine::Destroy(collider, true);
    if (auto* joint = body->GetComponent<engine::CharacterJoint>()) engine::Destroy(joint, true);
    engine::Destroy(body, true);
  }
}

void DragdollController::AutoDetect() {
  auto slots = Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    // Emptied before the search, so a slot whose bone is no longer listed does not keep its
    // earlier body.
    slots[i]->reset();
    for (const HumanBone& human : humanBones) {
      // Entries with the right name but no bone are passed over, so a later duplicate can still
      // fill the slot. The first entry with a bone ends the search, even if that bone carries no
      // body.
      if (human.humanName != kSlotBones[i] || !human.bone) continue;
      *slots[i] = engine::Ref<engine::Rigidbody>(human.bone->GetComponent<engine::Rigidbody>());
      break;
    }
  }
}

}  // namespace TarnwickGames
