#pragma once
// CurrencySO: one currency of the wallet. Its balance is a preference-backed float; the hidden value is
// the part of the balance that is credited already but still flying to the currency bar as icons, so
// that counters can hold it back and count it up as the icons arrive.

#include <string>

#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/data/pref_variables.h"
#include "services/shared_codes.h"

namespace engine {
class Sprite;
}

class CurrencySO : public PPrefFloatVariable {
 public:
  /// Raised after every write of the hidden value.
  engine::Event<> OnHiddenValueChange;

  engine::Sprite* icon() const;
  engine::Sprite* emittedIcon() const;
  CurrencyType currencyType() const { return m_CurrencyType; }
  const std::string& spriteAssetID() const { return m_SpriteAssetID; }

  float HiddenValue() const { return m_HiddenValue; }
  void SetHiddenValue(float hiddenValue);
  /// The balance less what is still flying; not clamped.
  float ShowingValue() const { return value() - m_HiddenValue; }
  /// The rich-text tag that draws the currency's icon inside a label.
  std::string TMPSprite() const { return "<sprite name=" + m_SpriteAssetID + ">"; }

  virtual bool IsAffordable(float amount) const;
  virtual bool SpendWithoutLogEvent(float amount);
  /// Refuses, changing nothing, an amount above the balance and one that is not a finite number.
  virtual bool Spend(float amount, ResourceLocation location, const std::string& itemId,
                     bool logEvent = true);
  virtual void AcquireWithoutLogEvent(float amount);
  /// No upper bound; an amount that is not a finite number is refused and logged.
  virtual void Acquire(float amount, ResourceLocation location, const std::string& itemId,
                       bool logEvent = true);

  void Serialize(engine::Archive& archive) override;

 private:
  /// A logged change on the bus: [currency, amount, location, item id], for analytics.
  void Announce(EconomyEventCode code, float amount, ResourceLocation location,
                const std::string& itemId) const;

  engine::Ref<engine::Sprite> m_Icon;         // on counters and labels
  engine::Ref<engine::Sprite> m_EmittedIcon;  // on flying icons
  CurrencyType m_CurrencyType = CurrencyType::Standard;
  std::string m_SpriteAssetID;  // the icon's name in the rich-text sprite sheet
  float m_HiddenValue = 0;      // run-time only: 0 at every start
};
