/*
 * Builds new meshes from existing ones: one turned inside out, or several merged into one. Both
 * CombineMeshes forms only translate their input into combine instances; Combine then checks them
 * and does the merge, so callers must expect null after a logged error.
 */
#include "framework/helpers/mesh_helper.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Kestrune::Helpers {
namespace {

using engine::Mesh;

/// The shared checks of both forms; null after logging when the parts cannot be combined.
std::shared_ptr<Mesh> Combine(std::span<const Mesh::CombineInstance> parts) {
  if (parts.size() < 2) {
    engine::Log::Error("Meshes length need to greater than 2!!!");
    return nullptr;
  }
  // The first unusable part ends the whole call, before any mesh is created.
  for (const Mesh::CombineInstance& part : parts) {
    if (!part.mesh) {
      engine::Log::Error("A mesh to combine is missing");
      return nullptr;
    }
    if (!part.mesh->isReadable()) {
      engine::Log::Error("Mesh " + part.mesh->name() + " is not Readable");
      return nullptr;
    }
  }
  std::shared_ptr<Mesh> combined = Mesh::Create();
  combined->CombineMeshes(parts);
  return combined;
}

}  // namespace

std::shared_ptr<Mesh> MeshHelper::CreateInvertedMesh(const Mesh& originMesh) {
  std::vector<engine::Vector3> normals = originMesh.normals();
  for (engine::Vector3& normal : normals) normal = -normal;
  std::vector<engine::Vector4> tangents = originMesh.tangents();
  // The bitangent is the cross product of normal and tangent times w. Negating the normal flips
  // that product, so w changes sign to keep the bitangent's direction.
  for (engine::Vector4& tangent : tangents) tangent.w = -tangent.w;
  // Reversing the whole list reverses the corners of every triangle, and so their winding.
  std::vector<int> triangles = originMesh.triangles();
  // For example, 0 1 2 3 4 5 becomes 5 4 3 2 1 0: the triangles also swap order.
  std::reverse(triangles.begin(), triangles.end());

  std::shared_ptr<Mesh> inverted = Mesh::Create();
  inverted->SetVertices(originMesh.vertices());
  inverted->SetUVs(0, originMesh.uv());
  inverted->SetNormals(std::move(normals));
  inverted->SetTangents(std::move(tangents));
  inverted->SetTriangles(std::move(triangles));
  inverted->RecalculateBounds();
  return inverted;
}

std::shared_ptr<Mesh> MeshHelper::CombineMeshes(std::span<const MeshMatrix> meshes) {
  std::vector<Mesh::CombineInstance> parts;
  parts.reserve(meshes.size());
  for (const auto& [mesh, matrix] : meshes)
    parts.push_back({mesh, 0, matrix.value_or(engine::Matrix4(1.0f))});
  return Combine(parts);
}

std::shared_ptr<Mesh> MeshHelper::CombineMeshes(std::span<engine::MeshFilter* const> meshFilters) {
  std::vector<Mesh::CombineInstance> parts;
  parts.reserve(meshFilters.size());
  for (engine::MeshFilter* filter : meshFilters) {
    if (!filter) {
      // An empty part keeps the slot, so Combine refuses the whole set rather than merging without
      // it.
      parts.push_back({});
      continue;
    }
    // The filter's own copy, unless its mesh cannot be read: then that mesh, which the checks refuse.
    const std::shared_ptr<Mesh>& shared = filter->sharedMesh();
    // The local-to-world matrix places each part by its transform, so the combined vertices are in
    // world space.
    parts.push_back({shared && shared->isReadable() ? filter->mesh() : shared, 0,
                     filter->transform().localToWorldMatrix()});
  }
  return Combine(parts);
}

}  // namespace Kestrune::Helpers
