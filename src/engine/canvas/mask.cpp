/*
 * Works out what the masks above an object leave visible by walking up its parents and
 * intersecting the world rectangles of the enabled masks.
 */
#include "engine/canvas/mask.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"

namespace engine {

void Mask::Serialize(Archive& archive) { archive.Field("m_ShowMaskGraphic", m_ShowMaskGraphic); }

void RectMask2D::Serialize(Archive& archive) { archive.Field("m_Padding", m_Padding); }

std::optional<Rect> ClipRectAbove(const Transform& transform) {
  std::optional<Rect> clip;
  for (const Transform* at = transform.parent(); at; at = at->parent()) {
    const auto* rect = dynamic_cast<const RectTransform*>(at);
    if (!rect) continue;
    const SceneObject& object = rect->sceneObject();
    std::optional<Rect> own;
    // A rotated mask clips to the upright box around it, since WorldRect is aligned to the axes.
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled()) own = rect->WorldRect();
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
      Rect world = rect->WorldRect();
      const Vector3 scale = rect->lossyScale();
      const Vector4 pad = mask->padding();
      // Padding is in local units, so it is scaled first: 10 on the left at scale 2 moves the edge
      // by 20.
      world = Rect::MinMax(world.min() + Vector2(pad.x * scale.x, pad.y * scale.y),
                           world.max() - Vector2(pad.z * scale.x, pad.w * scale.y));
      // Padding wider than the rectangle would give a negative size; it becomes an empty rectangle
      // instead.
      world.width = std::max(world.width, 0.0f);
      world.height = std::max(world.height, 0.0f);
      own = own ? own->Intersect(world) : world;
    }
    if (own) clip = clip ? clip->Intersect(*own) : *own;
  }
  return clip;
}

}  // namespace engine
