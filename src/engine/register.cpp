#include "engine/register.h"

#include "engine/animation/register_animation.h"
#include "engine/audio/register_audio.h"
#include "engine/canvas/register_canvas.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/navigation/register_navigation.h"
#include "engine/physics/register_physics.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/register_rendering.h"
#include "engine/tween/register_tweens.h"

namespace engine {

void RegisterEngine() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TypeRegistry::SetModule("engine");
  TypeRegistry::Component<Transform>("Transform");
  TypeRegistry::Enum<LoadSceneMode>("LoadSceneMode");
  RegisterPhysics();
  RegisterNavigation();
  // A reset world starts with empty preferences; the program installs the data folder's store.
  World::AddStage(Stage::Reset, "preferences", [] { PlayerPrefs::Use(nullptr); });

  // Each subsystem adds its types and its stages of the frame.
  RegisterTweens();
  RegisterRendering();
  RegisterAnimation();
  RegisterAudio();
  RegisterCanvas();
}

}  // namespace engine
