#pragma once
// CustomDepthTextureRenderer: draws a chosen set of renderers into a depth texture and/or a
// depth-and-normals texture of the main camera's size, before the camera's opaque pass, through command
// lists attached to the camera. Shaders read them as the global textures "_CustomCameraDepthTexture"
// and "_CustomCameraDepthNormalsTexture". Renderers are drawn by their material's render queue, then
// front to back along z; transparent ones are left out. A renderer added later is drawn once the lists
// are rebuilt (OnAddRenderer, RefreshCommandBuffer).

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
class Material;
}

class CustomDepthTextureRenderer : public engine::Component {
 public:
  static constexpr const char* ShadowCasterPassName = "ShadowCaster";
  static constexpr const char* BufferUpdateDepthTextureName = "UpdateDepthTexture";
  static constexpr const char* BufferDepthNormalsTextureName = "UpdateDepthNormalsTexture";
  /// The built-in shader whose shadow-caster pass writes depth.
  static constexpr const char* DepthTextureShader = "lit";
  /// The built-in shader that writes view-space normals and depth.
  static constexpr const char* DepthNormalsTextureShader = "depth_normals";
  static int DepthTexture_ID();
  static int DepthNormalsTexture_ID();

  void Serialize(engine::Archive& archive) override;

  void OnAddRenderer(engine::Renderer* renderer);
  void RefreshCommandBuffer();

  /// Files a renderer under its material's queue, keeping each queue's list sorted by z.
  void AddRenderer(engine::Renderer* renderer);
  void InitializeCommandBuffer();
  void RemoveCommandBuffer();

  /// The command lists now attached, by the texture they make.
  const std::map<engine::DepthTextureMode, std::shared_ptr<engine::CommandBuffer>>& commandBuffers() const {
    return m_CommandBufferDictionary;
  }

  int m_DepthTextureMode = 0;  // DepthTextureMode flags: Depth 1, DepthNormals 2
  std::vector<engine::Ref<engine::Renderer>> m_InitialRenderers;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DrawDepthRenderer(engine::Renderer& renderer, engine::CommandBuffer& command);
  void DrawDepthNormalsRenderer(engine::Renderer& renderer, engine::CommandBuffer& command);
  /// A command list that draws every filed renderer into the temporary texture `id`.
  std::shared_ptr<engine::CommandBuffer> MakeBuffer(
      const char* name, int id, bool depthFormat, engine::Color clear,
      void (CustomDepthTextureRenderer::*draw)(engine::Renderer&, engine::CommandBuffer&));

  engine::Ref<engine::Camera> m_MainCamera;
  std::shared_ptr<engine::Material> m_DepthMaterial, m_DepthNormalsMaterial;
  std::map<int, std::vector<engine::Ref<engine::Renderer>>> m_RenderersDictionary;  // by render queue
  std::map<engine::DepthTextureMode, std::shared_ptr<engine::CommandBuffer>> m_CommandBufferDictionary;
};

/// Sets its camera's own depth-texture mode (the engine's "_CameraDepthTexture" and
/// "_CameraDepthNormalsTexture") when it is created.
class CameraDepthTextureMode : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  int depthTextureMode = int(engine::DepthTextureMode::Depth) | int(engine::DepthTextureMode::DepthNormals);

 protected:
  void OnCreate() override;
};
