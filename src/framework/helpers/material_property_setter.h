#pragma once
// MaterialPropertySetter: gives one mesh renderer its own shader values through its property block, so
// that objects sharing a material can differ in colour, vectors, numbers or textures without a copy of
// the material each. The list is applied when the component is created; code changes values later
// through UpdateProperty, which also records them, so that the next creation replays the latest ones.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
class MeshRenderer;
class Texture2D;
}  // namespace engine

namespace Kestrune::Optimizations {

class MaterialPropertySetter : public engine::Component {
 public:
  /// One shader value to override.
  struct MaterialProperty {
    MaterialProperty() = default;
    explicit MaterialProperty(engine::ShaderPropertyType type) : type(type) {}
    MaterialProperty(engine::ShaderPropertyType type, int32_t propertyID, float floatValue = 0,
                     engine::Vector4 vectorValue = engine::Vector4(0),
                     engine::Color colorValue = engine::Color::Clear(),
                     std::shared_ptr<engine::Texture2D> texture = nullptr);

    void Serialize(engine::Archive& archive);

    engine::ShaderPropertyType type = engine::ShaderPropertyType::Color;
    std::string propertyName;
    int32_t propertyIndex = -1;  // the editor's picker; not read at run time
    int32_t propertyID = -1;     // Shader::PropertyToID(propertyName), filled when the component is created
    float floatValue = 0;        // Float and Range
    engine::Vector4 vectorValue{0};
    engine::Color colorValue = engine::Color::Clear();
    std::shared_ptr<engine::Texture2D> texture;
  };

  void Serialize(engine::Archive& archive) override;

  /// The renderer on the same object, found on first use when none was set.
  engine::MeshRenderer& meshRenderer();

  /// Sets the value by its id (its name is not read) now, and records it as the latest of that id.
  void UpdateProperty(const MaterialProperty& property);
  void UpdateProperties(std::span<const MaterialProperty> properties);

  const std::vector<MaterialProperty>& materialProperties() const { return m_MaterialProperties; }

 protected:
  void OnCreate() override;

 private:
  std::vector<MaterialProperty> m_MaterialProperties;  // one entry per id, most recently updated last
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
  engine::MaterialPropertyBlock materialPropertyBlock;  // run time only
};

}  // namespace Kestrune::Optimizations
