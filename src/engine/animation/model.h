#pragma once
// Model: what a glTF 2.0 file holds, converted into the engine's space (left-handed: x right, y up,
// z forward). The figure's nodes, its meshes with bone weights, its skins and its clips. Models are read
// once per path and shared; a missing or unreadable file is a ContentError that names it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ModelNode {
  std::string name;
  int parent = -1;  // index into Model::nodes
  std::vector<int> children;
  Vector3 position{0, 0, 0};  // the rest pose, in the parent's space
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1, 1, 1};
  int mesh = -1;
  int skin = -1;
};

struct ModelMaterial {
  std::string name;
  Color baseColor = Color::White();
};

/// One material's triangles. Front faces run clockwise seen from the front (the left-handed rule).
struct ModelPrimitive {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;                 // empty when the file has none
  std::vector<Color> colors;                    // empty when the file has none
  std::vector<std::array<uint16_t, 4>> joints;  // into the skin's joint list; empty when unskinned
  std::vector<Vector4> weights;
  std::vector<uint32_t> indices;
  int material = -1;
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPrimitive> primitives;
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;  // node indices
  std::vector<Matrix4> inverseBindMatrices;
};

/// Keys of one property of one node. Rotations are stored as (x, y, z, w) in `values`.
struct AnimationChannel {
  enum class Property { Position, Rotation, Scale };
  enum class Interpolation { Linear, Step };
  int node = -1;
  std::string nodeName;  // what a figure binds the channel by
  Property property = Property::Rotation;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;  // seconds, ascending
  std::vector<Vector4> values;

  /// The value at a time, clamped to the first and last key.
  Vector4 Sample(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds: the last key of any channel
  std::vector<AnimationChannel> channels;
};

class Model {
 public:
  std::string path;
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // nodes of the default scene without a parent
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<ModelSkin> skins;
  std::vector<AnimationClip> clips;

  const AnimationClip* FindClip(std::string_view name) const;
  int FindNode(std::string_view name) const;
};

class Models {
 public:
  /// The model at a path, relative to the content folder when one is open; read on first use.
  /// Throws ContentError naming the file when it is missing or is no valid glTF 2.0.
  static std::shared_ptr<const Model> Load(std::string_view path);
  /// Reads a model from memory (.glb or glTF text); `name` names it in errors.
  static std::shared_ptr<Model> Parse(const std::vector<unsigned char>& bytes, const std::string& name);
  static void Reset();
};

}  // namespace engine
