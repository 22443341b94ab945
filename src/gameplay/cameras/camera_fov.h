#pragma once
// A security camera's detection area: whatever its trigger relay lets through while it stays inside is
// reported to the level's blackboard as the last known position, and the area shows it by its colour.
// It never writes the detected position and does not look at camouflage.

#include <memory>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
}  // namespace engine
class BehaviorTreeDataSO;
class OnTriggerCallback;

class CameraFOV : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void HandleOnTriggerStay(engine::Collider& collider);
  void HandleOnTriggerExit(engine::Collider& collider);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetColor(const engine::Color& color);

  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<BehaviorTreeDataSO> m_SharedDataSO;
  engine::Ref<OnTriggerCallback> m_OnTriggerCallBack;
  engine::Color m_Color1{1, 1, 1, 0.3f};         // idle
  engine::Color m_Color2{1, 0, 0, 0.3f};         // something is inside
  std::shared_ptr<engine::Material> m_Material;  // run time only
};
