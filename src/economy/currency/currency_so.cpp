/*
 * Changes one currency's stored balance and tells listeners about it. Both the logged and the
 * unlogged variants run through the same Spend and Acquire, which check the amount, write the
 * balance and only then announce the change if asked to. The hidden value is kept apart from the
 * balance and does not affect what can be spent.
 */
#include "economy/currency/currency_so.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "framework/events/game_event_handler.h"

namespace {

/// A NaN or infinite amount would turn the stored balance into one for good.
bool Refused(const CurrencySO& currency, float amount, const char* operation) {
  if (std::isfinite(amount)) return false;
  engine::Log::Warningf("{} of {} refused: the amount {} is not a finite number", operation, currency.name(),
                        amount);
  return true;
}

}  // namespace

engine::Sprite* CurrencySO::icon() const { return m_Icon.get(); }
engine::Sprite* CurrencySO::emittedIcon() const { return m_EmittedIcon.get(); }

// Stores before raising, so handlers that read HiddenValue or ShowingValue get the new state.
void CurrencySO::SetHiddenValue(float hiddenValue) {
  m_HiddenValue = hiddenValue;
  OnHiddenValueChange.Raise();
}

// Spending the whole balance is allowed: 50 is affordable with exactly 50. A NaN amount compares
// false and so is not.
bool CurrencySO::IsAffordable(float amount) const { return amount <= value(); }

bool CurrencySO::SpendWithoutLogEvent(float amount) {
  return Spend(amount, ResourceLocation::None, "", false);
}

bool CurrencySO::Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
  if (Refused(*this, amount, "A spend")) return false;
  const float balance = value();
  // Leaves before any write or event: with a balance of 100, spending 120 returns false and keeps
  // 100, while spending 30 stores 70.
  if (amount > balance) return false;
  setValue(balance - amount);
  // Announced after the write, so a bus listener that reads the balance sees it already reduced.
  if (logEvent) Announce(EconomyEventCode::ConsumeResource, amount, location, itemId);
  return true;
}

void CurrencySO::AcquireWithoutLogEvent(float amount) { Acquire(amount, ResourceLocation::None, "", false); }

void CurrencySO::Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
  if (Refused(*this, amount, "An acquire")) return;
  setValue(value() + amount);
  if (logEvent) Announce(EconomyEventCode::AcquireResource, amount, location, itemId);
}

void CurrencySO::Announce(EconomyEventCode code, float amount, ResourceLocation location,
                          const std::string& itemId) const {
  Kestrune::Events::GameEventHandler::Invoke(code, m_CurrencyType, amount, location, itemId);
}

// The hidden value is left out on purpose: flights do not survive a restart, and a stored
// remainder would keep counters too low.
void CurrencySO::Serialize(engine::Archive& archive) {
  PPrefFloatVariable::Serialize(archive);
  archive.Field("icon", m_Icon);
  archive.Field("emittedIcon", m_EmittedIcon);
  archive.Field("currencyType", m_CurrencyType);
  archive.Field("spriteAssetID", m_SpriteAssetID);
}
