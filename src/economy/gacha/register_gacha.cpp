/*
 * Enters the gacha types in the type registry under names given by hand, so that renaming a C++
 * class leaves its registered name unchanged.
 */
#include "economy/gacha/register_gacha.h"

#include "economy/gacha/abstract_pack.h"
#include "economy/gacha/base_gacha_pack.h"
#include "economy/gacha/gacha_card.h"
#include "economy/gacha/gacha_card_generator.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/manual_gacha_pack.h"
#include "engine/core/type_registry.h"

void RegisterGachaTypes() {
  using engine::TypeRegistry;
  using namespace GachaSystem::Core;
  TypeRegistry::Asset<GachaCard>("GachaSystem.Core.GachaCard");
  TypeRegistry::Asset<GachaCard_Currency>("GachaSystem.Core.GachaCard_Currency");
  TypeRegistry::Asset<GachaCard_Booster>("GachaSystem.Core.GachaCard_Booster");
  TypeRegistry::Asset<GachaCard_GachaItem>("GachaSystem.Core.GachaCard_GachaItem");
  TypeRegistry::Asset<GachaCardTemplates>("GachaSystem.Core.GachaCardTemplates");
  // The generator registers through its own static function, while the others go straight to the
  // registry as assets or, for AbstractPack, as a component.
  GachaCardGenerator::RegisterType("GachaSystem.Core.GachaCardGenerator");
  TypeRegistry::Component<AbstractPack>("AbstractPack");
  TypeRegistry::Asset<BaseGachaPack>("BaseGachaPack");
  TypeRegistry::Asset<ManualGachaPack>("GachaSystem.Core.ManualGachaPack");
}
