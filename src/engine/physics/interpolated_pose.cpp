#include "engine/physics/interpolated_pose.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/constraints.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

Matrix4 Pose(const Vector3& position, const Quaternion& rotation) {
  return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
}

/// How far drawing moves what the body carries: from its pose at the last step to its interpolated one.
std::optional<Matrix4> Shift(const Rigidbody& body) {
  if (body.interpolation() == RigidbodyInterpolation::None || !body.isActiveAndEnabled() ||
      body.isKinematic())
    return std::nullopt;
  const Transform& at = body.transform();
  return Pose(body.interpolatedPosition(), body.interpolatedRotation()) *
         glm::inverse(Pose(at.position(), at.rotation()));
}

/// The body that a parent constraint makes its object follow, when it follows one source fully.
const Rigidbody* Followed(const SceneObject& object) {
  const ParentConstraint* follow = object.GetComponent<ParentConstraint>();
  if (!follow || !follow->isActiveAndEnabled() || !follow->constraintActive() || follow->weight() < 1 ||
      follow->sourceCount() != 1)
    return nullptr;
  const Transform* source = follow->GetSource(0).sourceTransform.get();
  return source ? source->sceneObject().GetComponent<Rigidbody>() : nullptr;
}

}  // namespace

std::optional<Matrix4> InterpolatedDrawPose(const Transform& transform) {
  // The nearest body above decides: a body that does not interpolate draws what it carries as it is.
  for (const Transform* at = &transform; at; at = at->parent()) {
    const SceneObject& object = at->sceneObject();
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    if (!body) body = Followed(object);
    if (!body) continue;
    std::optional<Matrix4> shift = Shift(*body);
    if (!shift) return std::nullopt;
    return *shift * transform.localToWorldMatrix();
  }
  return std::nullopt;
}

}  // namespace engine
