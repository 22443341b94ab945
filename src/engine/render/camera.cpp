/*
 * Tracks the enabled cameras, converts points between world, viewport and screen space, and
 * records drawing commands. OnEnable and OnDisable maintain one shared list, which main and
 * allCameras filter and order by depth. The conversions build on the view and projection matrices,
 * computed afresh on each call from the transform and the target's or window's size, so a resize
 * needs no notification. Command buffers only store commands in call order; nothing here executes
 * them.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The pointers are not owned: a camera must leave through OnDisable before it is destroyed, or the
// lookups would follow a dangling pointer.
std::vector<Camera*>& Registered() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBits, bool depthFormat) {
  Command command{Command::Kind::GetTemporary};
  command.id = id;
  command.width = width;
  command.height = height;
  command.depthBits = depthBits;
  command.depthFormat = depthFormat;
  m_Commands.push_back(std::move(command));
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
  Command command{Command::Kind::Release};
  command.id = id;
  m_Commands.push_back(std::move(command));
}

void CommandBuffer::SetRenderTarget(int id) {
  Command command{Command::Kind::SetTarget};
  command.id = id;
  m_Commands.push_back(std::move(command));
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color color) {
  Command command{Command::Kind::Clear};
  command.clearDepth = clearDepth;
  command.clearColor = clearColor;
  command.color = color;
  m_Commands.push_back(std::move(command));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh,
                                 int pass) {
  Command command{Command::Kind::Draw};
  command.renderer = Ref<Renderer>(renderer);
  command.material = std::move(material);
  command.subMesh = subMesh;
  command.pass = pass;
  m_Commands.push_back(std::move(command));
}

void Camera::Serialize(Archive& archive) {
  // The keys are independent of the member names (m_Background, m_Near and m_Far differ), so
  // renaming a member must leave its key alone.
  archive.Field("m_ClearFlags", m_ClearFlags);
  archive.Field("m_BackgroundColor", m_Background);
  archive.Field("m_Orthographic", m_Orthographic);
  archive.Field("m_FieldOfView", m_FieldOfView);
  archive.Field("m_OrthographicSize", m_OrthographicSize);
  archive.Field("m_NearClipPlane", m_Near);
  archive.Field("m_FarClipPlane", m_Far);
  archive.Field("m_Depth", m_Depth);
  archive.Field("m_CullingMask", m_CullingMask);
  archive.Field("m_DepthTextureMode", m_DepthTextureMode);
}

Camera* Camera::main() {
  // Asked for every frame: the registered cameras are read in place. The first tagged one in drawing
  // order (depth, then registration) wins, as in allCameras().
  Camera* found = nullptr;
  for (Camera* camera : Registered()) {
    if (!camera->isActiveAndEnabled() || !camera->CompareTag("MainCamera")) continue;
    // The strict comparison keeps the earlier camera on a tie: depths 0, -1, -1 pick the second.
    if (!found || camera->m_Depth < found->m_Depth) found = camera;
  }
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Registered()) {
    if (camera->isActiveAndEnabled()) cameras.push_back(camera);
  }
  // Stability keeps registration order among equal depths, which main() relies on to agree with
  // this list.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* b) { return a->m_Depth < b->m_Depth; });
  return cameras;
}

void Camera::OnEnable() { Registered().push_back(this); }
void Camera::OnDisable() { std::erase(Registered(), this); }
// Cameras are not disabled here; one that is still enabled stays unlisted until its next OnEnable,
// and its OnDisable then erases nothing.
void Camera::ResetAll() { Registered().clear(); }

int Camera::pixelWidth() const { return m_Target ? m_Target->width() : Window::Size().x; }
int Camera::pixelHeight() const { return m_Target ? m_Target->height() : Window::Size().y; }
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(pixelHeight(), 1)); }

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const Vector3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Matrix4 Camera::projectionMatrix() const {
  if (m_Orthographic) {
    // The size is half the visible height: 5 with an aspect of 0.5625 shows 10 units by 5.625.
    const float h = m_OrthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, m_Near, m_Far);
  }
  return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect(), m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 clip = projectionMatrix() * worldToCameraMatrix() * Vector4(world, 1);
  const Vector3 view = Vector3(worldToCameraMatrix() * Vector4(world, 1));
  // In the camera's own plane w is 0 in perspective, so a tiny value avoids dividing by zero.
  // Behind the camera w stays negative and mirrors x and y; callers can tell by a negative z.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  return {viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Matrix4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  const Vector2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
  // Depths -1 and 1 are the near and far planes, matching the _NO projections above.
  const Vector4 nearPoint = inverse * Vector4(ndc, -1, 1), farPoint = inverse * Vector4(ndc, 1, 1);
  const Vector3 a = Vector3(nearPoint) / nearPoint.w, b = Vector3(farPoint) / farPoint.w;
  // Along the ray through the point, to the plane at distance z in front of the camera.
  const Vector3 forward = transform().forward();
  const float da = glm::dot(a - transform().position(), forward),
              db = glm::dot(b - transform().position(), forward);
  // With planes at 1 and 11, z = 6 gives t = 5 / 10 = 0.5. Since t is not clamped, a z outside the
  // planes extrapolates along the ray.
  const float t = std::abs(db - da) > 1e-12f ? (viewport.z - da) / (db - da) : 0.0f;
  return a + (b - a) * t;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint({screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  // Two points one unit apart in depth give the direction in both projections; the ray starts on
  // the near plane.
  const Vector3 a = ScreenToWorldPoint({screen, m_Near}), b = ScreenToWorldPoint({screen, m_Near + 1});
  return {a, glm::normalize(b - a)};
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
  if (buffer) m_Buffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  // Drops every matching entry, so a buffer added twice for this event goes at once, while its
  // entries under other events stay.
  std::erase_if(m_Buffers, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  std::vector<std::shared_ptr<CommandBuffer>> buffers;
  for (const auto& [at, buffer] : m_Buffers) {
    if (at == event) buffers.push_back(buffer);
  }
  return buffers;
}

}  // namespace engine
