#pragma once
// The first-time tutorial, on the root of the tutorial level. One routine waits for the player to move
// ("Control"), to hide ("Camouflage") and to take a guard down with the weapon picked up on the way
// ("Kill"); it shows and hides the pointers and hints of each step, swaps the tutorial guard's behaviour
// once the player has hidden, takes the joystick away while the camera looks at the weapon, and reports
// each step's start and completion to the game's analytics hub. Nothing runs once the stored
// tutorial-finished flag is set; the level itself is an ordinary level.
//
// The tutorial waits for the scene's loading bar; a bar that has already filled (a replay after a death)
// or none at all lets it start at once. Joystick fields left unset are the scene's joystick: the object
// of its VirtualJoyStick carries the input, the drawing and the panel.

#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class SceneObject;
class VirtualCamera;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
class LevelController;
}  // namespace TarnwickGames
class CustomLevelController;
class DVCharacterController;
class DVVirtualJoystickVisual;
class LoadingUI;
class NPCBehaviorTree;
class NPCCharacterController;
class PlayerCharacterController;
class PPrefBoolVariable;
class VirtualJoyStick;
class VirtualJoyStickSharedData;
class WeaponItemSO;

class FTUEController : public engine::Component {
 public:
  // The steps' names as analytics hears them.
  static constexpr const char* k_ControlStep = "Control";
  static constexpr const char* k_CamouflageStep = "Camouflage";
  static constexpr const char* k_KillStep = "Kill";
  static constexpr int k_Started = 0;
  static constexpr int k_Completed = 1;
  static constexpr int k_FocusPriority = 999;  // the weapon camera's priority while it looks

  void Serialize(engine::Archive& archive) override;

  /// The pick-up hands the weapon over; the scene's pick-up is wired to it.
  void WeaponPickedUp();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleNPCDefeated(DVCharacterController& guard);
  void HandleOnEnemyCleared();
  void HandlePlayerDefeated(DVCharacterController& player);
  void HandleLevelEnded(TarnwickGames::LevelController& controller);
  void HandleFakeLoadingFinish();
  void FindJoystick();
  /// Takes the joystick away or gives it back, with the player's control.
  void SetJoystickGiven(bool given);
  static void Report(int status, const char* step);
  static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
  engine::Routine CR_FTUE();

  engine::Ref<CustomLevelController> customLevelController;
  engine::Ref<PPrefBoolVariable> m_IsFTUEFinish;
  engine::Ref<VirtualJoyStickSharedData> virtualJoyStickSharedData;
  engine::Ref<PlayerCharacterController> m_PlayerController;
  engine::Ref<WeaponItemSO> m_WeaponToUse;
  engine::Ref<engine::VirtualCamera> m_WeaponFocusingCamera;
  std::vector<engine::Ref<NPCCharacterController>> m_Enemies;
  engine::Ref<NPCBehaviorTree> m_CorrectEnemyBehavior, m_BeforeCamouflageEnemyBehavior;
  engine::Ref<engine::SceneObject> m_RugPointer, m_WeaponPointer, m_EnemyPointer;
  engine::Ref<engine::SceneObject> m_GetWeaponBox;
  engine::Ref<engine::SceneObject> m_ReachToKillText, m_KillAllText;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_joystickCanvasGroup;
  engine::Ref<DVVirtualJoystickVisual> m_virtualJoyStickVisual;
  engine::Ref<VirtualJoyStick> m_virtualJoyStick;
  bool m_WeaponPickedUp = false;
  bool m_AnyEnemyDefeat = false;
  bool m_AllEnemiesDefeated = false;
  bool m_LoadingFinished = false;
  engine::Ref<LoadingUI> m_LoadingUI;  // while the tutorial waits for it
};
