#pragma once
// Camera: draws the layers of its culling mask, in perspective or orthographic projection, into the
// window or a render texture. Cameras draw by depth, lowest first. Command lists attached to a camera
// run at their point of its drawing (before its opaque pass).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

class Material;
class Renderer;
class RenderTexture;

ENGINE_ENUM(CameraClearFlags, int, SolidColor = 2, Depth = 3, Nothing = 4)
ENGINE_ENUM(DepthTextureMode, int, None = 0, Depth = 1, DepthNormals = 2)
enum class CameraEvent { BeforeForwardOpaque, AfterForwardOpaque, AfterEverything };

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A list of drawing commands that a camera runs at its attachment point.
class CommandBuffer {
 public:
  std::string name;

  /// A temporary render texture published as the global texture `id` until released.
  void GetTemporaryRT(int id, int width, int height, int depthBits, bool depthFormat);
  void ReleaseTemporaryRT(int id);
  void SetRenderTarget(int id);
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
  /// Draws one sub-mesh of a renderer with a material's pass (-1: every pass).
  void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh = 0, int pass = -1);
  void Clear() { m_Commands.clear(); }
  size_t size() const { return m_Commands.size(); }

  struct Command {
    enum class Kind { GetTemporary, Release, SetTarget, Clear, Draw } kind;
    int id = 0, width = 0, height = 0, depthBits = 0;
    bool depthFormat = false, clearDepth = false, clearColor = false;
    Color color;
    Ref<Renderer> renderer;
    std::shared_ptr<Material> material;
    int subMesh = 0, pass = -1;
  };
  const std::vector<Command>& commands() const { return m_Commands; }

 private:
  std::vector<Command> m_Commands;
};

class Camera : public Component {
 public:
  void Serialize(Archive& archive) override;

  /// The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  /// Enabled cameras, by depth.
  static std::vector<Camera*> allCameras();

  bool orthographic() const { return m_Orthographic; }
  void setOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  float fieldOfView() const { return m_FieldOfView; }  // vertical, degrees
  void setFieldOfView(float degrees) { m_FieldOfView = degrees; }
  float orthographicSize() const { return m_OrthographicSize; }  // half the view's height, metres
  void setOrthographicSize(float size) { m_OrthographicSize = size; }
  float nearClipPlane() const { return m_Near; }
  void setNearClipPlane(float distance) { m_Near = distance; }
  float farClipPlane() const { return m_Far; }
  void setFarClipPlane(float distance) { m_Far = distance; }
  Color backgroundColor() const { return m_Background; }
  void setBackgroundColor(Color color) { m_Background = color; }
  CameraClearFlags clearFlags() const { return m_ClearFlags; }
  void setClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
  float depth() const { return m_Depth; }
  void setDepth(float depth) { m_Depth = depth; }
  int cullingMask() const { return m_CullingMask; }
  void setCullingMask(int mask) { m_CullingMask = mask; }
  int depthTextureMode() const { return m_DepthTextureMode; }
  void setDepthTextureMode(int mode) { m_DepthTextureMode = mode; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
  void setTargetTexture(std::shared_ptr<RenderTexture> texture) { m_Target = std::move(texture); }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  /// Pixels from the bottom left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  /// z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

  void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;

  static void ResetAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_Orthographic = false;
  float m_FieldOfView = 60;
  float m_OrthographicSize = 5;
  float m_Near = 0.3f, m_Far = 1000;
  Color m_Background{0.19f, 0.22f, 0.27f, 1};
  CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
  float m_Depth = 0;
  int m_CullingMask = -1;
  int m_DepthTextureMode = 0;
  std::shared_ptr<RenderTexture> m_Target;
  std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> m_Buffers;
};

}  // namespace engine
