/*
 * Answers how large a rectangle wants to be by polling the enabled layout sources on its object
 * and letting priority settle disagreements. LayoutElement is one such source, and changes to it
 * mark its rectangle for a rebuild instead of laying anything out on the spot.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"

namespace engine {

void LayoutElement::Serialize(Archive& archive) {
  archive.Field("m_IgnoreLayout", m_IgnoreLayout);
  archive.Field("m_MinWidth", m_MinWidth);
  archive.Field("m_MinHeight", m_MinHeight);
  archive.Field("m_PreferredWidth", m_PreferredWidth);
  archive.Field("m_PreferredHeight", m_PreferredHeight);
  archive.Field("m_FlexibleWidth", m_FlexibleWidth);
  archive.Field("m_FlexibleHeight", m_FlexibleHeight);
  archive.Field("m_LayoutPriority", m_LayoutPriority);
}

void LayoutElement::Changed() {
  // An object with a plain transform has no rectangle to lay out, so the change is dropped.
  if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Setting the value a field already holds returns early and causes no rebuild.
#define LAYOUT_SETTER(Name, field)        \
  void LayoutElement::Name(float value) { \
    if (field == value) return;           \
    field = value;                        \
    Changed();                            \
  }
LAYOUT_SETTER(setMinWidth, m_MinWidth)
LAYOUT_SETTER(setMinHeight, m_MinHeight)
LAYOUT_SETTER(setPreferredWidth, m_PreferredWidth)
LAYOUT_SETTER(setPreferredHeight, m_PreferredHeight)
LAYOUT_SETTER(setFlexibleWidth, m_FlexibleWidth)
#undef LAYOUT_SETTER

namespace {

using Getter = float (LayoutSource::*)() const;

/// The value of the highest-priority source with an opinion; the larger one among equals.
float Property(const RectTransform& rect, Getter getter, float fallback) {
  float result = fallback;
  int priority = std::numeric_limits<int>::min();
  for (Component* component : rect.sceneObject().components()) {
    if (component->IsDestroying() || !component->enabled()) continue;
    auto* source = dynamic_cast<LayoutSource*>(component);
    if (!source) continue;
    const float value = (source->*getter)();
    // Skipped before priorities are compared, so a high-priority source without an opinion does
    // not hide a lower one. With 80 at priority 0 and -1 at priority 1 the result is 80; if the
    // second says 50, the result is 50, although it is smaller.
    if (value < 0) continue;
    const int sourcePriority = source->layoutPriority();
    if (sourcePriority > priority) {
      priority = sourcePriority;
      result = value;
    } else if (sourcePriority == priority && value > result) {
      result = value;
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, axis == 0 ? &LayoutSource::minWidth : &LayoutSource::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred =
      Property(rect, axis == 0 ? &LayoutSource::preferredWidth : &LayoutSource::preferredHeight, 0);
  // The two sizes may come from different sources, so the preferred one is raised to the minimum:
  // 100 and 60 give 100.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, axis == 0 ? &LayoutSource::flexibleWidth : &LayoutSource::flexibleHeight, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  // An object may hold several of these elements; one enabled element that asks to be ignored is
  // enough.
  for (LayoutElement* element : rect.sceneObject().GetComponents<LayoutElement>()) {
    if (element->enabled() && element->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace engine
