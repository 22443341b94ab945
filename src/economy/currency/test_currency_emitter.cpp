/*
 * Fires one emission of premium currency icons between two transforms, with the constants of the
 * class. Play reads both positions when called, so all three references must be set beforehand.
 */
#include "economy/currency/test_currency_emitter.h"

#include "economy/currency/currency_icons_emitter.h"

void TestCurrecyEmitter::Play() {
  currencyIconsEmitter
      ->CreateEmission(CurrencyType::Premium, source->position(), destination->position(), kIcons,
                       kEmitDuration, kMoveDuration, kStartRadius, 0)
      ->RadiateEmit();
}

void TestCurrecyEmitter::Serialize(engine::Archive& archive) {
  archive.Field("currencyIconsEmitter", currencyIconsEmitter);
  archive.Field("source", source);
  archive.Field("destination", destination);
}
