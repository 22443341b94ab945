#include "framework/helpers/transform_helper.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/constraints.h"

namespace Kestrune::Helpers::TransformHelper {

namespace {
bool Has(TransformConstraint set, TransformConstraint flag) { return (int(set) & int(flag)) != 0; }
}  // namespace

void ResetTransform(engine::Transform& transform) {
  transform.setLocalPosition({0, 0, 0});
  transform.setLocalRotation(engine::Quaternion(1, 0, 0, 0));
  transform.setLocalScale({1, 1, 1});
}

void CloneTransform(engine::Transform& transform, const engine::Transform& target,
                    TransformConstraint constraint, Space space) {
  const bool world = space == Space::World;
  if (Has(constraint, TransformConstraint::Position)) {
    if (world) {
      transform.setPosition(target.position());
    } else {
      transform.setLocalPosition(target.localPosition());
    }
  }
  if (Has(constraint, TransformConstraint::Rotation)) {
    if (world) {
      transform.setRotation(target.rotation());
    } else {
      transform.setLocalRotation(target.localRotation());
    }
  }
  if (Has(constraint, TransformConstraint::Scale)) transform.setLocalScale(target.localScale());
}

void CloneRectTransform(engine::RectTransform& transform, const engine::RectTransform& target) {
  transform.setPivot(target.pivot());
  transform.setSizeDelta(target.sizeDelta());
  transform.setAnchorMin(target.anchorMin());
  transform.setAnchorMax(target.anchorMax());
  transform.setOffsetMin(target.offsetMin());
  transform.setOffsetMax(target.offsetMax());
  transform.setAnchoredPosition3D(target.anchoredPosition3D());
}

}  // namespace Kestrune::Helpers::TransformHelper

namespace TarnwickGames::Utils::TransformExt {

void ResetTransform(engine::Transform& transform) {
  Kestrune::Helpers::TransformHelper::ResetTransform(transform);
}

void CopyTransfrom(engine::Transform& transform, const engine::Transform& other) {
  transform.SetPositionAndRotation(other.position(), other.rotation());
  engine::Vector3 scale = other.lossyScale();
  if (const engine::Transform* parent = transform.parent()) {
    scale = engine::Vector3(glm::inverse(parent->localToWorldMatrix()) * engine::Vector4(scale, 0));
  }
  transform.setLocalScale(scale);
}

void CopyTransfromRecursive(engine::Transform& transform, const engine::Transform& other) {
  // The object first: a child copied before its parent moves would be carried off by the parent.
  CopyTransfrom(transform, other);
  const size_t pairs = std::min(transform.childCount(), other.childCount());
  for (size_t i = 0; i < pairs; ++i) CopyTransfromRecursive(transform.GetChild(i), other.GetChild(i));
}

void CollapseHierarchy(engine::Transform& transform, bool addParentConstraint, engine::Transform* container) {
  engine::Transform* formerParent = transform.parent();
  const std::vector<engine::Transform*> children = transform.children();  // before this object moves
  transform.SetParent(container, true);
  if (addParentConstraint && formerParent) {
    auto& constraint = transform.sceneObject().AddComponent<engine::ParentConstraint>();
    const int source = constraint.AddSource({engine::Ref<engine::Transform>(formerParent), 1});
    // Offsets in the former parent's space hold the object where it is instead of on the parent's pivot.
    const engine::Quaternion parentRotation = formerParent->rotation();
    constraint.SetTranslationOffset(
        source, glm::inverse(parentRotation) * (transform.position() - formerParent->position()));
    constraint.SetRotationOffset(
        source, engine::QuaternionToEuler(glm::inverse(parentRotation) * transform.rotation()));
  }
  for (engine::Transform* child : children) CollapseHierarchy(*child, addParentConstraint, container);
}

void DestroyChildren(engine::Transform& transform) {
  for (size_t i = transform.childCount(); i-- > 0;) engine::Destroy(&transform.GetChild(i).sceneObject());
}

std::vector<engine::Transform*> GetChildren(const engine::Transform& transform) {
  return transform.children();
}

}  // namespace TarnwickGames::Utils::TransformExt
