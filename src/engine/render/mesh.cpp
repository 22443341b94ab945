/*
 * Holds mesh data as parallel per-vertex arrays plus a list of triangle indices for each sub-mesh,
 * and builds the basic shapes. The shapes go through ShapeBuilder, which fixes the winding and
 * hands its arrays to a new Mesh. Named finds a shape or asks the installed loader, and records
 * the name that the serializer later writes. Setters that alter the geometry end in Changed(),
 * directly or through RecalculateBounds. Vertices must be set before triangles, because indices
 * are checked against the vertex count.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

// A function-local static exists from its first use, so a loader can be installed during static
// initialisation elsewhere.
Mesh::Loader& ModelLoader() {
  static Mesh::Loader loader;
  return loader;
}

// Builds a shape from faces and triangles whose winding follows an outward direction.
struct ShapeBuilder {
  // Entry i of each of the three vectors describes vertex i; Add keeps them the same length.
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<int> indices;

  int Add(Vector3 position, Vector3 normal, Vector2 uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return int(positions.size()) - 1;
  }
  // Clockwise as seen from outside: cross(b - a, c - a) points outward.
  void Triangle(int a, int b, int c, Vector3 outward) {
    // A negative dot product means that the normal of this order points inward; swapping two
    // corners reverses it. Callers can thus pass corners in either order.
    if (glm::dot(glm::cross(positions[b] - positions[a], positions[c] - positions[a]), outward) < 0) {
      std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
  }
  void Face(Vector3 center, Vector3 normal, Vector3 up, float halfU, float halfV) {
    // With up and normal as unit vectors at right angles, right completes the frame. For normal +z
    // and up +y it is -x, so corner a, with uv (0, 0), lies at +x.
    const Vector3 right = glm::cross(normal, up);
    const int a = Add(center - right * halfU - up * halfV, normal, {0, 0});
    const int b = Add(center - right * halfU + up * halfV, normal, {0, 1});
    const int c = Add(center + right * halfU + up * halfV, normal, {1, 1});
    const int d = Add(center + right * halfU - up * halfV, normal, {1, 0});
    Triangle(a, b, c, normal);
    Triangle(a, c, d, normal);
  }
  // Moves the arrays out, so a builder makes one mesh. Vertices go in before triangles because
  // SetTriangles rejects indices beyond them.
  std::shared_ptr<Mesh> Build(std::string name) {
    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
  }
};

}  // namespace

bool Bounds::Contains(const Vector3& p) const {
  const Vector3 d = glm::abs(p - center);
  // A point exactly on the surface counts as inside.
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
  // Extents are half sizes: from 0 to 2 on an axis gives centre 1 and extent 1.
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->setName(std::move(name));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Cube() {
  ShapeBuilder shape;
  const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  // Each face has four vertices of its own, 24 in all, because corners shared between faces could
  // not carry three different normals.
  shape.Face(z * 0.5f, z, y, 0.5f, 0.5f);
  shape.Face(-z * 0.5f, -z, y, 0.5f, 0.5f);
  shape.Face(x * 0.5f, x, y, 0.5f, 0.5f);
  shape.Face(-x * 0.5f, -x, y, 0.5f, 0.5f);
  shape.Face(y * 0.5f, y, z, 0.5f, 0.5f);
  shape.Face(-y * 0.5f, -y, z, 0.5f, 0.5f);
  return shape.Build("Cube");
}

std::shared_ptr<Mesh> Mesh::Plane() {
  ShapeBuilder shape;
  // The half sizes of 5 make a square of 10 by 10 that faces up.
  shape.Face({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 5, 5);
  return shape.Build("Plane");
}

std::shared_ptr<Mesh> Mesh::Quad() {
  ShapeBuilder shape;
  // Faces -z, towards a camera that looks along +z.
  shape.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f, 0.5f);
  return shape.Build("Quad");
}

std::shared_ptr<Mesh> Mesh::Cylinder(int sides) {
  // With two sides, p0 and p1 would be opposite each other and their sum would have no direction
  // to normalise.
  sides = std::max(sides, 3);
  ShapeBuilder shape;
  const float step = 2.0f * float(M_PI) / float(sides);
  for (int i = 0; i < sides; ++i) {
    const float a0 = step * float(i), a1 = step * float(i + 1);
    const Vector3 p0{0.5f * std::sin(a0), 0, 0.5f * std::cos(a0)},
        p1{0.5f * std::sin(a1), 0, 0.5f * std::cos(a1)};
    // One normal for the whole side panel, through its middle, gives flat shading. The cylinder
    // has radius 0.5 and runs from y = -1 to y = 1.
    const Vector3 out = glm::normalize(p0 + p1);
    const Vector3 up{0, 1, 0};
    const int a = shape.Add(p0 - up, out, {0, 0}), b = shape.Add(p0 + up, out, {0, 1});
    const int c = shape.Add(p1 + up, out, {1, 1}), d = shape.Add(p1 - up, out, {1, 0});
    shape.Triangle(a, b, c, out);
    shape.Triangle(a, c, d, out);
    for (float side : {1.0f, -1.0f}) {
      const Vector3 n{0, side, 0};
      const int center = shape.Add(n, n, {0.5f, 0.5f});
      // Each side adds one wedge to each cap. The order in which the two Add calls run is
      // unspecified, but each returns the index of its own vertex, so the triangle comes out the
      // same.
      shape.Triangle(center, shape.Add(p0 + n, n, {0, 0}), shape.Add(p1 + n, n, {1, 0}), n);
    }
  }
  return shape.Build("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Sphere(int rings, int segments) {
  // A single ring would join pole to pole, where the four corners cancel out and leave no normal.
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  ShapeBuilder shape;
  // Ring 0 is the top pole and the last ring the bottom one; segments run round the y axis.
  auto point = [&](int ring, int segment) {
    const float polar = float(M_PI) * float(ring) / float(rings);
    const float azimuth = 2.0f * float(M_PI) * float(segment) / float(segments);
    return Vector3(0.5f * std::sin(polar) * std::sin(azimuth), 0.5f * std::cos(polar),
                   0.5f * std::sin(polar) * std::cos(azimuth));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const Vector3 p00 = point(r, s), p01 = point(r, s + 1), p10 = point(r + 1, s),
                    p11 = point(r + 1, s + 1);
      // The patch's mean direction serves as the normal of both its triangles, so the sphere is
      // faceted, and vertices are not shared between triangles.
      const Vector3 out = glm::normalize(p00 + p01 + p10 + p11);
      const Vector2 uv{float(s) / float(segments), 1.0f - float(r) / float(rings)};
      // At the top pole p00 and p01 coincide, and at the bottom one p10 and p11 do, so one
      // triangle of each end patch would have no area and is skipped. Two rings of three segments
      // give 6 triangles.
      if (r > 0)
        shape.Triangle(shape.Add(p00, out, uv), shape.Add(p01, out, uv), shape.Add(p11, out, uv), out);
      if (r < rings - 1)
        shape.Triangle(shape.Add(p00, out, uv), shape.Add(p11, out, uv), shape.Add(p10, out, uv), out);
    }
  }
  return shape.Build("Sphere");
}

std::shared_ptr<Mesh> Mesh::Named(const std::string& name) {
  // Function pointers do not carry default arguments, so the two shapes with parameters are
  // wrapped in lambdas.
  static const std::map<std::string, std::shared_ptr<Mesh> (*)()> shapes = {
      {"cube", &Mesh::Cube},
      {"plane", &Mesh::Plane},
      {"quad", &Mesh::Quad},
      {"cylinder", [] { return Mesh::Cylinder(); }},
      {"sphere", [] { return Mesh::Sphere(); }},
  };
  std::shared_ptr<Mesh> mesh;
  auto shape = shapes.find(name);
  // Built-in names come before the loader, so a model called "cube" is not reached. Each request
  // for a shape builds a new mesh. An unknown name with no loader gives null.
  if (shape != shapes.end()) {
    mesh = shape->second();
  } else if (ModelLoader()) {
    mesh = ModelLoader()(name);
  }
  // The name is what the serializer writes, and reading it back leads here again.
  if (mesh) mesh->m_Source = name;
  return mesh;
}

void Mesh::SetLoader(Loader loader) { ModelLoader() = std::move(loader); }

void Mesh::Clear() {
  m_Vertices.clear();
  m_Normals.clear();
  m_Tangents.clear();
  m_Colors.clear();
  m_UV.clear();
  m_BoneWeights.clear();
  // Storage is kept: a mesh rebuilt every step allocates nothing once warm.
  m_SubMeshes.resize(1);
  m_SubMeshes.front().clear();
  m_Bounds = {};
  Changed();
}

void Mesh::Reserve(size_t vertices, size_t indices) {
  m_Vertices.reserve(vertices);
  m_Normals.reserve(vertices);
  // The index storage belongs to the first sub-mesh, which has to exist before it can reserve.
  if (m_SubMeshes.empty()) m_SubMeshes.resize(1);
  m_SubMeshes.front().reserve(indices);
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  m_Vertices = std::move(vertices);
  RecalculateBounds();
}
void Mesh::SetVertices(std::span<const Vector3> vertices) {
  m_Vertices.assign(vertices.begin(), vertices.end());
  RecalculateBounds();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
  m_Normals = std::move(normals);
  Changed();
}
void Mesh::SetTangents(std::vector<Vector4> tangents) {
  m_Tangents = std::move(tangents);
  Changed();
}
void Mesh::SetColors(std::vector<Color> colors) {
  m_Colors = std::move(colors);
  Changed();
}
void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
  // Data for other channels is dropped without an error, and the mesh does not count as changed.
  if (channel != 0) return;  // one channel is drawn
  m_UV = std::move(uvs);
  Changed();
}
void Mesh::SetUVs(int channel, const std::vector<Vector3>& uvs) {
  std::vector<Vector2> flat(uvs.size());
  std::transform(uvs.begin(), uvs.end(), flat.begin(), [](const Vector3& v) { return Vector2(v.x, v.y); });
  SetUVs(channel, std::move(flat));
}
void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  m_BoneWeights = std::move(weights);
  Changed();
}
void Mesh::SetBindposes(std::vector<Matrix4> bindposes) {
  m_Bindposes = std::move(bindposes);
  Changed();
}

void Mesh::setSubMeshCount(int count) {
  // A count below 1 is raised to 1. Shrinking discards the triangles of the sub-meshes cut off.
  m_SubMeshes.resize(size_t(std::max(count, 1)));
  Changed();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& subMesh : m_SubMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  // The explicit span picks the other overload; passing the vector itself would call this one
  // again without end.
  SetTriangles(std::span<const int>(triangles), subMesh);
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
  if (subMesh < 0) throw std::out_of_range("no such sub-mesh");
  // Checks every index before touching the mesh, so a throw leaves the old triangles in place.
  for (int index : triangles) {
    if (index < 0 || index >= vertexCount())
      throw std::out_of_range("a triangle names a vertex that is not there");
  }
  // Naming a sub-mesh past the end creates it, along with empty ones in between.
  if (size_t(subMesh) >= m_SubMeshes.size()) m_SubMeshes.resize(size_t(subMesh) + 1);
  // Drops an incomplete last triangle: 8 indices are stored as 6.
  m_SubMeshes[size_t(subMesh)].assign(triangles.begin(), triangles.end() - triangles.size() % 3);
  Changed();
}

// The reference points into the mesh's own list, so it must not be kept across calls that resize
// the sub-meshes.
const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || size_t(subMesh) >= m_SubMeshes.size()) throw std::out_of_range("no such sub-mesh");
  return m_SubMeshes[size_t(subMesh)];
}

void Mesh::RecalculateNormals() {
  // Corners at the same place share a normal, weighted by the faces' areas. Filled in place: no
  // allocation once the mesh has had its size.
  std::vector<Vector3>& normals = m_Normals;
  normals.assign(m_Vertices.size(), Vector3(0));
  for (const auto& subMesh : m_SubMeshes) {
    for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
      const Vector3& a = m_Vertices[size_t(subMesh[i])];
      // Left unnormalised on purpose: the length is twice the triangle's area, which provides the
      // weighting.
      const Vector3 face =
          glm::cross(m_Vertices[size_t(subMesh[i + 1])] - a, m_Vertices[size_t(subMesh[i + 2])] - a);
      // Sums are kept by vertex index. Vertices with the same position but different indices, such
      // as those at a cube's corner, each get the normal of their own faces.
      for (int k = 0; k < 3; ++k) normals[size_t(subMesh[i + k])] += face;
    }
  }
  for (Vector3& n : normals) {
    const float length = glm::length(n);
    // Vertices that no triangle uses, or whose faces cancel out, get an upward normal instead of
    // NaN.
    n = length > 1e-12f ? n / length : Vector3(0, 1, 0);
  }
  Changed();
}

void Mesh::RecalculateTangents() {
  // This default stays for vertices without usable texture coordinates, so the array matches the
  // vertices in length.
  std::vector<Vector4> tangents(m_Vertices.size(), Vector4(1, 0, 0, 1));
  if (m_UV.size() == m_Vertices.size()) {
    std::vector<Vector3> sums(m_Vertices.size(), Vector3(0));
    for (const auto& subMesh : m_SubMeshes) {
      for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
        const size_t a = size_t(subMesh[i]), b = size_t(subMesh[i + 1]), c = size_t(subMesh[i + 2]);
        const Vector3 e1 = m_Vertices[b] - m_Vertices[a], e2 = m_Vertices[c] - m_Vertices[a];
        const Vector2 d1 = m_UV[b] - m_UV[a], d2 = m_UV[c] - m_UV[a];
        // Twice the signed area of the triangle in texture space. Near zero, the coordinates
        // define no direction and the division below would blow up, so the triangle is skipped.
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f) continue;
        // Solves for the direction in which u grows. With edges (1, 0, 0) and (0, 1, 0) and uv
        // steps (1, 0) and (0, 1), det is 1 and t is (1, 0, 0).
        const Vector3 t = (e1 * d2.y - e2 * d1.y) / det;
        sums[a] += t;
        sums[b] += t;
        sums[c] += t;
      }
    }
    for (size_t i = 0; i < sums.size(); ++i) {
      if (glm::length(sums[i]) > 1e-12f) tangents[i] = Vector4(glm::normalize(sums[i]), 1);
    }
  }
  m_Tangents = std::move(tangents);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (m_Vertices.empty()) {
    m_Bounds = {};
  } else {
    Vector3 lo = m_Vertices.front(), hi = lo;
    for (const Vector3& v : m_Vertices) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    m_Bounds = Bounds::FromMinMax(lo, hi);
  }
  // Runs for an empty mesh too, so callers need not call Changed() themselves.
  Changed();
}

// Gathers the parts into local arrays and replaces this mesh's data at the end, so the mesh can
// itself be one of the parts.
void Mesh::CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes, bool useMatrices) {
  // If one part has colours or texture coordinates, every vertex needs an entry to keep the arrays
  // parallel; parts without them are filled with white or zero. If none has them, the arrays stay
  // empty.
  bool anyColors = false, anyUV = false;
  for (const auto& part : parts) {
    if (!part.mesh) continue;
    anyColors = anyColors || !part.mesh->m_Colors.empty();
    anyUV = anyUV || !part.mesh->m_UV.empty();
  }
  std::vector<Vector3> vertices, normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<std::vector<int>> subMeshes;
  for (const auto& part : parts) {
    if (!part.mesh) continue;
    const Mesh& mesh = *part.mesh;
    const Matrix4 matrix = useMatrices ? part.transform : Matrix4(1.0f);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    // Indices of a part shift by the vertices already gathered: after a part of 4 vertices, index
    // 2 becomes 6.
    const int base = int(vertices.size());
    for (size_t i = 0; i < mesh.m_Vertices.size(); ++i) {
      vertices.push_back(Vector3(matrix * Vector4(mesh.m_Vertices[i], 1)));
      normals.push_back(i < mesh.m_Normals.size() ? glm::normalize(normalMatrix * mesh.m_Normals[i])
                                                  : Vector3(0, 1, 0));
      if (anyColors) colors.push_back(i < mesh.m_Colors.size() ? mesh.m_Colors[i] : Color::White());
      if (anyUV) uvs.push_back(i < mesh.m_UV.size() ? mesh.m_UV[i] : Vector2(0));
    }
    std::vector<int> indices;
    // An index out of range picks the nearest sub-mesh. All the part's vertices are copied, but
    // just the triangles of this one sub-mesh.
    const int subMesh = std::clamp(part.subMeshIndex, 0, mesh.subMeshCount() - 1);
    for (int index : mesh.m_SubMeshes[size_t(subMesh)]) indices.push_back(base + index);
    // Merging appends to the first list. Otherwise each part with a mesh gets its own sub-mesh,
    // and null parts leave no gap.
    if (mergeSubMeshes && !subMeshes.empty()) {
      subMeshes.front().insert(subMeshes.front().end(), indices.begin(), indices.end());
    } else {
      subMeshes.push_back(std::move(indices));
    }
  }
  // With no usable parts the mesh still keeps one empty sub-mesh.
  if (subMeshes.empty()) subMeshes.emplace_back();
  m_Vertices = std::move(vertices);
  m_Normals = std::move(normals);
  m_Colors = std::move(colors);
  m_UV = std::move(uvs);
  // Tangents and bone weights are not gathered from the parts, and the old ones would not fit the
  // new vertices.
  m_Tangents.clear();
  m_BoneWeights.clear();
  m_SubMeshes = std::move(subMeshes);
  RecalculateBounds();
}

void Serializer<std::shared_ptr<Mesh>>::Read(const Node& n, std::shared_ptr<Mesh>& v, Archive&) {
  // Null is tested first, so AsString is not called on a null node. Both forms mean no mesh and
  // are not an error.
  if (n.IsNull() || n.AsString().empty()) {
    v.reset();
    return;
  }
  v = Mesh::Named(n.AsString());
  if (!v) n.Fail("no mesh named '" + n.AsString() + "'");
}

Node Serializer<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& v, Archive&) {
  // Saves the name, not the geometry. A mesh without a source, such as one made through Create, is
  // written as null, and changes made to a named mesh are not stored.
  return v && !v->source().empty() ? Node::Scalar(v->source(), true) : Node::Null();
}

}  // namespace engine
