#include "economy/currency/test_currency_emitter.h"

#include "economy/currency/currency_icons_emitter.h"

void TestCurrecyEmitter::Play() {
  m_CurrencyIconsEmitter
      ->CreateEmission(CurrencyType::Premium, m_Source->position(), m_Destination->position(), kIcons,
                       kEmitDuration, kMoveDuration, kStartRadius, 0)
      ->RadiateEmit();
}

void TestCurrecyEmitter::Serialize(engine::Archive& archive) {
  archive.Field("currencyIconsEmitter", m_CurrencyIconsEmitter);
  archive.Field("source", m_Source);
  archive.Field("destination", m_Destination);
}
