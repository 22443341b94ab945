#pragma once
// The force law that carries a character's body, shared by the framework's mover and the game's: the
// body leaves the character, which follows it through a parent constraint; each physics step, while
// grounded, a force pushes the body towards speed × the move vector, and the body turns to face its
// motion and never spins.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class ParentConstraint;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace TarnwickGames {

/// Turns `from` towards `to` by at most `maxDegrees`.
engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                 float maxDegrees);

namespace ForceDrive {

/// The mover's settings for one step.
struct Tuning {
  float speed = 10;  // metres per second for a move vector of length 1
  float adaptiveForceMultiplierMax = 5;
  float adaptiveForceIncreaseSpeed = 2;  // times the step length gives the multiplier
  float rotationSpeed = 360;             // degrees per second
};

/// The vector without its part along world up.
engine::Vector3 Horizontal(const engine::Vector3& v);

/// Sets the body beside the character, named after it, and makes the character follow it. The caller
/// has put its link on the body's object.
engine::Ref<engine::ParentConstraint> Detach(engine::SceneObject& character, engine::Rigidbody& body);

/// Following on, collider on and simulated; or following off, collider off and kinematic.
void SetBodyActive(engine::ParentConstraint* follow, engine::Rigidbody* body, bool active);

/// A short sphere cast down from just above the character's feet, against the default layers.
bool OnGround(const engine::Transform& character);

/// Faces the horizontal part of the rotation's forward at once, upright.
void Face(engine::Rigidbody& body, const engine::Quaternion& rotation);

/// One physics step: while grounded the push by `multiplier`, then the turn (when `turn`) and no spin.
/// Answers the multiplier of the next step.
float Step(engine::Rigidbody& body, const engine::Transform& character,
           const engine::Vector3& targetXZVelocity, const Tuning& tuning, float multiplier, bool turn);

}  // namespace ForceDrive
}  // namespace TarnwickGames
