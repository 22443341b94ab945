/*
 * Folds the settings of the groups on an object and its ancestors into one Effect, recomputed on
 * each call. Every setter moves the counter that all groups share, even when the value stays the
 * same.
 */
#include "engine/canvas/canvas_group.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {

void CanvasGroup::Serialize(Archive& archive) {
  archive.Field("m_Alpha", m_Alpha);
  archive.Field("m_Interactable", m_Interactable);
  archive.Field("m_BlocksRaycasts", m_BlocksRaycasts);
  archive.Field("m_IgnoreParentGroups", m_IgnoreParentGroups);
  // Reading writes the fields past the setters, so the counter is moved here; writing changes
  // nothing.
  if (archive.IsReading()) ++s_Version;
}

void CanvasGroup::setAlpha(float alpha) {
  m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
  ++s_Version;
}

void CanvasGroup::setInteractable(bool value) {
  m_Interactable = value;
  ++s_Version;
}

void CanvasGroup::setBlocksRaycasts(bool value) {
  m_BlocksRaycasts = value;
  ++s_Version;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& transform) {
  Effect effect;
  for (const Transform* at = &transform; at; at = at->parent()) {
    bool stop = false;
    for (Component* component : at->sceneObject().components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component);
      // A skipped group's m_IgnoreParentGroups does not count either.
      if (!group || group->IsDestroying() || !group->enabled()) continue;
      effect.alpha *= group->m_Alpha;
      effect.interactable = effect.interactable && group->m_Interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->m_BlocksRaycasts;
      stop = stop || group->m_IgnoreParentGroups;
    }
    // Alpha 0.5 under a parent's 0.5 gives 0.25, or 0.5 if the lower group ignores its parents.
    if (stop) break;
  }
  return effect;
}

}  // namespace engine
