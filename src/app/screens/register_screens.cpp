#include "app/screens/register_screens.h"

#include "app/screens/arena_so.h"
#include "app/screens/gacha_item_upgrades.h"
#include "app/screens/shop_glue.h"
#include "engine/core/type_registry.h"

namespace app {

void RegisterScreenTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("app");
  engine::TypeRegistry::Asset<ArenaSO>("app.ArenaSO");
  engine::TypeRegistry::Asset<TournamentSO>("app.TournamentSO");
  RegisterShopGlueTypes();
  engine::TypeRegistry::Value<DVGachaUpgradableItemModule>("DVGachaUpgradableItemModule");
}

}  // namespace app
