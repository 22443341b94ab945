#pragma once
// Drawing models: a model's path names its mesh wherever content names a mesh ("models/humanoid.glb",
// or "models/humanoid.glb#Body" for the mesh of one node), and a skinned renderer takes its bone
// matrices from the animator above it just before it is drawn.

#include <memory>
#include <string_view>

namespace engine {

class Mesh;
class Model;

/// The model's mesh `mesh` with the bone weights and bind poses of skin `skin` (-1: unskinned). Sub-mesh
/// k holds the triangles of the model's material k (Skin, Shirt, … in the humanoid), so that a
/// renderer's material slot k recolours that part.
std::shared_ptr<Mesh> MakeModelMesh(const Model& model, int mesh, int skin);

/// Installs the mesh loader and the skinner of skinned renderers.
void InstallModelDrawing();
/// Forgets the meshes made from models.
void ResetModelMeshes();

}  // namespace engine
