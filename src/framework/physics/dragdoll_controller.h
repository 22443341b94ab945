#pragma once
// A character's ragdoll: eleven bone bodies that are kinematic, without colliders and outside the
// physics world while the component is disabled (the animation drives the skeleton), and dynamic with
// their colliders on while it is enabled. AddForce pushes them away from a hit with a distance fall-off.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace TarnwickGames {

/// A bone of the character's rig under its humanoid name ("Hips", "LeftUpperLeg", "Chest", …). Until
/// the animation system offers a humanoid lookup, the rig's bones are authored on the ragdoll.
struct HumanBone {
  std::string humanName;
  engine::Ref<engine::Transform> bone;

  void Serialize(engine::Archive& archive);
};

class DragdollController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Ref<engine::Rigidbody> pelvis, lHip, lKnee, rHip, rKnee, lArm, lElbow, rArm, rElbow, mSpine, head;
  std::vector<HumanBone> humanBones;

  engine::Rigidbody* RootRb() const { return pelvis.get(); }

  /// Pushes every body by `force` scaled by 1 − distance / `falloff` (clamped to 0 … 1), applied at
  /// `position`, so that distant bodies also turn.
  void AddForce(const engine::Vector3& force, const engine::Vector3& position, float falloff,
                engine::ForceMode mode);
  /// Removes each body's joint and the body, at once.
  void DestroyAllRigidbody();
  /// Fills the slots from the bones' humanoid names: a slot whose bone or body is missing stays empty.
  void AutoDetect();
  /// Removes each body's collider, joint and body, at once.
  void ClearRagdoll();
  /// Applies the enabled or disabled set-up for the current state; failures are ignored.
  void Validate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The slots in their fixed order; every operation walks them so.
  std::array<engine::Ref<engine::Rigidbody>*, 11> Slots();
  void SetUp(bool ragdoll);
};

}  // namespace TarnwickGames
