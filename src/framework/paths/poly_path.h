#pragma once
// PolyPath: a list of points in the local space of its object: a patrol route, a loft's profile, or,
// through PolyPathLineRenderer, a visible line.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class LineRenderer;
}

class PolyPath : public engine::Component {
 public:
  struct Point {
    engine::Vector3 position{0, 0, 0};  // local space of the path's object
    void Serialize(engine::Archive& archive);
  };

  void Serialize(engine::Archive& archive) override;

  /// Every point in world space (the object's position, rotation and scale), in list order.
  std::vector<engine::Vector3> GetWorldPosition() const;

  std::vector<Point> points{{{0, 0, 0}}, {{0, 0, 1}}};
};

namespace TarnwickGames {

/// Copies a poly path's points into the line renderer beside it, in the path's local space and not
/// closed; every frame while `autoUpdate` is set.
class PolyPathLineRenderer : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void Rebuild();

  PolyPath& polyPath();
  engine::LineRenderer& lineRenderer();

  bool autoUpdate = false;

 protected:
  void OnFrame() override;

 private:
  engine::Ref<PolyPath> m_PolyPath;
  engine::Ref<engine::LineRenderer> m_LineRenderer;
};

}  // namespace TarnwickGames
