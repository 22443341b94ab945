/*
 * Registers the physics types with the type registry and ties the physics world to the frame loop.
 * The stages share the world's accumulator: Input adds the frame's time, PhysicsStep takes one
 * step's worth off, and Animation turns what is left into the interpolation factor for drawing.
 * Reset drops the world and clears the constraints.
 */
#include "engine/physics/register_physics.h"

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/constraints.h"
#include "engine/physics/interpolated_pose.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world_private.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace engine {

void RegisterPhysics() {
  static bool registered = false;
  // A second run would add every stage again, and each frame's time would then be counted twice.
  if (registered) return;
  registered = true;
  TypeRegistry::Enum<ForceMode>("ForceMode");
  TypeRegistry::Enum<RigidbodyInterpolation>("RigidbodyInterpolation");
  TypeRegistry::Enum<CollisionDetectionMode>("CollisionDetectionMode");
  TypeRegistry::Enum<RigidbodyConstraints>("RigidbodyConstraints", true);
  TypeRegistry::Enum<QueryTriggerInteraction>("QueryTriggerInteraction");
  TypeRegistry::Component<Rigidbody>("Rigidbody");
  TypeRegistry::Component<Collider>("Collider");
  TypeRegistry::Component<BoxCollider>("BoxCollider");
  TypeRegistry::Component<SphereCollider>("SphereCollider");
  TypeRegistry::Component<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::Component<CharacterJoint>("CharacterJoint");
  TypeRegistry::Component<ParentConstraint>("ParentConstraint");
  TypeRegistry::Component<PositionConstraint>("PositionConstraint");
  TypeRegistry::Value<ConstraintSource>("ConstraintSource");
  // Renderers of objects that bodies move are drawn between the bodies' last two steps.
  Renderer::SetPoseProvider(InterpolatedDrawPose);

  // The frame loop's physics: our own copy of its step clock gives the drawing's interpolation.
  World::AddStage(Stage::Input, "physics clock", [] {
    if (PhysicsWorld::Exists()) PhysicsWorld::Get().accumulator += Time::deltaTime();
  });
  World::AddStage(Stage::PhysicsStep, "physics", [] {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Taken off even when autoSimulation is off, so that unused time does not pile up.
    world.accumulator -= Time::kPhysicsStep;
    if (world.autoSimulation) world.Step(Time::kPhysicsStep);
  });
  World::AddStage(Stage::Animation, "constraints", [] {
    SourceConstraint::ApplyAll();
    if (!PhysicsWorld::Exists()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // A world first made after this frame's Input stage missed its time, so the step leaves it
    // below 0. Restarting from 0 keeps the factor within 0 and 1: with a step of 0.02 s, 0.005 s
    // left gives 0.25.
    if (world.accumulator > Time::kPhysicsStep || world.accumulator < 0) world.accumulator = 0;
    world.interpolation = world.accumulator / Time::kPhysicsStep;
  });
  World::AddStage(Stage::Reset, "physics", [] {
    PhysicsWorld::Drop();
    SourceConstraint::ClearAll();
  });
}

}  // namespace engine
