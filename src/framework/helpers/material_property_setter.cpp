/*
 * Writes a list of typed shader values into a property block and hands that block to the mesh
 * renderer. OnCreate resolves names to IDs and fills an empty block from the whole list, while
 * UpdateProperty changes one value on top of what the renderer holds and then records it. Both go
 * through Apply and share the materialPropertyBlock member, which is overwritten at the start of
 * either path.
 */
#include "framework/helpers/material_property_setter.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Kestrune::Optimizations {
namespace {

using engine::ShaderPropertyType;

/// Sets the value of its kind; Int, and kinds without a setter, set nothing.
void Apply(engine::MaterialPropertyBlock& block, const MaterialPropertySetter::MaterialProperty& property) {
  switch (property.type) {
    case ShaderPropertyType::Color:
      block.SetColor(property.propertyID, property.colorValue);
      break;
    case ShaderPropertyType::Vector:
      block.SetVector(property.propertyID, property.vectorValue);
      break;
    case ShaderPropertyType::Float:
    case ShaderPropertyType::Range:
      block.SetFloat(property.propertyID, property.floatValue);
      break;
    case ShaderPropertyType::Texture:
      block.SetTexture(property.propertyID, property.texture);
      break;
    default:
      break;
  }
}

}  // namespace

MaterialPropertySetter::MaterialProperty::MaterialProperty(engine::ShaderPropertyType type,
                                                           int32_t propertyID, float floatValue,
                                                           engine::Vector4 vectorValue,
                                                           engine::Color colorValue,
                                                           std::shared_ptr<engine::Texture2D> texture)
    : type(type),
      propertyID(propertyID),
      floatValue(floatValue),
      vectorValue(vectorValue),
      colorValue(colorValue),
      texture(std::move(texture)) {}

void MaterialPropertySetter::MaterialProperty::Serialize(engine::Archive& archive) {
  archive.Field("type", type);
  archive.Field("propertyName", propertyName);
  archive.Field("propertyIndex", propertyIndex);
  archive.Field("propertyID", propertyID);
  archive.Field("floatValue", floatValue);
  archive.Field("vectorValue", vectorValue);
  archive.Field("colorValue", colorValue);
  archive.Field("texture", texture);
}

void MaterialPropertySetter::Serialize(engine::Archive& archive) {
  archive.Field("m_MaterialProperties", m_MaterialProperties);
  archive.Field("m_MeshRenderer", m_MeshRenderer);
}

// Caches the component it finds. With none assigned, the object must carry a MeshRenderer, because
// the result is dereferenced.
engine::MeshRenderer& MaterialPropertySetter::meshRenderer() {
  if (!m_MeshRenderer) m_MeshRenderer = GetComponent<engine::MeshRenderer>();
  return *m_MeshRenderer;
}

void MaterialPropertySetter::OnCreate() {
  materialPropertyBlock = {};
  for (MaterialProperty& property : m_MaterialProperties) {
    // Replaces the loaded ID with the one for the name, and must come before Apply, which looks
    // only at the ID.
    property.propertyID = engine::Shader::PropertyToID(property.propertyName);
    Apply(materialPropertyBlock, property);
  }
  meshRenderer().SetPropertyBlock(materialPropertyBlock);
}

void MaterialPropertySetter::UpdateProperty(const MaterialProperty& given) {
  const MaterialProperty property = given;  // `given` may be an entry of the list that changes below
  engine::MeshRenderer& renderer = meshRenderer();
  // Starts from the renderer's current block, so overrides already on it are carried into the
  // block set below.
  renderer.GetPropertyBlock(materialPropertyBlock);
  Apply(materialPropertyBlock, property);
  renderer.SetPropertyBlock(materialPropertyBlock);
  const auto same =
      std::find_if(m_MaterialProperties.begin(), m_MaterialProperties.end(),
                   [&](const MaterialProperty& p) { return p.propertyID == property.propertyID; });
  // Erasing before appending moves an updated ID to the end: with IDs 3, 5, 7, updating 5 leaves
  // 3, 7, 5. An unknown ID is simply appended.
  if (same != m_MaterialProperties.end()) m_MaterialProperties.erase(same);
  m_MaterialProperties.push_back(property);
}

// Applies the values in the given order, so when two share an ID the later one wins on the
// renderer and in the list.
void MaterialPropertySetter::UpdateProperties(std::span<const MaterialProperty> properties) {
  const std::vector<MaterialProperty> copy(properties.begin(), properties.end());  // may be our own list
  for (const MaterialProperty& property : copy) UpdateProperty(property);
}

}  // namespace Kestrune::Optimizations
