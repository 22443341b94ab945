#include "framework/paths/box_object_placer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/resources.h"
#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "framework/helpers/transform_helper.h"

namespace TarnwickGames {

namespace {

// A zero spacing, or an empty box over one, gives no number of points: the axis places nothing.
int64_t CountOnAxis(float size, float spacing) {
  const double count = std::nearbyint(double(size) / double(spacing));  // halves to even
  if (!std::isfinite(count) || count <= 0) return 0;
  return int64_t(std::min(count, double(std::numeric_limits<int>::max())));
}

}  // namespace

BoxObjectPlacer::Counts BoxObjectPlacer::CountPoints() const {
  return {CountOnAxis(size.x, spacing.x), CountOnAxis(size.y, spacing.y), CountOnAxis(size.z, spacing.z)};
}

void BoxObjectPlacer::IterateSpawnPoint(const SpawnPointCallback& callback) const {
  const Counts n = CountPoints();
  if (n.Empty()) return;
  const engine::Vector3 origin =
      center - 0.5f * engine::Vector3(spacing.x * float(n.x - 1), spacing.y * float(n.y - 1),
                                      spacing.z * float(n.z - 1));
  for (int64_t i = 0; i < n.x; ++i) {
    for (int64_t j = 0; j < n.y; ++j) {
      for (int64_t k = 0; k < n.z; ++k) {
        const bool onSurface = i == 0 || i == n.x - 1 || j == 0 || j == n.y - 1 || k == 0 || k == n.z - 1;
        if (!fillInterior && !onSurface) continue;
        callback(glm::ivec3(int(i), int(j), int(k)),
                 origin + engine::Vector3(spacing.x * float(i), spacing.y * float(j), spacing.z * float(k)));
      }
    }
  }
}

void BoxObjectPlacer::UpdatePlacing() {
  Utils::TransformExt::DestroyChildren(transform());
  IterateSpawnPoint([this](const glm::ivec3&, const engine::Vector3& localPosition) {
    engine::SceneObject& copy = engine::Instantiate(*objectTemplate, &transform());
    copy.transform().setLocalPosition(localPosition);
  });
}

void BoxObjectPlacer::Clear() { Utils::TransformExt::DestroyChildren(transform()); }

int BoxObjectPlacer::GetObjectCount() const {
  const Counts n = CountPoints();
  if (n.Empty()) return 0;
  // In double: three axes of up to an int's range each would overflow any integer.
  double count = double(n.x) * double(n.y) * double(n.z);
  if (!fillInterior) {
    count -= double(std::max<int64_t>(n.x - 2, 0)) * double(std::max<int64_t>(n.y - 2, 0)) *
             double(std::max<int64_t>(n.z - 2, 0));
  }
  return int(std::min(count, double(std::numeric_limits<int>::max())));
}

void BoxObjectPlacer::Serialize(engine::Archive& archive) {
  archive.Field("objectTemplate", objectTemplate);
  archive.Field("center", center);
  archive.Field("size", size);
  archive.Field("spacing", spacing);
  archive.Field("fillInterior", fillInterior);
  archive.Field("gizmo", gizmo);
}

}  // namespace TarnwickGames
