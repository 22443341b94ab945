// glTF 2.0 into a Model. glTF is right-handed with the figure facing +z, so its left is +x; the engine is
// left-handed with +x to the right. Negating x maps one onto the other and leaves the figure as it looks:
// positions and normals negate x, rotations negate their y and z parts, matrices become S·M·S with
// S = diag(-1, 1, 1). A face that glTF sees counter-clockwise from the front is still counter-clockwise,
// while the engine's front faces run clockwise, so every triangle's corners are reversed.

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/animation/model.h"
#include "engine/content/node.h"

namespace engine {
namespace {

// Turns the bytes of a glTF file into a Model in the engine's coordinates. Models::Parse has
// tinygltf parse the container, then runs ReadNodes, ReadMeshes and ReadClips in that order, since
// skins and animation channels are checked against the nodes already read. They fetch numeric data
// through Reader, which checks accessors against their buffers and raises a ContentError for the
// whole file on the first problem. Mirroring happens as values are copied, so the finished Model
// holds engine space only.
const Matrix4 kMirror = glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1));

Vector3 MirrorPoint(Vector3 v) { return {-v.x, v.y, v.z}; }
// A quarter turn about y, with w and y both 0.707, comes out with y = -0.707, which turns the
// other way; a turn about x is unchanged.
Quaternion MirrorRotation(Quaternion q) { return Quaternion(q.w, q.x, -q.y, -q.z); }
// kMirror is its own inverse, so the product of two mirrored matrices equals the mirrored product.
// Parent chains and bind matrices therefore still fit together after each is converted alone.
Matrix4 MirrorMatrix(const Matrix4& m) { return kMirror * m * kMirror; }

// Images are never decoded: our models colour by vertex or material.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
  // Reports success to tinygltf, so that a model with textures still loads.
  return true;
}

// Keeps references to the parsed file and its name, so both must outlive the reader.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, const std::string& name) : m_Gltf(gltf), m_Name(name) {}

  // Never returns, so callers carry on as if the condition held. The location names the file but
  // no line.
  [[noreturn]] void Fail(const std::string& reason) const {
    SourceLocation location;
    location.file = std::make_shared<const std::string>(m_Name);
    throw ContentError(location, reason);
  }

  /// Every element of an accessor as `components` floats; integers are normalised when the file says so.
  std::vector<float> Floats(int index, int components) const {
    const tinygltf::Accessor& accessor = Accessor(index);
    // The shape must match exactly: asking for 3 components of a four-component accessor fails and
    // does not drop the fourth.
    if (tinygltf::GetNumComponentsInType(accessor.type) != components)
      Fail("an accessor has the wrong shape");
    // The result is flat: component c of element i is at i * components + c.
    std::vector<float> out(accessor.count * size_t(components));
    ForEach(accessor, components, [&](size_t i, const unsigned char* p, int size) {
      for (int c = 0; c < components; ++c) out[i * components + c] = Component(accessor, p + c * size);
    });
    return out;
  }

  // For joint numbers and vertex indices: the three unsigned widths are widened to 32 bits and the
  // normalized flag plays no part.
  std::vector<uint32_t> Integers(int index, int components) const {
    const tinygltf::Accessor& accessor = Accessor(index);
    if (tinygltf::GetNumComponentsInType(accessor.type) != components)
      Fail("an accessor has the wrong shape");
    std::vector<uint32_t> out(accessor.count * size_t(components));
    ForEach(accessor, components, [&](size_t i, const unsigned char* p, int size) {
      for (int c = 0; c < components; ++c) {
        const unsigned char* at = p + c * size;
        switch (accessor.componentType) {
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            out[i * components + c] = *at;
            break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            // Copied bytewise, because a pointer into the raw buffer need not be aligned for the
            // type.
            std::memcpy(&v, at, 2);
            out[i * components + c] = v;
            break;
          }
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, at, 4);
            out[i * components + c] = v;
            break;
          }
          default:
            Fail("an index accessor is not of unsigned integers");
        }
      }
    });
    return out;
  }

  // Lets a caller compare lengths before reading any data; a bad index fails here as well.
  size_t Count(int index) const { return Accessor(index).count; }

 private:
  // Optional attributes are -1 when absent, so callers test for that before asking, or the import
  // fails.
  const tinygltf::Accessor& Accessor(int index) const {
    if (index < 0 || size_t(index) >= m_Gltf.accessors.size()) Fail("an accessor index is out of range");
    const tinygltf::Accessor& accessor = m_Gltf.accessors[size_t(index)];
    if (accessor.sparse.isSparse) Fail("sparse accessors are not supported");
    return accessor;
  }

  // Calls visit(i, address of element i, bytes per component) for each element, after checking the
  // range of the whole accessor once. An empty accessor visits nothing and needs no buffer view.
  template <typename F>
  void ForEach(const tinygltf::Accessor& accessor, int components, F&& visit) const {
    if (accessor.count == 0) return;
    if (accessor.bufferView < 0 || size_t(accessor.bufferView) >= m_Gltf.bufferViews.size())
      Fail("an accessor has no buffer view");
    const tinygltf::BufferView& view = m_Gltf.bufferViews[size_t(accessor.bufferView)];
    if (view.buffer < 0 || size_t(view.buffer) >= m_Gltf.buffers.size()) Fail("a buffer view has no buffer");
    const std::vector<unsigned char>& data = m_Gltf.buffers[size_t(view.buffer)].data;
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    if (size <= 0) Fail("an accessor has an unknown component type");
    size_t element = size_t(size) * size_t(components);
    // A stride of 0 means tightly packed: three floats give 12 bytes. Interleaved vertices state a
    // larger stride.
    size_t stride = view.byteStride ? view.byteStride : element;
    size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three elements of 12 bytes at
    // stride 32 span 32 * 2 + 12 = 76 bytes.
    size_t end = start + stride * (accessor.count - 1) + element;
    if (stride < element || end > view.byteOffset + view.byteLength || end > data.size())
      Fail("an accessor reaches beyond its buffer");
    for (size_t i = 0; i < accessor.count; ++i) visit(i, data.data() + start + i * stride, size);
  }

  static float Component(const tinygltf::Accessor& accessor, const unsigned char* at) {
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, at, 4);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return accessor.normalized ? *at / 255.0f : float(*at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, at, 2);
        return accessor.normalized ? v / 65535.0f : float(v);
      }
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        int8_t v;
        std::memcpy(&v, at, 1);
        // Signed types have one more negative step than positive: -128 / 127 is about -1.008,
        // which the clamp brings back to -1.
        return accessor.normalized ? std::max(v / 127.0f, -1.0f) : float(v);
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        int16_t v;
        std::memcpy(&v, at, 2);
        return accessor.normalized ? std::max(v / 32767.0f, -1.0f) : float(v);
      }
      default:
        return 0;
    }
  }

  const tinygltf::Model& m_Gltf;
  const std::string& m_Name;
};

void ReadNodes(const tinygltf::Model& gltf, const Reader& reader, Model& model) {
  // All nodes exist before the loop, because a parent may be read before its child and sets the
  // child's parent field. Indices stay those of the file, so meshes, skins and channels can use
  // them directly.
  model.nodes.resize(gltf.nodes.size());
  for (size_t i = 0; i < gltf.nodes.size(); ++i) {
    const tinygltf::Node& source = gltf.nodes[i];
    ModelNode& node = model.nodes[i];
    // Bones, masks and channels are matched by name, so an unnamed node gets one from its index,
    // such as Node7.
    node.name = source.name.empty() ? fmt::format("Node{}", i) : source.name;
    node.mesh = source.mesh;
    node.skin = source.skin;
    if (source.matrix.size() == 16) {
      Matrix4 m(1.0f);
      // The file stores matrices by column, as glm does: elements 12 to 14 land in m[3], the
      // translation.
      for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = float(source.matrix[size_t(c)]);
      Vector3 skew;
      Vector4 perspective;
      // Mirrored before it is split, so all three parts are already in engine space. Skew and
      // perspective are dropped.
      glm::decompose(MirrorMatrix(m), node.scale, node.rotation, node.position, skew, perspective);
    } else {
      if (source.translation.size() == 3)
        node.position =
            MirrorPoint(Vector3(source.translation[0], source.translation[1], source.translation[2]));
      if (source.rotation.size() == 4) {
        const auto& r = source.rotation;
        // The file stores x, y, z, w, while the constructor takes w first.
        node.rotation =
            glm::normalize(MirrorRotation(Quaternion(float(r[3]), float(r[0]), float(r[1]), float(r[2]))));
      }
      // Scale needs no mirroring: negating x on both sides of a diagonal matrix cancels out.
      if (source.scale.size() == 3) node.scale = Vector3(source.scale[0], source.scale[1], source.scale[2]);
    }
    for (int child : source.children) {
      // A child whose parent is already set has been claimed before. One parent per node is what
      // lets the cycle check below follow a single path.
      if (child < 0 || size_t(child) >= gltf.nodes.size() || model.nodes[size_t(child)].parent >= 0)
        reader.Fail("a node has a child that is out of range or has two parents");
      model.nodes[size_t(child)].parent = int(i);
      node.children.push_back(child);
    }
    if ((node.mesh >= 0 && size_t(node.mesh) >= gltf.meshes.size()) ||
        (node.skin >= 0 && size_t(node.skin) >= gltf.skins.size()))
      reader.Fail("a node names a mesh or skin that does not exist");
  }
  // A cycle would leave a node whose chain of parents never ends.
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    int at = int(i);
    for (size_t steps = 0; at >= 0; ++steps) {
      // In a rig of 3 nodes the longest chain reaches its root within 3 steps, so a longer climb
      // must be going round. Bind and MarkSubtree recurse over children and rely on there being no
      // cycle.
      if (steps > model.nodes.size()) reader.Fail("the nodes form a cycle");
      at = model.nodes[size_t(at)].parent;
    }
  }
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    if (model.nodes[i].parent < 0) model.roots.push_back(int(i));
  }
}

void ReadMeshes(const tinygltf::Model& gltf, const Reader& reader, Model& model) {
  for (const tinygltf::Material& source : gltf.materials) {
    ModelMaterial material;
    material.name = source.name;
    const auto& c = source.pbrMetallicRoughness.baseColorFactor;
    if (c.size() == 4) material.baseColor = Color{float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    model.materials.push_back(material);
  }
  for (const tinygltf::Mesh& source : gltf.meshes) {
    ModelMesh mesh;
    mesh.name = source.name;
    for (const tinygltf::Primitive& prim : source.primitives) {
      // A mode left at -1 was not given, and glTF's default is triangles.
      if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1)
        reader.Fail("only triangle meshes are supported");
      auto attribute = [&](const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
      };
      ModelPrimitive out;
      out.material = prim.material;
      int position = attribute("POSITION");
      if (position < 0) reader.Fail("a mesh has no positions");
      std::vector<float> p = reader.Floats(position, 3);
      for (size_t i = 0; i < p.size(); i += 3)
        out.positions.push_back(MirrorPoint({p[i], p[i + 1], p[i + 2]}));
      size_t count = out.positions.size();
      // The vertex arrays are parallel, one entry per position, so a shorter or longer attribute
      // is refused before it is read.
      auto sameCount = [&](int accessor) {
        if (reader.Count(accessor) != count) reader.Fail("a mesh's attributes differ in length");
      };
      // A mirror is its own inverse transpose, so normals take the same negation as positions.
      if (int normal = attribute("NORMAL"); normal >= 0) {
        sameCount(normal);
        std::vector<float> n = reader.Floats(normal, 3);
        for (size_t i = 0; i < n.size(); i += 3)
          out.normals.push_back(MirrorPoint({n[i], n[i + 1], n[i + 2]}));
      }
      if (int color = attribute("COLOR_0"); color >= 0) {
        sameCount(color);
        // sameCount has already checked the accessor index, so the array can be read directly
        // here.
        int components = tinygltf::GetNumComponentsInType(uint32_t(gltf.accessors[size_t(color)].type));
        if (components != 3 && components != 4) reader.Fail("vertex colours have 3 or 4 components");
        std::vector<float> c = reader.Floats(color, components);
        for (size_t i = 0; i < c.size(); i += size_t(components))
          out.colors.push_back({c[i], c[i + 1], c[i + 2], components == 4 ? c[i + 3] : 1.0f});
      }
      int joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
      // Skinning needs both attributes; with only one of them the vertices get neither joints nor
      // weights.
      if (joints >= 0 && weights >= 0) {
        sameCount(joints);
        sameCount(weights);
        std::vector<uint32_t> j = reader.Integers(joints, 4);
        std::vector<float> w = reader.Floats(weights, 4);
        for (size_t i = 0; i < count; ++i) {
          out.joints.push_back(
              {uint16_t(j[i * 4]), uint16_t(j[i * 4 + 1]), uint16_t(j[i * 4 + 2]), uint16_t(j[i * 4 + 3])});
          out.weights.emplace_back(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
        }
      }
      if (prim.indices >= 0) {
        out.indices = reader.Integers(prim.indices, 1);
      } else {
        // Without an index list the vertices are used in file order, three to a triangle. Writing
        // the indices out lets the steps below treat both cases alike.
        for (uint32_t i = 0; i < count; ++i) out.indices.push_back(i);
      }
      if (out.indices.size() % 3) reader.Fail("a mesh's index count is not a multiple of three");
      // Corners (0, 1, 2) become (0, 2, 1). The multiple-of-three check has to come first, as the
      // loop touches i + 2.
      for (size_t i = 0; i < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
      for (uint32_t index : out.indices) {
        if (index >= count) reader.Fail("a mesh index is out of range");
      }
      mesh.primitives.push_back(std::move(out));
    }
    model.meshes.push_back(std::move(mesh));
  }
  for (const tinygltf::Skin& source : gltf.skins) {
    ModelSkin skin;
    skin.name = source.name;
    for (int joint : source.joints) {
      if (joint < 0 || size_t(joint) >= model.nodes.size()) reader.Fail("a skin joint is out of range");
      skin.joints.push_back(joint);
    }
    if (source.inverseBindMatrices >= 0) {
      std::vector<float> m = reader.Floats(source.inverseBindMatrices, 16);
      // Animator::SkinMatrices reads one bind matrix per joint, so the counts must agree.
      if (m.size() != skin.joints.size() * 16) reader.Fail("a skin has the wrong number of bind matrices");
      for (size_t i = 0; i < skin.joints.size(); ++i) {
        Matrix4 matrix;
        // Both sides store columns first, so the 16 floats can be copied as they are.
        std::memcpy(&matrix[0][0], &m[i * 16], sizeof matrix);
        skin.inverseBindMatrices.push_back(MirrorMatrix(matrix));
      }
    } else {
      skin.inverseBindMatrices.assign(skin.joints.size(), Matrix4(1.0f));
    }
    model.skins.push_back(std::move(skin));
  }
  // Vertices refer to positions in a skin's joint list, so this check has to wait until the skins
  // have been read.
  for (const ModelMesh& mesh : model.meshes) {
    for (const ModelPrimitive& prim : mesh.primitives) {
      for (const auto& j : prim.joints) {
        for (uint16_t index : j) {
          if (!model.skins.empty() && index >= model.skins.front().joints.size())
            reader.Fail("a vertex names a joint that the skin does not have");
        }
      }
    }
  }
}

void ReadClips(const tinygltf::Model& gltf, const Reader& reader, Model& model) {
  for (size_t a = 0; a < gltf.animations.size(); ++a) {
    const tinygltf::Animation& source = gltf.animations[a];
    AnimationClip clip;
    clip.name = source.name.empty() ? fmt::format("Clip{}", a) : source.name;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.sampler < 0 || size_t(channel.sampler) >= source.samplers.size())
        reader.Fail("an animation channel has no sampler");
      // glTF allows a channel without a target node; it is skipped and the rest of the clip is
      // kept.
      if (channel.target_node < 0 || size_t(channel.target_node) >= model.nodes.size()) continue;
      const tinygltf::AnimationSampler& sampler = source.samplers[size_t(channel.sampler)];
      AnimationChannel out;
      out.node = channel.target_node;
      // Animator::Bind looks channels up by this name, so a clip can drive a rig whose nodes are
      // in another order.
      out.nodeName = model.nodes[size_t(out.node)].name;
      int components = 3;
      if (channel.target_path == "translation") {
        out.property = AnimationChannel::Property::Position;
      } else if (channel.target_path == "rotation") {
        out.property = AnimationChannel::Property::Rotation;
        components = 4;
      } else if (channel.target_path == "scale") {
        out.property = AnimationChannel::Property::Scale;
      } else {
        continue;  // morph weights: our figures have none
      }
      // Cubic splines become Linear as well: their tangents are dropped below, which leaves
      // straight blends between keys.
      out.interpolation = sampler.interpolation == "STEP" ? AnimationChannel::Interpolation::Step
                                                          : AnimationChannel::Interpolation::Linear;
      out.times = reader.Floats(sampler.input, 1);
      // The clip's length comes from the last key, so there must be one.
      if (out.times.empty()) reader.Fail("an animation sampler has no keys");
      for (size_t i = 1; i < out.times.size(); ++i) {
        // Equal times pass. The negated >= also refuses a pair with a NaN, since any comparison
        // with NaN is false.
        if (!(out.times[i] >= out.times[i - 1])) reader.Fail("animation key times must ascend");
      }
      std::vector<float> values = reader.Floats(sampler.output, components);
      // Cubic splines hold an in-tangent, the value and an out-tangent per key: keep the value.
      bool cubic = sampler.interpolation == "CUBICSPLINE";
      size_t perKey = cubic ? 3 : 1;
      // Keeps the indexing below in range: five cubic rotation keys need 5 * 3 * 4 = 60 floats.
      if (values.size() != out.times.size() * perKey * size_t(components))
        reader.Fail("an animation sampler's keys and values differ in count");
      for (size_t k = 0; k < out.times.size(); ++k) {
        // For a cubic position channel, key 2 starts at (2 * 3 + 1) * 3 = 21, just past that key's
        // in-tangent.
        const float* v = &values[(k * perKey + (cubic ? 1 : 0)) * size_t(components)];
        if (out.property == AnimationChannel::Property::Rotation) {
          Quaternion q = glm::normalize(MirrorRotation(Quaternion(v[3], v[0], v[1], v[2])));
          // Stored as x, y, z, w, the order in which Animator::Accumulate unpacks a sampled
          // rotation.
          out.values.emplace_back(q.x, q.y, q.z, q.w);
        } else if (out.property == AnimationChannel::Property::Position) {
          out.values.emplace_back(-v[0], v[1], v[2], 0.0f);
        } else {
          out.values.emplace_back(v[0], v[1], v[2], 0.0f);
        }
      }
      // The longest channel sets the length. It counts from time 0, not from the first key.
      clip.length = std::max(clip.length, out.times.back());
      clip.channels.push_back(std::move(out));
    }
    model.clips.push_back(std::move(clip));
  }
}

}  // namespace

// `name` serves as the model's path, as the file in error messages and as the source of the folder
// for external buffers. Any failure throws, so the returned pointer is never null.
std::shared_ptr<Model> Models::Parse(const std::vector<unsigned char>& bytes, const std::string& name) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(&SkipImage, nullptr);
  tinygltf::Model gltf;
  std::string error, warning;
  // Binary files start with these four characters; anything else, including input shorter than
  // that, goes to the text parser.
  bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
  // For models/humanoid.glb the base is "models"; a name without a slash uses the current folder.
  std::string base = name.find('/') == std::string::npos ? "." : name.substr(0, name.find_last_of('/'));
  bool ok =
      binary
          ? loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), unsigned(bytes.size()), base)
          : loader.LoadASCIIFromString(&gltf, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                       unsigned(bytes.size()), base);
  // Created before the result is tested, because a failed load is reported through it too.
  Reader reader(gltf, name);
  if (!ok) reader.Fail(fmt::format("not a valid glTF 2.0 model: {}", error.empty() ? "unreadable" : error));
  auto model = std::make_shared<Model>();
  model->path = name;
  ReadNodes(gltf, reader, *model);
  ReadMeshes(gltf, reader, *model);
  ReadClips(gltf, reader, *model);
  return model;
}

}  // namespace engine
