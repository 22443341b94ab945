#include "framework/helpers/transform_data.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/transform.h"

namespace {

constexpr float kFullTurn = 360;  // degrees

engine::Vector3 EulerInOneTurn(const engine::Quaternion& rotation) {
  engine::Vector3 degrees = engine::QuaternionToEuler(rotation);
  for (int i = 0; i < 3; ++i) {
    degrees[i] = std::fmod(degrees[i], kFullTurn);
    if (degrees[i] < 0) degrees[i] += kFullTurn;
    if (degrees[i] >= kFullTurn) degrees[i] -= kFullTurn;  // -1e-6 + 360 rounds to 360
  }
  return degrees;
}

}  // namespace

TransformData::TransformData(const engine::Vector3& position, const engine::Quaternion& rotation,
                             const engine::Vector3& scale)
    : m_Position(position), m_EulerAngles(EulerInOneTurn(rotation)), m_LocalScale(scale) {}

TransformData::TransformData(const engine::Vector3& position, const engine::Vector3& eulerAngles,
                             const engine::Vector3& scale)
    : m_Position(position), m_EulerAngles(eulerAngles), m_LocalScale(scale) {}

engine::Quaternion TransformData::rotation() const { return engine::EulerToQuaternion(m_EulerAngles); }

void TransformData::setRotation(const engine::Quaternion& rotation) {
  m_EulerAngles = EulerInOneTurn(rotation);
}

void TransformData::Serialize(engine::Archive& archive) {
  archive.Field("m_Position", m_Position);
  archive.Field("m_EulerAngles", m_EulerAngles);
  archive.Field("m_LocalScale", m_LocalScale);
}

RectTransformData::RectTransformData(const engine::RectTransform& rectTransform) {
  RetrieveDataFrom(rectTransform);
}

void RectTransformData::RetrieveDataFrom(const engine::RectTransform& rectTransform) {
  m_AnchoredPosition3D = rectTransform.anchoredPosition3D();
  m_AnchorMin = rectTransform.anchorMin();
  m_AnchorMax = rectTransform.anchorMax();
  m_SizeDelta = rectTransform.sizeDelta();
  m_Pivot = rectTransform.pivot();
  m_OffsetMin = rectTransform.offsetMin();
  m_OffsetMax = rectTransform.offsetMax();
}

void RectTransformData::ApplyDataTo(engine::RectTransform& rectTransform) const {
  rectTransform.setAnchoredPosition3D(m_AnchoredPosition3D);
  rectTransform.setAnchorMin(m_AnchorMin);
  rectTransform.setAnchorMax(m_AnchorMax);
  rectTransform.setSizeDelta(m_SizeDelta);
  rectTransform.setPivot(m_Pivot);
  rectTransform.setOffsetMin(m_OffsetMin);
  rectTransform.setOffsetMax(m_OffsetMax);
}

void RectTransformData::Serialize(engine::Archive& archive) {
  archive.Field("m_AnchoredPosition3D", m_AnchoredPosition3D);
  archive.Field("m_AnchorMin", m_AnchorMin);
  archive.Field("m_AnchorMax", m_AnchorMax);
  archive.Field("m_SizeDelta", m_SizeDelta);
  archive.Field("m_Pivot", m_Pivot);
  archive.Field("m_OffsetMin", m_OffsetMin);
  archive.Field("m_OffsetMax", m_OffsetMax);
}
