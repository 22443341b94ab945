#pragma once
// Resetting and copying transforms: TransformHelper picks what to copy by constraint and space;
// TransformExt copies whole placements, flattens hierarchies and lists or destroys children.

#include <vector>

#include "engine/core/type_registry.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

/// What a copy takes over: a bit set.
ENGINE_ENUM(TransformConstraint, int, None = 0, Position = 1, Rotation = 2, Scale = 4, All = 7)

namespace Kestrune::Helpers {

/// World space, or the parent's local space.
ENGINE_ENUM(Space, int, World = 0, Self = 1)

namespace TransformHelper {

/// Local position zero, no local rotation, local scale one.
void ResetTransform(engine::Transform& transform);
/// Copies from `target` what `constraint` selects; the scale is always the local scale.
void CloneTransform(engine::Transform& transform, const engine::Transform& target,
                    TransformConstraint constraint = TransformConstraint::None, Space space = Space::World);
/// Copies `target`'s pivot, size delta, anchors, offsets and anchored position (with its z), in that
/// order, so that the rectangle ends with the target's layout values.
void CloneRectTransform(engine::RectTransform& transform, const engine::RectTransform& target);

}  // namespace TransformHelper
}  // namespace Kestrune::Helpers

namespace TarnwickGames::Utils::TransformExt {

void ResetTransform(engine::Transform& transform);
/// World position and rotation of `other`; its world scale as this transform's local scale, mapped
/// through the parent.
void CopyTransfrom(engine::Transform& transform, const engine::Transform& other);
/// The transform itself, then its children paired by index up to the smaller count, so that every copy
/// ends in its counterpart's world placement.
void CopyTransfromRecursive(engine::Transform& transform, const engine::Transform& other);
/// Moves the object and every descendant directly under `container` (none: the scene's root), keeping
/// their world placement. With `addParentConstraint` each moved object gets a parent constraint on its
/// former parent, offset so that it stays where it is and follows from there.
void CollapseHierarchy(engine::Transform& transform, bool addParentConstraint,
                       engine::Transform* container = nullptr);
/// Destroys the children's objects at the end of the frame, the last child first.
void DestroyChildren(engine::Transform& transform);
/// The direct children in sibling order.
std::vector<engine::Transform*> GetChildren(const engine::Transform& transform);

}  // namespace TarnwickGames::Utils::TransformExt
