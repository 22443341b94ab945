#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Registered() {
  static std::vector<VirtualCamera*> cameras;
  return cameras;
}

uint64_t s_Enablings = 0;

}  // namespace

void VirtualCamera::Serialize(Archive& archive) { archive.Field("m_Priority", m_Priority); }

void VirtualCamera::OnEnable() {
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
  main->transform().setPosition(camera->transform().position());
  main->transform().setRotation(camera->transform().rotation());
}

void VirtualCamera::ResetAll() {
  Registered().clear();
  s_Enablings = 0;
}

}  // namespace engine
