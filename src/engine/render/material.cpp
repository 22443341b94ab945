/*
 * Stores shader values in a PropertySet keyed by integer ids, with overloads by name that look the
 * id up first. Files use a second, authored form with readable names: Serialize refreshes it from
 * the live values before writing, and OnAfterLoad rebuilds the live values from it after reading.
 * The shader is held by name and looked up at each use. StateHash caches a value for batching,
 * which the property set's version and the shader and queue setters make stale.
 */
#include "engine/render/material.h"

#include "engine/core/archive.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The static looks the name up once, on first use, and keeps the id for later calls.
int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}
int MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}
int MainTexStId() {
  static const int id = Shader::PropertyToID("_MainTex_ST");
  return id;
}

}  // namespace

Material::Material(std::string_view shaderName) : m_Shader(shaderName) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  auto material = std::make_shared<Material>(shaderName.empty() ? "lit" : shaderName);
  material->setName(std::string(shaderName));
  return material;
}

// The authored fields are not copied, since Serialize refills them from m_Properties before
// writing. The hash is not copied either and is worked out on first request.
std::shared_ptr<Material> Material::Copy(const Material& source) {
  auto material = std::make_shared<Material>(source.m_Shader);
  // An unnamed source passes on its asset path, so the copy can still be traced to it.
  material->setName(source.name().empty() ? source.assetPath() : source.name());
  material->m_RenderQueue = source.m_RenderQueue;
  material->m_Properties = source.m_Properties;
  return material;
}

void Material::Serialize(Archive& archive) {
  if (archive.IsWriting()) {
    // The authored form follows the values in force.
    m_Color = color();
    // The authored form holds Texture2D references, so a main texture of another kind is written
    // as null.
    m_MainTexture = std::dynamic_pointer_cast<Texture2D>(mainTexture());
    m_MainTextureScale = mainTextureScale();
    m_MainTextureOffset = mainTextureOffset();
    m_Floats.clear();
    for (const auto& [id, value] : m_Properties.floats()) m_Floats[Shader::PropertyName(id)] = value;
    m_Colors.clear();
    for (const auto& [id, v] : m_Properties.vectors()) {
      // The colour and the main texture's scale and offset have fields of their own. The other
      // vectors, including those set through SetVector, are saved as colours with x, y, z, w as r,
      // g, b, a.
      if (id != ColorId() && id != MainTexStId()) m_Colors[Shader::PropertyName(id)] = {v.x, v.y, v.z, v.w};
    }
    m_Textures.clear();
    for (const auto& [id, texture] : m_Properties.textures()) {
      auto image = std::dynamic_pointer_cast<Texture2D>(texture);
      // Textures that are not a Texture2D are left out of the saved form.
      if (id != MainTexId() && image) m_Textures[Shader::PropertyName(id)] = image;
    }
  }
  archive.Field("m_Shader", m_Shader);
  archive.Field("m_RenderQueue", m_RenderQueue);
  archive.Field("m_Color", m_Color);
  archive.Field("m_MainTexture", m_MainTexture);
  archive.Field("m_MainTextureScale", m_MainTextureScale);
  archive.Field("m_MainTextureOffset", m_MainTextureOffset);
  archive.Field("m_Floats", m_Floats);
  archive.Field("m_Colors", m_Colors);
  archive.Field("m_Textures", m_Textures);
}

// Starts from an empty set, so values from before a reload do not linger.
void Material::OnAfterLoad() {
  m_Properties.Clear();
  setColor(m_Color);
  if (m_MainTexture) setMainTexture(m_MainTexture);
  m_Properties.SetVector(MainTexStId(), {m_MainTextureScale, m_MainTextureOffset});
  // The named maps are applied last, so an entry such as "_Color" in m_Colors replaces the value
  // from m_Color.
  for (const auto& [name, value] : m_Floats) SetFloat(name, value);
  for (const auto& [name, value] : m_Colors) SetColor(name, value);
  for (const auto& [name, texture] : m_Textures) SetTexture(name, texture);
}

Shader* Material::shader() const { return Shader::Find(m_Shader); }
void Material::setShader(std::string_view shaderName) {
  m_Shader = shaderName;
  // The shader name is part of the hash but not of the property version, so the cache has to be
  // dropped by hand.
  m_HashVersion = ~0ULL;
}
// An unknown shader gives -1 rather than a null dereference.
int Material::FindPass(std::string_view pass) const {
  Shader* found = shader();
  return found ? found->FindPass(pass) : -1;
}

// A queue of 0 or more set on the material wins, then the shader's own, then the geometry queue
// when the shader cannot be found.
int Material::renderQueue() const {
  if (m_RenderQueue >= 0) return m_RenderQueue;
  Shader* found = shader();
  return found ? found->renderQueue() : RenderQueue::kGeometry;
}

// An unset main colour reads as white, unlike GetColor, which returns the clear colour for the
// same missing value.
Color Material::color() const { return m_Properties.GetColor(ColorId()).value_or(Color::White()); }
void Material::setColor(Color color) { m_Properties.SetColor(ColorId(), color); }
std::shared_ptr<Texture> Material::mainTexture() const { return m_Properties.GetTexture(MainTexId()); }
void Material::setMainTexture(std::shared_ptr<Texture> texture) {
  SetTexture(MainTexId(), std::move(texture));
}

Vector2 Material::mainTextureScale() const {
  // Scale sits in x and y and offset in z and w; (1, 1, 0, 0) leaves texture coordinates
  // unchanged.
  Vector4 st = m_Properties.GetVector(MainTexStId()).value_or(Vector4(1, 1, 0, 0));
  return {st.x, st.y};
}
void Material::setMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
Vector2 Material::mainTextureOffset() const {
  Vector4 st = m_Properties.GetVector(MainTexStId()).value_or(Vector4(1, 1, 0, 0));
  return {st.z, st.w};
}
void Material::setMainTextureOffset(Vector2 offset) {
  // Reads the packed vector first, so the scale survives: offset (0.5, 0) on a scale of (2, 2)
  // stores (2, 2, 0.5, 0).
  Vector4 st = m_Properties.GetVector(MainTexStId()).value_or(Vector4(1, 1, 0, 0));
  m_Properties.SetVector(MainTexStId(), {st.x, st.y, offset.x, offset.y});
}

// The scale of a texture lives in a vector named after it with "_ST" added. The offset half is
// kept.
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  const int id = Shader::PropertyToID(std::string(name) + "_ST");
  Vector4 st = m_Properties.GetVector(id).value_or(Vector4(1, 1, 0, 0));
  m_Properties.SetVector(id, {scale.x, scale.y, st.z, st.w});
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value) { m_Properties.SetFloat(id, value); }
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
// A missing value and a stored 0 look the same here; HasProperty tells them apart.
float Material::GetFloat(int id) const { return m_Properties.GetFloat(id).value_or(0.0f); }
void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetColor(int id, Color value) { m_Properties.SetColor(id, value); }
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const { return m_Properties.GetColor(id).value_or(Color::Clear()); }
void Material::SetVector(std::string_view name, Vector4 value) {
  SetVector(Shader::PropertyToID(name), value);
}
void Material::SetVector(int id, Vector4 value) { m_Properties.SetVector(id, value); }
Vector4 Material::GetVector(int id) const { return m_Properties.GetVector(id).value_or(Vector4(0)); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  SetTexture(Shader::PropertyToID(name), std::move(texture));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
  m_Properties.SetTexture(id, std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const { return m_Properties.GetTexture(id); }
bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
bool Material::HasProperty(int id) const { return m_Properties.Has(id); }

// Recomputes when the property version has moved or a setter has reset m_HashVersion. Anything new
// that goes into the hash needs one of these two signals, or batching will compare an old value.
uint64_t Material::StateHash() const {
  if (m_HashVersion != m_Properties.version()) {
    // ColorId() is passed so that the colour stays out of the hash, and materials that differ in
    // colour alone can share a batch.
    m_Hash =
        m_Properties.Hash(ColorId()) ^ (std::hash<std::string>()(m_Shader) * 31) ^ uint64_t(renderQueue());
    m_HashVersion = m_Properties.version();
  }
  return m_Hash;
}

// The block keeps values in the same kind of PropertySet as a material, under the same ids, so an
// override matches the material's value by id.
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetFloat(int id, float value) { m_Properties.SetFloat(id, value); }
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(int id, Color value) { m_Properties.SetColor(id, value); }
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
  SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(int id, Vector4 value) { m_Properties.SetVector(id, value); }
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  SetTexture(Shader::PropertyToID(name), std::move(texture));
}
void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture> texture) {
  m_Properties.SetTexture(id, std::move(texture));
}
// As in Material, a getter returns a zero or clear default when the block holds no value, which
// does not mean that it overrides with zero.
float MaterialPropertyBlock::GetFloat(int id) const { return m_Properties.GetFloat(id).value_or(0.0f); }
Color MaterialPropertyBlock::GetColor(int id) const {
  return m_Properties.GetColor(id).value_or(Color::Clear());
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
  return m_Properties.GetVector(id).value_or(Vector4(0));
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const {
  return m_Properties.GetTexture(id);
}

}  // namespace engine
