#pragma once
// The player's character in a level: wears the skin and weapon that the item managers have in use (or
// the level's forced weapon), keeps the player's health, hands the camouflage its energy, builds and runs
// the state machine between the level's start and end, picks targets by nearest opponent and line of
// sight, shows the weapon's reach as a ring, and ignores every hit while camouflaged.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/data/value_data_changed.h"
#include "gameplay/characters/dv_character_controller.h"
#include "gameplay/player/character_fsm.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
class LevelController;
}  // namespace TarnwickGames
class CharacterCamouflageController;
class CircleLineRenderer;
class ItemManagerSO;
class OnCollisionCallback;
class OnTriggerCallback;
class RangeFloatProgressSO;
class WeaponItemSO;

class PlayerCharacterController : public DVCharacterController {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Idle while there is no state machine yet.
  PlayerStateID CurrentStateID() const;
  bool IsCamouflage() const;
  CharacterCamouflageController* CamouflageController() const;
  /// Built when the skin is ready; null before.
  ::CharacterFSM* CharacterFSM() const { return m_CharacterFSM.get(); }
  bool IsControllable() const { return m_IsControllable; }
  CircleLineRenderer* DetectPerimeter() const;

  /// Hands over a weapon (the tutorial's pick-up).
  void SetWeapon(WeaponItemSO* weapon);
  /// Off also zeroes the turn and forward parameters and stops the body; the mover follows.
  void SetControllable(bool controllable);
  void TriggerEnter(engine::Collider& other);
  void TriggerStay(engine::Collider& other);
  void TriggerExit(engine::Collider& other);

  void HandleOnCharacterSkinInitialized(const Kestrune::Events::ObjectArray& parameters) override;
  void HandleOnAnimEventTrigger(const AnimationEventTrigger::TriggeredEventData& data) override;
  void InitWeapon() override;
  void Hit(float hitDamage, engine::Vector3 hitVelocity) override;
  void SetCharacterDie(engine::Vector3 hitVelocity) override;
  /// The nearest opponent in reach, when nothing stands between.
  bool AcquireEnemy() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void InitFSM();
  void HandleOnHPChanged(Kestrune::Events::ValueDataChanged<float> change);
  void HandleStateChange(PlayerFSMState& state);
  void HandleLevelStarted(TarnwickGames::LevelController& controller);
  void HandleLevelEnded(TarnwickGames::LevelController& controller);
  void HandleOnCollisionEnter(const engine::Collision& collision);

  std::unique_ptr<::CharacterFSM> m_CharacterFSM;
  bool m_ForceUsingWeapon = false;
  engine::Ref<WeaponItemSO> m_ForceWeaponSO;
  engine::Ref<ItemManagerSO> m_WeaponManagerSO, m_SkinManagerSO;
  std::string m_DetectPerimeterCircularPrefab;  // template path
  engine::Ref<OnTriggerCallback> m_OnTriggerCallback;
  engine::Ref<OnCollisionCallback> m_OnCollisionCallback;
  engine::Ref<RangeFloatProgressSO> m_CharacterHealthSO, m_CharacterEnergySO;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_HUDGroupUI;
  bool m_IsControllable = false;
  engine::Ref<CharacterCamouflageController> m_CamouflageController;
  engine::Ref<CircleLineRenderer> m_DetectPerimeterCircular;
  engine::Ref<TarnwickGames::LevelController>
      m_LevelController;  // the CustomLevelController above the player
  engine::Vector3 m_RecentHitVelocity{0, 0, 0};
};
