/*
 * Enters the shop's enums, value types, assets and components in the type registry under fixed
 * string names. These names are separate from the C++ ones: some carry the namespace, as
 * TarnwickGames.Monetization.ShopPackType does, while ProductType stands bare, so moving or
 * renaming a class does not change its registered name. Where methods are to be reached by name,
 * the TypeInfo returned for the type is kept and they are added to it.
 */
#include "economy/shop/register_shop.h"

#include "economy/shop/currency_buy_button.h"
#include "economy/shop/currency_exchange_popup_ui.h"
#include "economy/shop/shop_buy_button.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/type_registry.h"

namespace economy {

void RegisterShopTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::Monetization;
  TypeRegistry::Enum<ProductType>("ProductType");
  TypeRegistry::Enum<ShopPackType>("TarnwickGames.Monetization.ShopPackType");
  TypeRegistry::Enum<CurrencyExchangePopupEventCode>("CurrencyExchangePopupEventCode");

  TypeRegistry::Value<ShopProductSO::DiscountableValue>("ShopProductSO.DiscountableValue");
  // Held by reference so that the three methods below are added to the registry's own entry for
  // the type.
  engine::TypeInfo& product = TypeRegistry::Asset<ShopProductSO>("ShopProductSO");
  TypeRegistry::Method(product, "OnPriceChange", &ShopProductSO::OnPriceChange);
  TypeRegistry::Method(product, "OnOriginalPriceChange", &ShopProductSO::OnOriginalPriceChange);
  TypeRegistry::Method(product, "OnDiscountRateChange", &ShopProductSO::OnDiscountRateChange);
  TypeRegistry::Asset<CurrencyProductSO>("CurrencyProductSO");
  TypeRegistry::Asset<CurrencyProductSOContainer>("TarnwickGames.Monetization.CurrencyProductSOContainer");

  // Nested types are named with a dot between outer and inner type.
  TypeRegistry::Value<ShopBuyButton::DiscountableValueText>("ShopBuyButton.DiscountableValueText");
  TypeRegistry::Value<ShopBuyButton::CurrencyDiscountableValueText>(
      "ShopBuyButton.CurrencyDiscountableValueText");
  TypeRegistry::Component<ShopBuyButton>("ShopBuyButton");
  TypeRegistry::Component<CurrencyBuyButton>("CurrencyBuyButton");
  TypeRegistry::Component<CurrencyProductPurchasingHandler>(
      "TarnwickGames.Monetization.CurrencyProductPurchasingHandler");

  engine::TypeInfo& popup = TypeRegistry::Component<CurrencyExchangePopupUI>("CurrencyExchangePopupUI");
  // Of the popup's methods this one alone is registered here; it takes no arguments.
  TypeRegistry::Method(popup, "OnHidePopup", &CurrencyExchangePopupUI::OnHidePopup);
  TypeRegistry::Asset<ShopProductExchangeRatioVariable>("ShopProductExchangeRatioVariable");
}

}  // namespace economy
