/*
 * Files non-transparent renderers by queue and records them into up to two command buffers for the
 * main camera. OnCreate makes the materials and files the initial renderers, OnEnable records and
 * attaches the buffers, and OnDisable detaches them. The buffers hold draws recorded earlier, so a
 * change to the filed set needs a rebuild to show. m_CommandBufferDictionary holds the attached
 * buffers, because detaching hands the camera the same objects again.
 */
#include "gameplay/cameras/custom_depth_texture_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace {

using engine::DepthTextureMode;

constexpr int kDepthBits = 24;
constexpr engine::Color kDepthClear{0, 0, 0, 0};
constexpr engine::Color kDepthNormalsClear{0.5f, 0.5f, 1, 1};  // facing the camera, far away

}  // namespace

int CustomDepthTextureRenderer::DepthTexture_ID() {
  // The name is looked up on the first call and the id is kept for later ones.
  static const int id = engine::Shader::PropertyToID("_CustomCameraDepthTexture");
  return id;
}

int CustomDepthTextureRenderer::DepthNormalsTexture_ID() {
  static const int id = engine::Shader::PropertyToID("_CustomCameraDepthNormalsTexture");
  return id;
}

void CustomDepthTextureRenderer::Serialize(engine::Archive& archive) {
  archive.Field("m_DepthTextureMode", m_DepthTextureMode);
  archive.Field("m_InitialRenderers", m_InitialRenderers);
}

void CustomDepthTextureRenderer::OnCreate() {
  // The camera is fetched once, so the buffers stay with it if another camera becomes the main
  // one.
  m_MainCamera = engine::Camera::main();
  // Both materials must exist before any recording, since DrawDepthRenderer uses m_DepthMaterial
  // directly.
  m_DepthMaterial = engine::Material::Create(DepthTextureShader);
  m_DepthNormalsMaterial = engine::Material::Create(DepthNormalsTextureShader);
  for (const auto& renderer : m_InitialRenderers) AddRenderer(renderer.get());
}

void CustomDepthTextureRenderer::OnEnable() { InitializeCommandBuffer(); }
void CustomDepthTextureRenderer::OnDisable() { RemoveCommandBuffer(); }

void CustomDepthTextureRenderer::OnDestroy() {
  // The buffers leave the camera before the materials they draw with are released.
  RemoveCommandBuffer();
  m_RenderersDictionary.clear();
  m_DepthMaterial.reset();
  m_DepthNormalsMaterial.reset();
}

void CustomDepthTextureRenderer::OnAddRenderer(engine::Renderer* renderer) {
  AddRenderer(renderer);
  RefreshCommandBuffer();
}

void CustomDepthTextureRenderer::RefreshCommandBuffer() {
  // Removal must come first: InitializeCommandBuffer clears the dictionary, and buffers still on
  // the camera could then no longer be found to detach.
  RemoveCommandBuffer();
  InitializeCommandBuffer();
}

void CustomDepthTextureRenderer::AddRenderer(engine::Renderer* renderer) {
  // A renderer without a material has no queue to be drawn in.
  if (!renderer || !renderer->sharedMaterial()) return;
  // The queue is read at filing time; a later change of material does not move the renderer to
  // another list.
  const int queue = renderer->sharedMaterial()->renderQueue();
  if (queue >= engine::RenderQueue::kTransparentStart) return;
  // A queue seen for the first time gets an empty list here. A renderer added twice is listed, and
  // drawn, twice.
  std::vector<engine::Ref<engine::Renderer>>& list = m_RenderersDictionary[queue];
  list.emplace_back(renderer);
  // Destroyed renderers sort first; they draw nothing.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // The order is by the z coordinate at the time of the latest addition to this queue: 5, -2, 3
    // becomes -2, 3, 5. Equal values keep their order of adding.
    const float za = a ? a->transform().position().z : -std::numeric_limits<float>::infinity();
    const float zb = b ? b->transform().position().z : -std::numeric_limits<float>::infinity();
    return za < zb;
  });
}

std::shared_ptr<engine::CommandBuffer> CustomDepthTextureRenderer::MakeBuffer(
    const char* name, int id, bool depthFormat, engine::Color clear,
    void (CustomDepthTextureRenderer::*draw)(engine::Renderer&, engine::CommandBuffer&)) {
  auto buffer = std::make_shared<engine::CommandBuffer>();
  buffer->name = name;
  buffer->GetTemporaryRT(id, -1, -1, kDepthBits, depthFormat);  // -1: the camera's size
  buffer->SetRenderTarget(id);
  buffer->ClearRenderTarget(true, true, clear);
  // The map walks its keys upward, so queue 2000 is recorded before 2450, and the z order holds
  // within each.
  for (const auto& [queue, renderers] : m_RenderersDictionary) {
    for (const auto& renderer : renderers) {
      // A renderer destroyed since it was filed yields null and is skipped.
      if (engine::Renderer* drawn = renderer.get()) (this->*draw)(*drawn, *buffer);
    }
  }
  buffer->ReleaseTemporaryRT(id);
  return buffer;
}

void CustomDepthTextureRenderer::InitializeCommandBuffer() {
  m_CommandBufferDictionary.clear();
  engine::Camera* camera = m_MainCamera.get();
  if (!camera) return;
  // The flags are tested separately: 1 makes the depth buffer, 2 the depth-and-normals buffer, 3
  // both and 0 neither.
  if (m_DepthTextureMode & int(DepthTextureMode::Depth)) {
    auto buffer = MakeBuffer(BufferUpdateDepthTextureName, DepthTexture_ID(), true, kDepthClear,
                             &CustomDepthTextureRenderer::DrawDepthRenderer);
    camera->AddCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, buffer);
    m_CommandBufferDictionary[DepthTextureMode::Depth] = buffer;
  }
  if (m_DepthTextureMode & int(DepthTextureMode::DepthNormals)) {
    auto buffer = MakeBuffer(BufferDepthNormalsTextureName, DepthNormalsTexture_ID(), false,
                             kDepthNormalsClear, &CustomDepthTextureRenderer::DrawDepthNormalsRenderer);
    camera->AddCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, buffer);
    m_CommandBufferDictionary[DepthTextureMode::DepthNormals] = buffer;
  }
}

void CustomDepthTextureRenderer::RemoveCommandBuffer() {
  engine::Camera* camera = m_MainCamera.get();
  // With the camera gone there is nothing to detach from; the entries stay until
  // InitializeCommandBuffer clears them or the component goes.
  if (!camera) return;
  for (auto& [mode, buffer] : m_CommandBufferDictionary) {
    // The event must be the one the buffer was attached under.
    camera->RemoveCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, buffer);
    buffer->Clear();
  }
  // Emptying the dictionary makes a second call do nothing, as when OnDestroy follows OnDisable.
  m_CommandBufferDictionary.clear();
}

void CustomDepthTextureRenderer::DrawDepthRenderer(engine::Renderer& renderer,
                                                   engine::CommandBuffer& command) {
  // Only what can cast a shadow writes depth: a renderer whose own material has no shadow-caster pass
  // is left out.
  const engine::Material* own = renderer.sharedMaterial();
  // The draw uses the depth material's pass index. The renderer's own material is merely asked
  // whether it has such a pass, and its index there may differ.
  const int pass = m_DepthMaterial->FindPass(ShadowCasterPassName);
  if (!own || own->FindPass(ShadowCasterPassName) < 0 || pass < 0) return;
  command.DrawRenderer(&renderer, m_DepthMaterial, 0, pass);
}

void CustomDepthTextureRenderer::DrawDepthNormalsRenderer(engine::Renderer& renderer,
                                                          engine::CommandBuffer& command) {
  // There is no shadow-caster test here, so a renderer left out of the depth texture can still be
  // drawn into this one.
  command.DrawRenderer(&renderer, m_DepthNormalsMaterial, 0, -1);
}

void CameraDepthTextureMode::Serialize(engine::Archive& archive) {
  archive.Field("depthTextureMode", depthTextureMode);
}

void CameraDepthTextureMode::OnCreate() {
  // Needs a camera on the same object, since the reference is used at once.
  engine::Ref<engine::Camera>(GetComponent<engine::Camera>())->setDepthTextureMode(depthTextureMode);
}
