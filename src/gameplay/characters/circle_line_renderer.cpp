/*
 * Turns a radius, a width and a style into line points, with SetRadius as the one place that
 * draws. OnStart, SetWidth and SetIsDotted call it again with the stored radius, so size and style
 * live in the fields and not in the line. SetVisual and SetColor go straight to the line renderer.
 */
#include "gameplay/characters/circle_line_renderer.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/constraints.h"
#include "engine/render/gradient.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace {
constexpr float kHiddenRadius = 0.1f;    // metres: a ring this small or smaller is not drawn
constexpr float kMaxChordError = 0.01f;  // metres between a chord and its arc
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

void CircleLineRenderer::Serialize(engine::Archive& archive) {
  archive.Field("radius", radius);
  archive.Field("lineWidth", lineWidth);
  archive.Field("isDotted", isDotted);
  archive.Field("plainMaterial", plainMaterial);
  archive.Field("dottedMaterial", dottedMaterial);
  archive.Field("lineRenderer", lineRenderer);
  archive.Field("m_Constraint", m_Constraint);
}

engine::LineRenderer* CircleLineRenderer::Line() const { return lineRenderer.get(); }

void CircleLineRenderer::OnStart() {
  if (engine::LineRenderer* line = lineRenderer.get()) {
    line->setUseWorldSpace(false);
    line->setNumCapVertices(k_CapVertices);
  }
  SetRadius(radius);
}

void CircleLineRenderer::SetRadius(float pRadius) {
  radius = pRadius;
  engine::LineRenderer* line = lineRenderer.get();
  if (!line) return;
  // The comparison is negated so that NaN ends here too. The radius is already stored, so a later
  // SetWidth keeps the ring empty as well, and every radius that passes keeps k below between
  // about 0.9 and 1.
  if (!(pRadius > kHiddenRadius) || !std::isfinite(pRadius)) {
    line->setPositionCount(0);
    return;
  }
  const float width = isDotted ? lineWidth * DOTTED_LINE_TICKNESS_RATIO : lineWidth;
  line->setStartWidth(width);
  line->setEndWidth(width);
  // With a chord's middle 0.01 inside the arc, k is the cosine of half a segment's angle and 2k² -
  // 1 that of the whole. Radius 2 gives k = 0.995, about 0.2 rad and, rounded up, 32 segments.
  const double k = 1.0 - kMaxChordError / double(radius);
  const int segments = int(std::ceil(2 * M_PI / std::acos(2 * k * k - 1)));
  // The extra point repeats the first one at 360 degrees and closes the ring.
  std::vector<engine::Vector3> points(size_t(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float angle = glm::radians(float(i) * 360.0f / float(segments));
    points[size_t(i)] = engine::Vector3(radius * std::cos(angle), radius * std::sin(angle), 0);
  }
  line->SetPositions(points);
  engine::Material* material = (isDotted ? dottedMaterial : plainMaterial).get();
  if (!material) return;
  line->setSharedMaterial(material);
  // One texture repeat per line width of circumference: radius 2 and width 0.125 (0.05 times 2.5)
  // give about 100.5 repeats.
  material->setMainTextureScale(isDotted ? engine::Vector2(kTwoPi * radius / width, 1)
                                         : engine::Vector2(1, 1));
}

void CircleLineRenderer::SetWidth(float pWidth) {
  lineWidth = pWidth;
  SetRadius(radius);
}

void CircleLineRenderer::SetIsDotted(bool pIsDotted) {
  if (pIsDotted == isDotted) return;
  isDotted = pIsDotted;
  SetRadius(radius);
}

void CircleLineRenderer::SetVisual(bool enable) {
  if (engine::LineRenderer* line = lineRenderer.get()) line->setEnabled(enable);
}

void CircleLineRenderer::SetColor(const engine::Gradient& gradient) {
  if (engine::LineRenderer* line = lineRenderer.get()) line->setColorGradient(gradient);
}

void CircleLineRenderer::SetConstraintSource(engine::Transform& parent) {
  engine::PositionConstraint* constraint = m_Constraint.get();
  if (!constraint) return;
  const engine::ConstraintSource source{engine::Ref<engine::Transform>(parent), 1};
  // Later calls overwrite source 0, so a new parent replaces the old one instead of sharing the
  // constraint with it.
  if (constraint->sourceCount() == 0) {
    constraint->AddSource(source);
  } else {
    constraint->SetSource(0, source);
  }
  constraint->setConstraintActive(true);
}
