#include "framework/paths/bezier_geometry.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "framework/paths/bezier.h"
#include "framework/paths/poly_path.h"

namespace TarnwickGames {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kMinOffset = 1e-5f;  // a shorter offset direction has no direction

Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }  // a quarter turn anticlockwise

}  // namespace

// --- line ---

void BezierLineRenderer::Serialize(engine::Archive& archive) {
  archive.Field("segmentCount", segmentCount);
  archive.Field("autoUpdate", autoUpdate);
}

Bezier& BezierLineRenderer::bezier() {
  if (!m_Bezier) m_Bezier = GetComponent<Bezier>();
  return *m_Bezier;
}

engine::LineRenderer& BezierLineRenderer::lineRenderer() {
  if (!m_LineRenderer) m_LineRenderer = GetComponent<engine::LineRenderer>();
  return *m_LineRenderer;
}

void BezierLineRenderer::OnFrame() {
  if (autoUpdate) Rebuild();
}

void BezierLineRenderer::Rebuild() {
  const Bezier& curve = bezier();
  engine::LineRenderer& line = lineRenderer();
  const int s = SegmentCount();
  const int n = int(curve.controlPoints.size());
  const int count = std::max(0, (n - 1) * (s + 1) + (curve.loop ? s + 1 : 0));
  line.setPositionCount(count);
  line.setLoop(curve.loop);
  line.setUseWorldSpace(false);
  for (int i = 0; i < n; ++i) {
    if (!curve.HasSegment(i)) continue;
    const Bezier::Point& a = curve.controlPoints[size_t(i)];
    const Bezier::Point& b = curve.controlPoints[size_t(i + 1) % size_t(n)];
    for (int k = 0; k <= s; ++k) {
      line.SetPosition(i * (s + 1) + k,
                       Bezier::BezierPathCalculation(a.position, a.outTangentHandle, b.inTangentHandle,
                                                     b.position, float(k) / float(s)));
    }
  }
}

// --- loft ---

void BezierLoft::Serialize(engine::Archive& archive) {
  archive.Field("profile", profile);
  archive.Field("profilePath", profilePath);
  archive.Field("thickness", thickness);
  archive.Field("duplicationClose", duplicationClose);
  archive.Field("close", close);
  archive.Field("subCount", subCount);
  archive.Field("autoUpdate", autoUpdate);
}

Bezier& BezierLoft::bezier() {
  if (!m_Bezier) m_Bezier = GetComponent<Bezier>();
  return *m_Bezier;
}

engine::MeshFilter& BezierLoft::meshFilter() {
  if (!m_MeshFilter) m_MeshFilter = GetComponent<engine::MeshFilter>();
  return *m_MeshFilter;
}

engine::MeshRenderer& BezierLoft::meshRenderer() {
  if (!m_MeshRenderer) m_MeshRenderer = GetComponent<engine::MeshRenderer>();
  return *m_MeshRenderer;
}

void BezierLoft::OnFrame() {
  if (autoUpdate) Build();
}

void BezierLoft::Build() { meshFilter().setSharedMesh(GenerateMesh()); }

std::vector<Vector2> BezierLoft::WorkingProfile() const {
  if (!duplicationClose) return profile;
  const size_t n = profile.size();
  std::vector<Vector2> outline(2 * n);
  for (size_t j = 0; j < n; ++j) {
    Vector2 sum(0);
    if (j + 1 < n) sum += Perpendicular(profile[j + 1] - profile[j]);
    if (j > 0) sum += Perpendicular(profile[j] - profile[j - 1]);
    const float length = glm::length(sum);
    const Vector2 offset = length > kMinOffset ? sum / length : Vector2(0);
    outline[j] = profile[j];
    outline[2 * n - 1 - j] = profile[j] + thickness * offset;
  }
  return outline;
}

std::shared_ptr<engine::Mesh> BezierLoft::GenerateMesh() {
  if (profilePath) {
    profile.clear();
    for (const PolyPath::Point& point : profilePath->points)
      profile.emplace_back(point.position.x, point.position.y);
  }
  const std::vector<Vector2> w = WorkingProfile();
  if (!ValidateProfile()) return mesh;

  const Bezier& curve = bezier();
  const int m = int(w.size());
  const int c = int(curve.controlPoints.size());
  // No segment is ever cut into no rings, and a curve of one looped point still spreads its rings over
  // the texture's height.
  const int s = std::max(subCount, 1);
  const float height = float(s) * float(std::max(c - 1, 1));
  std::vector<Vector3> vertices;
  std::vector<Vector3> uvs;
  std::vector<int> triangles;
  for (int i = 0; i < c; ++i) {
    const int rings = s + (i == c - 2 ? 1 : 0);
    for (int r = 0; r < rings; ++r) {
      engine::Matrix4 frame;
      if (!curve.LocalEvaluate(i, float(r) / float(s), frame)) continue;
      const int base = int(vertices.size());
      for (int k = 0; k <= m; ++k) {
        const Vector2& p = w[size_t(k % m)];
        vertices.emplace_back(frame * engine::Vector4(p.x, p.y, 0, 1));
        uvs.emplace_back(float(k) / float(m), float(i * s + r) / height, 0);
      }
      if (base < 1) continue;
      const int stride = m + 1;
      for (int q = 0; q <= m + (close ? 1 : 0) - 2; ++q) {
        const int j = base + q;
        triangles.insert(triangles.end(), {j, j - stride, j - stride + 1, j, j - stride + 1, j + 1});
      }
    }
  }
  if (!mesh) mesh = engine::Mesh::Create("Loft");
  mesh->MarkDynamic();
  mesh->Clear();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles), 0);
  mesh->SetUVs(0, uvs);
  mesh->RecalculateNormals();
  mesh->RecalculateTangents();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace TarnwickGames
