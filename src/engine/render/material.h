#pragma once
// Material: a shader with its property values, authored as a data asset (materials/wall.yaml) or made
// at run time. A renderer hands out its own copy ("instance") on request, and a property block
// overrides values for one renderer without a copy.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/data_asset.h"
#include "engine/core/math.h"
#include "engine/render/property_set.h"

namespace engine {

class Shader;
class Texture;
class Texture2D;

class Material : public DataAsset {
 public:
  Material() = default;
  explicit Material(std::string_view shaderName);

  /// A new material of the named shader (the lit shader when none is named).
  static std::shared_ptr<Material> Create(std::string_view shaderName = "lit");
  /// A copy with the same shader and values.
  static std::shared_ptr<Material> Copy(const Material& source);

  void Serialize(Archive& archive) override;

  /// The shader, or null when no shader of that name exists.
  Shader* shader() const;
  const std::string& shaderName() const { return m_Shader; }
  void setShader(std::string_view shaderName);
  int FindPass(std::string_view pass) const;

  int renderQueue() const;
  void setRenderQueue(int queue) {
    m_RenderQueue = queue;
    m_HashVersion = ~0ULL;
  }

  // "_Color", "_MainTex" and its scale and offset ("_MainTex_ST").
  Color color() const;
  void setColor(Color color);
  std::shared_ptr<Texture> mainTexture() const;
  void setMainTexture(std::shared_ptr<Texture> texture);
  Vector2 mainTextureScale() const;
  void setMainTextureScale(Vector2 scale);
  Vector2 mainTextureOffset() const;
  void setMainTextureOffset(Vector2 offset);

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetColor(std::string_view name, Color value);
  void SetColor(int id, Color value);
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetVector(int id, Vector4 value);
  Vector4 GetVector(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(int id) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  const PropertySet& properties() const { return m_Properties; }
  /// What batching compares: shader, queue and every value but the colour (vertices carry it).
  uint64_t StateHash() const;

 protected:
  void OnAfterLoad() override;

 private:
  std::string m_Shader = "lit";
  int m_RenderQueue = -1;  // -1: the shader's queue
  PropertySet m_Properties;
  // The authored form of the properties, folded into m_Properties after loading.
  Color m_Color = Color::White();
  std::shared_ptr<Texture2D> m_MainTexture;
  Vector2 m_MainTextureScale{1, 1};
  Vector2 m_MainTextureOffset{0, 0};
  std::map<std::string, float> m_Floats;
  std::map<std::string, Color> m_Colors;
  std::map<std::string, std::shared_ptr<Texture2D>> m_Textures;
  mutable uint64_t m_HashVersion = ~0ULL;
  mutable uint64_t m_Hash = 0;
};

/// Per-renderer overrides of shader values; the renderer keeps its own copy.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  void SetColor(std::string_view name, Color value);
  void SetColor(int id, Color value);
  void SetVector(std::string_view name, Vector4 value);
  void SetVector(int id, Vector4 value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  float GetFloat(int id) const;
  Color GetColor(int id) const;
  Vector4 GetVector(int id) const;
  std::shared_ptr<Texture> GetTexture(int id) const;
  bool isEmpty() const { return m_Properties.empty(); }
  void Clear() { m_Properties.Clear(); }
  const PropertySet& properties() const { return m_Properties; }

 private:
  PropertySet m_Properties;
};

}  // namespace engine
