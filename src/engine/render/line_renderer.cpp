/*
 * Turns a list of points into a ribbon of quads, two vertices to a point. LineRenderer and
 * TrailRenderer each gather world positions into m_World in their Build and hand them to
 * BuildStrip, which fills the shared vertex and index buffers, the bounds and one render piece. A
 * trail gets its points from Simulate, which ages and records them between builds.
 */
#include "engine/render/line_renderer.h"

#include <stdexcept>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/render_private.h"

namespace engine {
namespace {

// The fallback covers vectors too short to have a direction, such as the tangent between two equal
// points, where dividing by the length would give NaN.
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

}  // namespace

void LineStripRenderer::Serialize(Archive& archive) {
  Renderer::Serialize(archive);
  archive.Field("m_StartWidth", m_StartWidth);
  archive.Field("m_EndWidth", m_EndWidth);
  archive.Field("m_WidthMultiplier", m_WidthMultiplier);
  archive.Field("m_StartColor", m_StartColor);
  archive.Field("m_EndColor", m_EndColor);
  archive.Field("m_ColorGradient", m_Gradient);
  archive.Field("m_Alignment", m_Alignment);
  archive.Field("m_TextureMode", m_TextureMode);
  archive.Field("m_NumCapVertices", m_NumCapVertices);
  archive.Field("m_NumCornerVertices", m_NumCornerVertices);
}

void LineStripRenderer::OnCreate() {
  // A material that is already set is kept; the built-in one is for lines that have none.
  if (!sharedMaterial()) setSharedMaterial(&render_detail::BuiltInMaterial("unlit_color"));
  m_ShadowCasting = ShadowCastingMode::Off;
}

void LineStripRenderer::setStartColor(Color color) {
  m_StartColor = color;
  // ColorAt prefers a gradient to the two end colours, so the gradient has to go for the new
  // colour to show.
  m_Gradient = {};
}
void LineStripRenderer::setEndColor(Color color) {
  m_EndColor = color;
  m_Gradient = {};
}

Color LineStripRenderer::ColorAt(float t) const {
  if (!m_Gradient.empty()) return m_Gradient.Evaluate(t);
  return {glm::mix(m_StartColor.r, m_EndColor.r, t), glm::mix(m_StartColor.g, m_EndColor.g, t),
          glm::mix(m_StartColor.b, m_EndColor.b, t), glm::mix(m_StartColor.a, m_EndColor.a, t)};
}

void LineStripRenderer::BuildStrip(const RenderView& view, std::span<const Vector3> points, bool closed,
                                   std::vector<RenderPiece>& out) {
  m_Vertices.clear();
  m_Indices.clear();
  const size_t count = points.size();
  // One point has no direction, so nothing is emitted; the buffers were already emptied above.
  if (count < 2) return;
  // Length along the line, for colours, widths and tiled textures.
  std::vector<float> along(count + 1, 0.0f);
  // The extra entry is the length back to the first point. For a closed unit square, along is 0,
  // 1, 2, 3, 4; an open line leaves the last entry at 0 and never reads it.
  for (size_t i = 1; i <= count; ++i) {
    if (i < count || closed) along[i] = along[i - 1] + glm::length(points[i % count] - points[i - 1]);
  }
  // A closed line visits its first point twice, so that the seam can have t = 0 on one side and t
  // = 1 on the other. Four closed points give five vertex pairs and four quads.
  const size_t last = closed ? count : count - 1;
  // Keeps the division for t valid when all points coincide.
  const float total = std::max(along[last], 1e-6f);
  const Vector3 planeNormal = transform().forward();
  const Color tint = TintColor(0);
  Vector3 lo = points[0], hi = points[0];
  for (size_t i = 0; i <= last; ++i) {
    const Vector3& p = points[i % count];
    // The tangent runs from the previous point to the next, which averages the direction at a
    // corner. The ends of an open line use the point itself on the missing side; a closed line
    // wraps round, so both visits to the seam get the same tangent.
    const Vector3 prev = (i == 0 && !closed) ? p : points[(i + count - 1) % count];
    const Vector3 next = (i == last && !closed) ? p : points[(i + 1) % count];
    const Vector3 tangent = SafeNormalize(next - prev, view.right);
    const Vector3 facing =
        m_Alignment == LineAlignment::View ? SafeNormalize(view.position - p, -view.forward) : -planeNormal;
    // Perpendicular to both the line and the facing direction. When the line points straight at
    // the viewer the cross product vanishes, and the view's up vector stands in.
    const Vector3 side = SafeNormalize(glm::cross(tangent, facing), view.up);
    const float t = along[i] / total;
    const float width = glm::mix(m_StartWidth, m_EndWidth, t) * m_WidthMultiplier;
    Color c = ColorAt(t);
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    const uint32_t color = PackColor(c);
    const float u = m_TextureMode == LineTextureMode::Tile ? along[i] / std::max(width, 1e-6f) : t;
    m_Vertices.push_back({p - side * (width * 0.5f), facing, color, {u, 0}});
    m_Vertices.push_back({p + side * (width * 0.5f), facing, color, {u, 1}});
    // Pads by the full width although the strip reaches half of it to each side, so the box holds
    // whichever way the side vector turns.
    lo = glm::min(lo, p - Vector3(width));
    hi = glm::max(hi, p + Vector3(width));
    if (i > 0) {
      // The last four vertices are the previous pair (b, b + 1) and the current pair (b + 2, b +
      // 3), which make the two triangles of one quad.
      const uint32_t b = uint32_t(m_Vertices.size()) - 4;
      m_Indices.insert(m_Indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
  }
  m_Bounds = Bounds::FromMinMax(lo, hi);
  out.push_back({0, m_Vertices, m_Indices, nullptr});
}

// --- LineRenderer ---

void LineRenderer::Serialize(Archive& archive) {
  LineStripRenderer::Serialize(archive);
  archive.Field("m_Positions", m_Positions);
  archive.Field("m_Loop", m_Loop);
  archive.Field("m_UseWorldSpace", m_UseWorldSpace);
}

// A negative count empties the line; points gained by growing start at the origin.
void LineRenderer::setPositionCount(int count) { m_Positions.resize(size_t(std::max(count, 0)), Vector3(0)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || size_t(index) >= m_Positions.size())
    throw std::out_of_range("no such position on the line");
  m_Positions[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || size_t(index) >= m_Positions.size())
    throw std::out_of_range("no such position on the line");
  return m_Positions[size_t(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  m_Positions.assign(positions.begin(), positions.end());
}

void LineRenderer::Build(const RenderView& view, std::vector<RenderPiece>& out) {
  // Works on a copy, so that the authored local positions are not transformed again on the next
  // build.
  m_World = m_Positions;
  if (!m_UseWorldSpace) {
    const Matrix4 matrix = DrawMatrix();
    for (Vector3& p : m_World) p = Vector3(matrix * Vector4(p, 1));
  }
  BuildStrip(view, m_World, m_Loop, out);
}

// --- TrailRenderer ---

void TrailRenderer::Serialize(Archive& archive) {
  LineStripRenderer::Serialize(archive);
  archive.Field("m_Time", m_Time);
  archive.Field("m_MinVertexDistance", m_MinVertexDistance);
  archive.Field("m_Emitting", m_Emitting);
}

// Ageing comes before recording, so a new point starts at age 0. Since the oldest points are at
// the front, expiry can stop at the first one young enough. Both go on when emission is off, which
// lets the remaining trail fade away.
void TrailRenderer::Simulate(float deltaTime) {
  for (Point& point : m_Points) point.age += deltaTime;
  while (!m_Points.empty() && m_Points.front().age > m_Time) m_Points.pop_front();
  if (!m_Emitting) return;
  const Vector3 here = transform().position();
  // Spacing is measured from the last recorded point, so an object that moves slowly still leaves
  // a point once the distance adds up.
  if (m_Points.empty() || glm::length(here - m_Points.back().position) >= m_MinVertexDistance) {
    m_Points.push_back({here, 0});
  }
}

void TrailRenderer::Build(const RenderView& view, std::vector<RenderPiece>& out) {
  m_World.clear();
  // Newest first, so that the start width and colour are at the head.
  for (auto point = m_Points.rbegin(); point != m_Points.rend(); ++point) m_World.push_back(point->position);
  // Joins the ribbon to the object's present position, which may have moved less than the minimum
  // distance since the last recorded point. The small threshold avoids a segment of no length.
  if (m_Emitting && !m_World.empty() && glm::length(transform().position() - m_World.front()) > 1e-4f) {
    m_World.insert(m_World.begin(), transform().position());
  }
  BuildStrip(view, m_World, false, out);
}

}  // namespace engine
