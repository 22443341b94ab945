#pragma once
// A security camera's head: it sweeps between two look points, pausing at each, and moves its detection
// area onto the spot its lens looks at. The area reports intruders to the level's blackboard.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}
class CameraFOV;

class CCTVController : public engine::Component {
 public:
  static constexpr float k_Facing = 0.99f;   // dot: the lens looks at its point
  static constexpr float k_SightLength = 8;  // metres of the lens's ray

  void Serialize(engine::Archive& archive) override;

  engine::Transform* currentLookPosition() const;
  double lastRotatedTime() const { return m_LastRotatedTime; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Transform> m_LookPosition1, m_LookPosition2;
  float m_RotateSpeed = 30;  // degrees per second
  float m_RotateDelay = 1;   // seconds of game time at each point
  engine::Ref<engine::Transform> m_HeadTransform;
  engine::Ref<engine::Transform> m_PointCaster;  // the lens, a child of the head
  engine::Ref<CameraFOV> m_CameraFOV;
  engine::Ref<engine::Transform> m_CurrentLookPosition;
  double m_LastRotatedTime = 0;  // seconds of game time
};
