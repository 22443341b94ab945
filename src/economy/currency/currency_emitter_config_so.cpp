/*
 * Works out how many icons carry an amount of currency, and maps the flight settings to their
 * names in content. The emitter takes its defaults from here when a caller gives no values of its
 * own.
 */
#include "economy/currency/currency_emitter_config_so.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/helpers/extension_methods.h"

int CurrencyEmitterConfigSO::IconAmount(CurrencyType type, float currencyAmount) const {
  if (!m_CurrencyIconAmountCurve.ContainsKey(type)) {
    throw std::out_of_range("the currency emitter config has no icon curve for " +
                            engine::EnumValue(type).Name());
  }
  const int icons = ExtensionMethods::RoundToInt(m_CurrencyIconAmountCurve[type].Evaluate(currencyAmount));
  // NaN and infinite amounts never get here from the manager; a positive one always flies.
  return currencyAmount > 0 && std::isfinite(currencyAmount) ? std::max(icons, 1) : icons;
}

void CurrencyEmitterConfigSO::Serialize(engine::Archive& archive) {
  // These strings are the settings' names in the archive; content has to change along with them.
  archive.Field("emitDuration", m_EmitDuration);
  archive.Field("moveDuration", m_MoveDuration);
  archive.Field("startRadius", m_StartRadius);
  archive.Field("endRadius", m_EndRadius);
  archive.Field("currencyIconAmountCurve", m_CurrencyIconAmountCurve);
  archive.Field("radiateDuration", m_RadiateDuration);
  archive.Field("delayToMove", m_DelayToMove);
  archive.Field("initScale", m_InitScale);
  archive.Field("radiateDelayRange", m_RadiateDelayRange);
  archive.Field("moveDelayRange", m_MoveDelayRange);
}
