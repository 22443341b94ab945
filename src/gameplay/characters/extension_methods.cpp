/*
 * Holds free functions that keep no state, so they can be called in any order. GetAngleFromVector
 * relies on SafeNormalize returning zero for a vector without a usable direction, which then
 * yields heading 0.
 */
#include "gameplay/characters/extension_methods.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"

namespace Duskvane::ExtensionMethods {
namespace {

constexpr float kShortest = 1e-5f;  // a vector of this length or less has no direction

// Layers wrap around at 32, which keeps the shift in range: 33 gives bit 1 and -1 gives bit 31.
int Bit(int layer) { return int(1u << (unsigned(layer) % 32u)); }

}  // namespace

// Adding a bit that is already set changes nothing: mask 6 with layer 1 stays 6, so true; with
// layer 3 it becomes 14, so false.
bool IsLayerMaskContainLayer(int mask, int layer) { return mask == (mask | Bit(layer)); }

bool IsLayerInLayerMask(int layer, int mask) { return IsLayerMaskContainLayer(mask, layer); }

bool IsGameObjectLayerInMask(const engine::SceneObject& object, int mask) {
  return (mask & Bit(object.layer())) != 0;
}

engine::Transform& NearestTransform(const engine::Transform& transf,
                                    std::span<engine::Transform* const> transforms) {
  engine::Transform* nearest = nullptr;
  float best = 0;
  const engine::Vector3 from = transf.position();
  for (engine::Transform* candidate : transforms) {
    if (!candidate) continue;
    const float distance = glm::length(candidate->position() - from);
    // The strict comparison keeps the earlier of two equal distances. Null entries never get here,
    // so a list of nulls throws like an empty one.
    if (!nearest || distance < best) {
      nearest = candidate;
      best = distance;
    }
  }
  if (!nearest) throw std::invalid_argument("NearestTransform needs at least one transform");
  return *nearest;
}

float GetAngleFromVector(const engine::Vector3& dir) {
  const engine::Vector3 unit = SafeNormalize(dir);
  // With x as the first argument the angle starts at +z: (-1, 0, 0) gives -90, which becomes 270.
  float angle = glm::degrees(std::atan2(unit.x, unit.z));
  if (angle < 0) angle += 360;
  return angle;
}

float GetPathLength(const engine::NavMeshPath& path) {
  const std::vector<engine::Vector3>& corners = path.corners();
  if (path.status() == engine::NavMeshPathStatus::PathInvalid || corners.size() < 2) return 0;
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
  return length;
}

engine::Vector3 SafeNormalize(const engine::Vector3& v) {
  const float length = glm::length(v);
  // The negated test also turns NaN into zero.
  if (!(length > kShortest) || !std::isfinite(length)) return engine::Vector3(0);
  return v / length;
}

}  // namespace Duskvane::ExtensionMethods
