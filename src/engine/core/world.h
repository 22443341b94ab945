#pragma once
// The frame loop. One frame:
//   input → OnStart of new components → physics steps of 0.02 s (OnPhysicsStep, simulate, contacts,
//   routines waiting for the step) → OnFrame → tweens → routines → animation → OnLateFrame → layout →
//   draw and the interface pass → end-of-frame routines → destruction.
// Subsystems of the engine (physics, tweens, animation, drawing) join the loop at their stage.

#include <functional>
#include <string>

namespace engine {

class Component;

enum class Stage {
  Input,        // after the input state of the frame is set
  PhysicsStep,  // once per physics step, after OnPhysicsStep: simulate, constraints, contacts
  Tweens,       // after OnFrame
  Animation,    // after routines
  Layout,       // after OnLateFrame
  Draw,         // after layout
  EndOfFrame,   // after end-of-frame routines, before destruction
  Reset,        // when the world is reset: each subsystem drops its state
};

class World {
 public:
  /// Adds a subsystem's step and returns its id, never 0. Steps of one stage run in the order added.
  static int AddStage(Stage stage, std::string name, std::function<void()> step);

  /// Runs one frame of `seconds` of unscaled time.
  static void Frame(float seconds);
  /// Runs frames of 1/60 s.
  static void RunFrames(int count);

  /// Drops every scene, object, routine and subsystem state, so that a test or a simulated restart
  /// starts clean in this process. Registered types stay.
  static void Reset();

  // The engine's side: components join and leave the per-frame lists.
  static void Track(Component& component);
  static void Untrack(Component& component);
  static void ScheduleStart(Component& component);
  static uint64_t NextCreationIndex();
};

}  // namespace engine
