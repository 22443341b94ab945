/*
 * Runs the registration of each economy group in turn, under one module name.
 */
#include "economy/register.h"

#include "economy/currency/register_currency.h"
#include "economy/gacha/register_gacha.h"
#include "economy/items/register_item_list_view.h"
#include "economy/items/register_items.h"
#include "economy/pack_opening/register_pack_opening.h"
#include "economy/shop/register_shop.h"
#include "economy/timed_rewards/register_timed_rewards.h"
#include "engine/core/type_registry.h"

namespace economy {

void RegisterEconomy() {
  static bool registered = false;
  if (registered) return;
  // Set before the groups run, so a repeated or nested call returns at once and nothing registers
  // twice.
  registered = true;
  // Comes first so that the name is in place when the groups register.
  engine::TypeRegistry::SetModule("economy");
  RegisterItemTypes();
  RegisterCurrencyTypes();
  RegisterGachaTypes();
  RegisterTimedRewardTypes();
  RegisterShopTypes();
  RegisterItemListViewTypes();
  RegisterPackOpeningTypes();
}

}  // namespace economy
