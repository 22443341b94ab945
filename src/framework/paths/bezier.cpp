#include "framework/paths/bezier.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/archive.h"
#include "engine/core/transform.h"

namespace TarnwickGames {
namespace {

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;

/// Blends two rotations along the shorter way and normalises, `t` clamped to 0 … 1.
Quaternion NormalizedLerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

Quaternion Bezier::Point::OutRotation() const {
  return engine::LookRotation(outTangentHandle - position, outTangentTwistHandle - outTangentHandle);
}

Quaternion Bezier::Point::InRotation() const {
  return engine::LookRotation(position - inTangentHandle, inTangentTwistHandle - inTangentHandle);
}

void Bezier::Point::Serialize(engine::Archive& archive) {
  archive.Field("position", position);
  archive.Field("inTangentHandle", inTangentHandle);
  archive.Field("inTangentTwistHandle", inTangentTwistHandle);
  archive.Field("outTangentHandle", outTangentHandle);
  archive.Field("outTangentTwistHandle", outTangentTwistHandle);
}

void Bezier::Serialize(engine::Archive& archive) {
  archive.Field("controlPoints", controlPoints);
  archive.Field("loop", loop);
}

Vector3 Bezier::BezierPathCalculation(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, float t) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

bool Bezier::HasSegment(int index) const {
  const int count = int(controlPoints.size());
  return index >= 0 && (index < count - 1 || (loop && index == count - 1));
}

bool Bezier::LocalEvaluate(int index, float t, Matrix4& result) const {
  if (!HasSegment(index)) {
    result = Matrix4(1.0f);
    return false;
  }
  const Point& a = controlPoints[size_t(index)];
  const Point& b = controlPoints[size_t(index + 1) % controlPoints.size()];
  const Vector3 position =
      BezierPathCalculation(a.position, a.outTangentHandle, b.inTangentHandle, b.position, t);
  const Quaternion rotation = NormalizedLerp(a.OutRotation(), b.InRotation(), t);
  result = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
  return true;
}

bool Bezier::Evaluate(int index, float t, Matrix4& result) const {
  Matrix4 local;
  const bool found = LocalEvaluate(index, t, local);
  result = transform().localToWorldMatrix() * local;
  return found;
}

float Bezier::GetApproximateLength(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                   int res) {
  if (res < 1) return 0;
  float length = 0;
  for (int i = 0; i < res; ++i) {
    length += glm::distance(BezierPathCalculation(p0, p1, p2, p3, float(i + 1) / float(res)),
                            BezierPathCalculation(p0, p1, p2, p3, float(i) / float(res)));
  }
  return length;
}

float Bezier::GetApproximateLength(int res) const {
  float length = 0;
  for (size_t i = 0; i + 1 < controlPoints.size(); ++i) {
    const Point& a = controlPoints[i];
    const Point& b = controlPoints[i + 1];
    length += GetApproximateLength(a.position, a.outTangentHandle, b.inTangentHandle, b.position, res);
  }
  return length;
}

std::vector<Matrix4> Bezier::GetPoints(int pointCount, int res) const {
  std::vector<Matrix4> points;
  if (pointCount < 1) return points;
  const float length = GetApproximateLength(res);
  points.reserve(size_t(pointCount));
  for (int k = 0; k < pointCount; ++k)
    points.push_back(GetPoint(length, (float(k) + 0.5f) / float(pointCount), res));
  return points;
}

Matrix4 Bezier::GetPoint(float length, float t, int res) const {
  const float wanted = length * t;
  float start = 0;
  for (size_t i = 0; i + 1 < controlPoints.size(); ++i) {
    const Point& a = controlPoints[i];
    const Point& b = controlPoints[i + 1];
    const float segment =
        GetApproximateLength(a.position, a.outTangentHandle, b.inTangentHandle, b.position, res);
    if (wanted > start && wanted < start + segment) {
      Matrix4 frame;
      LocalEvaluate(int(i), (wanted - start) / segment, frame);
      return frame;
    }
    start += segment;
  }
  return Matrix4(1.0f);
}

}  // namespace TarnwickGames
