#pragma once
// Snapshots of a placement that a component or an asset can store and apply later: TransformData for
// a 3D position, rotation and scale, RectTransformData for an interface rectangle's layout values.

#include "engine/core/math.h"

namespace engine {
class Archive;
class RectTransform;
}  // namespace engine

class TransformData {
 public:
  TransformData() = default;
  /// Keeps the rotation as Euler angles in degrees, each in 0 .. 360.
  TransformData(const engine::Vector3& position, const engine::Quaternion& rotation,
                const engine::Vector3& scale);
  TransformData(const engine::Vector3& position, const engine::Vector3& eulerAngles,
                const engine::Vector3& scale);
  /// At the origin, unrotated, at scale one.
  static TransformData Default() { return TransformData(); }

  const engine::Vector3& position() const { return m_Position; }
  void setPosition(const engine::Vector3& position) { m_Position = position; }
  engine::Quaternion rotation() const;
  void setRotation(const engine::Quaternion& rotation);
  const engine::Vector3& eulerAngles() const { return m_EulerAngles; }  // degrees
  const engine::Vector3& scale() const { return m_LocalScale; }
  void setScale(const engine::Vector3& scale) { m_LocalScale = scale; }

  void Serialize(engine::Archive& archive);

 private:
  engine::Vector3 m_Position{0, 0, 0};
  engine::Vector3 m_EulerAngles{0, 0, 0};  // degrees
  engine::Vector3 m_LocalScale{1, 1, 1};
};

/// The layout values of an interface rectangle, in the order they are applied: the offsets come last
/// and decide the final edges.
class RectTransformData {
 public:
  RectTransformData() = default;
  /// Reads the rectangle's values, as RetrieveDataFrom does.
  explicit RectTransformData(const engine::RectTransform& rectTransform);

  /// Reads the seven values from the rectangle, in field order.
  void RetrieveDataFrom(const engine::RectTransform& rectTransform);
  /// Writes them to the rectangle in field order; the offsets, written last, decide its edges.
  void ApplyDataTo(engine::RectTransform& rectTransform) const;

  const engine::Vector3& anchoredPosition3D() const { return m_AnchoredPosition3D; }
  void setAnchoredPosition3D(const engine::Vector3& value) { m_AnchoredPosition3D = value; }
  engine::Vector2 anchoredPosition() const { return {m_AnchoredPosition3D.x, m_AnchoredPosition3D.y}; }
  /// Sets x and y, and z to 0.
  void setAnchoredPosition(const engine::Vector2& value) { m_AnchoredPosition3D = {value.x, value.y, 0}; }
  const engine::Vector2& anchorMin() const { return m_AnchorMin; }
  void setAnchorMin(const engine::Vector2& value) { m_AnchorMin = value; }
  const engine::Vector2& anchorMax() const { return m_AnchorMax; }
  void setAnchorMax(const engine::Vector2& value) { m_AnchorMax = value; }
  const engine::Vector2& sizeDelta() const { return m_SizeDelta; }
  void setSizeDelta(const engine::Vector2& value) { m_SizeDelta = value; }
  const engine::Vector2& pivot() const { return m_Pivot; }
  void setPivot(const engine::Vector2& value) { m_Pivot = value; }
  const engine::Vector2& offsetMin() const { return m_OffsetMin; }
  void setOffsetMin(const engine::Vector2& value) { m_OffsetMin = value; }
  const engine::Vector2& offsetMax() const { return m_OffsetMax; }
  void setOffsetMax(const engine::Vector2& value) { m_OffsetMax = value; }

  void Serialize(engine::Archive& archive);

 private:
  engine::Vector3 m_AnchoredPosition3D{0, 0, 0};
  engine::Vector2 m_AnchorMin{0, 0};
  engine::Vector2 m_AnchorMax{0, 0};
  engine::Vector2 m_SizeDelta{0, 0};
  engine::Vector2 m_Pivot{0, 0};
  engine::Vector2 m_OffsetMin{0, 0};
  engine::Vector2 m_OffsetMax{0, 0};
};
