// The frame's drawing: the shadow map, every camera's opaque and transparent batches, the interface.
// Geometry arrives in world space, so pieces that share a shader state merge into one draw call. The
// frame is written into a FrameRecord and run from it; the window runs only a record that differs from
// the one it shows.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_record.h"
#include "engine/render/gl_private.h"
#include "engine/render/interface_batch.h"
#include "engine/render/light.h"
#include "engine/render/render_private.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/shader_program_private.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using render_detail::Blend;
using render_detail::DrawState;
using render_detail::FrameRecord;

// One piece of one renderer, flattened so that pieces of different renderers can be sorted
// together. The pointers and spans own nothing, and the next Collect call replaces the whole list.
struct Item {
  Material* material;
  Shader* shader;
  const PropertySet* block;
  Texture* mainTexture;  // the piece's override, or null
  // Mixes the material's state, the property block and the override texture. Neighbours with equal
  // keys, queues and shaders become one draw call, so whatever changes the uniforms of a draw has
  // to be part of it.
  uint64_t key;
  int queue;
  int order;
  float distance;
  std::span<const RenderVertex> vertices;
  std::span<const uint32_t> indices;
};

// A run of neighbouring items drawn with the state of its first one. That pointer leads into
// s_Items, so the items must stay untouched until the last batch is drawn.
struct Batch {
  const Item* state;
  // Counted from the start of the camera's own geometry, not from the start of the record's index
  // list.
  size_t firstIndex, indexCount;
};

/// What the engine's uniforms hold during one camera's drawing.
struct FrameUniforms {
  Matrix4 viewProjection{1.0f}, view{1.0f}, lightViewProjection{1.0f};
  Vector3 cameraPosition{0, 0, 0}, lightDirection{0, 1, 0};
  Color lightColor = Color::White(), ambient{0.4f, 0.4f, 0.45f, 1};
  // shadowsOn is a float with three values in use: 0 without shadows, 1 for hard ones and 2 for
  // soft ones.
  float shadowStrength = 0, shadowsOn = 0, bias = 0.002f;
};

bool s_Ready = false;
// s_Counting grows while a frame is recorded and is copied to s_Stats at the end, so a reader of
// the statistics gets the totals of a whole recording.
RenderStats s_Stats, s_Counting;
std::vector<RenderPiece> s_Pieces;
// Scratch lists shared by the shadow pass and every camera. Each Collect call starts them afresh,
// so a pass has to finish with them before the next one begins.
std::vector<Item> s_Items;
std::vector<Batch> s_Batches;
std::shared_ptr<RenderTexture> s_ScreenshotTarget;

/// The window's frames: the one on screen and the one being recorded, which replaces it when it differs.
struct WindowFrames {
  FrameRecord records[2];
  int shown = 0;
  // Grows only when a record is run, so frames skipped because the picture is unchanged are not
  // counted.
  int64_t drawn = 0;
};
WindowFrames s_Window;
// Kept apart from the window's pair, so taking a screenshot does not alter what the next window
// frame is compared with.
FrameRecord s_Offscreen;

int Id(const char* name) { return Shader::PropertyToID(name); }

// The order of the arguments matters: mixing the same values in another sequence gives another
// key.
uint64_t Mix(uint64_t a, uint64_t b) { return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2)); }

Texture2DArray& WhiteArray() {
  static std::shared_ptr<Texture2DArray> white = [] {
    auto made = std::make_shared<Texture2DArray>(1, 1, 1, TextureFormat::RGBA32, false);
    const Color32 pixel{255, 255, 255, 255};
    made->SetPixels32(std::span(&pixel, 1), 0);
    return made;
  }();
  return *white;
}

// Every draw call passes through here, which keeps the statistics right. Three indices make a
// triangle, so a count of 36 adds 12.
void DrawRange(FrameRecord& record, size_t first, size_t count) {
  record.Draw(first, count);
  ++s_Counting.drawCalls;
  s_Counting.triangles += int(count / 3);
}

// Takes depth writing, culling and blending from the shader; the other fields keep their defaults,
// and callers such as DrawInterface change them afterwards. Any blend mode besides opaque and
// additive becomes alpha.
DrawState StateOf(const Shader& shader) {
  DrawState state;
  state.depthWrite = shader.zWrite();
  state.cullBack = shader.cull() == CullMode::Back;
  state.blend = shader.blend() == BlendMode::Opaque     ? Blend::Opaque
                : shader.blend() == BlendMode::Additive ? Blend::Additive
                                                        : Blend::Alpha;
  return state;
}

// Matches the uniform by name and records its value from the frame. A name outside this chain
// records nothing, so a new engine uniform needs a branch here.
void EngineUniform(FrameRecord& record, const ShaderProgram::Uniform& u, const FrameUniforms& f) {
  const std::string& n = u.name;
  if (n == "u_ViewProjection")
    record.UniformMatrix(u.location, f.viewProjection);
  else if (n == "u_View")
    record.UniformMatrix(u.location, f.view);
  else if (n == "u_LightViewProjection")
    record.UniformMatrix(u.location, f.lightViewProjection);
  else if (n == "u_CameraPosition")
    record.UniformVector(u.location, 3, Vector4(f.cameraPosition, 0));
  else if (n == "u_LightDirection")
    record.UniformVector(u.location, 3, Vector4(f.lightDirection, 0));
  else if (n == "u_LightColor")
    record.UniformVector(u.location, 3, {f.lightColor.r, f.lightColor.g, f.lightColor.b, 0});
  else if (n == "u_Ambient")
    record.UniformVector(u.location, 3, {f.ambient.r, f.ambient.g, f.ambient.b, 0});
  else if (n == "u_ShadowStrength")
    record.UniformFloat(u.location, f.shadowStrength);
  else if (n == "u_ShadowsOn")
    record.UniformFloat(u.location, f.shadowsOn);
  else if (n == "u_ShadowBias")
    record.UniformFloat(u.location, f.bias);
  else if (n == "u_Time")
    record.UniformFloat(u.location, float(Time::time()));
  else if (n == "u_ShadowMap")
    record.UniformShadowMap(u.location, u.unit);
}

/// A program and its values: the block's, then the material's, then the global ones.
void UseProgram(FrameRecord& record, const ShaderProgram& program, const Material* material,
                const PropertySet* block, Texture* mainTexture, const FrameUniforms& frame) {
  record.UseProgram(program.serial, program.program);
  static const int mainTexId = Id("_MainTex");
  const PropertySet& globals = render_detail::GlobalProperties();
  // Searched from first to last, and the first set that has a value wins. Block and material may
  // be null, as in the shadow and interface passes, and are then passed over.
  const PropertySet* sets[3] = {block, material ? &material->properties() : nullptr, &globals};
  for (const auto& u : program.uniforms) {
    if (u.engine) {
      EngineUniform(record, u, frame);
      continue;
    }
    if (u.unit >= 0) {
      // Declared outside the loop so that it keeps the found texture alive until it has been
      // recorded; chosen is only a raw pointer.
      std::shared_ptr<Texture> texture;
      // The piece's own texture beats every set, but only for _MainTex. Other samplers go straight
      // to the sets.
      Texture* chosen = u.property == mainTexId ? mainTexture : nullptr;
      for (const PropertySet* set : sets) {
        if (chosen || !set) continue;
        texture = set->GetTexture(u.property);
        chosen = texture.get();
      }
      const bool array = u.type == GL_SAMPLER_2D_ARRAY;
      // A sampler must get a texture of its own kind. A missing one, or a plain texture where an
      // array is expected, is replaced by white, which leaves a colour multiplied by it unchanged.
      if (!chosen || chosen->isArray() != array) {
        chosen = array ? static_cast<Texture*>(&WhiteArray()) : Texture2D::white().get();
      }
      record.UniformTexture(u.location, u.unit, array, *chosen);
      continue;
    }
    if (u.type == GL_FLOAT) {
      float value = 0;
      for (const PropertySet* set : sets) {
        if (!set) continue;
        if (auto found = set->GetFloat(u.property)) {
          value = *found;
          break;
        }
      }
      record.UniformFloat(u.location, value);
    } else if (u.type == GL_FLOAT_VEC4 || u.type == GL_FLOAT_VEC3 || u.type == GL_FLOAT_VEC2) {
      // With no value set, a scale-and-offset vector becomes scale 1 and offset 0, so texture
      // coordinates pass unchanged. Zero here would squeeze the whole texture into one point.
      Vector4 value = u.scaleOffset ? Vector4(1, 1, 0, 0) : Vector4(0);
      for (const PropertySet* set : sets) {
        if (!set) continue;
        if (auto found = set->GetVector(u.property)) {
          value = *found;
          break;
        }
      }
      record.UniformVector(u.location, u.type == GL_FLOAT_VEC4 ? 4 : u.type == GL_FLOAT_VEC3 ? 3 : 2, value);
    }
  }
}

RenderView ViewOf(const Camera& camera) {
  const Transform& t = camera.transform();
  return {t.position(), t.forward(), t.up(), t.right()};
}

bool InMask(const Renderer& renderer, int mask) {
  // The & 31 keeps the shift within the width of the mask. With mask 5, binary 101, layers 0 and 2
  // pass and layer 1 does not.
  return (mask >> (renderer.sceneObject().layer() & 31)) & 1;
}

/// Whether a box may be seen: it is not wholly outside one of the six clip planes.
bool MayBeSeen(const Bounds& bounds, const Matrix4& viewProjection) {
  // A box without any size is not tested at all: its renderer counts as visible.
  if (bounds.extents == Vector3(0)) return true;
  // glm stores columns, so after the transpose m[i] is row i. Adding or subtracting a row and the
  // last one gives the planes of -w <= x, y, z <= w.
  const glm::mat4 m = glm::transpose(viewProjection);
  const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const Vector4& p : planes) {
    const Vector3 n(p);
    // The corner furthest along the plane's normal; if even that is outside, the whole box is. For
    // normal (1, 0, 0) and p.w 5, a box centred at x = -10 with extent 2 reaches -8, and -8 + 5 is
    // negative. Normals need no unit length, since only the sign counts.
    const Vector3 corner = bounds.center + Vector3(n.x >= 0 ? bounds.extents.x : -bounds.extents.x,
                                                   n.y >= 0 ? bounds.extents.y : -bounds.extents.y,
                                                   n.z >= 0 ? bounds.extents.z : -bounds.extents.z);
    if (glm::dot(n, corner) + p.w < 0) return false;
  }
  return true;
}

/// Builds the items of every renderer that the camera sees.
void Collect(const Camera* camera, const RenderView& view, const Matrix4& viewProjection, int mask,
             bool shadowCasters) {
  s_Items.clear();
  static const int colorId = Id("_Color");
  // The hash of an empty set. A renderer without a block thus gets the same key as one whose block
  // is empty or holds just a _Color vector, and their pieces can still merge.
  static const uint64_t noBlock = PropertySet().Hash(colorId);
  for (Renderer* renderer : Renderer::all()) {
    if (!renderer->isActiveAndEnabled() || !InMask(*renderer, mask)) continue;
    if (shadowCasters &&
        (renderer->viewDependent() || renderer->shadowCastingMode() == ShadowCastingMode::Off))
      continue;
    s_Pieces.clear();
    // Build is run under Guarded, so a renderer that fails is left out of this pass and the loop
    // goes on with the others.
    if (!Guarded(renderer, [&] { renderer->Build(view, s_Pieces); })) continue;
    // Tested after Build, so a renderer that changes its bounds while building is judged by the
    // new ones.
    if (!MayBeSeen(renderer->bounds(), viewProjection)) continue;
    // The shadow pass hands in no camera: casting a shadow into the view does not count as being
    // seen.
    if (camera) renderer->MarkVisible(true);
    const PropertySet* block =
        renderer->HasPropertyBlock() ? &renderer->propertyBlock().properties() : nullptr;
    const uint64_t blockHash = block ? block->Hash(colorId) : noBlock;
    const float distance = glm::length(renderer->bounds().center - view.position);
    for (const RenderPiece& piece : s_Pieces) {
      if (piece.indices.empty()) continue;
      Material* material = renderer->MaterialAt(piece.materialSlot);
      // A piece without a material is drawn with the built-in lit one. A material without a
      // shader, however, drops the piece.
      if (!material) material = &render_detail::BuiltInMaterial("lit");
      Shader* shader = material->shader();
      if (!shader) continue;
      const int queue = material->renderQueue();
      if (shadowCasters && queue >= RenderQueue::kTransparentStart) continue;
      const uint64_t key = Mix(Mix(material->StateHash(), blockHash),
                               uint64_t(reinterpret_cast<uintptr_t>(piece.mainTexture.get())));
      s_Items.push_back({material, shader, block, piece.mainTexture.get(), key, queue,
                         renderer->sortingOrder(), distance, piece.vertices, piece.indices});
    }
  }
}

/// Sorts the items and merges neighbours of one state into batches over one geometry; returns it.
size_t MakeBatches(FrameRecord& record) {
  // The sort is stable: items that compare equal keep the order of Collect, so an unchanged scene
  // does not reshuffle its pieces from frame to frame.
  std::stable_sort(s_Items.begin(), s_Items.end(), [](const Item& a, const Item& b) {
    const bool ta = a.queue >= RenderQueue::kTransparentStart, tb = b.queue >= RenderQueue::kTransparentStart;
    if (ta != tb) return tb;
    // Opaque pieces rely on the depth buffer, not on their order, so within a queue they are
    // grouped by key to bring equal states together.
    if (!ta) return a.queue != b.queue ? a.queue < b.queue : a.key < b.key;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.order != b.order) return a.order < b.order;
    // Transparent pieces blend over what is already there, so the further one goes first: at
    // distances 10 and 4, the one at 10 is drawn before the one at 4. Queue and sorting order take
    // precedence.
    return a.distance > b.distance;
  });
  s_Batches.clear();
  const size_t geometry = record.BeginGeometry();
  std::vector<RenderVertex>& vertices = record.vertices();
  std::vector<uint32_t>& indices = record.indices();
  const size_t firstVertex = vertices.size(), firstIndex = indices.size();
  for (const Item& item : s_Items) {
    // Each piece numbers its vertices from zero, so its indices are shifted by the vertices
    // already in this geometry. After a piece of 4 vertices, index 0 of the next becomes 4.
    const uint32_t base = uint32_t(vertices.size() - firstVertex);
    vertices.insert(vertices.end(), item.vertices.begin(), item.vertices.end());
    const size_t first = indices.size() - firstIndex;
    for (uint32_t index : item.indices) indices.push_back(base + index);
    // Only the last batch is tried. Transparent pieces with keys A, B, A therefore stay three
    // batches; joining the two A's would break the back-to-front order.
    if (!s_Batches.empty() && s_Batches.back().state->key == item.key &&
        s_Batches.back().state->queue == item.queue && s_Batches.back().state->shader == item.shader) {
      s_Batches.back().indexCount += item.indices.size();
    } else {
      s_Batches.push_back({&item, first, item.indices.size()});
    }
  }
  record.EndGeometry(geometry);
  return geometry;
}

// Draws one half of the batches, opaque or transparent, so that command buffers can run in
// between. The camera's geometry must be the one uploaded last, because the index ranges refer to
// it.
void DrawBatches(FrameRecord& record, const FrameUniforms& frame, bool opaque) {
  for (const Batch& batch : s_Batches) {
    const Item& item = *batch.state;
    if ((item.queue < RenderQueue::kTransparentStart) != opaque) continue;
    ShaderProgram* program = ShaderProgram::Of(*item.shader);
    if (!program) continue;
    record.State(StateOf(*item.shader));
    UseProgram(record, *program, item.material, item.block, item.mainTexture, frame);
    DrawRange(record, batch.firstIndex, batch.indexCount);
  }
}

/// Fits the light's view around the near part of the camera's view; snapped to whole texels, so that
/// shadows keep still while the camera moves.
Matrix4 LightMatrix(const Light& light, const Camera& camera, int resolution) {
  // The shadow distance cuts the view short: the smaller the volume, the more shadow texels fall
  // on each metre.
  const float far = std::min(camera.farClipPlane(), light.shadowDistance());
  const Matrix4 proj =
      camera.orthographic()
          ? glm::orthoLH_NO(-camera.orthographicSize() * camera.aspect(),
                            camera.orthographicSize() * camera.aspect(), -camera.orthographicSize(),
                            camera.orthographicSize(), camera.nearClipPlane(), far)
          : glm::perspectiveLH_NO(glm::radians(camera.fieldOfView()), camera.aspect(), camera.nearClipPlane(),
                                  far);
  const Matrix4 inverse = glm::inverse(proj * camera.worldToCameraMatrix());
  Vector3 corners[8];
  Vector3 center(0);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i pick the signs of a clip-space corner: i = 5, binary 101, gives (1, -1,
    // 1). The inverse matrix takes it back to the world, and the division by w undoes the
    // perspective.
    const Vector4 p = inverse * Vector4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    corners[i] = Vector3(p) / p.w;
    center += corners[i] / 8.0f;
  }
  float radius = 0;
  // A sphere around the corners keeps its size when the camera turns, whereas a tight box would
  // change size and make the shadow edges crawl.
  for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - center));
  // Rounding up hides small float differences between frames, which would otherwise change the
  // texel size and defeat the snapping below.
  radius = std::ceil(radius);
  const Vector3 direction = light.transform().forward();
  // A light pointing almost straight up or down would be parallel to the usual up vector, and
  // lookAt could not build its axes from the two.
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  // The eye stays at the origin, so this matrix depends on the light's direction alone. The
  // camera's movement enters only through c, where it can be snapped.
  const Matrix4 view = glm::lookAtLH(Vector3(0), direction, up);
  Vector3 c = Vector3(view * Vector4(center, 1));
  // The size of one texel in world units. Radius 32 at resolution 2048 gives 64 / 2048 = 0.03125;
  // a centre at 1.02 is 32.64 texels, which snaps down to 32 and so to 1.0.
  const float texel = 2 * radius / float(resolution);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  constexpr float kCasterReach = 60;  // metres behind the view that may still cast into it
  // Only the near side is pulled back, towards the light. With radius 32 and c.z 10 the depth
  // range runs from -82 to 42.
  const Matrix4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                             c.z - radius - kCasterReach, c.z + radius);
  return projection * view;
}

// Leaves the light's matrix in the caller's frame, where the cameras need it to look up the map.
// It fills s_Items for its own use, so it runs before any camera collects.
void DrawShadowMap(FrameRecord& record, const Light& light, const Camera& camera, FrameUniforms& frame) {
  const int size = light.shadowResolution();
  frame.lightViewProjection = LightMatrix(light, camera, size);
  // Culled by the light's volume rather than the camera's, since a caster outside the picture can
  // still throw a shadow into it.
  Collect(nullptr, ViewOf(camera), frame.lightViewProjection, camera.cullingMask(), true);
  // Every caster in one draw: the depth shader needs nothing of their materials.
  const size_t geometry = record.BeginGeometry();
  std::vector<RenderVertex>& vertices = record.vertices();
  std::vector<uint32_t>& indices = record.indices();
  const size_t firstVertex = vertices.size(), firstIndex = indices.size();
  for (const Item& item : s_Items) {
    const uint32_t base = uint32_t(vertices.size() - firstVertex);
    vertices.insert(vertices.end(), item.vertices.begin(), item.vertices.end());
    for (uint32_t index : item.indices) indices.push_back(base + index);
  }
  record.EndGeometry(geometry);
  const size_t count = indices.size() - firstIndex;
  // The map is cleared even when nothing casts; otherwise the early return below would leave the
  // shadows of an earlier frame in it.
  record.TargetShadowMap(size);
  record.ClearTarget(true, false, Color::Clear());
  Shader* depth = Shader::Find("depth");
  ShaderProgram* program = depth ? ShaderProgram::Of(*depth) : nullptr;
  if (!program || count == 0) return;
  DrawState state;
  state.cullBack = false;  // thin walls and single-sided ground still cast
  state.polygonOffset = true;
  record.State(state);
  // The depth shader takes its matrix from the same viewProjection field as any other pass, so the
  // light's matrix is put there in a copy and the caller's frame keeps its own.
  FrameUniforms lightFrame = frame;
  lightFrame.viewProjection = frame.lightViewProjection;
  UseProgram(record, *program, nullptr, nullptr, nullptr, lightFrame);
  record.Upload(geometry);
  DrawRange(record, 0, count);
}

/// Where a camera draws: its texture, or the frame's target (the window, or a texture).
struct Target {
  int width, height;
  RenderTexture* texture;
  uint64_t surface;  // the window's count of lost pictures
};

void BindTarget(FrameRecord& record, const Target& target) {
  if (target.texture) {
    record.TargetTexture(*target.texture);
  } else {
    record.TargetWindow(target.width, target.height, target.surface);
  }
}

/// Draws one renderer's piece on its own, for command lists.
void DrawImmediately(FrameRecord& record, Renderer& renderer, const RenderView& view, Material& material,
                     int subMesh, int pass, const FrameUniforms& frame) {
  Shader* shader = material.shader();
  if (!shader) return;
  // A negative pass means the shader as it is. Otherwise the number must be one of the shader's
  // passes, or nothing is drawn.
  if (pass >= 0 && (size_t(pass) >= shader->passes().size())) return;
  if (pass >= 0 && shader->passes()[size_t(pass)] == "ShadowCaster") shader = Shader::Find("depth");
  ShaderProgram* program = shader ? ShaderProgram::Of(*shader) : nullptr;
  if (!program) return;
  // A local list, not s_Pieces: commands run between the camera's batch passes, whose shared lists
  // must stay as they are.
  std::vector<RenderPiece> pieces;
  renderer.Build(view, pieces);
  const RenderPiece* chosen = nullptr;
  for (const RenderPiece& piece : pieces) {
    if (piece.materialSlot == subMesh) chosen = &piece;
  }
  if (!chosen || chosen->indices.empty()) return;
  // The piece becomes a geometry of its own and is uploaded below, which displaces the camera's.
  // DrawCamera uploads its own again after the commands.
  const size_t geometry = record.BeginGeometry();
  record.vertices().insert(record.vertices().end(), chosen->vertices.begin(), chosen->vertices.end());
  record.indices().insert(record.indices().end(), chosen->indices.begin(), chosen->indices.end());
  record.EndGeometry(geometry);
  record.State(StateOf(*shader));
  UseProgram(record, *program, &material, nullptr, nullptr, frame);
  record.Upload(geometry);
  DrawRange(record, 0, chosen->indices.size());
}

void RunCommands(FrameRecord& record, const Camera& camera, CameraEvent event, const Target& target,
                 const FrameUniforms& frame) {
  for (const auto& buffer : camera.GetCommandBuffers(event)) {
    // Belongs to one buffer: an id obtained in one command buffer is unknown to the next.
    std::map<int, std::shared_ptr<RenderTexture>> temporaries;
    for (const auto& command : buffer->commands()) {
      using Kind = CommandBuffer::Command::Kind;
      switch (command.kind) {
        case Kind::GetTemporary: {
          // A width or height of zero or less stands for that of the camera's target.
          const int w = command.width > 0 ? command.width : target.width;
          const int h = command.height > 0 ? command.height : target.height;
          auto texture = RenderTexture::GetTemporary(
              w, h, command.depthBits, command.depthFormat ? TextureFormat::Depth : TextureFormat::RGBA32);
          temporaries[command.id] = texture;
          // Published under the id the command used, so later shaders can sample the texture by
          // that property.
          Shader::SetGlobalTexture(command.id, texture);
          break;
        }
        case Kind::Release:
          if (auto found = temporaries.find(command.id); found != temporaries.end()) {
            RenderTexture::ReleaseTemporary(found->second);
          }
          break;
        case Kind::SetTarget:
          // An id that this buffer has not obtained selects the camera's own target.
          if (auto found = temporaries.find(command.id); found != temporaries.end()) {
            record.TargetTexture(*found->second);
          } else {
            BindTarget(record, target);
          }
          break;
        case Kind::Clear:
          record.ClearTarget(command.clearDepth, command.clearColor, command.color);
          break;
        case Kind::Draw:
          if (Renderer* renderer = command.renderer.get(); renderer && command.material) {
            Guarded(renderer, [&] {
              DrawImmediately(record, *renderer, ViewOf(camera), *command.material, command.subMesh,
                              command.pass, frame);
            });
          }
          break;
      }
    }
  }
  // Commands may have left another target bound, so the camera's is restored for the batches that
  // follow.
  BindTarget(record, target);
}

/// The engine's own depth and depth-and-normals textures of a camera, drawn from its opaque items.
void DrawDepthTextures(FrameRecord& record, const Camera& camera, const Target& target,
                       const FrameUniforms& frame) {
  static const std::pair<int, const char*> modes[] = {
      {int(DepthTextureMode::Depth), "_CameraDepthTexture"},
      {int(DepthTextureMode::DepthNormals), "_CameraDepthNormalsTexture"}};
  for (const auto& [flag, name] : modes) {
    // The modes are bits, so a camera may ask for both textures and gets a pass for each.
    if (!(camera.depthTextureMode() & flag)) continue;
    const bool depthOnly = flag == int(DepthTextureMode::Depth);
    Shader* shader = Shader::Find(depthOnly ? "depth" : "depth_normals");
    ShaderProgram* program = shader ? ShaderProgram::Of(*shader) : nullptr;
    if (!program) continue;
    auto texture = RenderTexture::GetTemporary(target.width, target.height, 24,
                                               depthOnly ? TextureFormat::Depth : TextureFormat::RGBA32);
    record.TargetTexture(*texture);
    record.ClearTarget(true, true, depthOnly ? Color::Clear() : Color{0.5f, 0.5f, 1, 1});
    record.State(StateOf(*shader));
    UseProgram(record, *program, nullptr, nullptr, nullptr, frame);
    for (const Batch& batch : s_Batches) {
      // The batches keep their ranges but all use the one program set above, without materials.
      // Transparent pieces leave no depth here.
      if (batch.state->queue < RenderQueue::kTransparentStart)
        DrawRange(record, batch.firstIndex, batch.indexCount);
    }
    Shader::SetGlobalTexture(name, texture);
    RenderTexture::ReleaseTemporary(texture);
  }
  BindTarget(record, target);
}

// The frame is taken by value, so the matrices and position written here do not leak into the next
// camera.
void DrawCamera(FrameRecord& record, Camera& camera, const Target& frameTarget, FrameUniforms frame) {
  Target target = frameTarget;
  if (camera.targetTexture()) {
    target = {camera.targetTexture()->width(), camera.targetTexture()->height(), camera.targetTexture().get(),
              0};
  }
  BindTarget(record, target);
  // Any flag but Nothing clears the depth; the colour is cleared only for SolidColor. A camera
  // drawn on top of another can thus keep its picture.
  if (camera.clearFlags() != CameraClearFlags::Nothing) {
    record.ClearTarget(true, camera.clearFlags() == CameraClearFlags::SolidColor, camera.backgroundColor());
  }
  const RenderView view = ViewOf(camera);
  // Taken from the real target, so a texture of another shape is not stretched: 1280 by 720 gives
  // about 1.78. The max avoids dividing by a height of zero.
  const float aspect = float(target.width) / float(std::max(target.height, 1));
  const Matrix4 projection =
      camera.orthographic()
          ? glm::orthoLH_NO(-camera.orthographicSize() * aspect, camera.orthographicSize() * aspect,
                            -camera.orthographicSize(), camera.orthographicSize(), camera.nearClipPlane(),
                            camera.farClipPlane())
          : glm::perspectiveLH_NO(glm::radians(camera.fieldOfView()), aspect, camera.nearClipPlane(),
                                  camera.farClipPlane());
  frame.view = camera.worldToCameraMatrix();
  frame.viewProjection = projection * frame.view;
  frame.cameraPosition = view.position;
  Collect(&camera, view, frame.viewProjection, camera.cullingMask(), false);
  const size_t geometry = MakeBatches(record);
  record.Upload(geometry);
  // Comes before the first commands so that they can already sample these textures. It draws from
  // the geometry uploaded just above.
  if (camera.depthTextureMode()) {
    DrawDepthTextures(record, camera, target, frame);
    record.Upload(geometry);
  }
  RunCommands(record, camera, CameraEvent::BeforeForwardOpaque, target, frame);
  // Commands may have uploaded geometry of their own. Without this the batch ranges would index
  // into that one, and the same holds for the upload before the transparent half.
  record.Upload(geometry);
  DrawBatches(record, frame, true);
  RunCommands(record, camera, CameraEvent::AfterForwardOpaque, target, frame);
  record.Upload(geometry);
  DrawBatches(record, frame, false);
  RunCommands(record, camera, CameraEvent::AfterEverything, target, frame);
  ++s_Counting.cameras;
}

void DrawInterface(FrameRecord& record, const Target& target) {
  const auto quads = InterfaceBatch::Sorted();
  if (quads.empty()) return;
  Shader* sprite = Shader::Find("sprite");
  // The sprite shader is the fallback for every quad, so without it no interface is drawn.
  if (!sprite || !ShaderProgram::Of(*sprite)) return;
  BindTarget(record, target);
  // Neighbouring quads with one texture and shader. As with transparent batches, only neighbours
  // join, so later quads still cover earlier ones.
  struct Run {
    Texture* texture;
    Shader* shader;
    size_t first, count;
  };
  std::vector<Run> runs;
  const size_t geometry = record.BeginGeometry();
  std::vector<RenderVertex>& vertices = record.vertices();
  std::vector<uint32_t>& indices = record.indices();
  const size_t firstVertex = vertices.size(), firstIndex = indices.size();
  for (const auto* quad : quads) {
    // A quad whose own shader is missing draws with the sprite shader: the file's absence is told once.
    Shader* shader = quad->shader.empty() ? sprite : Shader::Find(quad->shader);
    if (!shader || !ShaderProgram::Of(*shader)) shader = sprite;
    const uint32_t base = uint32_t(vertices.size() - firstVertex);
    const Vector3 n(0, 0, -1);
    for (const InterfaceBatch::Vertex& corner : quad->corners) {
      vertices.push_back({{corner.position, 0}, n, PackColor(corner.color), corner.uv});
    }
    const size_t first = indices.size() - firstIndex;
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad has base 4 and
    // gives 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    Texture* texture = quad->texture ? quad->texture.get() : Texture2D::white().get();
    if (!runs.empty() && runs.back().texture == texture && runs.back().shader == shader) {
      runs.back().count += 6;
    } else {
      runs.push_back({texture, shader, first, 6});
    }
  }
  record.EndGeometry(geometry);
  FrameUniforms frame;
  // Maps positions in pixels straight to the target, with (0, 0) at the lower left and y growing
  // upwards.
  frame.viewProjection = glm::orthoLH_NO(0.0f, float(target.width), 0.0f, float(target.height), -1.0f, 1.0f);
  record.Upload(geometry);
  for (const Run& run : runs) {
    DrawState state = StateOf(*run.shader);
    // The interface lies over the scene whatever depth the cameras left behind.
    state.depthTest = false;
    record.State(state);
    UseProgram(record, *ShaderProgram::Of(*run.shader), nullptr, nullptr, run.texture, frame);
    DrawRange(record, run.first, run.count);
  }
}

/// Writes down the frame's drawing; nothing reaches the GPU until the record runs.
void RecordFrame(FrameRecord& record, const Target& target) {
  record.Clear();
  s_Counting = {};
  // Cleared once per frame and only ever set by the cameras, so a renderer ends up visible if at
  // least one of them saw it.
  for (Renderer* renderer : Renderer::all()) renderer->MarkVisible(false);
  std::vector<Camera*> cameras = Camera::allCameras();
  FrameUniforms frame;
  if (Light* light = Light::main()) {
    // Negated: shaders get the direction towards the light, not the one in which it shines.
    frame.lightDirection = -light->transform().forward();
    const float i = light->intensity();
    frame.lightColor = {light->color().r * i, light->color().g * i, light->color().b * i, 1};
    frame.ambient = light->ambientColor();
    frame.bias = light->shadowBias();
    Camera* main = Camera::main();
    // There is one shadow map per frame, fitted to the main camera or else to the first. The other
    // cameras sample the same map.
    if (!main && !cameras.empty()) main = cameras.front();
    if (main && light->shadows() != LightShadows::None) {
      DrawShadowMap(record, *light, *main, frame);
      frame.shadowsOn = light->shadows() == LightShadows::Soft ? 2.0f : 1.0f;
      frame.shadowStrength = light->shadowStrength();
    }
  }
  // The shadow pass may have left its map bound, so the frame's target is set again.
  BindTarget(record, target);
  // Clearing is otherwise the cameras' work; with none of them the target would keep an old
  // picture.
  if (cameras.empty()) record.ClearTarget(true, true, Color::Black());
  for (Camera* camera : cameras) DrawCamera(record, *camera, target, frame);
  DrawInterface(record, target);
  // Also updated when the recorded window frame turns out unchanged and is not run.
  s_Stats = s_Counting;
}

void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<Color32>& pixels) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) throw RenderError(fmt::format("{}: no image to write: {}", file.string(), SDL_GetError()));
  // Copied row by row because a surface's pitch may exceed width * 4, and to turn the picture
  // over: with height 3, row 0 takes row 2 of the pixels.
  for (int y = 0; y < height; ++y) {
    // The picture's rows run from the top; the pixels' from the bottom.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                &pixels[size_t(height - 1 - y) * width], size_t(width) * 4);
  }
  // The result is kept so that the surface is freed before a failure throws.
  const int result = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw RenderError(fmt::format("{}: cannot be written: {}", file.string(), IMG_GetError()));
}

}  // namespace

// Tells that graphics were made current at some time; unlike Acquire it does not make them current
// now.
bool gl::Ready() { return s_Ready; }

bool gl::Acquire() {
  if (!Window::MakeGraphicsCurrent()) return false;
  s_Ready = true;
  return true;
}

void Rendering::DrawToWindow() {
  FrameRecord& shown = s_Window.records[s_Window.shown];
  if (!Window::hasSurface() || !gl::Acquire()) {
    shown.Invalidate();  // a hidden window keeps no picture
    return;
  }
  const glm::ivec2 size = Window::Size();
  // The record not on screen is overwritten every frame. If its picture is the same, the two keep
  // their roles and it is simply reused next time.
  FrameRecord& next = s_Window.records[1 - s_Window.shown];
  RecordFrame(next, {size.x, size.y, nullptr, Window::surfaceChanges()});
  // The picture on screen is this one: the game's frame goes on, the drawing and the swap are spared.
  if (next.SamePicture(shown)) return;
  next.Run();
  // Swapped only after the run, so shown always names the record that was last drawn to the
  // window.
  s_Window.shown = 1 - s_Window.shown;
  ++s_Window.drawn;
  Window::FrameDrawn();
}

const RenderStats& Rendering::lastFrame() { return s_Stats; }

int64_t Rendering::windowFramesDrawn() { return s_Window.drawn; }

// More than a query: a successful call also makes the graphics current.
bool Rendering::Available() { return gl::Acquire(); }

void Rendering::Reset() {
  InterfaceBatch::Clear();
  Shader::ResetGlobals();
  Texture2D::ClearCache();
  s_ScreenshotTarget.reset();
  for (FrameRecord& record : s_Window.records) record.Invalidate();
  s_Offscreen.Invalidate();
  s_Stats = {};
}

// Needs current graphics but, unlike DrawToWindow, does not ask for a window surface. The returned
// texture is reused by later calls and replaced when the window's size changes or after Reset, so
// callers should not hold on to the reference.
RenderTexture& Rendering::DrawOffscreen() {
  std::string reason;
  if (!Window::MakeGraphicsCurrent(&reason)) throw RenderError("nothing to draw with: " + reason);
  s_Ready = true;
  const glm::ivec2 size = Window::Size();
  auto& target = s_ScreenshotTarget;
  if (!target || target->width() != size.x || target->height() != size.y) {
    target = std::make_shared<RenderTexture>(size.x, size.y, 24);
  }
  // Always drawn: a screenshot shows the picture of this moment, not one kept from before.
  RecordFrame(s_Offscreen, {size.x, size.y, target.get(), 0});
  s_Offscreen.Run();
  return *target;
}

void Screenshot(const std::filesystem::path& file) {
  RenderTexture* target = nullptr;
  try {
    target = &Rendering::DrawOffscreen();
  } catch (const RenderError& error) {
    throw RenderError(std::string("no screenshot without graphics: ") + error.what());
  }
  WritePng(file, target->width(), target->height(), target->ReadPixels());
}

}  // namespace engine
