#pragma once
// Light: the scene's one directional light. It shines along its transform's forward axis and casts a
// shadow map over the part of the main camera's view nearest to it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

ENGINE_ENUM(LightShadows, int, None = 0, Hard, Soft)

class Light : public Component {
 public:
  void Serialize(Archive& archive) override;

  /// The brightest enabled light, or null.
  static Light* main();

  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }
  float intensity() const { return m_Intensity; }
  void setIntensity(float intensity) { m_Intensity = intensity; }
  LightShadows shadows() const { return m_Shadows; }
  void setShadows(LightShadows shadows) { m_Shadows = shadows; }
  float shadowStrength() const { return m_ShadowStrength; }  // 0 none .. 1 full
  void setShadowStrength(float strength) { m_ShadowStrength = strength; }
  float shadowDistance() const { return m_ShadowDistance; }  // metres from the camera
  void setShadowDistance(float distance) { m_ShadowDistance = distance; }
  float shadowBias() const { return m_ShadowBias; }
  /// The colour of the light that reaches everything, shadowed or not.
  Color ambientColor() const { return m_Ambient; }
  void setAmbientColor(Color color) { m_Ambient = color; }
  int shadowResolution() const { return m_ShadowResolution; }  // pixels a side

  static void ResetAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color m_Color{1.0f, 0.96f, 0.88f, 1};
  float m_Intensity = 1;
  LightShadows m_Shadows = LightShadows::Soft;
  float m_ShadowStrength = 0.75f;
  float m_ShadowDistance = 40;
  float m_ShadowBias = 0.002f;
  Color m_Ambient{0.42f, 0.45f, 0.55f, 1};
  int m_ShadowResolution = 2048;
};

}  // namespace engine
