/*
 * Keeps a counter's label in step with its currency asset. While enabled it listens to both the
 * balance and the hidden value, and either change leads to the same refresh, which subtracts one
 * from the other, clamps at zero and writes the text. Switching text updates off stops that
 * refresh but not a direct SetDisplayedAmount.
 */
#include "economy/currency/currency_ui.h"

#include <algorithm>

#include "economy/currency/currency_so.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/render/sprite.h"
#include "framework/helpers/extension_methods.h"

using Changed = Kestrune::Events::ValueDataChanged<float>;

namespace {
// HandleAmountChanged is overloaded, so the typed pointers pick the version that fits each event.
// Subscribing and unsubscribing share them and therefore name the same handler.
constexpr void (CurrencyUI::*kOnHiddenValue)() = &CurrencyUI::HandleAmountChanged;
constexpr void (CurrencyUI::*kOnValue)(Changed) = &CurrencyUI::HandleAmountChanged;
}  // namespace

void CurrencyUI::Serialize(engine::Archive& archive) {
  archive.Field("currencyManagerSO", m_CurrencyManagerSO);
  archive.Field("currencyText", m_CurrencyText);
  archive.Field("currencyIcon", m_CurrencyIcon);
  archive.Field("m_BuyMoreBtn", m_BuyMoreBtn);
  archive.Field("displayedAmount", m_DisplayedAmount);
  archive.Field("isTextUpdateEnabled", m_IsTextUpdateEnabled);
}

CurrencySO* CurrencyUI::currencyManagerSO() const { return m_CurrencyManagerSO.get(); }
engine::RectTransform* CurrencyUI::CurrencyIcon() const { return m_CurrencyIcon.get(); }

float CurrencyUI::ActualAmount() const {
  return m_CurrencyManagerSO->value() - m_CurrencyManagerSO->HiddenValue();
}

// Works while updates are frozen, too. With updates on, the next balance or hidden value change
// replaces this amount.
void CurrencyUI::SetDisplayedAmount(float amount) {
  m_DisplayedAmount = std::max(amount, 0.0f);
  UpdateText(m_DisplayedAmount);
}

void CurrencyUI::SetIsTextUpdateEnabled(bool enabled) {
  m_IsTextUpdateEnabled = enabled;
  // Catches up at once, because changes that came while the label was frozen were dropped, not
  // queued.
  if (enabled) HandleAmountChanged();
}

void CurrencyUI::BuyMoreCurrency() { OnBuyMoreCurrencyBtnClicked.Raise(m_CurrencyManagerSO->currencyType()); }

void CurrencyUI::OnCreate() {
  if (!m_CurrencyIcon) return;
  if (auto* image = m_CurrencyIcon->sceneObject().GetComponent<engine::Image>())
    image->setSprite(m_CurrencyManagerSO->icon());
}

void CurrencyUI::OnEnable() {
  m_CurrencyManagerSO->onValueChanged.Subscribe(this, kOnValue);
  m_CurrencyManagerSO->OnHiddenValueChange.Subscribe(this, kOnHiddenValue);
  if (m_BuyMoreBtn) m_BuyMoreBtn->onClick.Subscribe(this, &CurrencyUI::BuyMoreCurrency);
  // Changes made while the counter was disabled raised no call here, so the label is refreshed on
  // return.
  HandleAmountChanged();
}

void CurrencyUI::OnDisable() {
  if (CurrencySO* currency = m_CurrencyManagerSO.get()) {
    currency->onValueChanged.Unsubscribe(this, kOnValue);
    currency->OnHiddenValueChange.Unsubscribe(this, kOnHiddenValue);
  }
  if (m_BuyMoreBtn) m_BuyMoreBtn->onClick.Unsubscribe(this, &CurrencyUI::BuyMoreCurrency);
}

void CurrencyUI::HandleAmountChanged() {
  if (!m_IsTextUpdateEnabled) return;
  // The hidden value can exceed the balance, for instance when money is spent during a flight: 50
  // less 80 would be -30, and 0 is shown.
  m_DisplayedAmount = std::max(ActualAmount(), 0.0f);
  UpdateText(m_DisplayedAmount);
}

void CurrencyUI::HandleAmountChanged(Changed) { HandleAmountChanged(); }

void CurrencyUI::UpdateText(float amount) {
  // Rounding to a whole number first hides the fractions that icon shares leave: 100 split over 8
  // icons arrives in steps of 12.5, and the first shows as 12 from zero.
  m_CurrencyText.SetText(ExtensionMethods::ToRoundedText(ExtensionMethods::RoundToInt(amount)));
}
