/*
 * Works out discounts, keeps the purchase record in the preferences and finds currency products by
 * name. The authoring aids keep price, original price and discount in step: a change of either
 * price recomputes the discount, and a change of the discount recomputes the original price.
 * Recording a purchase goes through SetIsPurchased, which stores the count, raises the event and
 * then stores the flag.
 */
#include "economy/shop/shop_product_so.h"

#include <algorithm>

#include "engine/platform/player_prefs.h"
#include "engine/render/sprite.h"
#include "framework/helpers/extension_methods.h"

namespace {

/// ((original − price) / original) × 100, rounded half to even.
int32_t DiscountPercent(float price, float original) {
  // A price of 75 against 100 gives 25; one of 120 against 100 gives -20. The original must not be
  // 0, which discountRate() rules out before it calls.
  return ExtensionMethods::RoundToInt((original - price) / original * 100);
}

}  // namespace

float ShopProductSO::DiscountableValue::discountRate() const {
  if (originalValue == 0) return 0;
  return static_cast<float>(DiscountPercent(value, originalValue));
}

void ShopProductSO::Serialize(engine::Archive& archive) {
  archive.Field("productType", productType);
  archive.Field("shopPackType", shopPackType);
  archive.Field("productName", productName);
  archive.Field("icon", icon);
  archive.Field("description", description);
  archive.Field("price", price);
  archive.Field("originalPrice", originalPrice);
  archive.Field("discountRate", discountRate);
  archive.Field("currencyItems", currencyItems);
  archive.Field("generalItems", generalItems);
  archive.Field("consumableItems", consumableItems);
}

int32_t ShopProductSO::PurchasedTime() const { return engine::PlayerPrefs::GetInt(PurchasedTimeKey(), 0); }

void ShopProductSO::SetPurchasedTime(int32_t count) {
  engine::PlayerPrefs::SetInt(PurchasedTimeKey(), count);
}

bool ShopProductSO::IsPurchased() const {
  // The type is tested first, so a flag stored under a consumable's name is ignored.
  return productType != ProductType::Consumable && engine::PlayerPrefs::GetInt(IsPurchasedKey(), 0) == 1;
}

void ShopProductSO::SetIsPurchased(bool purchased) {
  if (purchased) {
    // The count is stored before the event, so listeners read the new one, but IsPurchased still
    // gives the old flag while they run. Passing false clears the flag and leaves the count.
    SetPurchasedTime(PurchasedTime() + 1);
    OnProductPurchased.Raise(*this);
  }
  if (productType != ProductType::Consumable)
    engine::PlayerPrefs::SetInt(IsPurchasedKey(), purchased ? 1 : 0);
}

void ShopProductSO::OnPriceChange() {
  // Raises the original price to at least the price, so the discount cannot turn negative: 120
  // against 100 makes the original 120 and the discount 0.
  originalPrice = std::max(originalPrice, price);
  discountRate = DiscountPercent(price, originalPrice);
}

void ShopProductSO::OnOriginalPriceChange() { discountRate = DiscountPercent(price, originalPrice); }

void ShopProductSO::OnDiscountRateChange() {
  // DiscountPercent turned round: a price of 75 at 25 percent gives 75 / 0.75 = 100.
  originalPrice = price / (1 - static_cast<float>(discountRate) / 100);
}

namespace TarnwickGames::Monetization {

CurrencyProductSO* CurrencyProductSOContainer::GetProductSO(const std::string& productName) const {
  for (const engine::Ref<CurrencyProductSO>& product : list) {
    // Empty entries are passed over; names must match exactly, including case.
    if (product && product->productName == productName) return product.get();
  }
  return nullptr;
}

}  // namespace TarnwickGames::Monetization
