#pragma once
// Mesh: triangles with positions, normals, tangents, colours, texture coordinates and bone weights,
// kept on the processor side (readable) and drawn from there. Meshes made at run time are shared and
// go with their last holder. Winding: a triangle is a front face when its corners run clockwise as
// seen from the front (the left-handed convention).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(const Vector3& point) const;
  static Bounds FromMinMax(const Vector3& min, const Vector3& max);
};

/// Up to four bones that move a vertex, by index into the skin's bone list, weights summing to 1.
struct BoneWeight {
  std::array<int, 4> boneIndex{0, 0, 0, 0};
  std::array<float, 4> weight{0, 0, 0, 0};
};

class Mesh : public Object {
 public:
  Mesh() = default;
  static std::shared_ptr<Mesh> Create(std::string name = "Mesh");

  // Built-in shapes, one unit in size and centred on the origin (the plane is 10 by 10 on the ground).
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Plane();
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Cylinder(int sides = 12);
  static std::shared_ptr<Mesh> Sphere(int rings = 6, int segments = 10);
  /// A built-in shape by name ("cube", "plane", "quad", "cylinder", "sphere") or a model through the
  /// loader that the model importer installs; null when there is none.
  static std::shared_ptr<Mesh> Named(const std::string& name);
  using Loader = std::function<std::shared_ptr<Mesh>(const std::string& path)>;
  static void SetLoader(Loader loader);
  /// The name that Named() was given, for writing the mesh back into content.
  const std::string& source() const { return m_Source; }

  void Clear();
  /// Room for that many vertices (with their normals) and indices of the first sub-mesh: a mesh rebuilt
  /// every step within those sizes never allocates.
  void Reserve(size_t vertices, size_t indices);
  void MarkDynamic() {}
  bool isReadable() const { return m_Readable; }
  /// Frees the processor-side copy in spirit: combination refuses a mesh that is not readable.
  void setReadable(bool readable) { m_Readable = readable; }

  const std::vector<Vector3>& vertices() const { return m_Vertices; }
  void SetVertices(std::vector<Vector3> vertices);
  /// Copies into the mesh's own storage, which a mesh rebuilt every step reuses.
  void SetVertices(std::span<const Vector3> vertices);
  int vertexCount() const { return int(m_Vertices.size()); }
  const std::vector<Vector3>& normals() const { return m_Normals; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return m_Tangents; }
  void SetTangents(std::vector<Vector4> tangents);
  const std::vector<Color>& colors() const { return m_Colors; }
  void SetColors(std::vector<Color> colors);
  const std::vector<Vector2>& uv() const { return m_UV; }
  void SetUVs(int channel, std::vector<Vector2> uvs);
  /// Three-component coordinates: the third is dropped.
  void SetUVs(int channel, const std::vector<Vector3>& uvs);
  const std::vector<BoneWeight>& boneWeights() const { return m_BoneWeights; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  const std::vector<Matrix4>& bindposes() const { return m_Bindposes; }
  void SetBindposes(std::vector<Matrix4> bindposes);

  int subMeshCount() const { return int(m_SubMeshes.size()); }
  void setSubMeshCount(int count);
  /// Every sub-mesh's indices in order.
  std::vector<int> triangles() const;
  void SetTriangles(std::vector<int> triangles, int subMesh = 0);
  /// Copies into the sub-mesh's own storage.
  void SetTriangles(std::span<const int> triangles, int subMesh = 0);
  const std::vector<int>& GetTriangles(int subMesh) const;

  void RecalculateNormals();
  void RecalculateTangents();
  void RecalculateBounds();
  const Bounds& bounds() const { return m_Bounds; }
  void setBounds(const Bounds& bounds) { m_Bounds = bounds; }

  struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4 transform{1.0f};
  };
  /// Replaces this mesh with the given ones, placed by their matrices (with `useMatrices`), all in one
  /// sub-mesh when `mergeSubMeshes`, else one sub-mesh each.
  void CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes = true,
                     bool useMatrices = true);

  /// Counts changes: what caches of the mesh compare.
  uint64_t version() const { return m_Version; }

 private:
  void Changed() { ++m_Version; }
  std::vector<Vector3> m_Vertices, m_Normals;
  std::vector<Vector4> m_Tangents;
  std::vector<Color> m_Colors;
  std::vector<Vector2> m_UV;
  std::vector<BoneWeight> m_BoneWeights;
  std::vector<Matrix4> m_Bindposes;
  std::vector<std::vector<int>> m_SubMeshes{{}};
  Bounds m_Bounds;
  std::string m_Source;
  bool m_Readable = true;
  uint64_t m_Version = 1;
};

/// A content field holding a mesh by name: a built-in shape or a model path.
template <>
struct Serializer<std::shared_ptr<Mesh>> {
  static void Read(const Node& n, std::shared_ptr<Mesh>& v, Archive&);
  static Node Write(const std::shared_ptr<Mesh>& v, Archive&);
};

}  // namespace engine
