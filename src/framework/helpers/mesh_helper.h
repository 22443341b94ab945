#pragma once
// Meshes built from other meshes: an inside-out copy (a sky dome, the inside of a room), and several
// meshes combined into one so that they draw together.

#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/math.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace Kestrune::Helpers {

class MeshHelper {
 public:
  /// A mesh and where it goes; none places it as it stands.
  using MeshMatrix = std::pair<std::shared_ptr<engine::Mesh>, std::optional<engine::Matrix4>>;

  /// A new mesh that shows `originMesh` from the inside: normals turned round, tangents' handedness
  /// flipped and every triangle wound the other way. Only positions, the first coordinates, normals and
  /// tangents are copied; `originMesh` is left as it is.
  static std::shared_ptr<engine::Mesh> CreateInvertedMesh(const engine::Mesh& originMesh);

  /// One new mesh of all of them in one sub-mesh, each placed by its matrix. Null, with the reason
  /// logged, for fewer than two meshes or when one is missing or not readable.
  static std::shared_ptr<engine::Mesh> CombineMeshes(std::span<const MeshMatrix> meshes);
  /// The same over the filters' own meshes, each placed by its object's local-to-world matrix.
  static std::shared_ptr<engine::Mesh> CombineMeshes(std::span<engine::MeshFilter* const> meshFilters);
};

}  // namespace Kestrune::Helpers
