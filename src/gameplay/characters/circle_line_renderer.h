#pragma once
// A ring drawn by a line renderer in the component's local x-y plane: the player's weapon reach on the
// ground. Plain or dotted; it follows its constraint's source.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Gradient;
class LineRenderer;
class Material;
class PositionConstraint;
class Transform;
}  // namespace engine

class CircleLineRenderer : public engine::Component {
 public:
  static constexpr float DOTTED_LINE_TICKNESS_RATIO = 2.5f;
  static constexpr int k_CapVertices = 6;

  void Serialize(engine::Archive& archive) override;

  /// Redraws the ring; a radius of 0.1 or less draws nothing.
  void SetRadius(float pRadius);
  void SetWidth(float pWidth);
  /// Redraws only when the style changes.
  void SetIsDotted(bool pIsDotted);
  /// Shows or hides the line without changing the ring.
  void SetVisual(bool enable);
  void SetColor(const engine::Gradient& gradient);
  /// The ring follows the position of `parent`.
  void SetConstraintSource(engine::Transform& parent);

  float Radius() const { return radius; }
  bool IsDotted() const { return isDotted; }
  engine::LineRenderer* Line() const;

 protected:
  void OnStart() override;

 private:
  float radius = 2;         // metres
  float lineWidth = 0.05f;  // metres
  bool isDotted = false;
  engine::Ref<engine::Material> plainMaterial, dottedMaterial;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::PositionConstraint> m_Constraint;
};
