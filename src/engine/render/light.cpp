/*
 * Keeps one static list of the enabled lights, which OnEnable and OnDisable maintain and main()
 * searches for the brightest.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <vector>

#include "engine/core/archive.h"

namespace engine {
namespace {

std::vector<Light*>& Registered() {
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

void Light::Serialize(Archive& archive) {
  archive.Field("m_Color", m_Color);
  archive.Field("m_Intensity", m_Intensity);
  archive.Field("m_Shadows", m_Shadows);
  archive.Field("m_ShadowStrength", m_ShadowStrength);
  archive.Field("m_ShadowDistance", m_ShadowDistance);
  archive.Field("m_ShadowBias", m_ShadowBias);
  archive.Field("m_AmbientColor", m_Ambient);
  archive.Field("m_ShadowResolution", m_ShadowResolution);
  // Limits the resolution on loading but not on writing: an authored 8192 becomes 4096, and 0
  // becomes 64.
  if (archive.IsReading()) m_ShadowResolution = std::clamp(m_ShadowResolution, 64, 4096);
}

Light* Light::main() {
  Light* best = nullptr;
  for (Light* light : Registered()) {
    // The strict comparison lets the light that was enabled first win a tie in intensity.
    if (light->isActiveAndEnabled() && (!best || light->m_Intensity > best->m_Intensity)) best = light;
  }
  return best;
}

void Light::OnEnable() { Registered().push_back(this); }
void Light::OnDisable() { std::erase(Registered(), this); }
void Light::ResetAll() { Registered().clear(); }

}  // namespace engine
