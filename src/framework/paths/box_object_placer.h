#pragma once
// BoxObjectPlacer: copies of one object on a regular grid that fills a box, either only the cells on
// the box's surface (a hollow box) or every cell. The grid is centred on `center`, in the placer's
// local space; the copies are its children.

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "framework/paths/object_placer.h"

namespace TarnwickGames {

class BoxObjectPlacer : public ObjectPlacer {
 public:
  using SpawnPointCallback =
      std::function<void(const glm::ivec3& index, const engine::Vector3& localPosition)>;

  void UpdatePlacing() override;
  void Clear() override;
  int GetObjectCount() const override;

  /// Calls back for every point that the placer fills: i outermost, k innermost.
  void IterateSpawnPoint(const SpawnPointCallback& callback) const;

  void Serialize(engine::Archive& archive) override;

  engine::Vector3 center{0, 0, 0};   // local space
  engine::Vector3 size{1, 1, 1};     // extent of the box per axis
  engine::Vector3 spacing{1, 1, 1};  // distance between neighbouring points per axis
  bool fillInterior = false;         // place the inner cells too
  bool gizmo = false;                // an editor's drawing aid; the game does not draw it

 private:
  struct Counts {
    int64_t x = 0, y = 0, z = 0;
    bool Empty() const { return x <= 0 || y <= 0 || z <= 0; }
  };
  /// Points per axis, size / spacing rounded half to even; 0 where that is no positive finite number.
  Counts CountPoints() const;
};

}  // namespace TarnwickGames
