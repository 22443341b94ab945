#pragma once
// Where a scene object is: local position, rotation and scale under a parent, with the world matrix
// cached until something above it moves.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Works out the local poses of some transforms only when they are read: an animator whose figure
/// nothing draws poses the bones that something hangs on only once their placement is asked for.
class PoseSource {
 public:
  /// Brings the poses it gives up to date; called before a dirty transform of its reads its placement.
  virtual void PoseBeforeRead() = 0;

 protected:
  ~PoseSource() = default;
};

class Transform : public Component {
 public:
  void Serialize(Archive& archive) override;

  // World space.
  Vector3 position() const;
  void setPosition(const Vector3& position);
  Quaternion rotation() const;
  void setRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const;  // degrees
  void setEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  // Parent space.
  const Vector3& localPosition() const {
    PoseBeforeRead();
    return m_LocalPosition;
  }
  void setLocalPosition(const Vector3& position);
  const Quaternion& localRotation() const {
    PoseBeforeRead();
    return m_LocalRotation;
  }
  void setLocalRotation(const Quaternion& rotation);
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(const Vector3& degrees);
  const Vector3& localScale() const {
    PoseBeforeRead();
    return m_LocalScale;
  }
  void setLocalScale(const Vector3& scale);
  /// All three at once, marking the tree below once, and not at all when nothing changed; each value
  /// that is not a number is refused on its own, as its setter would.
  void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  Vector3 forward() const;  // +z
  Vector3 right() const;    // +x
  Vector3 up() const;       // +y
  void setForward(const Vector3& direction);

  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;

  void Translate(const Vector3& translation, bool inWorldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);

  // Hierarchy.
  Transform* parent() const { return m_Parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  size_t childCount() const { return m_Children.size(); }
  Transform& GetChild(size_t index) const;  // throws std::out_of_range
  const std::vector<Transform*>& children() const { return m_Children; }
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A child by name, or a path of names separated by "/"; null when there is none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  /// Counts changes of this transform and those above it: a cheap "has it moved" test.
  uint64_t version() const;

  /// What poses this transform on demand, or null. Its owner clears it before going away.
  PoseSource* poseSource() const { return m_PoseSource; }
  void setPoseSource(PoseSource* source) { m_PoseSource = source; }
  /// Marks this transform and the tree below as moved, without a change of its own: what poses them
  /// has new poses to give when they are next read.
  void MarkStale();

 protected:
  /// Called on this transform and every descendant when its world placement changes, once a subclass
  /// has asked for it with ReportChanges.
  virtual void OnTransformChanged() {}
  void ReportChanges() { m_ReportsChanges = true; }

 private:
  friend class SceneObject;
  void MarkDirty();
  void DetachFromParent();
  /// Lets the pose source give this transform its pose before its placement is read.
  void PoseBeforeRead() const {
    if (m_PoseSource && m_WorldDirty) m_PoseSource->PoseBeforeRead();
  }

  // What marking a moved tree reads and writes comes first and together: a figure that moves marks
  // every transform below it each frame.
  std::vector<Transform*> m_Children;
  Transform* m_Parent = nullptr;  // engine-internal links; kept valid by destruction's detach
  uint64_t m_Version = 0;
  mutable bool m_WorldDirty = true;
  bool m_ReportsChanges = false;
  PoseSource* m_PoseSource = nullptr;
  Vector3 m_LocalPosition{0, 0, 0};
  Quaternion m_LocalRotation{1, 0, 0, 0};
  Vector3 m_LocalScale{1, 1, 1};
  mutable Matrix4 m_World{1.0f};
};

/// Euler angles in degrees, applied z, then x, then y.
Quaternion EulerToQuaternion(const Vector3& degrees);
Vector3 QuaternionToEuler(const Quaternion& rotation);
/// A rotation whose +z looks along `forward`; NaN or zero-length input gives no rotation.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

}  // namespace engine
