#pragma once
// Renderer: what draws a scene object, with its materials (shared, or its own copies on request) and a
// property block of per-renderer values. Mesh renderers draw a MeshFilter's mesh; skinned ones draw
// their mesh posed by bone matrices that the animation supplies.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Texture;

/// A vertex as the renderer draws it: world space, colour already tinted by the material's "_Color".
struct RenderVertex {
  Vector3 position;
  Vector3 normal;
  uint32_t color;  // RGBA, 8 bits each, red in the lowest byte
  Vector2 uv;
};

uint32_t PackColor(const Color& color);

/// The camera that geometry is built for; lines, trails and particles face it.
struct RenderView {
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
  Vector3 right{1, 0, 0};
};

/// One draw of a renderer: geometry with one material slot. The spans stay valid until the renderer
/// builds again.
struct RenderPiece {
  int materialSlot = 0;
  std::span<const RenderVertex> vertices;
  std::span<const uint32_t> indices;     // into `vertices`
  std::shared_ptr<Texture> mainTexture;  // overrides "_MainTex" (sprites)
};

ENGINE_ENUM(ShadowCastingMode, int, Off = 0, On, TwoSided, ShadowsOnly)

class Renderer : public Component {
 public:
  void Serialize(Archive& archive) override;

  /// The shared material of slot 0 (null when none).
  Material* sharedMaterial() const;
  void setSharedMaterial(Material* material);
  void setSharedMaterial(std::shared_ptr<Material> material);
  std::vector<Material*> sharedMaterials() const;
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// This renderer's own copy of slot 0, made on first use; changing it changes no other renderer.
  std::shared_ptr<Material> material();
  void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
  /// Own copies of every slot.
  std::vector<std::shared_ptr<Material>> materials();

  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  bool HasPropertyBlock() const { return !m_Block.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return m_Block; }

  ShadowCastingMode shadowCastingMode() const { return m_ShadowCasting; }
  void setShadowCastingMode(ShadowCastingMode mode) { m_ShadowCasting = mode; }
  bool receiveShadows() const { return m_ReceiveShadows; }
  void setReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }
  /// Drawn in the last frame by some camera.
  bool isVisible() const { return m_Visible; }

  /// World-space bounds of what it draws.
  virtual Bounds bounds() const;
  /// Builds this frame's geometry; view-dependent renderers build once per camera.
  virtual void Build(const RenderView& view, std::vector<RenderPiece>& out) = 0;
  virtual bool viewDependent() const { return false; }
  /// Advances its simulation once per frame before drawing (trails, particles); only renderers whose
  /// `simulates()` says so are called.
  virtual void Simulate(float /*deltaTime*/) {}
  virtual bool simulates() const { return false; }

  // The engine's side.
  static const std::vector<Renderer*>& all();
  static const std::vector<Renderer*>& simulating();
  void MarkVisible(bool visible) { m_Visible = visible; }
  /// The colour that tints slot `slot`: the block's "_Color", else the material's.
  Color TintColor(int slot) const;
  Material* MaterialAt(int slot) const;
  int materialCount() const { return int(m_Materials.size()); }
  /// Where the object is drawn: its transform, or the pose that a pose provider hands out.
  Matrix4 DrawMatrix() const;

  /// Lets the physics hand out interpolated poses of bodies between steps: a matrix for the transform,
  /// or nothing to draw the transform as it stands.
  using PoseProvider = std::function<std::optional<Matrix4>(const Transform&)>;
  static void SetPoseProvider(PoseProvider provider);
  static void ResetAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Material>> m_Materials;
  std::vector<std::shared_ptr<Material>> m_Held;  // keeps materials made at run time alive
  std::vector<bool> m_Instanced;
  MaterialPropertyBlock m_Block;
  ShadowCastingMode m_ShadowCasting = ShadowCastingMode::On;
  bool m_ReceiveShadows = true;
  int m_SortingOrder = 0;
  bool m_Visible = false;

 private:
  void SetSlot(size_t slot, Material* material, std::shared_ptr<Material> held);
};

class MeshFilter : public Component {
 public:
  void Serialize(Archive& archive) override;
  const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
  /// This filter's own copy of the mesh, made on first use.
  std::shared_ptr<Mesh> mesh();
  void setMesh(std::shared_ptr<Mesh> mesh) { setSharedMesh(std::move(mesh)); }

 private:
  std::shared_ptr<Mesh> m_Mesh;
  bool m_Owned = false;
};

/// Draws a mesh in world space; keeps the placed vertices until the mesh, the pose or a colour changes.
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void Build(const RenderView& view, std::vector<RenderPiece>& out) override;

 protected:
  virtual const Mesh* DrawnMesh() const;
  /// Places the mesh's vertices in world space; the skinned renderer poses them first.
  virtual void PlaceVertices(const Mesh& mesh, const Matrix4& matrix, std::vector<RenderVertex>& out) const;
  virtual uint64_t PoseVersion() const { return 0; }

 private:
  struct SlotCache {
    std::vector<RenderVertex> vertices;
    std::vector<uint32_t> indices;
    uint32_t tint = 0;
  };
  std::vector<SlotCache> m_Cache;
  Matrix4 m_CacheMatrix{0.0f};
  uint64_t m_CacheMesh = 0, m_CachePose = ~0ULL;
  const Mesh* m_CacheMeshPointer = nullptr;
  Bounds m_Bounds;
};

/// A mesh posed by bones. The animation hands over one matrix per bone each frame: bone-to-world times
/// the bone's bind pose, so that it carries a vertex from the mesh's bind space into the world.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  void Serialize(Archive& archive) override;
  const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
  const std::vector<Ref<Transform>>& bones() const { return m_Bones; }
  void setBones(std::vector<Ref<Transform>> bones) { m_Bones = std::move(bones); }
  Ref<Transform> rootBone() const { return m_RootBone; }
  void setRootBone(Ref<Transform> bone) { m_RootBone = bone; }
  /// Without matrices (or too few for the mesh's weights) the mesh is drawn unposed at the transform.
  void SetBoneMatrices(std::span<const Matrix4> matrices);
  /// Poses the figure first (through the skinner), then builds as a mesh renderer does.
  void Build(const RenderView& view, std::vector<RenderPiece>& out) override;

  /// What hands a skinned renderer its bone matrices just before it is built, so that only figures
  /// that are drawn are posed. The animation installs it.
  using Skinner = std::function<void(SkinnedMeshRenderer&)>;
  static void SetSkinner(Skinner skinner);

 protected:
  const Mesh* DrawnMesh() const override { return m_Mesh.get(); }
  void PlaceVertices(const Mesh& mesh, const Matrix4& matrix, std::vector<RenderVertex>& out) const override;
  uint64_t PoseVersion() const override { return m_PoseVersion; }

 private:
  std::shared_ptr<Mesh> m_Mesh;
  std::vector<Ref<Transform>> m_Bones;
  Ref<Transform> m_RootBone;
  std::vector<Matrix4> m_BoneMatrices;
  uint64_t m_PoseVersion = 1;
};

}  // namespace engine
