/*
 * Passes trigger and collision contacts on to listeners once the other object's tag has been
 * checked against the component's lists. The include-only relays raise an event for code, then one
 * wired in content, and keep no record. The include-and-exclude relays also maintain
 * enteredObjects, which enter adds to and exit removes from, while stay only raises. Each contact
 * handler filters first, so a rejected contact changes no list and reaches no listener.
 */
#include "framework/physics/contact_relays.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"

namespace {

// The match is on the whole tag, case included; an empty list matches nothing, so callers that
// want empty to mean "no restriction" must test for it themselves.
bool Listed(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

/// Empty include list: everything; a tag in both lists is dropped.
bool IncludedNotExcluded(const std::vector<std::string>& include, const std::vector<std::string>& exclude,
                         const std::string& tag) {
  // With include {"Player", "Enemy"} and exclude {"Enemy"}, "Player" passes, "Enemy" fails the
  // second half and "Prop" the first; with both lists empty all three pass.
  return (include.empty() || Listed(include, tag)) && (exclude.empty() || !Listed(exclude, tag));
}

// The result is a reference, so the fallback for a collision without another object is static: a
// local string would be gone by the time the caller compares it.
const std::string& TagOf(const engine::Collision& collision) {
  static const std::string kNone;
  engine::SceneObject* other = collision.sceneObject();
  return other ? other->tag() : kNone;
}

}  // namespace

// --- include-only relays ---

void OnTriggerCallback::Serialize(engine::Archive& archive) {
  archive.Field("tagFilter", tagFilter);
  archive.Field("onTriggerEnterEvent", onTriggerEnterEvent);
  archive.Field("onTriggerStayEvent", onTriggerStayEvent);
  archive.Field("onTriggerExitEvent", onTriggerExitEvent);
}

bool OnTriggerCallback::Passes(const engine::Collider& other) const {
  // An empty tagFilter lets nothing through here, unlike the include list of TriggerEvent and
  // ColliderEvent, where empty admits everything.
  return Listed(tagFilter, other.sceneObject().tag());
}

void OnTriggerCallback::OnTriggerEnter(engine::Collider& other) {
  if (!Passes(other)) return;
  // Listeners in code run before the content-wired event, which carries no argument: only the
  // former learn which collider it was.
  onTriggerEnter.Raise(other);
  onTriggerEnterEvent.Invoke();
}

void OnTriggerCallback::OnTriggerStay(engine::Collider& other) {
  if (!Passes(other)) return;
  onTriggerStay.Raise(other);
  onTriggerStayEvent.Invoke();
}

void OnTriggerCallback::OnTriggerExit(engine::Collider& other) {
  if (!Passes(other)) return;
  onTriggerExit.Raise(other);
  onTriggerExitEvent.Invoke();
}

void OnCollisionCallback::Serialize(engine::Archive& archive) {
  archive.Field("tagFilter", tagFilter);
  archive.Field("onCollisionEnterEvent", onCollisionEnterEvent);
  archive.Field("onCollisionStayEvent", onCollisionStayEvent);
  archive.Field("onCollisionExitEvent", onCollisionExitEvent);
}

bool OnCollisionCallback::Passes(const engine::Collision& collision) const {
  return Listed(tagFilter, TagOf(collision));
}

void OnCollisionCallback::OnCollisionEnter(const engine::Collision& collision) {
  if (!Passes(collision)) return;
  onCollisionEnter.Raise(collision);
  onCollisionEnterEvent.Invoke();
}

void OnCollisionCallback::OnCollisionStay(const engine::Collision& collision) {
  if (!Passes(collision)) return;
  onCollisionStay.Raise(collision);
  onCollisionStayEvent.Invoke();
}

void OnCollisionCallback::OnCollisionExit(const engine::Collision& collision) {
  if (!Passes(collision)) return;
  onCollisionExit.Raise(collision);
  onCollisionExitEvent.Invoke();
}

// --- include-and-exclude relays ---

void TriggerEvent::Serialize(engine::Archive& archive) {
  archive.Field("TagFilter", TagFilter);
  archive.Field("TagFilterExclude", TagFilterExclude);
}

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
  if (!IncludedNotExcluded(TagFilter, TagFilterExclude, other.sceneObject().tag())) return;
  // Recorded before the event is raised, so a listener that reads GetEnteredObjects already finds
  // the newcomer.
  enteredObjects.emplace_back(other);
  OnTriggerEnteredEvent.Raise(other);
}

void TriggerEvent::OnTriggerStay(engine::Collider& other) {
  if (!IncludedNotExcluded(TagFilter, TagFilterExclude, other.sceneObject().tag())) return;
  OnTriggerStayEvent.Raise(other);
}

void TriggerEvent::OnTriggerExit(engine::Collider& other) {
  if (!IncludedNotExcluded(TagFilter, TagFilterExclude, other.sceneObject().tag())) return;
  auto it = std::find(enteredObjects.begin(), enteredObjects.end(), engine::Ref<engine::Collider>(other));
  // At most one entry goes per exit, and before the event, so listeners see the list without it.
  // An exit with no matching entry is still raised.
  if (it != enteredObjects.end()) enteredObjects.erase(it);
  OnTriggerExitedEvent.Raise(other);
}

void ColliderEvent::Serialize(engine::Archive& archive) {
  archive.Field("TagFilter", TagFilter);
  archive.Field("TagFilterExclude", TagFilterExclude);
}

void ColliderEvent::OnCollisionEnter(const engine::Collision& collision) {
  if (!IncludedNotExcluded(TagFilter, TagFilterExclude, TagOf(collision))) return;
  // Stores a copy of the record as it was on entry; stay contacts do not refresh it.
  enteredObjects.push_back(collision);
  OnColliderEnteredEvent.Raise(collision);
}

void ColliderEvent::OnCollisionStay(const engine::Collision& collision) {
  if (!IncludedNotExcluded(TagFilter, TagFilterExclude, TagOf(collision))) return;
  OnColliderStayEvent.Raise(collision);
}

void ColliderEvent::OnCollisionExit(const engine::Collision& collision) {
  if (!IncludedNotExcluded(TagFilter, TagFilterExclude, TagOf(collision))) return;
  // Records of one contact are equal: they name the same other collider.
  auto it = std::find(enteredObjects.begin(), enteredObjects.end(), collision);
  if (it != enteredObjects.end()) enteredObjects.erase(it);
  OnColliderExitedEvent.Raise(collision);
}

// --- layer and tag ---

namespace GameObjectExt {

void SetLayer(engine::SceneObject& object, int layer, bool setChildren) {
  object.setLayer(layer);
  if (!setChildren) return;
  // Passes true on, since the parameter's default of false would stop the walk at the direct
  // children.
  for (size_t i = 0; i < object.ChildCount(); ++i) SetLayer(object.ChildAt(i), layer, true);
}

void SetTag(engine::SceneObject& object, const std::string& tag, bool setChildren) {
  object.setTag(tag);
  if (!setChildren) return;
  // The same walk as in SetLayer: the object itself is changed first, then each child with its
  // whole subtree.
  for (size_t i = 0; i < object.ChildCount(); ++i) SetTag(object.ChildAt(i), tag, true);
}

}  // namespace GameObjectExt
