#pragma once
// What turns a Bezier curve beside it into geometry: BezierLineRenderer draws the curve as a line, and
// BezierLoft sweeps a 2D profile along it into a mesh. Both rebuild every frame while `autoUpdate` is set.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class LineRenderer;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine
class PolyPath;

namespace TarnwickGames {

class Bezier;

/// Each segment as `SegmentCount() + 1` positions in the curve's local space, so the point where two
/// segments meet is listed twice; the line closes when the curve loops.
class BezierLineRenderer : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void Rebuild();
  int SegmentCount() const { return std::max(segmentCount, 1); }

  TarnwickGames::Bezier& bezier();
  engine::LineRenderer& lineRenderer();

  int segmentCount = 20;
  bool autoUpdate = false;

 protected:
  void OnFrame() override;

 private:
  engine::Ref<TarnwickGames::Bezier> m_Bezier;
  engine::Ref<engine::LineRenderer> m_LineRenderer;
};

/// Rings of the profile (x and y of each ring's frame) placed along the curve, `subCount` rings a segment
/// plus the end ring of the last one, joined into quads; the mesh is in the curve's local space.
class BezierLoft : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Hands the mesh filter the generated mesh.
  void Build();
  /// Builds the loft into its one mesh; with a profile of fewer than two points, the mesh of the last
  /// build that succeeded (none before the first).
  std::shared_ptr<engine::Mesh> GenerateMesh();
  /// The stored profile has more than one point.
  bool ValidateProfile() const { return profile.size() > 1; }

  TarnwickGames::Bezier& bezier();
  engine::MeshFilter& meshFilter();
  engine::MeshRenderer& meshRenderer();

  std::vector<engine::Vector2> profile{{0, 0}, {1, 1}};
  engine::Ref<PolyPath> profilePath;  // when set, its points' local x and y replace the profile
  float thickness = 0.1f;             // metres between the profile and its offset outline
  bool duplicationClose = false;      // thicken the profile into a closed outline
  bool close = false;                 // join the profile's last point back to its first
  int subCount = 20;                  // rings per segment
  bool autoUpdate = false;

 protected:
  void OnFrame() override;

 private:
  /// The profile, or with `duplicationClose` the profile followed by its offset points in reverse.
  std::vector<engine::Vector2> WorkingProfile() const;

  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<TarnwickGames::Bezier> m_Bezier;
  engine::Ref<engine::MeshFilter> m_MeshFilter;
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace TarnwickGames
