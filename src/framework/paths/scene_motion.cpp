/*
 * Animates scene objects by rotation, scale or position. Most scripts record a starting value in
 * OnStart and compute each frame's value from it, so errors do not build up;
 * FloatingRotateOverTime instead chains random turns in routines. Floater takes its height from a
 * shared count of physics steps, which RegisterPhysicsStepClock keeps up to date.
 */
#include "framework/paths/scene_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/archive.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/core/common_coroutine.h"

namespace {

constexpr float kShortestWait = 0.5f, kLongestWait = 1;  // seconds between turns at speed 1
constexpr float kMinDirection = 0.00001f;

int64_t s_PhysicsSteps = 0;

}  // namespace

namespace scene_motion_detail {

// Multiplying the whole count avoids the rounding drift of adding up a small step many times.
double PhysicsStepTime() { return double(s_PhysicsSteps) * engine::Time::kPhysicsStep; }

void RegisterPhysicsStepClock() {
  engine::World::AddStage(engine::Stage::PhysicsStep, "physics step clock", [] { ++s_PhysicsSteps; });
  // Reset returns the clock to zero, so the bobbing starts again from the middle of its wave.
  engine::World::AddStage(engine::Stage::Reset, "physics step clock", [] { s_PhysicsSteps = 0; });
}

}  // namespace scene_motion_detail

// --- FloatingRotateOverTime ---

void FloatingRotateOverTime::Serialize(engine::Archive& archive) {
  archive.Field("m_Speed", m_Speed);
  archive.Field("m_RandomRange", m_RandomRange);
}

void FloatingRotateOverTime::OnStart() { StartRoutine(Wander()); }

engine::Routine FloatingRotateOverTime::Wander() {
  // A speed of 0 or less would wait forever, or not at all between turns.
  while (m_Speed > 0) {
    // Speed shortens the turns: at speed 2 each lasts between 0.25 and 0.5 seconds. It is read
    // again for each turn, and once it is 0 or less the routine ends.
    const float duration = engine::Random::Range(kShortestWait, kLongestWait) / m_Speed;
    const engine::RoutineHandle turning = StartRoutine(Turn(duration));
    YIELD(engine::WaitForSeconds(duration));
    // Ends the old turn before the next one starts, so that two turns never set the rotation
    // together.
    StopRoutine(turning);
  }
}

engine::Routine FloatingRotateOverTime::Turn(float duration) {
  const engine::Vector3 low = m_RandomRange.minValue(), high = m_RandomRange.maxValue();
  // These are absolute local angles, not offsets from the present rotation, so the object stays
  // within the range however many turns it makes.
  const engine::Vector3 angles(engine::Random::Range(low.x, high.x), engine::Random::Range(low.y, high.y),
                               engine::Random::Range(low.z, high.z));
  const engine::Quaternion start = transform().localRotation();
  const engine::Quaternion end = engine::EulerToQuaternion(angles);
  engine::Ref<engine::Transform> turned = &transform();
  std::function<void(float)> apply = [turned, start, end](float factor) {
    turned->setLocalRotation(glm::slerp(start, end, std::clamp(factor, 0.0f, 1.0f)));
  };
  YIELD(TarnwickGames::CommonCoroutine::LerpFactor(duration, std::move(apply)));
}

// --- MovingAnimation ---

void MovingAnimation::Serialize(engine::Archive& archive) {
  archive.Field("speed", speed);
  archive.Field("moveAmount", moveAmount);
  archive.Field("moveDirection", moveDirection);
  archive.Field("objects", objects);
}

void MovingAnimation::OnStart() {
  orgPositions.clear();
  // Despite its name the list holds starting scales, matched to the objects by index.
  for (const auto& object : objects) orgPositions.push_back(object->localScale());
}

void MovingAnimation::OnFrame() {
  elapsedTime += engine::Time::deltaTime() * speed;
  // The negative half of the sine is cut to 0: the scale swells and shrinks back while elapsedTime
  // goes from 0 to pi, then rests at its start until 2 pi.
  const float t = std::clamp(std::sin(elapsedTime), 0.0f, 1.0f);
  const float length = glm::length(moveDirection);
  // Normalised, so moveAmount alone sets the size of the change: a direction of (0, 2, 0) and an
  // amount of 0.5 add at most 0.5 to the y scale.
  const engine::Vector3 direction = length > kMinDirection ? moveDirection / length : engine::Vector3(0);
  // Objects added to the list after the start have no starting scale and are left alone.
  const size_t count = std::min(objects.size(), orgPositions.size());
  for (size_t i = 0; i < count; ++i) objects[i]->setLocalScale(orgPositions[i] + direction * moveAmount * t);
}

// --- TranslateOverTime ---

void TranslateOverTime::Serialize(engine::Archive& archive) {
  archive.Field("m_Speed", m_Speed);
  archive.Field("m_AnimationCurve_X", m_AnimationCurve_X);
  archive.Field("m_AnimationCurve_Y", m_AnimationCurve_Y);
  archive.Field("m_AnimationCurve_Z", m_AnimationCurve_Z);
}

void TranslateOverTime::OnStart() {
  m_Transform = &transform();
  m_OriginalPos = transform().position();
}

void TranslateOverTime::OnFrame() {
  m_ElapsedTime += engine::Time::deltaTime() * m_Speed;
  // The curves give offsets from the starting world position, not speeds, so a curve that returns
  // to 0 brings the object back on that axis.
  m_Transform->setPosition(m_OriginalPos + engine::Vector3(m_AnimationCurve_X.Evaluate(m_ElapsedTime),
                                                           m_AnimationCurve_Y.Evaluate(m_ElapsedTime),
                                                           m_AnimationCurve_Z.Evaluate(m_ElapsedTime)));
}

// --- Floater ---

void Floater::Serialize(engine::Archive& archive) {
  archive.Field("degreesPerSecond", degreesPerSecond);
  archive.Field("amplitude", amplitude);
  archive.Field("frequency", frequency);
}

void Floater::OnStart() { posOffset = transform().position(); }

void Floater::OnFrame() {
  transform().Rotate({0, engine::Time::deltaTime() * degreesPerSecond, 0}, true);
  const double t = scene_motion_detail::PhysicsStepTime();
  tempPos = posOffset;
  // The wave repeats every 2 / frequency seconds: at frequency 1 the object is highest at 0.5 s
  // and lowest at 1.5 s. All floaters share the clock, so those with equal frequency move in
  // phase.
  tempPos.y += amplitude * float(std::sin(t * std::numbers::pi * frequency));
  transform().setPosition(tempPos);
}
