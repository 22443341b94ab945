#pragma once
// The game's own small operations: layer-mask tests, the nearest transform, a vector's heading and a
// navigation path's length.

#include <span>

#include "engine/core/math.h"

namespace engine {
class NavMeshPath;
class SceneObject;
class Transform;
}  // namespace engine

namespace Duskvane::ExtensionMethods {

/// Whether `mask` has the bit of `layer`'s value (modulo 32).
bool IsLayerMaskContainLayer(int mask, int layer);
/// The same test with the arguments the other way round.
bool IsLayerInLayerMask(int layer, int mask);
/// Whether the object's layer (modulo 32) is in the mask.
bool IsGameObjectLayerInMask(const engine::SceneObject& object, int mask);
/// The nearest by straight distance, the earliest of equals; throws std::invalid_argument for none.
engine::Transform& NearestTransform(const engine::Transform& transf,
                                    std::span<engine::Transform* const> transforms);
/// The heading in degrees in [0, 360): 0 is +z, 90 is +x; 0 for a vector of length 1e-5 or less.
float GetAngleFromVector(const engine::Vector3& dir);
/// The sum of the corner-to-corner distances; 0 for an invalid path or one of fewer than two corners.
float GetPathLength(const engine::NavMeshPath& path);

/// The vector divided by its length, or zero when the length is 1e-5 or less.
engine::Vector3 SafeNormalize(const engine::Vector3& v);

}  // namespace Duskvane::ExtensionMethods
