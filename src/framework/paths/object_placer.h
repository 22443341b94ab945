#pragma once
// ObjectPlacer: a level-building aid that fills a shape with copies of one object, as its children,
// so that a designer can regenerate, clear and count them.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace TarnwickGames {

class ObjectPlacer : public engine::Component {
 public:
  /// Replaces every child with a fresh set of copies.
  virtual void UpdatePlacing() = 0;
  /// Destroys every child.
  virtual void Clear() = 0;
  /// How many copies UpdatePlacing makes.
  virtual int GetObjectCount() const = 0;

 protected:
  engine::Ref<engine::SceneObject> objectTemplate;  // what is copied; not a child of the placer
};

}  // namespace TarnwickGames
