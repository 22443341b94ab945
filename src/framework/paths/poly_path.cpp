/*
 * Stores a path as local points, converts them to world space on request and copies them into a
 * line renderer. The renderer gets the local points unchanged, so the line follows its object
 * without a rebuild.
 */
#include "framework/paths/poly_path.h"

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"

void PolyPath::Point::Serialize(engine::Archive& archive) { archive.Field("position", position); }

void PolyPath::Serialize(engine::Archive& archive) { archive.Field("points", points); }

std::vector<engine::Vector3> PolyPath::GetWorldPosition() const {
  std::vector<engine::Vector3> world;
  world.reserve(points.size());
  for (const Point& point : points) world.push_back(transform().TransformPoint(point.position));
  return world;
}

namespace TarnwickGames {

void PolyPathLineRenderer::Serialize(engine::Archive& archive) { archive.Field("autoUpdate", autoUpdate); }

PolyPath& PolyPathLineRenderer::polyPath() {
  // Looked up on first use and kept; the dereference below needs a PolyPath on the same object.
  if (!m_PolyPath) m_PolyPath = GetComponent<PolyPath>();
  return *m_PolyPath;
}

engine::LineRenderer& PolyPathLineRenderer::lineRenderer() {
  if (!m_LineRenderer) m_LineRenderer = GetComponent<engine::LineRenderer>();
  return *m_LineRenderer;
}

void PolyPathLineRenderer::OnFrame() {
  if (autoUpdate) Rebuild();
}

void PolyPathLineRenderer::Rebuild() {
  const std::vector<PolyPath::Point>& points = polyPath().points;
  engine::LineRenderer& line = lineRenderer();
  // The count is set first so that every index written below exists, and a shortened path leaves
  // no old points at the end.
  line.setPositionCount(int(points.size()));
  line.setUseWorldSpace(false);
  for (size_t i = 0; i < points.size(); ++i) line.SetPosition(int(i), points[i].position);
}

}  // namespace TarnwickGames
