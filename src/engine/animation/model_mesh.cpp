/*
 * Turns model data into renderable meshes and feeds bone matrices to skinned renderers.
 * InstallModelDrawing hands LoadModelMesh and Skin to the mesh and renderer classes as callbacks.
 * The loader splits a name into file and part, gets the model from Models and builds the mesh with
 * MakeModelMesh, keeping the result in a cache by name. That cache and the one in Models are
 * separate, and each has its own reset.
 */
#include "engine/animation/model_mesh.h"

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/model.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Keyed by the full name including the part, so "a.glb" and "a.glb#Body" are two entries even when
// both lead to the same node.
std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& Made() {
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> made;
  return made;
}

/// The mesh of the named node (or the mesh of that name), else the first node that has a mesh.
std::shared_ptr<Mesh> LoadModelMesh(const std::string& name) {
  if (auto found = Made().find(name); found != Made().end()) return found->second;
  const size_t hash = name.find('#');
  const std::string_view part =
      hash == std::string::npos ? std::string_view() : std::string_view(name).substr(hash + 1);
  // Without a '#', hash is npos and substr yields the whole name.
  std::shared_ptr<const Model> model = Models::Load(std::string_view(name).substr(0, hash));
  int mesh = -1, skin = -1;
  for (const ModelNode& node : model->nodes) {
    if (node.mesh < 0) continue;
    const bool named = node.name == part || model->meshes[size_t(node.mesh)].name == part;
    // An empty part takes the first node with a mesh. The node also supplies the skin, since a
    // mesh alone does not say which skin deforms it.
    if (part.empty() || named) {
      mesh = node.mesh;
      skin = node.skin;
      break;
    }
  }
  // A null result is not cached, so the same name is searched again next time.
  if (mesh < 0) return nullptr;
  auto made = MakeModelMesh(*model, mesh, skin);
  Made().emplace(name, made);
  return made;
}

/// Hands a skinned renderer the skin matrices of the animator on its object or above it: the skin of
/// the model node that the renderer's object is named after, else the first.
void Skin(SkinnedMeshRenderer& renderer) {
  Animator* animator = renderer.GetComponentInParent<Animator>(true);
  const Model* model = animator ? animator->model() : nullptr;
  // Without an animator, a model or a skin the renderer keeps the matrices it has.
  if (!model || model->skins.empty()) return;
  const int node = model->FindNode(renderer.sceneObject().name());
  // A node that is found but has no skin falls back to skin 0 as well.
  const int skin = node >= 0 && model->nodes[size_t(node)].skin >= 0 ? model->nodes[size_t(node)].skin : 0;
  renderer.SetBoneMatrices(animator->SkinMatrices(skin));
}

}  // namespace

// Joins all primitives into one vertex list and sorts their triangles into one sub-mesh per
// material. An index outside the model's meshes or skins throws std::out_of_range; only a negative
// skin index is allowed and means unskinned.
std::shared_ptr<Mesh> MakeModelMesh(const Model& model, int meshIndex, int skinIndex) {
  const ModelMesh& source = model.meshes.at(size_t(meshIndex));
  const ModelSkin* skin = skinIndex >= 0 ? &model.skins.at(size_t(skinIndex)) : nullptr;
  std::vector<Vector3> positions, normals;
  std::vector<Color> colors;
  std::vector<BoneWeight> weights;
  // A model without materials still needs one slot for its triangles.
  const int slots = std::max(1, int(model.materials.size()));
  std::vector<std::vector<int>> triangles(static_cast<size_t>(slots));
  bool anyColors = false;
  // Colours are per mesh: if one primitive has them, the vertices of the others are filled with
  // white so that the list stays as long as the positions.
  for (const ModelPrimitive& primitive : source.primitives) anyColors |= !primitive.colors.empty();
  for (const ModelPrimitive& primitive : source.primitives) {
    // Primitive indices count from their own first vertex. After a primitive of 100 vertices,
    // index 5 of the next one becomes 105.
    const int base = int(positions.size());
    for (size_t i = 0; i < primitive.positions.size(); ++i) {
      positions.push_back(primitive.positions[i]);
      normals.push_back(i < primitive.normals.size() ? primitive.normals[i] : Vector3(0, 1, 0));
      if (anyColors) colors.push_back(i < primitive.colors.size() ? primitive.colors[i] : Color::White());
      if (!skin) continue;
      BoneWeight weight;
      if (i < primitive.joints.size() && i < primitive.weights.size()) {
        const Vector4& w = primitive.weights[i];
        const float sum = w.x + w.y + w.z + w.w;
        // Scales the four weights to a sum of 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. A zero sum
        // leaves all four at 0 instead of dividing by it.
        for (int k = 0; k < 4; ++k) {
          weight.boneIndex[size_t(k)] = primitive.joints[i][size_t(k)];
          weight.weight[size_t(k)] = sum > 0 ? w[k] / sum : 0.0f;
        }
      }
      weights.push_back(weight);
    }
    // A missing or out-of-range material goes to slot 0.
    const int slot = primitive.material >= 0 && primitive.material < slots ? primitive.material : 0;
    for (uint32_t index : primitive.indices) triangles[size_t(slot)].push_back(base + int(index));
  }
  auto mesh = Mesh::Create(source.name.empty() ? model.path : source.name);
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  if (anyColors) mesh->SetColors(std::move(colors));
  if (skin) {
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindposes(skin->inverseBindMatrices);
  }
  mesh->setSubMeshCount(slots);
  // Slots without triangles are set too, which keeps sub-mesh numbers equal to material numbers.
  for (int s = 0; s < slots; ++s) mesh->SetTriangles(std::move(triangles[size_t(s)]), s);
  return mesh;
}

void InstallModelDrawing() {
  Mesh::SetLoader(LoadModelMesh);
  SkinnedMeshRenderer::SetSkinner(Skin);
}

void ResetModelMeshes() { Made().clear(); }

}  // namespace engine
