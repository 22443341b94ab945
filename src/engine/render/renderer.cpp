/*
 * Turns scene objects into world-space, tinted geometry, and looks after the materials and meshes
 * they draw with. Enabled renderers list themselves in static lists that the frame walks. Building
 * a mesh renderer asks for its mesh and draw matrix, places the vertices only if the mesh, pose,
 * slot count or matrix changed, recolours them if the tint changed, and hands out spans into its
 * cache. A skinned renderer runs the installed skinner first and then takes the same path with its
 * own vertex placing.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/render_private.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// Enabled renderers in the order they were enabled. The pointers own nothing, so OnDisable has to
// take a renderer out before it goes away.
std::vector<Renderer*>& Registered() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

/// The enabled renderers that advance a simulation each frame: a few among many.
std::vector<Renderer*>& Simulating() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

// Empty until a provider is set, which DrawMatrix tests before calling it.
Renderer::PoseProvider& Poses() {
  static Renderer::PoseProvider provider;
  return provider;
}

SkinnedMeshRenderer::Skinner& Skinners() {
  static SkinnedMeshRenderer::Skinner skinner;
  return skinner;
}

// Looked up once and kept: the shader registry never removes or renumbers an id, even when its
// folder or globals are reset.
int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Clamps each channel to 0..1 and rounds to the nearest of 256 steps: 0.5 gives 127.5 + 0.5 = 128,
// and anything above 1 gives 255. Opaque red packs to 0xFF0000FF, with alpha in the highest byte.
uint32_t PackColor(const Color& c) {
  auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

namespace render_detail {
// Makes one material per shader name on first request and keeps it for the rest of the program.
// All callers get the same object, so a change to it shows wherever it is used; material() and
// materials() copy it for that reason.
Material& BuiltInMaterial(std::string_view shader) {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
  auto found = materials.find(shader);
  if (found == materials.end())
    found = materials.emplace(std::string(shader), Material::Create(shader)).first;
  return *found->second;
}
}  // namespace render_detail

// --- Renderer ---

void Renderer::Serialize(Archive& archive) {
  archive.Field("m_Materials", m_Materials);
  if (archive.IsReading()) {
    // A single material may be written on its own: `m_Material: materials/wall`.
    Ref<Material> single;
    archive.ReadOnlyField("m_Material", single);
    // The single material goes in front and takes slot 0: `wall` beside a list of `a, b` gives
    // wall, a, b.
    if (single) m_Materials.insert(m_Materials.begin(), single);
    // Reading replaces the slots, so held copies are let go and no slot counts as this renderer's
    // own any more.
    m_Held.assign(m_Materials.size(), nullptr);
    m_Instanced.assign(m_Materials.size(), false);
  }
  archive.Field("m_CastShadows", m_ShadowCasting);
  archive.Field("m_ReceiveShadows", m_ReceiveShadows);
  archive.Field("m_SortingOrder", m_SortingOrder);
}

// The one place that writes a slot, keeping three parallel arrays in step: the reference, the
// owner that keeps it alive, and the own-copy flag. Writing past the end grows them, leaving empty
// slots between. The flag is cleared here, so a caller that stores an own copy must set it
// afterwards.
void Renderer::SetSlot(size_t slot, Material* material, std::shared_ptr<Material> held) {
  if (m_Materials.size() <= slot) {
    m_Materials.resize(slot + 1);
    m_Held.resize(slot + 1);
    m_Instanced.resize(slot + 1, false);
  }
  m_Held.resize(m_Materials.size());
  m_Instanced.resize(m_Materials.size(), false);
  m_Materials[slot] = Ref<Material>(material);
  m_Held[slot] = std::move(held);
  m_Instanced[slot] = false;
}

Material* Renderer::sharedMaterial() const {
  return m_Materials.empty() ? nullptr : m_Materials.front().get();
}
void Renderer::setSharedMaterial(Material* material) { SetSlot(0, material, nullptr); }
void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  // Taken before the move: the order in which arguments are evaluated is not fixed, so get()
  // inside the call could see an emptied pointer.
  Material* raw = material.get();
  SetSlot(0, raw, std::move(material));
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> materials;
  for (const auto& material : m_Materials) materials.push_back(material.get());
  return materials;
}

// Clears first, so slots beyond the new count disappear. A null entry keeps its place as an empty
// slot, and later materials keep their index.
void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_Materials.clear();
  m_Held.clear();
  m_Instanced.clear();
  for (size_t i = 0; i < materials.size(); ++i) {
    Material* raw = materials[i].get();
    SetSlot(i, raw, std::move(materials[i]));
  }
}

// Goes through materials(), so asking for slot 0 gives every slot its own copy. With no slots at
// all it creates slot 0 from the built-in lit material.
std::shared_ptr<Material> Renderer::material() {
  auto all = materials();
  if (!all.empty()) return all.front();
  auto own = Material::Copy(render_detail::BuiltInMaterial("lit"));
  SetSlot(0, own.get(), own);
  m_Instanced[0] = true;
  return own;
}

// Copies each slot that is not yet this renderer's own; a second call returns the same copies. An
// empty slot is filled with a copy of the built-in lit material, so the result holds one entry per
// slot.
std::vector<std::shared_ptr<Material>> Renderer::materials() {
  m_Held.resize(m_Materials.size());
  m_Instanced.resize(m_Materials.size(), false);
  std::vector<std::shared_ptr<Material>> own;
  for (size_t i = 0; i < m_Materials.size(); ++i) {
    if (!m_Instanced[i]) {
      const Material& source = m_Materials[i] ? *m_Materials[i] : render_detail::BuiltInMaterial("lit");
      auto copy = Material::Copy(source);
      copy->setName(source.name() + " (Instance)");
      // The source may be kept alive only by this slot, so its name and values are read before the
      // slot is overwritten. The flag follows because SetSlot clears it.
      SetSlot(i, copy.get(), copy);
      m_Instanced[i] = true;
    }
    own.push_back(m_Held[i]);
  }
  return own;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_Block; }

Bounds Renderer::bounds() const { return {transform().position(), {0, 0, 0}}; }

const std::vector<Renderer*>& Renderer::all() { return Registered(); }
const std::vector<Renderer*>& Renderer::simulating() { return Simulating(); }

void Renderer::OnEnable() {
  Registered().push_back(this);
  if (simulates()) Simulating().push_back(this);
}

// simulates() must answer as it did in OnEnable, or the pointer would stay in the simulating list.
void Renderer::OnDisable() {
  std::erase(Registered(), this);
  if (simulates()) std::erase(Simulating(), this);
}

Material* Renderer::MaterialAt(int slot) const {
  if (slot >= 0 && size_t(slot) < m_Materials.size()) {
    if (Material* material = m_Materials[size_t(slot)].get()) return material;
  }
  return nullptr;
}

// A "_Color" in the property block wins for every slot alike; without one the slot's material
// decides, and a missing or empty slot gives white.
Color Renderer::TintColor(int slot) const {
  if (auto color = m_Block.properties().GetColor(ColorId())) return *color;
  const Material* material = MaterialAt(slot);
  return material ? material->color() : Color::White();
}

Matrix4 Renderer::DrawMatrix() const {
  if (Poses()) {
    if (auto pose = Poses()(transform())) return *pose;
  }
  return transform().localToWorldMatrix();
}

void Renderer::SetPoseProvider(PoseProvider provider) { Poses() = std::move(provider); }
// The pose provider is installed once, by the physics, and outlives a reset world.
void Renderer::ResetAll() {
  Registered().clear();
  Simulating().clear();
}

// --- MeshFilter ---

void MeshFilter::Serialize(Archive& archive) { archive.Field("m_Mesh", m_Mesh); }

// Copies the shared mesh, submesh by submesh, before handing it out, so edits do not reach other
// users of the original. Without a mesh it starts an empty one. Later calls return the same
// object.
std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!m_Owned && m_Mesh) {
    auto copy = Mesh::Create(m_Mesh->name() + " Instance");
    copy->SetVertices(m_Mesh->vertices());
    copy->SetNormals(m_Mesh->normals());
    copy->SetTangents(m_Mesh->tangents());
    copy->SetColors(m_Mesh->colors());
    copy->SetUVs(0, m_Mesh->uv());
    copy->SetBoneWeights(m_Mesh->boneWeights());
    copy->SetBindposes(m_Mesh->bindposes());
    for (int s = 0; s < m_Mesh->subMeshCount(); ++s) copy->SetTriangles(m_Mesh->GetTriangles(s), s);
    m_Mesh = copy;
  }
  if (!m_Mesh) m_Mesh = Mesh::Create();
  m_Owned = true;
  return m_Mesh;
}

// --- MeshRenderer ---

const Mesh* MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

// The box found when vertices were last placed: an object that has moved since reports its old
// place until it is built again.
Bounds MeshRenderer::bounds() const { return m_Bounds; }

void MeshRenderer::PlaceVertices(const Mesh& mesh, const Matrix4& matrix,
                                 std::vector<RenderVertex>& out) const {
  // Normals need the inverse transpose to stay perpendicular under uneven scale. With x scaled by
  // 2, (1, 1, 0) becomes (0.5, 1, 0) before normalising, where the plain matrix would tilt it to
  // (2, 1, 0).
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uvs = mesh.uv();
  out.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    out[i].position = Vector3(matrix * Vector4(positions[i], 1));
    out[i].normal = i < normals.size() ? glm::normalize(normalMatrix * normals[i]) : Vector3(0, 1, 0);
    out[i].uv = i < uvs.size() ? uvs[i] : Vector2(0);
  }
}

void MeshRenderer::Build(const RenderView&, std::vector<RenderPiece>& out) {
  const Mesh* mesh = DrawnMesh();
  if (!mesh || mesh->vertexCount() == 0) return;
  const Matrix4 matrix = DrawMatrix();
  // One slot per material and submesh pair, but at least one: 3 materials on 2 submeshes give 2
  // slots, and no materials still give 1, tinted white unless the block has a colour.
  const size_t slots = size_t(std::max(1, std::min(materialCount(), mesh->subMeshCount())));
  // Both pointer and version are compared, since two meshes may carry the same version number. The
  // matrix is compared byte by byte, so the slightest move places the vertices again.
  const bool placed = m_CacheMeshPointer == mesh && m_CacheMesh == mesh->version() &&
                      m_CachePose == PoseVersion() && m_Cache.size() == slots &&
                      std::memcmp(&m_CacheMatrix, &matrix, sizeof(Matrix4)) == 0;
  if (!placed) {
    m_Cache.resize(slots);
    PlaceVertices(*mesh, matrix, m_Cache[0].vertices);
    for (size_t s = 0; s < slots; ++s) {
      SlotCache& cache = m_Cache[s];
      // Positions are the same for all slots and are placed once; each slot needs its own vertices
      // because the tint is baked into them.
      if (s > 0) cache.vertices = m_Cache[0].vertices;
      cache.tint = ~PackColor(TintColor(int(s)));  // forces the colours below
      const auto& triangles = mesh->GetTriangles(int(s));
      cache.indices.assign(triangles.begin(), triangles.end());
    }
    Vector3 lo(0), hi(0);
    // Starts from a real vertex, not the origin: x values from 5 to 7 must give 5..7, not 0..7.
    if (!m_Cache[0].vertices.empty()) lo = hi = m_Cache[0].vertices.front().position;
    for (const RenderVertex& v : m_Cache[0].vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    m_Bounds = Bounds::FromMinMax(lo, hi);
    m_CacheMatrix = matrix;
    m_CacheMesh = mesh->version();
    m_CacheMeshPointer = mesh;
    m_CachePose = PoseVersion();
  }
  const auto& colors = mesh->colors();
  for (size_t s = 0; s < slots; ++s) {
    SlotCache& cache = m_Cache[s];
    const Color tint = TintColor(int(s));
    const uint32_t packed = PackColor(tint);
    // A tint change alone rewrites only the colours and leaves the placed positions as they are.
    if (cache.tint != packed || !placed) {
      for (size_t i = 0; i < cache.vertices.size(); ++i) {
        cache.vertices[i].color = PackColor(i < colors.size() ? Multiply(colors[i], tint) : tint);
      }
      cache.tint = packed;
    }
    // The spans point into the cache, so they hold only until this renderer builds again.
    out.push_back({int(s), cache.vertices, cache.indices, nullptr});
  }
}

// --- SkinnedMeshRenderer ---

void SkinnedMeshRenderer::Serialize(Archive& archive) {
  Renderer::Serialize(archive);
  archive.Field("m_Mesh", m_Mesh);
  archive.Field("m_Bones", m_Bones);
  archive.Field("m_RootBone", m_RootBone);
}

void SkinnedMeshRenderer::SetBoneMatrices(std::span<const Matrix4> matrices) {
  // A figure standing still keeps its placed vertices.
  if (matrices.size() == m_BoneMatrices.size() &&
      std::memcmp(matrices.data(), m_BoneMatrices.data(), matrices.size_bytes()) == 0)
    return;
  m_BoneMatrices.assign(matrices.begin(), matrices.end());
  // Build compares this number with the one it last placed for; without the step the figure would
  // stay in its old pose.
  ++m_PoseVersion;
}

void SkinnedMeshRenderer::SetSkinner(Skinner skinner) { Skinners() = std::move(skinner); }

void SkinnedMeshRenderer::Build(const RenderView& view, std::vector<RenderPiece>& out) {
  // Has to run before the base Build, which reads the pose version to decide whether to place the
  // vertices again.
  if (Skinners()) Skinners()(*this);
  MeshRenderer::Build(view, out);
}

void SkinnedMeshRenderer::PlaceVertices(const Mesh& mesh, const Matrix4& matrix,
                                        std::vector<RenderVertex>& out) const {
  const auto& weights = mesh.boneWeights();
  // Posing needs one weight entry per vertex and at least one bone matrix; otherwise the mesh is
  // placed rigidly.
  if (weights.size() != mesh.vertices().size() || m_BoneMatrices.empty()) {
    MeshRenderer::PlaceVertices(mesh, matrix, out);
    return;
  }
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uvs = mesh.uv();
  out.resize(positions.size());
  const int bones = int(m_BoneMatrices.size());
  // The bone matrices place the figure where its transform stands; a pose provider that draws the
  // transform elsewhere (a body between two steps) moves the whole figure with it.
  const Matrix4 world = transform().localToWorldMatrix();
  const bool moved = std::memcmp(&world, &matrix, sizeof(Matrix4)) != 0;
  // Undoes the transform and applies the drawn pose instead: a figure standing at x = 2 but drawn
  // at x = 1.5 has every vertex shifted by -0.5.
  const Matrix4 shift = moved ? matrix * glm::inverse(world) : Matrix4(1.0f);
  for (size_t i = 0; i < positions.size(); ++i) {
    Matrix4 skin(0.0f);
    for (int k = 0; k < 4; ++k) {
      const int bone = weights[i].boneIndex[size_t(k)];
      if (weights[i].weight[size_t(k)] > 0 && bone >= 0 && bone < bones) {
        // Blends the matrices by weight, as given and not normalised: bones that move a vertex by
        // 0 and by 4 in x, weighted 0.75 and 0.25, move it by 1.
        skin += m_BoneMatrices[size_t(bone)] * weights[i].weight[size_t(k)];
      }
    }
    if (moved) skin = shift * skin;
    out[i].position = Vector3(skin * Vector4(positions[i], 1));
    // A w of 0 keeps the bones' translation out of the normal.
    const Vector3 n = i < normals.size() ? Vector3(skin * Vector4(normals[i], 0)) : Vector3(0, 1, 0);
    // Opposed bones can cancel a normal out, and normalising a zero length would divide by zero.
    out[i].normal = glm::length(n) > 1e-12f ? glm::normalize(n) : Vector3(0, 1, 0);
    out[i].uv = i < uvs.size() ? uvs[i] : Vector2(0);
  }
}

}  // namespace engine
