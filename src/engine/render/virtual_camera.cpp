/*
 * Enabling and disabling maintain a list of virtual cameras, and the live one is picked from it by
 * a fresh scan at each call. PlaceMainCamera compares that pick with the target of the single
 * shared blend: a new pick restarts the blend from the main camera's present pose, the same pick
 * carries it on. The list, the enabling counter and the blend are file-wide state, which ResetAll
 * clears together.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Registered() {
  static std::vector<VirtualCamera*> cameras;
  return cameras;
}

uint64_t s_Enablings = 0;

/// The ease towards the camera that became live last: where the main camera stood then, and how long ago.
struct Blend {
  Ref<VirtualCamera> target;
  Vector3 fromPosition{0};
  Quaternion fromRotation{1, 0, 0, 0};
  float elapsed = 0;  // seconds
};
Blend s_Blend;

}  // namespace

void VirtualCamera::Serialize(Archive& archive) {
  archive.Field("m_Priority", m_Priority);
  archive.Field("m_BlendTime", m_BlendTime);
}

void VirtualCamera::OnEnable() {
  // Each enabling takes a new number, so two cameras of equal priority never tie here, and
  // enabling one again puts it ahead of its equals.
  m_EnabledAt = ++s_Enablings;
  Registered().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Registered(), this); }

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : Registered()) {
    if (!best || camera->m_Priority > best->m_Priority ||
        (camera->m_Priority == best->m_Priority && camera->m_EnabledAt > best->m_EnabledAt))
      best = camera;
  }
  return best;
}

void VirtualCamera::PlaceMainCamera() {
  VirtualCamera* camera = live();
  Camera* main = Camera::main();
  if (!camera || !main) return;
  Transform& placed = main->transform();
  // This has to come before the pose is written below: the blend starts from where the main camera
  // stands, even halfway through an earlier blend, so an interrupted ease does not jump.
  if (s_Blend.target.get() != camera) s_Blend = {camera, placed.position(), placed.rotation(), 0};
  Vector3 position = camera->transform().position();
  Quaternion rotation = camera->transform().rotation();
  // A blend time of 0 fails this test, which makes the cut and also keeps the division below from
  // a zero divisor.
  if (s_Blend.elapsed < camera->m_BlendTime) {
    s_Blend.elapsed += Time::deltaTime();
    const float t = glm::clamp(s_Blend.elapsed / camera->m_BlendTime, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t = 0.5 gives 0.5.
    const float eased = t * t * (3 - 2 * t);
    position = glm::mix(s_Blend.fromPosition, position, eased);
    rotation = glm::slerp(s_Blend.fromRotation, rotation, eased);
  }
  placed.setPosition(position);
  placed.setRotation(rotation);
}

void VirtualCamera::ResetAll() {
  Registered().clear();
  s_Enablings = 0;
  s_Blend = {};
}

}  // namespace engine
