/*
 * Gathers the registration of the screens' types into one call, registering the assets, the item
 * actions and the upgrade module itself and leaving the rest to each glue's own function.
 */
#include "app/screens/register_screens.h"

#include "app/screens/arena_so.h"
#include "app/screens/card_generator.h"
#include "app/screens/gacha_item_upgrades.h"
#include "app/screens/item_actions.h"
#include "app/screens/reward_glue.h"
#include "app/screens/scene_glue.h"
#include "app/screens/shop_glue.h"
#include "engine/core/type_registry.h"

namespace app {

void RegisterScreenTypes() {
  static bool registered = false;
  // A repeated call returns here, so no type is registered twice through this function.
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("app");
  engine::TypeRegistry::Asset<ArenaSO>("app.ArenaSO");
  engine::TypeRegistry::Asset<TournamentSO>("app.TournamentSO");
  RegisterShopGlueTypes();
  RegisterCardGenerator();
  RegisterRewardGlue();
  RegisterSceneGlue();
  engine::TypeRegistry::Component<DVItemActionsUI>("DVItemActionsUI");
  engine::TypeRegistry::Value<DVGachaUpgradableItemModule>("DVGachaUpgradableItemModule");
}

}  // namespace app
