/*
 * Shows a product's price, signals whether the balance covers it and charges for it on a click.
 * SubscribeEvents follows the currency's balance, and a change reruns CheckButtonInteractive. A
 * click lets CurrencyManager's Spend decide the outcome, which goes to the event bus first and to
 * OnPurchaseItem second. The handler at the end takes the button from the completed-purchase event
 * and marks its product as purchased.
 */
#include "economy/shop/currency_buy_button.h"

#include <any>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "engine/core/log.h"
#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"
#include "ui/feedback/i2l_helper.h"

using Kestrune::Events::GameEventHandler;

void CurrencyBuyButton::Serialize(engine::Archive& archive) {
  ShopBuyButton::Serialize(archive);
  archive.Field("resourceLocation", resourceLocation);
}

CurrencyProductSO* CurrencyBuyButton::currencyProductSO() const {
  // Null when the product is unset or of another kind; callers have to check.
  return dynamic_cast<CurrencyProductSO*>(shopProductSO.get());
}

CurrencySO* CurrencyBuyButton::currencySO() const {
  CurrencyManager* manager = CurrencyManager::Instance();
  CurrencyProductSO* product = currencyProductSO();
  return manager && product ? manager->GetCurrencySO(product->currencyType) : nullptr;
}

// Reads the button's own flag, so a call to SetIsInteractiable(false) does not by itself turn this
// false.
bool CurrencyBuyButton::IsInteractiable() const { return button->interactable(); }

void CurrencyBuyButton::SetIsInteractiable(bool value) {
  if (isLockBtn) return;
  OnInteractiveChanged.Invoke(value);
}

void CurrencyBuyButton::SetupView() {
  ShopBuyButton::SetupView();
  // The product is dereferenced unchecked, so it must be assigned before the view is set up.
  const ShopProductSO& product = *shopProductSO;
  if (engine::RichText* value = priceTxt.valueText.get()) {
    // A price of zero or below shows the translated "free" label instead of a number and a
    // currency sprite.
    if (product.price <= 0) {
      SetText(value, I2LHelper::TranslateTerm(I2LTerm::RVButtonBehavior_Title_Free));
    } else {
      CurrencySO* currency = currencySO();
      SetText(value,
              ExtensionMethods::ToRoundedText(product.price) + " " + (currency ? currency->TMPSprite() : ""));
    }
  }
  SetText(priceTxt.originalValueText.get(), ExtensionMethods::ToRoundedText(product.originalPrice));
  SetDiscountRate(priceTxt.discountRateText.get(), product.discountRate);
}

void CurrencyBuyButton::SubscribeEvents() {
  ShopBuyButton::SubscribeEvents();
  // Kept because currencySO() is worked out from the current product and manager: asking again at
  // unsubscription could name a different currency and leave this button on the first one's list.
  m_FollowedCurrency = currencySO();
  if (CurrencySO* currency = m_FollowedCurrency.get())
    currency->onValueChanged.Subscribe(this, &CurrencyBuyButton::OnBalanceChanged);
}

void CurrencyBuyButton::UnsubscribeEvents() {
  ShopBuyButton::UnsubscribeEvents();
  if (CurrencySO* currency = m_FollowedCurrency.get())
    currency->onValueChanged.Unsubscribe(this, &CurrencyBuyButton::OnBalanceChanged);
  m_FollowedCurrency.reset();
}

void CurrencyBuyButton::OnBalanceChanged(Kestrune::Events::ValueDataChanged<float>) {
  // The change's values are not needed, as the check asks the manager again.
  CheckButtonInteractive();
}

void CurrencyBuyButton::CheckButtonInteractive() {
  CurrencyManager* manager = CurrencyManager::Instance();
  const CurrencyProductSO* product = currencyProductSO();
  // A missing manager or product counts as unaffordable.
  SetIsInteractiable(manager && product && manager->IsAffordable(product->currencyType, product->price));
}

void CurrencyBuyButton::OnButtonClicked() {
  CurrencyProductSO* product = currencyProductSO();
  CurrencyManager* manager = CurrencyManager::Instance();
  if (!product || !manager) {
    engine::Log::Warning("A currency buy button needs a currency product and a currency manager", this);
    return;
  }
  // A repeated tap must not buy a second copy of what is kept for good.
  if (product->IsPurchased()) return;
  // Whole units are charged: a price of 99.6 becomes 100.
  const float amount = static_cast<float>(ExtensionMethods::RoundToInt(product->price));
  // Affordability is not tested beforehand; the result of Spend alone selects the bus event and
  // the value raised below.
  const bool spent = manager->Spend(product->currencyType, amount, resourceLocation, product->productName);
  // OnProcessPurchase casts to exactly this Ref type, so the two must change together.
  const engine::Ref<CurrencyBuyButton> self(this);
  GameEventHandler::Invoke(
      spent ? EconomyEventCode::OnPurchaseItemCompleted : EconomyEventCode::OnPurchaseUnaffordableItem, self);
  OnPurchaseItem.Raise(spent);
}

namespace TarnwickGames::Monetization {

void CurrencyProductPurchasingHandler::OnEnable() {
  GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                   &CurrencyProductPurchasingHandler::OnProcessPurchase);
}

void CurrencyProductPurchasingHandler::OnDisable() {
  // Has to name the same code, object and method as OnEnable to remove that listener.
  GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                      &CurrencyProductPurchasingHandler::OnProcessPurchase);
}

void CurrencyProductPurchasingHandler::OnProcessPurchase(const Kestrune::Events::ObjectArray& params) {
  // Expects the button as first element: at() throws on an empty array, and this form of any_cast
  // throws on another type.
  currencyBuyButton = std::any_cast<engine::Ref<CurrencyBuyButton>>(params.at(0));
  currencyBuyButton->product()->SetIsPurchased(true);
}

}  // namespace TarnwickGames::Monetization
