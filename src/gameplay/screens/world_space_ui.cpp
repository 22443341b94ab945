/*
 * Looks up the main camera once at start, then rebuilds the label's rotation late in each frame
 * from the line between camera and label.
 */
#include "gameplay/screens/world_space_ui.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "ui/visibility/canvas_group_visibility.h"

namespace {
constexpr float kMinimumDistance = 0.00001f;
}

void WorldSpaceUI::Serialize(engine::Archive& archive) {
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

void WorldSpaceUI::OnStart() { m_MainCamera = engine::Camera::main(); }

void WorldSpaceUI::OnLateFrame() {
  engine::Camera* camera = m_MainCamera.get();
  if (!camera) return;
  const engine::Vector3 offset = transform().position() - camera->transform().position();
  const float distance = glm::length(offset);
  // Standing on the camera, the label has no direction to face and keeps its rotation.
  if (distance < kMinimumDistance) return;
  // Forward points from the camera to the label, away from the viewer. Crossing it with the
  // camera's right gives an up at right angles to it: (0,0,1) x (1,0,0) = (0,1,0).
  const engine::Vector3 forward = offset / distance;
  const engine::Vector3 up = glm::cross(forward, camera->transform().right());
  transform().setRotation(engine::LookRotation(forward, up));
}
