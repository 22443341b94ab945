#include "app/screens/register_screens.h"

#include "app/screens/gacha_item_upgrades.h"
#include "engine/core/type_registry.h"

namespace app {

void RegisterScreens() {
  engine::TypeRegistry::Value<DVGachaUpgradableItemModule>("DVGachaUpgradableItemModule");
}

}  // namespace app
