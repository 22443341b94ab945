#pragma once
// Idle motion that designers put on scene objects: a random wobble of orientation, a swelling scale,
// a path through offset curves, and a floating bob with a turn. Each acts on its own object from the
// engine's hooks and captures its starting values once, before its first frame.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/data/range_value.h"

namespace engine {
class Transform;
}

/// Turns to a new random orientation (Euler angles drawn per axis from the range) every 0.5 to 1 second,
/// divided by the speed; a speed of 0 or less keeps still.
class FloatingRotateOverTime : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  float m_Speed = 1;
  RangeVector3Value m_RandomRange;  // degrees per axis

 protected:
  void OnStart() override;

 private:
  engine::Routine Wander();
  engine::Routine Turn(float duration);
};

/// Swells its objects' scales along a direction for half of each sine period and leaves them at their
/// starting scale for the other half.
class MovingAnimation : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  float speed = 0;       // radians of the sine per second
  float moveAmount = 0;  // the largest change of scale
  engine::Vector3 moveDirection{0, 0, 0};
  std::vector<engine::Ref<engine::Transform>> objects;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  std::vector<engine::Vector3> orgPositions;  // the objects' starting scales, run time only
  float elapsedTime = 0;
};

/// Moves its object from where it started by the three curves' offsets over time.
class TranslateOverTime : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  float m_Speed = 1;  // curve seconds per second
  engine::AnimationCurve m_AnimationCurve_X, m_AnimationCurve_Y, m_AnimationCurve_Z;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  float m_ElapsedTime = 0;
  engine::Ref<engine::Transform> m_Transform;
  engine::Vector3 m_OriginalPos{0, 0, 0};
};

/// Turns about the world's up axis and bobs up and down around where it started, in step with the
/// physics clock.
class Floater : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  float degreesPerSecond = 15;
  float amplitude = 0.5f;  // metres above and below the start
  float frequency = 1;     // half periods per second

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Vector3 posOffset{0, 0, 0};
  engine::Vector3 tempPos{0, 0, 0};
};

/// An editor aid for assigning materials; it does nothing while the game runs.
class QuickMaterialAssigner : public engine::Component {};

namespace scene_motion_detail {
/// Game seconds at the end of the latest physics step since the world was reset.
double PhysicsStepTime();
/// Counts the steps; joins the frame loop once.
void RegisterPhysicsStepClock();
}  // namespace scene_motion_detail
