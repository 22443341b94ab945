#include "engine/register.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/tween/register_tweens.h"

namespace engine {

void RegisterEngine() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TypeRegistry::SetModule("engine");
  TypeInfo& transform = TypeRegistry::Component<Transform>("Transform");
  (void)transform;
  TypeRegistry::Enum<LoadSceneMode>("LoadSceneMode");
  RegisterTweens();
}

}  // namespace engine
