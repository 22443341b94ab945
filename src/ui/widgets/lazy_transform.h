#pragma once
// LazyTransform: targets for position, rotation and scale, in world space or relative to the parent,
// that the object approaches after every frame's updates instead of jumping. Each frame covers the
// fraction (frame time / delayTime) of what remains, and at least a small fixed step, so every move ends.
// In mode Immediately the same setters act at once.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace lazy_transform_detail {
ENGINE_ENUM(UpdateMode, int32_t, Lazy = 0, Immediately = 1)
}

class LazyTransform : public engine::Component {
 public:
  using UpdateMode = lazy_transform_detail::UpdateMode;

  void Serialize(engine::Archive& archive) override {
    archive.Field("delayTime", delayTime);
    archive.Field("updateMode", updateMode);
  }

  // Each read gives the stored target; each write sets it as the update mode says.
  const engine::Vector3& LocalPosition() const { return lPosition; }
  void SetLocalPosition(const engine::Vector3& value);
  const engine::Quaternion& LocalRotation() const { return lRotation; }
  void SetLocalRotation(const engine::Quaternion& value);
  const engine::Vector3& LocalScale() const { return lScale; }
  void SetLocalScale(const engine::Vector3& value);
  const engine::Vector3& Position() const { return wPosition; }
  void SetPosition(const engine::Vector3& value);
  const engine::Quaternion& Rotation() const { return wRotation; }
  void SetRotation(const engine::Quaternion& value);
  const engine::Vector3& Scale() const { return wScale; }
  void SetScale(const engine::Vector3& value);

  /// The local scale that gives this world scale under the parent, as axis lengths (never negative).
  engine::Vector3 World2LocalScale(const engine::Vector3& worldScale) const;
  /// Position and rotation stop where they stand; a scale that follows a world target keeps moving.
  void Stop();

  bool positionDirty() const { return m_PositionDirty; }
  bool rotationDirty() const { return m_RotationDirty; }
  bool scaleDirty() const { return m_ScaleDirty; }

  float delayTime = 0.5f;  // seconds of game time
  UpdateMode updateMode = UpdateMode::Lazy;

 protected:
  void OnLateFrame() override;

 private:
  void StepPosition(float deltaTime);
  void StepRotation(float deltaTime);
  void StepScale(float deltaTime);

  engine::Vector3 lPosition{0, 0, 0};
  engine::Quaternion lRotation{0, 0, 0, 0};
  engine::Vector3 lScale{0, 0, 0};
  engine::Vector3 wPosition{0, 0, 0};
  engine::Quaternion wRotation{0, 0, 0, 0};
  engine::Vector3 wScale{0, 0, 0};
  bool keepWPositionTarget = true;
  bool keepWRotationTarget = true;
  bool keepWScaleTarget = true;
  bool m_PositionDirty = false;
  bool m_RotationDirty = false;
  bool m_ScaleDirty = false;
};
