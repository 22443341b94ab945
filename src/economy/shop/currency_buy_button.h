#pragma once
// CurrencyBuyButton: the buy button of a product paid in an in-game currency. It follows the balance to
// signal affordability (its look only: it stays clickable), spends the price through the currency
// manager on a click and announces the outcome on the bus and to its own listeners. It grants nothing:
// whatever grants the contents listens to those announcements. A product that is not consumable is
// bought once: later clicks on it do nothing.
//
// CurrencyProductPurchasingHandler counts every completed purchase on its product.

#include "economy/shop/shop_buy_button.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/data/value_data_changed.h"
#include "framework/events/object_array.h"
#include "services/shared_codes.h"

class CurrencySO;

class CurrencyBuyButton : public ShopBuyButton {
 public:
  /// Each click's outcome: true when the price was spent. Raised after the bus event.
  engine::Event<bool> OnPurchaseItem;

  void Serialize(engine::Archive& archive) override;

  CurrencyProductSO* currencyProductSO() const;
  /// The currency of the price; none without a currency manager.
  CurrencySO* currencySO() const;

  bool IsInteractiable() const override;
  /// Nothing while locked; otherwise announces the value every time and leaves the button's flag alone.
  void SetIsInteractiable(bool value) override;

  ResourceLocation resourceLocation = ResourceLocation::None;

 protected:
  void SetupView() override;
  void OnButtonClicked() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void CheckButtonInteractive() override;

 private:
  void OnBalanceChanged(Kestrune::Events::ValueDataChanged<float> change);

  engine::Ref<CurrencySO> m_FollowedCurrency;  // whose balance the button listens to
};

namespace TarnwickGames::Monetization {

class CurrencyProductPurchasingHandler : public engine::Component {
 public:
  void Serialize(engine::Archive&) override {}

  /// The bus listener of completed purchases: [the CurrencyBuyButton].
  void OnProcessPurchase(const Kestrune::Events::ObjectArray& params);

  /// The button of the last recorded purchase.
  engine::Ref<CurrencyBuyButton> currencyBuyButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace TarnwickGames::Monetization
