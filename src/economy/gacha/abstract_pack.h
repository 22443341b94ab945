#pragma once
// AbstractPack: the 3D model of a pack as the pack opening shows it, on the root of the object template
// that a GachaPack names: the model that drops and opens, its landing effect and shadow, where the drop
// starts and ends, how the opening's camera looks at it, the light that bursts out and its animator.
// The animator carries the triggers "DropBox" (the drop starts), "FirstOpen" (the bag opens for its
// first card) and "Open" (it lets out a following card), and the float "OpenSpeed" (1 while a card flies
// out, 3 once it is shown).

#include "economy/pack_opening/bag_drop_on_ground_fx.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

class AbstractPack : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Transform* packTransform() const { return packModel.get(); }
  engine::SceneObject* packGameObject() const;

  engine::Ref<engine::Transform> packModel;
  engine::Ref<TarnwickGames::UnpackAnimation::BagDropOnGroundFX> packDropOnGroundFX;
  engine::Ref<engine::SceneObject> packShadow;
  engine::Ref<engine::SceneObject> startDropPoint;  // its position is used
  engine::Ref<engine::SceneObject> endDropPoint;
  engine::Ref<engine::SceneObject> startCamDropRot;  // its rotation is used
  engine::Ref<engine::SceneObject> endCamDropRot;
  engine::Ref<engine::SceneObject> packCenterCamRot;
  engine::Ref<engine::ParticleSystem> lightFX;
  engine::Ref<engine::Animator> packAnimator;
};
