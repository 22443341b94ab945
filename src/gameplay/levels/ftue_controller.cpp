/*
 * Scripts the tutorial as one routine, CR_FTUE, that sleeps between steps until a condition holds
 * or a time has passed. Event handlers feed it by setting flags, and also hide hints when the
 * player dies or the level ends. The flags are never cleared here, so an event that arrives before
 * its step is reached still counts. OnStart subscribes the handlers and fills in the joystick
 * before starting the routine, because SetJoystickGiven works on those fields.
 */
#include "gameplay/levels/ftue_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/virtual_camera.h"
#include "framework/data/pref_variables.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/input/virtual_joystick_shared_data.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/screens/joystick_visibility.h"
#include "gameplay/screens/loading_ui.h"
#include "gameplay/screens/screen_helpers.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "services/analytics/qel_analytics_events.h"
#include "services/analytics/qel_analytics_manager.h"
#include "ui/visibility/canvas_group_visibility.h"

void FTUEController::Serialize(engine::Archive& archive) {
  archive.Field("customLevelController", customLevelController);
  archive.Field("m_IsFTUEFinish", m_IsFTUEFinish);
  archive.Field("virtualJoyStickSharedData", virtualJoyStickSharedData);
  archive.Field("m_PlayerController", m_PlayerController);
  archive.Field("m_WeaponToUse", m_WeaponToUse);
  archive.Field("m_WeaponFocusingCamera", m_WeaponFocusingCamera);
  archive.Field("m_Enemies", m_Enemies);
  archive.Field("m_CorrectEnemyBehavior", m_CorrectEnemyBehavior);
  archive.Field("m_BeforeCamouflageEnemyBehavior", m_BeforeCamouflageEnemyBehavior);
  archive.Field("m_RugPointer", m_RugPointer);
  archive.Field("m_WeaponPointer", m_WeaponPointer);
  archive.Field("m_EnemyPointer", m_EnemyPointer);
  archive.Field("m_GetWeaponBox", m_GetWeaponBox);
  archive.Field("m_ReachToKillText", m_ReachToKillText);
  archive.Field("m_KillAllText", m_KillAllText);
  archive.Field("m_joystickCanvasGroup", m_joystickCanvasGroup);
  archive.Field("m_virtualJoyStickVisual", m_virtualJoyStickVisual);
  archive.Field("m_virtualJoyStick", m_virtualJoyStick);
}

void FTUEController::OnStart() {
  // The level found in the scene replaces whatever was stored in this field, even when none is
  // found.
  customLevelController = screens::FindLoadedLevel();
  if (CustomLevelController* level = customLevelController.get()) {
    level->OnAllEnemiesCleared.Subscribe(this, &FTUEController::HandleOnEnemyCleared);
    level->LevelEnded.Subscribe(this, &FTUEController::HandleLevelEnded);
  }
  // The stored flag is only read in this class. When it is set, the guards, the player and the
  // routine are left alone, while the two level subscriptions above remain.
  if (m_IsFTUEFinish && m_IsFTUEFinish->value()) return;
  for (const engine::Ref<NPCCharacterController>& guard : m_Enemies) {
    if (guard) guard->OnCharacterDefeated.Subscribe(this, &FTUEController::HandleNPCDefeated);
  }
  if (PlayerCharacterController* player = m_PlayerController.get())
    player->OnCharacterDefeated.Subscribe(this, &FTUEController::HandlePlayerDefeated);
  FindJoystick();
  StartRoutine(CR_FTUE());
}

// m_LoadingUI is set just from subscribing to the bar until the bar finishes, so the second block
// acts when the tutorial goes away during that wait.
void FTUEController::OnDestroy() {
  if (PlayerCharacterController* player = m_PlayerController.get())
    player->OnCharacterDefeated.Unsubscribe(this, &FTUEController::HandlePlayerDefeated);
  if (LoadingUI* loading = m_LoadingUI.get())
    loading->OnFakeLoadingFinish.Unsubscribe(this, &FTUEController::HandleFakeLoadingFinish);
}

// An assigned joystick ends the search at once, even if its visual or panel is unset. Otherwise
// the scene's joystick is taken, and a visual or panel that was already assigned is kept.
void FTUEController::FindJoystick() {
  if (m_virtualJoyStick) return;
  VirtualJoyStick* joystick = engine::SceneObject::FindObjectOfType<VirtualJoyStick>();
  if (!joystick) return;
  m_virtualJoyStick = joystick;
  if (!m_virtualJoyStickVisual) m_virtualJoyStickVisual = joystick->GetComponent<DVVirtualJoystickVisual>();
  if (!m_joystickCanvasGroup)
    m_joystickCanvasGroup = joystick->GetComponent<TarnwickGames::CanvasGroupVisibility>();
}

// Handing over the weapon and releasing the routine belong together: without the flag the tutorial
// would stay at its pick-up hint.
void FTUEController::WeaponPickedUp() {
  if (PlayerCharacterController* player = m_PlayerController.get()) player->SetWeapon(m_WeaponToUse.get());
  m_WeaponPickedUp = true;
}

void FTUEController::HandleNPCDefeated(DVCharacterController& guard) {
  // Each guard drops its own subscription; the others keep theirs, and a later defeat sets the
  // same flag again without effect.
  guard.OnCharacterDefeated.Unsubscribe(this, &FTUEController::HandleNPCDefeated);
  m_AnyEnemyDefeat = true;
}

void FTUEController::HandleOnEnemyCleared() {
  if (CustomLevelController* level = customLevelController.get())
    level->OnAllEnemiesCleared.Unsubscribe(this, &FTUEController::HandleOnEnemyCleared);
  // Releases the last wait of CR_FTUE. The level raises this event only while the player lives, so
  // a lost fight does not bring up the final text.
  m_AllEnemiesDefeated = true;
}

void FTUEController::HandlePlayerDefeated(DVCharacterController&) {
  SetShown(m_ReachToKillText, false);
  SetShown(m_GetWeaponBox, false);
}

// Whatever the outcome, the text that the routine shows last disappears with the end of the level.
void FTUEController::HandleLevelEnded(TarnwickGames::LevelController&) { SetShown(m_KillAllText, false); }

void FTUEController::HandleFakeLoadingFinish() {
  if (LoadingUI* loading = m_LoadingUI.get())
    loading->OnFakeLoadingFinish.Unsubscribe(this, &FTUEController::HandleFakeLoadingFinish);
  // Clearing the reference keeps OnDestroy from unsubscribing a second time.
  m_LoadingUI = nullptr;
  m_LoadingFinished = true;
}

void FTUEController::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* shownObject = object.get()) shownObject->SetActive(shown);
}

// Without an analytics hub the report is dropped and the tutorial carries on.
void FTUEController::Report(int status, const char* step) {
  if (QelAnalyticsManager* hub = QelAnalyticsManager::Instance())
    QelAnalyticsEvents::FTUEEvent::LogFTUEEvent(*hub, status, step);
}

void FTUEController::SetJoystickGiven(bool given) {
  TarnwickGames::CanvasGroupVisibility* panel = m_joystickCanvasGroup.get();
  if (!given) {
    if (panel) panel->HideImmediately();
    // Disabling alone ends the drag but keeps both points; Reset also puts them at zero, so no old
    // position is left when the joystick returns.
    if (VirtualJoyStick* joystick = m_virtualJoyStick.get()) joystick->Reset();
  }
  if (VirtualJoyStick* joystick = m_virtualJoyStick.get()) joystick->setEnabled(given);
  if (DVVirtualJoystickVisual* visual = m_virtualJoyStickVisual.get()) visual->setEnabled(given);
  if (PlayerCharacterController* player = m_PlayerController.get()) player->SetControllable(given);
  // Comes last, so the panel appears when input, drawing and player control are already on.
  if (given && panel) panel->ShowImmediately();
}

// The steps run strictly in sequence, and a step whose condition never holds keeps all later ones
// from starting.
engine::Routine FTUEController::CR_FTUE() {
  // A bar that has already filled, or none, has nothing left to wait for: the tutorial can be replayed.
  LoadingUI* loading = engine::SceneObject::FindObjectOfType<LoadingUI>();
  // The bar's state is checked before subscribing, since a bar that has already finished would
  // leave the wait below without its event.
  if (loading && !loading->HasFinished()) {
    m_LoadingUI = loading;
    loading->OnFakeLoadingFinish.Subscribe(this, &FTUEController::HandleFakeLoadingFinish);
    YIELD(engine::WaitUntil([this] { return m_LoadingFinished; }));
  }

  Report(k_Started, k_ControlStep);
  engine::Ref<VirtualJoyStickSharedData> joystick = virtualJoyStickSharedData;
  // An empty reference makes the condition false, so the tutorial waits here rather than failing;
  // the camouflage wait below works the same way.
  YIELD(engine::WaitUntil([joystick] { return joystick && joystick->Dragging(); }));

  SetShown(m_RugPointer, true);
  Report(k_Completed, k_ControlStep);
  Report(k_Started, k_CamouflageStep);
  engine::Ref<PlayerCharacterController> player = m_PlayerController;
  YIELD(engine::WaitUntil([player] { return player && player->IsCamouflage(); }));

  Report(k_Completed, k_CamouflageStep);
  Report(k_Started, k_KillStep);
  // Control stays away through the four timed waits that follow, 1 + 1 + 0.8 + 1 = 3.8 seconds in
  // all.
  SetJoystickGiven(false);
  SetShown(m_RugPointer, false);
  // The old behaviour goes off before the new one comes on, so the two trees are not enabled
  // together.
  if (NPCBehaviorTree* before = m_BeforeCamouflageEnemyBehavior.get()) before->setEnabled(false);
  if (NPCBehaviorTree* correct = m_CorrectEnemyBehavior.get()) correct->setEnabled(true);
  engine::Log::Info("Finish camouflage FTUE", this);
  YIELD(engine::WaitForSeconds(1));

  // The camera holds this priority through the next two waits, 1.8 seconds, with the weapon's
  // pointer and hint appearing after the first.
  if (engine::VirtualCamera* camera = m_WeaponFocusingCamera.get()) camera->setPriority(k_FocusPriority);
  YIELD(engine::WaitForSeconds(1));

  SetShown(m_WeaponPointer, true);
  SetShown(m_GetWeaponBox, true);
  YIELD(engine::WaitForSeconds(0.8f));

  // The priority falls to 0, not to a remembered value. Another second passes before control
  // returns, so the player does not steer the moment the camera lets go.
  if (engine::VirtualCamera* camera = m_WeaponFocusingCamera.get()) camera->setPriority(0);
  YIELD(engine::WaitForSeconds(1));

  SetJoystickGiven(true);
  YIELD(engine::WaitUntil([this] { return m_WeaponPickedUp; }));

  SetShown(m_WeaponPointer, false);
  SetShown(m_GetWeaponBox, false);
  SetShown(m_ReachToKillText, true);
  SetShown(m_EnemyPointer, true);
  // One defeat among m_Enemies is enough. If a guard fell before the weapon was picked up, the
  // flag is already set and the wait ends at once.
  YIELD(engine::WaitUntil([this] { return m_AnyEnemyDefeat; }));

  SetShown(m_ReachToKillText, false);
  SetShown(m_EnemyPointer, false);
  // The kill step, started back when the player hid, completes with the first defeat and not with
  // the last.
  Report(k_Completed, k_KillStep);
  YIELD(engine::WaitUntil([this] { return m_AllEnemiesDefeated; }));

  SetShown(m_KillAllText, true);
}
