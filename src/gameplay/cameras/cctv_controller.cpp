/*
 * Turns the head until the lens faces the current look point, then swaps to the other point, and
 * casts a ray along the lens to place the detection area. OnStart chooses the first point and aims
 * at it; without a current point a frame just casts. Directions are measured from the lens, but
 * the rotation is applied to the head that carries it.
 */
#include "gameplay/cameras/cctv_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "framework/physics/force_based_character_controller.h"
#include "gameplay/cameras/camera_fov.h"
#include "gameplay/characters/extension_methods.h"

void CCTVController::Serialize(engine::Archive& archive) {
  archive.Field("m_LookPosition1", m_LookPosition1);
  archive.Field("m_LookPosition2", m_LookPosition2);
  archive.Field("m_RotateSpeed", m_RotateSpeed);
  archive.Field("m_RotateDelay", m_RotateDelay);
  archive.Field("m_HeadTransform", m_HeadTransform);
  archive.Field("m_PointCaster", m_PointCaster);
  archive.Field("m_CameraFOV", m_CameraFOV);
}

engine::Transform* CCTVController::currentLookPosition() const { return m_CurrentLookPosition.get(); }

void CCTVController::OnStart() {
  m_CurrentLookPosition = m_LookPosition1;
  engine::Transform& head = *m_HeadTransform;
  const engine::Vector3 toPoint =
      Duskvane::ExtensionMethods::SafeNormalize(m_LookPosition1->position() - m_PointCaster->position());
  head.setRotation(engine::LookRotation(toPoint, head.up()));
}

void CCTVController::OnFrame() {
  engine::Transform& head = *m_HeadTransform;
  engine::Transform& lens = *m_PointCaster;
  if (engine::Transform* looking = m_CurrentLookPosition.get()) {
    const engine::Vector3 u =
        Duskvane::ExtensionMethods::SafeNormalize(looking->position() - lens.position());
    // A dot product of 0.99 is about 8 degrees, so the swap comes before exact alignment.
    if (glm::dot(u, lens.forward()) > k_Facing) {
      m_CurrentLookPosition = looking == m_LookPosition1.get() ? m_LookPosition2 : m_LookPosition1;
      // Arrival starts the pause: reached at 12 s with a delay of 1, the head stays still until 13
      // s.
      m_LastRotatedTime = engine::Time::time();
    } else if (engine::Time::time() >= m_LastRotatedTime + m_RotateDelay) {
      // At 30 degrees per second, a frame of 0.02 s turns the head by at most 0.6 degrees.
      head.setRotation(TarnwickGames::RotateTowards(head.rotation(), engine::LookRotation(u, head.up()),
                                                    m_RotateSpeed * engine::Time::deltaTime()));
    }
  }
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(lens.position(), lens.forward(), hit, k_SightLength,
                               engine::LayerMask::GetMask({"Default"}))) {
    // When the ray hits nothing within its length, the area stays where it was last put.
    if (CameraFOV* area = m_CameraFOV.get()) area->transform().setPosition(hit.point);
  }
}
