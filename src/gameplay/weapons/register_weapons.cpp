/*
 * Enters the weapon enums, the record asset and the components in the engine's type registry, each
 * under its C++ name.
 */
#include "gameplay/weapons/register_weapons.h"

#include "engine/core/type_registry.h"
#include "gameplay/weapons/particle_stop_action_callback.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "gameplay/weapons/weapon_projectile.h"
#include "gameplay/weapons/weapon_stats.h"

namespace gameplay {

void RegisterWeaponTypes() {
  using namespace engine;
  // Enums, assets and components each have their own registry call, so a new weapon type needs the
  // line that fits its kind.
  TypeRegistry::Enum<WeaponType>("WeaponType");
  TypeRegistry::Enum<StatID>("StatID");
  TypeRegistry::Asset<WeaponItemSO>("WeaponItemSO");
  TypeRegistry::Component<Weapon>("Weapon");
  TypeRegistry::Component<WeaponProjectile>("WeaponProjectile");
  TypeRegistry::Component<ShurikenTrailController>("ShurikenTrailController");
  TypeRegistry::Component<ParticleStopActionCallback>("ParticleStopActionCallback");
}

}  // namespace gameplay
