#pragma once
// Axis flags: which of x, y and z an operation touches.

#include "engine/core/type_registry.h"

namespace Kestrune::Helpers {

ENGINE_ENUM(Axis, int, None = 0, X = 1, Y = 2, Z = 4, All = 7)

constexpr bool HasAxis(Axis flags, int axisIndex) { return (static_cast<int>(flags) >> axisIndex) & 1; }

}  // namespace Kestrune::Helpers
