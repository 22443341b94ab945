#pragma once
// WinChecker: the level's exit, two door leaves and a trigger volume. When the last guard is down the
// doors slide open and the trigger is armed; the player walking in closes them, and once they are shut
// the level is won.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class CustomLevelController;

class WinChecker : public engine::Component {
 public:
  static constexpr float k_DoorMoveDuration = 0.3f;  // seconds

  void Serialize(engine::Archive& archive) override;

  CustomLevelController* LevelController() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void HandleAllEnemeiesCleared();
  void HandlePlayerEntered();

  engine::Ref<engine::Transform> m_DoorLeft, m_DoorRight;  // closed at local (0, 0, 0)
  engine::Vector3 m_LeftDoorOpenLocalPosition{0, 0, 0};
  engine::Vector3 m_RightDoorOpenLocalPosition{0, 0, 0};
  engine::Ref<engine::Collider> m_WinTrigger;  // authored disabled
  engine::Ref<CustomLevelController> customLevelController;
  engine::Ref<engine::SceneObject> m_Pointer;
};
