// The frame's drawing: the shadow map, every camera's opaque and transparent batches, the interface.
// Geometry arrives in world space, so pieces that share a shader state merge into one draw call.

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

bool s_Ready = false;

struct Item {
  Material* material;
  Shader* shader;
  const PropertySet* block;
  Texture* mainTexture;  // the piece's override, or null
  uint64_t key;
  int queue;
  int order;
  float distance;
  std::span<const RenderVertex> vertices;
  std::span<const uint32_t> indices;
};

struct Batch {
  const Item* state;
  size_t firstIndex, indexCount;
};

/// What the engine's uniforms hold during one camera's drawing.
struct FrameUniforms {
  Matrix4 viewProjection{1.0f}, view{1.0f}, lightViewProjection{1.0f};
  Vector3 cameraPosition{0, 0, 0}, lightDirection{0, 1, 0};
  Color lightColor = Color::White(), ambient{0.4f, 0.4f, 0.45f, 1};
  float shadowStrength = 0, shadowsOn = 0, bias = 0.002f;
};

struct Gpu {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLuint shadowTexture = 0, shadowFramebuffer = 0;
  int shadowSize = 0;
  std::shared_ptr<Texture2DArray> whiteArray;
  std::shared_ptr<RenderTexture> screenshotTarget;
};

Gpu& G() {
  static Gpu gpu;
  return gpu;
}

RenderStats s_Stats, s_Counting;
std::vector<RenderPiece> s_Pieces;
std::vector<Item> s_Items;
std::vector<RenderVertex> s_Vertices;
std::vector<uint32_t> s_Indices;
std::vector<Batch> s_Batches;

int Id(const char* name) { return Shader::PropertyToID(name); }

uint64_t Mix(uint64_t a, uint64_t b) { return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2)); }

void InitGpu() {
  Gpu& g = G();
  if (g.vao) return;
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  const GLsizei stride = sizeof(RenderVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
  g.whiteArray = std::make_shared<Texture2DArray>(1, 1, 1, TextureFormat::RGBA32, false);
  const Color32 white{255, 255, 255, 255};
  g.whiteArray->SetPixels32(std::span(&white, 1), 0);
}

void Upload(const std::vector<RenderVertex>& vertices, const std::vector<uint32_t>& indices) {
  glBindVertexArray(G().vao);
  glBindBuffer(GL_ARRAY_BUFFER, G().vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(RenderVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, G().ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
}

void DrawRange(size_t first, size_t count) {
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(first * sizeof(uint32_t)));
  ++s_Counting.drawCalls;
  s_Counting.triangles += int(count / 3);
}

void ApplyState(const Shader& shader) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(shader.zWrite() ? GL_TRUE : GL_FALSE);
  if (shader.cull() == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise corners face the viewer
  } else {
    glDisable(GL_CULL_FACE);
  }
  if (shader.blend() == BlendMode::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    if (shader.blend() == BlendMode::Additive) {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
}

void BindTexture(int unit, GLenum target, GLuint name) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(target, name);
}

void BindEngineUniform(const ShaderProgram::Uniform& u, const FrameUniforms& f) {
  const std::string& n = u.name;
  if (n == "u_ViewProjection")
    glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
  else if (n == "u_View")
    glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(f.view));
  else if (n == "u_LightViewProjection")
    glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(f.lightViewProjection));
  else if (n == "u_CameraPosition")
    glUniform3fv(u.location, 1, glm::value_ptr(f.cameraPosition));
  else if (n == "u_LightDirection")
    glUniform3fv(u.location, 1, glm::value_ptr(f.lightDirection));
  else if (n == "u_LightColor")
    glUniform3f(u.location, f.lightColor.r, f.lightColor.g, f.lightColor.b);
  else if (n == "u_Ambient")
    glUniform3f(u.location, f.ambient.r, f.ambient.g, f.ambient.b);
  else if (n == "u_ShadowStrength")
    glUniform1f(u.location, f.shadowStrength);
  else if (n == "u_ShadowsOn")
    glUniform1f(u.location, f.shadowsOn);
  else if (n == "u_ShadowBias")
    glUniform1f(u.location, f.bias);
  else if (n == "u_Time")
    glUniform1f(u.location, float(Time::time()));
  else if (n == "u_ShadowMap") {
    BindTexture(u.unit, GL_TEXTURE_2D, G().shadowTexture);
    glUniform1i(u.location, u.unit);
  }
}

/// Binds a program and its values: the block's, then the material's, then the global ones.
void BindProgram(ShaderProgram& program, const Material* material, const PropertySet* block,
                 Texture* mainTexture, const FrameUniforms& frame) {
  glUseProgram(program.program);
  static const int mainTexId = Id("_MainTex");
  const PropertySet& globals = render_detail::GlobalProperties();
  const PropertySet* sets[3] = {block, material ? &material->properties() : nullptr, &globals};
  for (const auto& u : program.uniforms) {
    if (u.engine) {
      BindEngineUniform(u, frame);
      continue;
    }
    if (u.unit >= 0) {
      std::shared_ptr<Texture> texture;
      Texture* chosen = u.property == mainTexId ? mainTexture : nullptr;
      for (const PropertySet* set : sets) {
        if (chosen || !set) continue;
        texture = set->GetTexture(u.property);
        chosen = texture.get();
      }
      const bool array = u.type == GL_SAMPLER_2D_ARRAY;
      if (!chosen || chosen->isArray() != array) {
        chosen = array ? static_cast<Texture*>(G().whiteArray.get()) : Texture2D::white().get();
      }
      // Uploading binds on the active unit, so the unit is chosen first.
      glActiveTexture(GLenum(GL_TEXTURE0 + u.unit));
      const GLuint name = chosen->NativeHandle();
      BindTexture(u.unit, array ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, name);
      glUniform1i(u.location, u.unit);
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
      glUniform1f(u.location, value);
    } else if (u.type == GL_FLOAT_VEC4 || u.type == GL_FLOAT_VEC3 || u.type == GL_FLOAT_VEC2) {
      Vector4 value = u.scaleOffset ? Vector4(1, 1, 0, 0) : Vector4(0);
      for (const PropertySet* set : sets) {
        if (!set) continue;
        if (auto found = set->GetVector(u.property)) {
          value = *found;
          break;
        }
      }
      if (u.type == GL_FLOAT_VEC4) glUniform4fv(u.location, 1, glm::value_ptr(value));
      if (u.type == GL_FLOAT_VEC3) glUniform3fv(u.location, 1, glm::value_ptr(value));
      if (u.type == GL_FLOAT_VEC2) glUniform2fv(u.location, 1, glm::value_ptr(value));
    }
  }
}

RenderView ViewOf(const Camera& camera) {
  const Transform& t = camera.transform();
  return {t.position(), t.forward(), t.up(), t.right()};
}

bool InMask(const Renderer& renderer, int mask) {
  return (mask >> (renderer.sceneObject().layer() & 31)) & 1;
}

/// Whether a box may be seen: it is not wholly outside one of the six clip planes.
bool MayBeSeen(const Bounds& bounds, const Matrix4& viewProjection) {
  if (bounds.extents == Vector3(0)) return true;
  const glm::mat4 m = glm::transpose(viewProjection);
  const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const Vector4& p : planes) {
    const Vector3 n(p);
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
  static const uint64_t noBlock = PropertySet().Hash(colorId);
  for (Renderer* renderer : Renderer::all()) {
    if (!renderer->isActiveAndEnabled() || !InMask(*renderer, mask)) continue;
    if (shadowCasters &&
        (renderer->viewDependent() || renderer->shadowCastingMode() == ShadowCastingMode::Off))
      continue;
    s_Pieces.clear();
    if (!Guarded(renderer, [&] { renderer->Build(view, s_Pieces); })) continue;
    if (!MayBeSeen(renderer->bounds(), viewProjection)) continue;
    if (camera) renderer->MarkVisible(true);
    const PropertySet* block =
        renderer->HasPropertyBlock() ? &renderer->propertyBlock().properties() : nullptr;
    const uint64_t blockHash = block ? block->Hash(colorId) : noBlock;
    const float distance = glm::length(renderer->bounds().center - view.position);
    for (const RenderPiece& piece : s_Pieces) {
      if (piece.indices.empty()) continue;
      Material* material = renderer->MaterialAt(piece.materialSlot);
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

/// Sorts the items and merges neighbours of one state into batches over one vertex and index list.
void MakeBatches() {
  std::stable_sort(s_Items.begin(), s_Items.end(), [](const Item& a, const Item& b) {
    const bool ta = a.queue >= RenderQueue::kTransparentStart, tb = b.queue >= RenderQueue::kTransparentStart;
    if (ta != tb) return tb;
    if (!ta) return a.queue != b.queue ? a.queue < b.queue : a.key < b.key;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;
  });
  s_Vertices.clear();
  s_Indices.clear();
  s_Batches.clear();
  for (const Item& item : s_Items) {
    const uint32_t base = uint32_t(s_Vertices.size());
    s_Vertices.insert(s_Vertices.end(), item.vertices.begin(), item.vertices.end());
    const size_t first = s_Indices.size();
    for (uint32_t index : item.indices) s_Indices.push_back(base + index);
    if (!s_Batches.empty() && s_Batches.back().state->key == item.key &&
        s_Batches.back().state->queue == item.queue && s_Batches.back().state->shader == item.shader) {
      s_Batches.back().indexCount += item.indices.size();
    } else {
      s_Batches.push_back({&item, first, item.indices.size()});
    }
  }
}

void DrawBatches(const FrameUniforms& frame, bool opaque) {
  for (const Batch& batch : s_Batches) {
    const Item& item = *batch.state;
    if ((item.queue < RenderQueue::kTransparentStart) != opaque) continue;
    ShaderProgram* program = ShaderProgram::Of(*item.shader);
    if (!program) continue;
    ApplyState(*item.shader);
    BindProgram(*program, item.material, item.block, item.mainTexture, frame);
    DrawRange(batch.firstIndex, batch.indexCount);
  }
}

/// Fits the light's view around the near part of the camera's view; snapped to whole texels, so that
/// shadows keep still while the camera moves.
Matrix4 LightMatrix(const Light& light, const Camera& camera, int resolution) {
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
    const Vector4 p = inverse * Vector4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    corners[i] = Vector3(p) / p.w;
    center += corners[i] / 8.0f;
  }
  float radius = 0;
  for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - center));
  radius = std::ceil(radius);
  const Vector3 direction = light.transform().forward();
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  const Matrix4 view = glm::lookAtLH(Vector3(0), direction, up);
  Vector3 c = Vector3(view * Vector4(center, 1));
  const float texel = 2 * radius / float(resolution);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  constexpr float kCasterReach = 60;  // metres behind the view that may still cast into it
  const Matrix4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                             c.z - radius - kCasterReach, c.z + radius);
  return projection * view;
}

void DrawShadowMap(const Light& light, const Camera& camera, FrameUniforms& frame) {
  Gpu& g = G();
  const int size = light.shadowResolution();
  if (g.shadowSize != size) {
    if (!g.shadowTexture) glGenTextures(1, &g.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!g.shadowFramebuffer) glGenFramebuffers(1, &g.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
    g.shadowSize = size;
  }
  frame.lightViewProjection = LightMatrix(light, camera, size);
  Collect(nullptr, ViewOf(camera), frame.lightViewProjection, camera.cullingMask(), true);
  // Every caster in one draw: the depth shader needs nothing of their materials.
  s_Vertices.clear();
  s_Indices.clear();
  for (const Item& item : s_Items) {
    const uint32_t base = uint32_t(s_Vertices.size());
    s_Vertices.insert(s_Vertices.end(), item.vertices.begin(), item.vertices.end());
    for (uint32_t index : item.indices) s_Indices.push_back(base + index);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
  glViewport(0, 0, size, size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  Shader* depth = Shader::Find("depth");
  ShaderProgram* program = depth ? ShaderProgram::Of(*depth) : nullptr;
  if (!program || s_Indices.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // thin walls and single-sided ground still cast
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4.0f);
  FrameUniforms lightFrame = frame;
  lightFrame.viewProjection = frame.lightViewProjection;
  BindProgram(*program, nullptr, nullptr, nullptr, lightFrame);
  Upload(s_Vertices, s_Indices);
  DrawRange(0, s_Indices.size());
  glDisable(GL_POLYGON_OFFSET_FILL);
}

/// Where a camera draws: its texture, or the frame's target (0 is the window).
struct Target {
  GLuint framebuffer;
  int width, height;
  RenderTexture* texture;
};

void BindTarget(const Target& target) {
  if (target.texture) {
    target.texture->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
  }
}

void Clear(bool depth, bool color, Color with) {
  glDepthMask(GL_TRUE);
  glClearColor(with.r, with.g, with.b, with.a);
  glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
}

/// Draws one renderer's piece at once, for command lists and the camera's depth textures.
void DrawImmediately(Renderer& renderer, const RenderView& view, Material& material, int subMesh, int pass,
                     const FrameUniforms& frame) {
  Shader* shader = material.shader();
  if (!shader) return;
  if (pass >= 0 && (size_t(pass) >= shader->passes().size())) return;
  if (pass >= 0 && shader->passes()[size_t(pass)] == "ShadowCaster") shader = Shader::Find("depth");
  ShaderProgram* program = shader ? ShaderProgram::Of(*shader) : nullptr;
  if (!program) return;
  std::vector<RenderPiece> pieces;
  renderer.Build(view, pieces);
  std::vector<RenderVertex> vertices;
  std::vector<uint32_t> indices;
  for (const RenderPiece& piece : pieces) {
    if (piece.materialSlot != subMesh) continue;
    vertices.assign(piece.vertices.begin(), piece.vertices.end());
    indices.assign(piece.indices.begin(), piece.indices.end());
  }
  if (indices.empty()) return;
  ApplyState(*shader);
  BindProgram(*program, &material, nullptr, nullptr, frame);
  Upload(vertices, indices);
  DrawRange(0, indices.size());
}

void RunCommands(const Camera& camera, CameraEvent event, const Target& target, const FrameUniforms& frame) {
  for (const auto& buffer : camera.GetCommandBuffers(event)) {
    std::map<int, std::shared_ptr<RenderTexture>> temporaries;
    for (const auto& command : buffer->commands()) {
      using Kind = CommandBuffer::Command::Kind;
      switch (command.kind) {
        case Kind::GetTemporary: {
          const int w = command.width > 0 ? command.width : target.width;
          const int h = command.height > 0 ? command.height : target.height;
          auto texture = RenderTexture::GetTemporary(
              w, h, command.depthBits, command.depthFormat ? TextureFormat::Depth : TextureFormat::RGBA32);
          temporaries[command.id] = texture;
          Shader::SetGlobalTexture(command.id, texture);
          break;
        }
        case Kind::Release:
          if (auto found = temporaries.find(command.id); found != temporaries.end()) {
            RenderTexture::ReleaseTemporary(found->second);
          }
          break;
        case Kind::SetTarget:
          if (auto found = temporaries.find(command.id); found != temporaries.end()) {
            found->second->Bind();
          } else {
            BindTarget(target);
          }
          break;
        case Kind::Clear:
          Clear(command.clearDepth, command.clearColor, command.color);
          break;
        case Kind::Draw:
          if (Renderer* renderer = command.renderer.get(); renderer && command.material) {
            Guarded(renderer, [&] {
              DrawImmediately(*renderer, ViewOf(camera), *command.material, command.subMesh, command.pass,
                              frame);
            });
          }
          break;
      }
    }
  }
  BindTarget(target);
}

/// The engine's own depth and depth-and-normals textures of a camera, drawn from its opaque items.
void DrawDepthTextures(const Camera& camera, const Target& target, const FrameUniforms& frame) {
  static const std::pair<int, const char*> modes[] = {
      {int(DepthTextureMode::Depth), "_CameraDepthTexture"},
      {int(DepthTextureMode::DepthNormals), "_CameraDepthNormalsTexture"}};
  for (const auto& [flag, name] : modes) {
    if (!(camera.depthTextureMode() & flag)) continue;
    const bool depthOnly = flag == int(DepthTextureMode::Depth);
    Shader* shader = Shader::Find(depthOnly ? "depth" : "depth_normals");
    ShaderProgram* program = shader ? ShaderProgram::Of(*shader) : nullptr;
    if (!program) continue;
    auto texture = RenderTexture::GetTemporary(target.width, target.height, 24,
                                               depthOnly ? TextureFormat::Depth : TextureFormat::RGBA32);
    texture->Bind();
    Clear(true, true, depthOnly ? Color::Clear() : Color{0.5f, 0.5f, 1, 1});
    ApplyState(*shader);
    BindProgram(*program, nullptr, nullptr, nullptr, frame);
    for (const Batch& batch : s_Batches) {
      if (batch.state->queue < RenderQueue::kTransparentStart) DrawRange(batch.firstIndex, batch.indexCount);
    }
    Shader::SetGlobalTexture(name, texture);
    RenderTexture::ReleaseTemporary(texture);
  }
  BindTarget(target);
}

void DrawCamera(Camera& camera, const Target& frameTarget, FrameUniforms frame) {
  Target target = frameTarget;
  if (camera.targetTexture()) {
    target = {0, camera.targetTexture()->width(), camera.targetTexture()->height(),
              camera.targetTexture().get()};
  }
  BindTarget(target);
  if (camera.clearFlags() != CameraClearFlags::Nothing) {
    Clear(true, camera.clearFlags() == CameraClearFlags::SolidColor, camera.backgroundColor());
  }
  const RenderView view = ViewOf(camera);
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
  MakeBatches();
  Upload(s_Vertices, s_Indices);
  if (camera.depthTextureMode()) {
    DrawDepthTextures(camera, target, frame);
    Upload(s_Vertices, s_Indices);
  }
  RunCommands(camera, CameraEvent::BeforeForwardOpaque, target, frame);
  Upload(s_Vertices, s_Indices);
  DrawBatches(frame, true);
  RunCommands(camera, CameraEvent::AfterForwardOpaque, target, frame);
  Upload(s_Vertices, s_Indices);
  DrawBatches(frame, false);
  RunCommands(camera, CameraEvent::AfterEverything, target, frame);
  ++s_Counting.cameras;
}

void DrawInterface(const Target& target) {
  const auto quads = InterfaceBatch::Sorted();
  if (quads.empty()) return;
  Shader* sprite = Shader::Find("sprite");
  if (!sprite || !ShaderProgram::Of(*sprite)) return;
  BindTarget(target);
  s_Vertices.clear();
  s_Indices.clear();
  struct Run {
    Texture* texture;
    Shader* shader;
    size_t first, count;
  };
  std::vector<Run> runs;
  for (const auto* quad : quads) {
    // A quad whose own shader is missing draws with the sprite shader: the file's absence is told once.
    Shader* shader = quad->shader.empty() ? sprite : Shader::Find(quad->shader);
    if (!shader || !ShaderProgram::Of(*shader)) shader = sprite;
    const uint32_t base = uint32_t(s_Vertices.size());
    const Vector3 n(0, 0, -1);
    for (const InterfaceBatch::Vertex& corner : quad->corners) {
      s_Vertices.push_back({{corner.position, 0}, n, PackColor(corner.color), corner.uv});
    }
    const size_t first = s_Indices.size();
    s_Indices.insert(s_Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    Texture* texture = quad->texture ? quad->texture.get() : Texture2D::white().get();
    if (!runs.empty() && runs.back().texture == texture && runs.back().shader == shader) {
      runs.back().count += 6;
    } else {
      runs.push_back({texture, shader, first, 6});
    }
  }
  FrameUniforms frame;
  frame.viewProjection = glm::orthoLH_NO(0.0f, float(target.width), 0.0f, float(target.height), -1.0f, 1.0f);
  Upload(s_Vertices, s_Indices);
  for (const Run& run : runs) {
    ApplyState(*run.shader);
    glDisable(GL_DEPTH_TEST);
    BindProgram(*ShaderProgram::Of(*run.shader), nullptr, nullptr, run.texture, frame);
    DrawRange(run.first, run.count);
  }
}

void DrawFrame(const Target& target) {
  InitGpu();
  s_Counting = {};
  for (Renderer* renderer : Renderer::all()) renderer->MarkVisible(false);
  std::vector<Camera*> cameras = Camera::allCameras();
  FrameUniforms frame;
  if (Light* light = Light::main()) {
    frame.lightDirection = -light->transform().forward();
    const float i = light->intensity();
    frame.lightColor = {light->color().r * i, light->color().g * i, light->color().b * i, 1};
    frame.ambient = light->ambientColor();
    frame.bias = light->shadowBias();
    Camera* main = Camera::main();
    if (!main && !cameras.empty()) main = cameras.front();
    if (main && light->shadows() != LightShadows::None) {
      DrawShadowMap(*light, *main, frame);
      frame.shadowsOn = light->shadows() == LightShadows::Soft ? 2.0f : 1.0f;
      frame.shadowStrength = light->shadowStrength();
    }
  }
  BindTarget(target);
  if (cameras.empty()) Clear(true, true, Color::Black());
  for (Camera* camera : cameras) DrawCamera(*camera, target, frame);
  DrawInterface(target);
  glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? 0 : target.framebuffer);
  s_Stats = s_Counting;
}

void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<Color32>& pixels) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) throw RenderError(fmt::format("{}: no image to write: {}", file.string(), SDL_GetError()));
  for (int y = 0; y < height; ++y) {
    // The picture's rows run from the top; the pixels' from the bottom.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                &pixels[size_t(height - 1 - y) * width], size_t(width) * 4);
  }
  const int result = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw RenderError(fmt::format("{}: cannot be written: {}", file.string(), IMG_GetError()));
}

}  // namespace

bool gl::Ready() { return s_Ready; }

bool gl::Acquire() {
  if (!Window::MakeGraphicsCurrent()) return false;
  s_Ready = true;
  return true;
}

void Rendering::DrawToWindow() {
  if (!Window::hasSurface() || !gl::Acquire()) return;
  const glm::ivec2 size = Window::Size();
  DrawFrame({0, size.x, size.y, nullptr});
}

const RenderStats& Rendering::lastFrame() { return s_Stats; }

bool Rendering::Available() { return gl::Acquire(); }

void Rendering::Reset() {
  InterfaceBatch::Clear();
  Shader::ResetGlobals();
  Texture2D::ClearCache();
  G().screenshotTarget.reset();
  s_Stats = {};
}

RenderTexture& Rendering::DrawOffscreen() {
  std::string reason;
  if (!Window::MakeGraphicsCurrent(&reason)) throw RenderError("nothing to draw with: " + reason);
  s_Ready = true;
  const glm::ivec2 size = Window::Size();
  auto& target = G().screenshotTarget;
  if (!target || target->width() != size.x || target->height() != size.y) {
    target = std::make_shared<RenderTexture>(size.x, size.y, 24);
  }
  DrawFrame({0, size.x, size.y, target.get()});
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
