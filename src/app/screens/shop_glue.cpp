/*
 * Answers the economy's purchase events, whose payload starts with the buy button concerned. A
 * completed purchase is paid out from the button's product in order: currencies, items, counters,
 * and last the packs gathered on the way. A refused one is turned into a request for the exchange
 * popup. Both listeners are subscribed only while enabled, and the look component stands apart,
 * driven by a registered method.
 */
#include "app/screens/shop_glue.h"

#include <any>
#include <memory>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/resource_location_provider.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "economy/shop/currency_buy_button.h"
#include "economy/shop/currency_exchange_popup_ui.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"

namespace app {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

namespace {

// Expects the first payload entry to be a reference to the button: an empty payload makes at()
// throw, and an entry of another type makes any_cast throw.
CurrencyBuyButton& ButtonOf(const ObjectArray& payload) {
  return *std::any_cast<engine::Ref<CurrencyBuyButton>>(payload.at(0));
}

}  // namespace

void DVShopPurchaseGranter::OnEnable() {
  GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                   &DVShopPurchaseGranter::OnPurchaseCompleted);
}

void DVShopPurchaseGranter::OnDisable() {
  GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                      &DVShopPurchaseGranter::OnPurchaseCompleted);
}

void DVShopPurchaseGranter::OnPurchaseCompleted(const ObjectArray& payload) {
  CurrencyBuyButton& button = ButtonOf(payload);
  const ShopProductSO& product = *button.product();
  CurrencyManager* manager = CurrencyManager::Instance();
  // Without a manager the currencies are skipped, with a warning only if the product has some;
  // items, counters and packs are still handed over.
  if (!manager && !product.currencyItems.dictionary().empty()) {
    engine::Log::Warning("CurrencyManager is null", this);
  }
  for (const auto& [currency, amount] : product.currencyItems) {
    if (!manager) break;
    engine::Ref<engine::RectTransform> from;
    // The animated route needs an emit point that is both listed for this currency and set;
    // otherwise the same amount is credited without a start position.
    if (button.CurrencyEmitPoints().TryGetValue(currency, from) && from) {
      manager->AcquireWithAnimation(currency, amount.value, button.resourceLocation, product.productName,
                                    from->position());
    } else {
      manager->Acquire(currency, amount.value, button.resourceLocation, product.productName);
    }
  }
  std::vector<engine::Ref<GachaSystem::Core::GachaPack>> packs;
  for (const auto& [item, amount] : product.generalItems) {
    if (!item) continue;
    if (auto* pack = dynamic_cast<GachaSystem::Core::GachaPack*>(item.get())) {
      // The place is set on the pack before the opening is requested, because the cards are drawn
      // and granted there, not here.
      pack->SetResourceLocationProvider(
          std::make_shared<ResourceLocationProvider>(button.resourceLocation, product.productName));
      // A pack is listed once for each copy bought: an amount of 3 adds three references to the
      // same pack, and 0 adds none.
      for (int i = 0; i < ExtensionMethods::RoundToInt(amount.value); ++i) packs.emplace_back(pack);
      continue;
    }
    ItemSOHelper::TryUnlockIgnoreRequirement(*item, true, true);
  }
  for (const auto& [counter, amount] : product.consumableItems) {
    if (counter) counter->setValue(counter->value() + ExtensionMethods::RoundToInt(amount.value));
  }
  // The opening grants the packs' cards while it takes the request, then shows them.
  if (!packs.empty()) {
    // The packs travel in the second of three entries; the first and last are left empty. The
    // vector is moved from here, so it must not be read afterwards.
    ObjectArray request{std::any(), std::any(std::move(packs)), std::any()};
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, request);
  }
}

void DVMoneyShortageExchange::OnEnable() {
  GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem, this,
                                   &DVMoneyShortageExchange::OnPurchaseUnaffordable);
}

void DVMoneyShortageExchange::OnDisable() {
  GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem, this,
                                      &DVMoneyShortageExchange::OnPurchaseUnaffordable);
}

void DVMoneyShortageExchange::OnPurchaseUnaffordable(const ObjectArray& payload) {
  const CurrencyProductSO* product = ButtonOf(payload).currencyProductSO();
  CurrencyManager* manager = CurrencyManager::Instance();
  // Only a shortage of standard currency goes on to the popup.
  if (!product || !manager || product->currencyType != CurrencyType::Standard) return;  // gems buy money only
  // The buy button spends the rounded price.
  const float missing = static_cast<float>(ExtensionMethods::RoundToInt(product->price)) -
                        manager->Balance(CurrencyType::Standard);
  // The balance is read now, so it may already cover the price, and then no popup opens.
  if (missing <= 0) return;
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, missing);
}

void DVAffordableLook::SetAffordable(bool affordable) {
  // Only the group's alpha changes; without a group the call does nothing.
  if (engine::CanvasGroup* group = m_Group.get()) group->setAlpha(affordable ? 1 : m_UnaffordableAlpha);
}

void RegisterShopGlueTypes() {
  engine::TypeRegistry::Component<DVShopPurchaseGranter>("DVShopPurchaseGranter");
  engine::TypeRegistry::Component<DVMoneyShortageExchange>("DVMoneyShortageExchange");
  engine::TypeInfo& look = engine::TypeRegistry::Component<DVAffordableLook>("DVAffordableLook");
  // The event wired in content finds SetAffordable through this registration.
  engine::TypeRegistry::Method(look, "SetAffordable", &DVAffordableLook::SetAffordable);
}

}  // namespace app
