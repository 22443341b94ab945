/*
 * Runs the gameplay module's registration once per program: a static flag turns later calls into
 * no-ops, and the first call names the module before it works through the type groups one after
 * another.
 */
#include "gameplay/register.h"

#include "engine/core/type_registry.h"
#include "gameplay/behaviour/register_behaviour.h"
#include "gameplay/cameras/register_cameras.h"
#include "gameplay/characters/register_characters.h"
#include "gameplay/guards/register_guards.h"
#include "gameplay/input/register_input.h"
#include "gameplay/levels/register_levels.h"
#include "gameplay/player/register_player.h"
#include "gameplay/weapons/register_weapons.h"

namespace gameplay {

void RegisterGameplay() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Set ahead of the group calls, so the module name is in place when they reach the registry.
  engine::TypeRegistry::SetModule("gameplay");
  RegisterBehaviourTypes();
  RegisterCharacterTypes();
  RegisterWeaponTypes();
  RegisterInputTypes();
  RegisterPlayerTypes();
  RegisterCameraTypes();
  RegisterGuardTypes();
  RegisterLevelsAndScreens();
}

}  // namespace gameplay
