#pragma once
// Contact relays: components beside a collider that pass its trigger or collision contacts on to
// listeners, filtered by the other object's tag. The include-only relays also raise content-wired
// events; the include-and-exclude relays keep the list of what is inside.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

class OnTriggerCallback : public engine::Component {
 public:
  engine::Event<engine::Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;
  std::vector<std::string> tagFilter{"Untagged"};
  engine::InspectorEvent<> onTriggerEnterEvent, onTriggerStayEvent, onTriggerExitEvent;

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool Passes(const engine::Collider& other) const;
};

class OnCollisionCallback : public engine::Component {
 public:
  engine::Event<const engine::Collision&> onCollisionEnter, onCollisionStay, onCollisionExit;
  std::vector<std::string> tagFilter{"Untagged"};
  engine::InspectorEvent<> onCollisionEnterEvent, onCollisionStayEvent, onCollisionExitEvent;

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  bool Passes(const engine::Collision& collision) const;
};

class TriggerEvent : public engine::Component {
 public:
  engine::Event<engine::Collider&> OnTriggerEnteredEvent, OnTriggerExitedEvent, OnTriggerStayEvent;
  std::vector<std::string> TagFilter, TagFilterExclude;

  void Serialize(engine::Archive& archive) override;
  /// The live list of colliders inside, not a copy.
  std::vector<engine::Ref<engine::Collider>>& GetEnteredObjects() { return enteredObjects; }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  std::vector<engine::Ref<engine::Collider>> enteredObjects;
};

class ColliderEvent : public engine::Component {
 public:
  engine::Event<const engine::Collision&> OnColliderEnteredEvent, OnColliderExitedEvent, OnColliderStayEvent;
  std::vector<std::string> TagFilter, TagFilterExclude;

  void Serialize(engine::Archive& archive) override;
  /// The live list of collision records of what touches, not a copy.
  std::vector<engine::Collision>& GetEnteredObjects() { return enteredObjects; }

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  std::vector<engine::Collision> enteredObjects;
};

/// Extension operations of scene objects.
namespace GameObjectExt {
/// Sets the layer of the object and, with `setChildren`, of everything below it, depth first.
void SetLayer(engine::SceneObject& object, int layer, bool setChildren = false);
void SetTag(engine::SceneObject& object, const std::string& tag, bool setChildren = false);
}  // namespace GameObjectExt
