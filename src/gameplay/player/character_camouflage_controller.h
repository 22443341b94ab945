#pragma once
// Hiding, the game's central mechanic. On the root of the player's skin: finds the cover next to the
// player in the joystick's direction, tells whether it is low (lie prone, walk freely) or high (back to
// the wall, slide along it), snaps the body to a high cover, switches the skin to the camouflage look,
// spends energy while hidden (one unit a second) and refills it when not (empty to full in 2 seconds).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace engine {
class Animator;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine
class RangeFloatProgressSO;
template <typename T>
class RangeProgress;
class VirtualJoyStickSharedData;

ENGINE_ENUM(CoverObjectType, int, None = 0, Low = 1, High = 2)

class CharacterCamouflageController : public engine::Component {
 public:
  static constexpr const char* k_CamouflageProperty = "_CamouflageValue";
  static constexpr const char* k_HiddenLayerName = "UnInteractable";
  static constexpr float k_RefillPerSecond = 0.5f;  // of the whole range

  void Serialize(engine::Archive& archive) override;

  /// Takes the body, the animator and the energy, and fills the energy.
  void Init(engine::Rigidbody& rb, engine::Animator* animator, RangeFloatProgressSO& energySO);
  /// True when a cover on the cover layers lies within reach along the joystick's direction; sets the
  /// nearest cover and its type.
  bool AcquireNearestCoverObject();
  void ActivateCamouflaging();
  /// Ends the hiding; the activated flag clears one or two frames later, in the per-frame update.
  void ExitCamouflage();
  /// "_CamouflageValue" 1 or 0 on every material instance of the listed renderers.
  void ActivateCamouflage(bool activated);
  void AddMeshToCamouflagedList(engine::Renderer& renderer);
  void StealthMoveAnimation(float value);

  const engine::Vector3& CoverSurfaceDirection() const { return m_CoverSurfaceDirection; }
  int CoverObjectLayer() const { return m_CoverObjectLayer; }
  const engine::Vector3& CoverHorizontalDirection() const { return m_CoverHorizontalDirection; }
  bool IsCamouflageActivated() const { return m_IsCamouflageActivated; }
  engine::Transform* NearestCoverObject() const;
  VirtualJoyStickSharedData* Input() const;
  /// The energy is above its minimum.
  bool CanCamouflage() const;
  CoverObjectType coverObjectType() const { return coverObjectType_; }
  bool IsRefilling() const;

 protected:
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  engine::Routine CR_RefillCamouflageTime();
  std::shared_ptr<RangeProgress<float>> Energy() const;
  void SetCoverBools(bool value);

  engine::Ref<VirtualJoyStickSharedData> m_Input;
  float m_CoverObjectDetectRange = 1.5f;  // metres
  engine::LayerMask m_CoverObjectLayer, m_LowCoverLayer, m_HighCoverLayer;
  std::string m_HighCoverActivateAnimationKey = "Stealth";
  std::string m_StealthAnimationKey = "StealthMove";
  std::string m_LowCoverActivateAnimationKey = "StealthProne";
  std::vector<engine::Ref<engine::Renderer>> m_SkinnedMeshRenderes;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<RangeFloatProgressSO> m_CharacterEnergySO;
  engine::Vector3 m_CoverHorizontalDirection{0, 0, 0};
  engine::Vector3 m_CoverSurfaceDirection{0, 0, 0};
  engine::Ref<engine::Transform> m_NearestCoverObject;
  float m_PreventInstantlyReCamouflageThreshold = 0;  // seconds
  bool m_IsCamouflageActivated = false;
  engine::RoutineHandle CR_RefillRunner;
  CoverObjectType coverObjectType_ = CoverObjectType::None;
  engine::RaycastHit hit;
  int m_RigidbodyOriginalLayer = 0;
};
