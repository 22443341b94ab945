/*
 * Hooks the tween update and reset into the world's stages and registers the tween enums; the
 * static flag makes later calls do nothing, so no stage is added twice.
 */
#include "engine/tween/register_tweens.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

void RegisterTweens() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TypeRegistry::Enum<Ease>("Ease");
  TypeRegistry::Enum<LoopType>("LoopType");
  World::AddStage(Stage::Tweens, "tweens", [] { Tweens::Update(); });
  World::AddStage(Stage::Reset, "tweens", [] { Tweens::Reset(); });
}

}  // namespace engine
