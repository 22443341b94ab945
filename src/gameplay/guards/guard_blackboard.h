#pragma once
// The keys under which the guards and security cameras of a level share their alert on the blackboard,
// and reading a position back. Kept as strings made once, and read and written in place: a warm step
// allocates nothing.

#include <any>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace GuardBlackboard {

/// Where the player was last sensed: by a guard's eye or hit, or by a camera.
inline const std::string k_LastKnownPosition = "LastKnownPosition";
/// Where a guard last saw the player or was hit from; cameras never write it.
inline const std::string k_DetectedPosition = "DetectedPosition";
/// The player that a guard last saw.
inline const std::string k_TargetController = "TargetController";
/// Node-local, on a guard's alert selector: whether its chase has passed its surprise pause.
inline const std::string k_Surprised = "Surprised";

/// The position held by a value, or nothing when there is none or it holds none.
inline std::optional<engine::Vector3> Position(const std::any* value) {
  if (const auto* position = value ? std::any_cast<engine::Vector3>(value) : nullptr) return *position;
  return std::nullopt;
}
inline std::optional<engine::Vector3> Position(const std::any& value) { return Position(&value); }

}  // namespace GuardBlackboard
