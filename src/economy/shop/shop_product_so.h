#pragma once
// Shop products: what a pack costs (with an original price and a discount for display), what it gives
// (currencies, items, consumable counters) and how often it has been bought. The purchase record lives
// in the preferences under keys made from the asset's own name: name + "PurchasedTime" counts the
// purchases, name + "_IsPurchased" is 1 or 0 for every kind but consumables.

#include <string>
#include <vector>

#include "economy/items/item_so.h"
#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/data/pref_variables.h"
#include "framework/data/serialized_dictionary.h"
#include "services/shared_codes.h"

namespace engine {
class Sprite;
}

ENGINE_ENUM(ProductType, int, Consumable = 0, NonConsumable = 1, Subscription = 2)

namespace TarnwickGames::Monetization {
/// A category set on a product; nothing reads it.
ENGINE_ENUM(ShopPackType, int, gemPack = 0, boosterPack = 1, boxPack = 3, bundlePack = 4)
}  // namespace TarnwickGames::Monetization

class ShopProductSO : public engine::DataAsset {
 public:
  /// An amount a product gives, with the larger amount shown struck through.
  struct DiscountableValue {
    float value = 0;
    float originalValue = 0;
    /// Percent, rounded half to even; 0 without an original amount.
    float discountRate() const;
    void Serialize(engine::Archive& archive) {
      archive.Field("value", value);
      archive.Field("originalValue", originalValue);
    }
    friend bool operator==(const DiscountableValue&, const DiscountableValue&) = default;
  };
  template <typename K>
  using Contents = Kestrune::SerializedDataStructure::SerializedDictionary<K, DiscountableValue>;

  /// Raised when a purchase is recorded, with the product.
  engine::Event<ShopProductSO&> OnProductPurchased;

  void Serialize(engine::Archive& archive) override;

  virtual int32_t PurchasedTime() const;
  virtual void SetPurchasedTime(int32_t count);
  /// The stored flag; always false for a consumable, which has none.
  virtual bool IsPurchased() const;
  /// True counts one more purchase and announces it; the flag is then stored for every kind but
  /// consumables.
  virtual void SetIsPurchased(bool purchased);

  // Authoring aids; nothing calls them while the game runs.
  void OnPriceChange();
  void OnOriginalPriceChange();
  void OnDiscountRateChange();

  ProductType productType = ProductType::Consumable;
  TarnwickGames::Monetization::ShopPackType shopPackType = TarnwickGames::Monetization::ShopPackType::gemPack;
  std::string productName;  // the identifier; also the item id of the spend
  engine::Ref<engine::Sprite> icon;
  std::string description;
  float price = 0;
  float originalPrice = 0;
  int32_t discountRate = 0;  // percent
  Contents<CurrencyType> currencyItems;
  Contents<engine::Ref<ItemSO>> generalItems;
  Contents<engine::Ref<PPrefIntVariable>> consumableItems;  // counters such as boosters

 private:
  std::string PurchasedTimeKey() const { return name() + "PurchasedTime"; }
  std::string IsPurchasedKey() const { return name() + "_IsPurchased"; }
};

/// A product paid in an in-game currency.
class CurrencyProductSO : public ShopProductSO {
 public:
  void Serialize(engine::Archive& archive) override {
    ShopProductSO::Serialize(archive);
    archive.Field("currencyType", currencyType);
  }

  CurrencyType currencyType = CurrencyType::Standard;
};

namespace TarnwickGames::Monetization {

class CurrencyProductSOContainer : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override { archive.Field("list", list); }

  /// The first product of that name; none when there is none.
  CurrencyProductSO* GetProductSO(const std::string& productName) const;

  std::vector<engine::Ref<CurrencyProductSO>> list;
};

}  // namespace TarnwickGames::Monetization
