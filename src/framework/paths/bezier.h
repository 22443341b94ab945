#pragma once
// Bezier: a chain of control points, each with an incoming and an outgoing handle and a twist point
// above each handle that gives the up direction there. Segment i is the cubic from point i (its outgoing
// handle) to point i + 1 (its incoming handle); a looped curve closes from the last point to the first.
// Evaluating a segment gives a frame: the position on the cubic and a rotation blended from the
// outgoing frame of its start to the incoming frame of its end.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace TarnwickGames {

class Bezier : public engine::Component {
 public:
  /// All positions in the local space of the curve's object.
  struct Point {
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 inTangentHandle{0, 0, -1};
    engine::Vector3 inTangentTwistHandle{0, 1, -1};
    engine::Vector3 outTangentHandle{0, 0, 1};
    engine::Vector3 outTangentTwistHandle{0, 1, 1};

    const engine::Vector3& InTangentPosition() const { return inTangentHandle; }
    const engine::Vector3& OutTangentPosition() const { return outTangentHandle; }
    /// Looking from the point to its outgoing handle, up towards that handle's twist point.
    engine::Quaternion OutRotation() const;
    /// Looking from the incoming handle to the point, up towards that handle's twist point.
    engine::Quaternion InRotation() const;

    void Serialize(engine::Archive& archive);
  };

  void Serialize(engine::Archive& archive) override;

  /// The cubic's point at `t` (not clamped).
  static engine::Vector3 BezierPathCalculation(const engine::Vector3& p0, const engine::Vector3& p1,
                                               const engine::Vector3& p2, const engine::Vector3& p3, float t);

  /// Whether segment `index` exists: 0 ≤ index < count − 1, and index = count − 1 on a looped curve.
  bool HasSegment(int index) const;
  /// The frame of segment `index` at `t` in the curve's local space; false with the identity when the
  /// segment does not exist.
  bool LocalEvaluate(int index, float t, engine::Matrix4& result) const;
  /// The same in world space; a missing segment gives the object's local-to-world matrix.
  bool Evaluate(int index, float t, engine::Matrix4& result) const;

  /// The open curve's length (the closing segment of a loop is left out), each segment measured with
  /// `res` chords; 0 for fewer than two points or `res` below 1.
  float GetApproximateLength(int res) const;
  /// `pointCount` frames at equal distances along the curve, each at the middle of its share of the
  /// length, measured with `res` chords a segment; empty for a count below 1.
  std::vector<engine::Matrix4> GetPoints(int pointCount, int res) const;

  std::vector<Point> controlPoints{Point{}, Point{{0, 0, 1}}};
  bool loop = false;

 private:
  static float GetApproximateLength(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, const engine::Vector3& p3, int res);
  /// The frame at the fraction `t` of the curve's `length`: on the segment whose span strictly contains
  /// that distance, at the distance's share of that segment; the identity when none does.
  engine::Matrix4 GetPoint(float length, float t, int res) const;
};

}  // namespace TarnwickGames
