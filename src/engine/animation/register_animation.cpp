/*
 * Makes the animation types known to the registry, installs model drawing and adds two world
 * stages, one that advances animators and one that clears animation state.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/human_bones.h"
#include "engine/animation/model.h"
#include "engine/animation/model_mesh.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

void RegisterAnimation() {
  // Later calls do nothing, so the stages are not added twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  TypeRegistry::Enum<HumanBodyBones>("HumanBodyBones");
  TypeRegistry::Enum<AnimatorParameterType>("AnimatorParameterType");
  TypeRegistry::Enum<AnimatorConditionMode>("AnimatorConditionMode");
  TypeRegistry::Enum<BlendTreeType>("BlendTreeType");
  TypeRegistry::Component<Animator>("Animator");
  TypeRegistry::Asset<AnimatorController>("AnimatorController");
  InstallModelDrawing();
  World::AddStage(Stage::Animation, "animation", [] {
    Animator::UpdateAll(Time::deltaTime());
    Animator::PoseHeld();
  });
  // Clears both caches along with the animators: the parsed models and the meshes built from them.
  World::AddStage(Stage::Reset, "animation", [] {
    Animator::ResetAll();
    Models::Reset();
    ResetModelMeshes();
  });
}

}  // namespace engine
