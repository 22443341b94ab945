/*
 * Moves a transform towards targets over several frames instead of at once. Outside the immediate
 * mode a setter only stores its target and marks it dirty; OnLateFrame then steps each dirty part
 * until it arrives and clears its mark. Position, rotation and scale each have a flag for the
 * space of their target: a world target holds its place when the parent moves, while a local one
 * goes along with the parent.
 */
#include "ui/widgets/lazy_transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

constexpr float kMinimumMove = 0.001f;      // units per frame, so that a move always ends
constexpr float kMinimumTurn = 0.01f;       // degrees per frame
// This is about 0.00001 units. The last step lands exactly on its target, so it passes the test.
constexpr float kArrived = 9.9999994e-11f;  // squared distance that counts as there
// The product is the cosine of half the angle between them, so this is about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;  // dot product above which two rotations are one
constexpr float kDegreesPerRadian = 57.29578f;
constexpr engine::Vector3 kForward{0, 0, 1};
constexpr engine::Vector3 kUp{0, 1, 0};

/// The step of one frame towards a target `distance` away; a delay of 0 or less lands at once.
float Step(float deltaTime, float distance, float delay, float minimum) {
  // Written so that a delay that is not a number lands at once too. Callers compare or clamp the
  // infinite step, which takes them to the target.
  if (!(delay > 0)) return std::numeric_limits<float>::infinity();
  // The step is a share of what is left, so the move slows down as it nears: at distance 10, delay
  // 0.5 and a frame of 0.02 it is 0.4, then 0.384 from 9.6. The minimum ends what would otherwise
  // only creep closer.
  return std::max(deltaTime * distance / delay, minimum);
}

engine::Vector3 MoveTowards(const engine::Vector3& current, const engine::Vector3& target, float step) {
  const float distance = glm::distance(current, target);
  // Landing exactly prevents overshoot, and the zero check keeps the division below valid.
  if (distance <= step || distance == 0) return target;
  return current + (target - current) / distance * step;
}

float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 d = a - b;
  return glm::dot(d, d);
}

}  // namespace

void LazyTransform::SetLocalPosition(const engine::Vector3& value) {
  lPosition = value;
  if (updateMode == UpdateMode::Immediately) {
    transform().setLocalPosition(value);
    return;
  }
  const engine::Transform* parent = transform().parent();
  wPosition = parent ? parent->TransformPoint(value) : value;
  keepWPositionTarget = false;
  m_PositionDirty = true;
}

void LazyTransform::SetPosition(const engine::Vector3& value) {
  wPosition = value;
  if (updateMode == UpdateMode::Immediately) {
    transform().setPosition(value);
    // A delayed move still pending would pull the object away again in the next late frame.
    m_PositionDirty = false;
    keepWPositionTarget = false;
    return;
  }
  const engine::Transform* parent = transform().parent();
  lPosition = parent ? parent->InverseTransformPoint(value) : value;
  keepWPositionTarget = true;
  m_PositionDirty = true;
}

void LazyTransform::SetLocalRotation(const engine::Quaternion& value) {
  lRotation = value;
  if (updateMode == UpdateMode::Immediately) {
    transform().setLocalRotation(value);
    return;
  }
  // The rotation passes through the parent as two directions, from which LookRotation builds it
  // again in the other space.
  engine::Vector3 forward = value * kForward;
  engine::Vector3 up = value * kUp;
  if (const engine::Transform* parent = transform().parent()) {
    forward = parent->TransformDirection(forward);
    up = parent->TransformDirection(up);
  }
  wRotation = engine::LookRotation(forward, up);
  keepWRotationTarget = false;
  m_RotationDirty = true;
}

void LazyTransform::SetRotation(const engine::Quaternion& value) {
  wRotation = value;
  if (updateMode == UpdateMode::Immediately) {
    transform().setRotation(value);
    m_RotationDirty = false;
    keepWRotationTarget = false;
    return;
  }
  engine::Vector3 forward = value * kForward;
  engine::Vector3 up = value * kUp;
  if (const engine::Transform* parent = transform().parent()) {
    forward = parent->InverseTransformDirection(forward);
    up = parent->InverseTransformDirection(up);
  }
  lRotation = engine::LookRotation(forward, up);
  keepWRotationTarget = true;
  m_RotationDirty = true;
}

void LazyTransform::SetLocalScale(const engine::Vector3& value) {
  lScale = value;
  if (updateMode == UpdateMode::Immediately) {
    transform().setLocalScale(value);
    return;
  }
  keepWScaleTarget = false;
  m_ScaleDirty = true;
}

void LazyTransform::SetScale(const engine::Vector3& value) {
  wScale = value;
  if (updateMode == UpdateMode::Immediately) {
    // The transform is written through its local scale, so a world scale is converted first.
    transform().setLocalScale(World2LocalScale(value));
    return;
  }
  lScale = World2LocalScale(value);
  keepWScaleTarget = true;
  m_ScaleDirty = true;
}

engine::Vector3 LazyTransform::World2LocalScale(const engine::Vector3& worldScale) const {
  const engine::Transform* parent = transform().parent();
  if (!parent) return worldScale;
  const engine::Matrix4 toParent = glm::inverse(parent->localToWorldMatrix());
  const auto inParent = [&toParent](const engine::Vector3& vector) {
    // With w at 0 the parent's translation has no effect. Under an unrotated parent of scale 2, a
    // world scale of 4 gives an axis of length 4 and a local scale of 2.
    return glm::length(engine::Vector3(toParent * glm::vec4(vector, 0)));
  };
  return {inParent(transform().right() * worldScale.x), inParent(transform().up() * worldScale.y),
          inParent(transform().forward() * worldScale.z)};
}

void LazyTransform::Stop() {
  const UpdateMode mode = updateMode;
  // In immediate mode SetPosition and SetRotation take the present pose as their target and drop a
  // pending move or turn. The caller's mode comes back at the end.
  updateMode = UpdateMode::Immediately;
  SetPosition(transform().position());
  SetRotation(transform().rotation());
  SetLocalScale(transform().localScale());
  updateMode = mode;
}

void LazyTransform::OnLateFrame() {
  const float deltaTime = engine::Time::deltaTime();
  // Each part clears its own mark, so one can arrive while the others still move.
  if (m_PositionDirty) StepPosition(deltaTime);
  if (m_RotationDirty) StepRotation(deltaTime);
  if (m_ScaleDirty) StepScale(deltaTime);
}

void LazyTransform::StepPosition(float deltaTime) {
  engine::Transform& t = transform();
  // Current value, target and write must all use the same space, or the distance would mean
  // nothing.
  const engine::Vector3 current = keepWPositionTarget ? t.position() : t.localPosition();
  const engine::Vector3& target = keepWPositionTarget ? wPosition : lPosition;
  const engine::Vector3 moved =
      MoveTowards(current, target, Step(deltaTime, glm::distance(current, target), delayTime, kMinimumMove));
  keepWPositionTarget ? t.setPosition(moved) : t.setLocalPosition(moved);
  if (SquaredDistance(moved, target) < kArrived) m_PositionDirty = false;
}

void LazyTransform::StepRotation(float deltaTime) {
  engine::Transform& t = transform();
  const engine::Quaternion current = keepWRotationTarget ? t.rotation() : t.localRotation();
  const engine::Quaternion& target = keepWRotationTarget ? wRotation : lRotation;
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
  // rounding above 1 from making acos return no number.
  const float cosine = std::min(std::abs(glm::dot(current, target)), 1.0f);
  // The arc cosine gives half the angle: a product of 0.7071 is 45 degrees, so the turn is 90.
  const float angle = cosine > kSameRotation ? 0 : 2 * std::acos(cosine) * kDegreesPerRadian;
  engine::Quaternion turned = target;
  if (angle != 0) {
    const float step = Step(deltaTime, angle, delayTime, kMinimumTurn);
    // The step becomes a fraction of the remaining turn: 9 of 90 degrees is 0.1.
    turned = glm::slerp(current, target, std::min(1.0f, step / angle));
  }
  keepWRotationTarget ? t.setRotation(turned) : t.setLocalRotation(turned);
  // The shorter way round can end at the target's negative, with a product near -1. The next frame
  // then finds an angle of 0, writes the target itself and clears the mark.
  if (glm::dot(turned, target) > kSameRotation) m_RotationDirty = false;
}

void LazyTransform::StepScale(float deltaTime) {
  engine::Transform& t = transform();
  const engine::Vector3 current = t.localScale();
  // A world target is converted anew in each frame, because the parent's scale or either rotation
  // may have changed since it was set.
  const engine::Vector3 target = keepWScaleTarget ? World2LocalScale(wScale) : lScale;
  const engine::Vector3 scaled =
      MoveTowards(current, target, Step(deltaTime, glm::distance(current, target), delayTime, kMinimumMove));
  t.setLocalScale(scaled);
  if (SquaredDistance(scaled, target) < kArrived) m_ScaleDirty = false;
}
