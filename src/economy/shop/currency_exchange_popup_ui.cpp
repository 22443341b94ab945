/*
 * Offers to trade premium currency for a requested amount of standard currency. The show event
 * brings the amount and optionally an answer callback; OnShowPopup stores both, fills the labels
 * and opens the popup. A click on the exchange button works out the cost from the stored amount,
 * trades if the premium balance covers it, reports the result to the callback and closes through
 * the hide event. The ratio can come from a shop pack, as computed at the end.
 */
#include "economy/shop/currency_exchange_popup_ui.h"

#include <any>
#include <cmath>

#include "economy/currency/currency_manager.h"
#include "engine/core/log.h"
#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

void CurrencyExchangePopupUI::Serialize(engine::Archive& archive) {
  ComposeCanvasElementVisibilityController::Serialize(archive);
  archive.Field("m_ExchangeButton", m_ExchangeButton);
  archive.Field("m_ExchangeRatio", m_ExchangeRatio);
  archive.Field("m_AmountOfStandardCurrencyText", m_AmountOfStandardCurrencyText);
  archive.Field("m_AmountOfPremiumCurrencyText", m_AmountOfPremiumCurrencyText);
  archive.Field("m_ResourceLocationProvider", m_ResourceLocationProvider);
}

void CurrencyExchangePopupUI::OnCreate() {
  m_ExchangeButton->onClick.Subscribe(this, &CurrencyExchangePopupUI::OnExchangeButtonClicked);
  // Bound at creation, not on showing, because the popup must hear the show event while it is
  // hidden.
  GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, this,
                                   &CurrencyExchangePopupUI::OnShowPopup);
  GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, this,
                                   &CurrencyExchangePopupUI::OnHidePopup);
}

void CurrencyExchangePopupUI::OnDestroy() {
  if (engine::Button* button = m_ExchangeButton.get())
    button->onClick.Unsubscribe(this, &CurrencyExchangePopupUI::OnExchangeButtonClicked);
  // The bus listeners refer to this object, so they must be removed before it goes.
  GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, this,
                                      &CurrencyExchangePopupUI::OnShowPopup);
  GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, this,
                                      &CurrencyExchangePopupUI::OnHidePopup);
}

float CurrencyExchangePopupUI::CalcRequiredAmountOfPremiumCurrency(
    float exchangeAmountOfStandardCurrency) const {
  // Rounds up to whole premium units, so a fraction is never given away: at a ratio of 0.02, 130
  // standard units come to 2.6 and cost 3.
  return std::ceil(m_ExchangeRatio->value() * exchangeAmountOfStandardCurrency);
}

void CurrencyExchangePopupUI::OnShowPopup(const ObjectArray& parameters) {
  if (parameters.empty()) return;
  // The amount must be stored as a float; an int or a double makes this cast throw.
  m_ExchangeAmountOfStandardCurrency = std::any_cast<float>(parameters[0]);
  const Answer* answer = parameters.size() >= 2 ? std::any_cast<Answer>(&parameters[1]) : nullptr;
  // Without a valid second element the callback is emptied, so an earlier request's callback is
  // not called for this one. The element must be an Answer itself, as a bare lambda would not
  // match.
  m_ExchangeResponseCallback = answer ? *answer : Answer();
  // Rearms the exchange button, which accepts one click per showing.
  m_Answered = false;
  for (Kestrune::GUI::TextAdapter* label :
       {&m_AmountOfStandardCurrencyText, &m_AmountOfPremiumCurrencyText}) {
    // The labels may not have been initialised yet on a first showing, and FillBlueprint is called
    // on them next.
    if (!label->isInitialized()) label->Init();
  }
  const float gems = CalcRequiredAmountOfPremiumCurrency(m_ExchangeAmountOfStandardCurrency);
  m_AmountOfStandardCurrencyText.SetText(
      m_AmountOfStandardCurrencyText
          .FillBlueprint(ExtensionMethods::ToRoundedText(m_ExchangeAmountOfStandardCurrency))
          .value_or(""));
  m_AmountOfPremiumCurrencyText.SetText(
      m_AmountOfPremiumCurrencyText.FillBlueprint(ExtensionMethods::ToRoundedText(gems)).value_or(""));
  Show();
}

void CurrencyExchangePopupUI::OnHidePopup() { Hide(); }

void CurrencyExchangePopupUI::OnExchangeButtonClicked() {
  if (m_Answered) return;  // a tap while the popup closes, or a second tap in one frame
  m_Answered = true;
  CurrencyManager* manager = CurrencyManager::Instance();
  if (!manager) {
    engine::Log::Warning("CurrencyManager is null", this);
    return;
  }
  const float wanted = m_ExchangeAmountOfStandardCurrency;
  const float required = CalcRequiredAmountOfPremiumCurrency(wanted);
  const ResourceLocation location = m_ResourceLocationProvider.GetLocation();
  const std::string itemId = m_ResourceLocationProvider.GetItemId();
  // Checked at the click, not at the showing, so a balance changed in between counts. An exact
  // match is enough: 3 required with 3 held goes through.
  const bool exchanged = required <= manager->Balance(CurrencyType::Premium);
  if (exchanged) {
    manager->Spend(CurrencyType::Premium, required, location, itemId);
    manager->Acquire(CurrencyType::Standard, wanted, location, itemId);
  }
  // A refusal is reported too, as false, and in both cases before the popup is told to close.
  if (m_ExchangeResponseCallback) m_ExchangeResponseCallback(exchanged);
  const ObjectArray none;
  // Sent over the bus rather than calling Hide directly, so other listeners of the event hear of
  // it; OnHidePopup does the closing here.
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, none);
}

float ShopProductExchangeRatioVariable::value() const {
  const CurrencyProductSO* pack = m_StandardPackProduct.get();
  // Without a pack, one unit is traded for one.
  if (!pack) return 1;
  // Price per standard unit: a pack priced 20 that holds 1000 gives 0.02.
  return pack->price / pack->currencyItems.Get(CurrencyType::Standard).value;
}
