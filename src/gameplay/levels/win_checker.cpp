/*
 * Opens the exit when the level controller reports all enemies cleared, and ends the level as won
 * after the player has entered and the doors have closed. Each stage is started by the end of the
 * one before: event, opening tween, trigger, closing tween, EndLevel. The doors and the trigger
 * must be assigned, while the pointer and the controller are optional.
 */
#include "gameplay/levels/win_checker.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "gameplay/levels/custom_level_controller.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

void WinChecker::Serialize(engine::Archive& archive) {
  archive.Field("m_DoorLeft", m_DoorLeft);
  archive.Field("m_DoorRight", m_DoorRight);
  archive.Field("m_LeftDoorOpenLocalPosition", m_LeftDoorOpenLocalPosition);
  archive.Field("m_RightDoorOpenLocalPosition", m_RightDoorOpenLocalPosition);
  archive.Field("m_WinTrigger", m_WinTrigger);
  archive.Field("m_Pointer", m_Pointer);
}

CustomLevelController* WinChecker::LevelController() const { return customLevelController.get(); }

// Without a controller in the parents nothing subscribes, so the doors stay shut. The pointer is
// hidden until there is an exit to point at.
void WinChecker::OnCreate() {
  customLevelController = GetComponentInParent<CustomLevelController>(true);
  if (customLevelController)
    customLevelController->OnAllEnemiesCleared.Subscribe(this, &WinChecker::HandleAllEnemeiesCleared);
  if (m_Pointer) m_Pointer->SetActive(false);
}

void WinChecker::OnDestroy() {
  if (customLevelController)
    customLevelController->OnAllEnemiesCleared.Unsubscribe(this, &WinChecker::HandleAllEnemeiesCleared);
}

void WinChecker::HandleAllEnemeiesCleared() {
  if (m_Pointer) m_Pointer->SetActive(true);
  engine::DoLocalMove(*m_DoorLeft, m_LeftDoorOpenLocalPosition, k_DoorMoveDuration);
  // Both leaves move for the same 0.3 seconds, so the right one's completion stands for both. The
  // trigger is enabled only then, and the player cannot set it off while the doors are still
  // opening. The Ref lets the callback notice that this component was destroyed during the tween.
  engine::DoLocalMove(*m_DoorRight, m_RightDoorOpenLocalPosition, k_DoorMoveDuration)
      .OnComplete([self = engine::Ref<WinChecker>(this)] {
        if (self) self->m_WinTrigger->setEnabled(true);
      });
}

void WinChecker::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(kPlayerTag)) HandlePlayerEntered();
}

void WinChecker::HandlePlayerEntered() {
  // Local zero is the closed pose, so each leaf's parent has to sit where the shut leaf belongs.
  const engine::Vector3 closed(0, 0, 0);
  engine::DoLocalMove(*m_DoorLeft, closed, k_DoorMoveDuration);
  engine::DoLocalMove(*m_DoorRight, closed, k_DoorMoveDuration)
      .OnComplete([self = engine::Ref<WinChecker>(this)] {
        if (!self) return;
        self->m_WinTrigger->setEnabled(false);
        // A level that already ended (the player died meanwhile) keeps its outcome.
        if (self->customLevelController)
          self->customLevelController->EndLevel(CustomLevelController::State::Win);
      });
}
