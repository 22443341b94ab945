/*
 * Collects the roots of layout trees that are out of date and lays each out again in the frame's
 * layout stage. A mark climbs through the parent groups to the outermost one and is stored in
 * s_Dirty; UpdateAll takes that list, orders it by depth and rebuilds tree by tree. Changes of
 * size arrive through the listener set on RectChanges. While s_Rebuilding is set, marks are
 * dropped, because the changes then come from layout itself and would otherwise queue a new pass
 * every frame.
 */
#include "engine/canvas/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler_fit_private.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// Holds each root once. They are Refs because an object may be destroyed between its mark and the
// layout stage.
std::vector<Ref<RectTransform>> s_Dirty;
bool s_CanvasesDirty = true;
bool s_Rebuilding = false;

// An inactive object counts as having nothing enabled. With groupsOnly false the test is wider:
// groups and other controllers, such as fitters, both pass.
bool HasEnabled(const RectTransform& rect, bool groupsOnly) {
  if (!rect.sceneObject().activeInHierarchy()) return false;
  for (Component* component : rect.sceneObject().components()) {
    if (component->IsDestroying() || !component->enabled()) continue;
    if (groupsOnly ? dynamic_cast<LayoutGroup*>(component) != nullptr
                   : dynamic_cast<LayoutController*>(component) != nullptr) {
      return true;
    }
  }
  return false;
}

template <typename T, typename F>
void ForEachEnabled(RectTransform& rect, F&& call) {
  for (Component* component : rect.sceneObject().components()) {
    if (component->IsDestroying() || !component->enabled()) continue;
    if (T* typed = dynamic_cast<T*>(component)) Guarded(component, [&] { call(*typed); });
  }
}

/// Sizes are gathered from the leaves up, so that a group knows its children's sizes.
void Calculate(RectTransform& rect, bool horizontal) {
  if (!rect.sceneObject().activeInHierarchy()) return;
  // Only a group uses its children's sizes, so the walk goes no deeper below an object without
  // one.
  if (HasEnabled(rect, true)) {
    for (Transform* child : rect.children()) {
      if (auto* childRect = dynamic_cast<RectTransform*>(child)) Calculate(*childRect, horizontal);
    }
  }
  ForEachEnabled<LayoutSource>(rect, [horizontal](LayoutSource& source) {
    horizontal ? source.CalculateLayoutInputHorizontal() : source.CalculateLayoutInputVertical();
  });
}

/// Rectangles are set from the root down: a fitter on an object before its group, then the children.
void Control(RectTransform& rect, bool horizontal) {
  // The walk ends at the first object without a controller. Groups further down form trees of
  // their own and are marked separately, just as MarkLayoutForRebuild stops climbing there.
  if (!HasEnabled(rect, false)) return;
  auto run = [horizontal](LayoutController& controller) {
    horizontal ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
  };
  ForEachEnabled<LayoutController>(rect, [&](LayoutController& c) {
    if (!dynamic_cast<LayoutGroup*>(&c)) run(c);
  });
  ForEachEnabled<LayoutGroup>(rect, [&](LayoutGroup& group) { run(group); });
  for (Transform* child : rect.children()) {
    if (auto* childRect = dynamic_cast<RectTransform*>(child)) Control(*childRect, horizontal);
  }
}

// The vertical half must wait for the horizontal one: text that wraps can tell its height only
// once its width is set.
void Rebuild(RectTransform& root) {
  Calculate(root, true);
  Control(root, true);
  Calculate(root, false);
  Control(root, false);
}

void OnRectChanged(RectTransform& rect) {
  if (s_Rebuilding) return;
  if (HasEnabled(rect, false)) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (s_Rebuilding) return;
  RectTransform* root = &rect;
  // With a label in a row, the row in a column and the column in a plain panel, marking the label
  // ends at the column, since the panel has no group.
  while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
    if (!HasEnabled(*parent, true)) break;
    root = parent;
  }
  // If the climb moved, a group is above and needs the pass. If not, the rectangle needs a
  // controller of its own, or there is nothing to lay out.
  if (root == &rect && !HasEnabled(rect, false)) return;
  const Ref<RectTransform> ref(root);
  if (std::find(s_Dirty.begin(), s_Dirty.end(), ref) == s_Dirty.end()) s_Dirty.push_back(ref);
}

void LayoutRebuilder::MarkCanvasesDirty() { s_CanvasesDirty = true; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // A call made during a pass must leave the flag set for the rest of that pass, so only the
  // outermost call clears it.
  const bool outer = !s_Rebuilding;
  s_Rebuilding = true;
  Rebuild(rect);
  if (outer) s_Rebuilding = false;
}

void LayoutRebuilder::UpdateAll() {
  RectChanges::SetListener(&OnRectChanged);
  // Comes before the list is taken, so trees marked because a canvas changed size are still
  // rebuilt in this stage.
  FitRootCanvases();
  s_CanvasesDirty = false;
  for (LayoutGroup* group : LayoutGroup::ActiveGroups()) {
    if (group->ChildrenChanged()) group->SetDirty();
  }
  // Rebuilding a tree may change the size of another that is marked: take the list as it stands.
  std::vector<Ref<RectTransform>> dirty;
  dirty.swap(s_Dirty);
  // Outer trees first, so that an inner tree sees its final size.
  std::vector<std::pair<size_t, RectTransform*>> ordered;
  for (const Ref<RectTransform>& ref : dirty) {
    RectTransform* rect = ref.get();
    if (!rect || rect->IsDestroying()) continue;
    size_t depth = 0;
    // Counts every ancestor, groups or not: a root has depth 0 and its grandchild 2.
    for (const Transform* at = rect->parent(); at; at = at->parent()) ++depth;
    ordered.emplace_back(depth, rect);
  }
  // Trees of equal depth keep the order in which they were marked.
  std::stable_sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.first < b.first; });
  s_Rebuilding = true;
  for (auto& [depth, rect] : ordered) Rebuild(*rect);
  s_Rebuilding = false;
}

void LayoutRebuilder::Reset() {
  s_Dirty.clear();
  s_CanvasesDirty = true;
  s_Rebuilding = false;
}

}  // namespace engine
