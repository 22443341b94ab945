#pragma once
// Where drawing places an object between two physics steps: an object that moves with an interpolating
// body (the body's own, one below it, or one that follows it through a parent constraint) is drawn
// where the body is interpolated to, shifted as the body is shifted. The renderer asks for it.

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Transform;

/// The world matrix to draw the transform with; empty when no interpolating body moves it.
std::optional<Matrix4> InterpolatedDrawPose(const Transform& transform);

}  // namespace engine
