#pragma once
// CurrencyUI: one counter of a currency: its icon and a short number text that follows the balance less
// what is still flying, so that a reward counts up icon by icon as its icons arrive. It may carry a
// buy-more button, which screens that sell the currency listen to.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/data/value_data_changed.h"
#include "services/shared_codes.h"
#include "ui/widgets/text_adapter.h"

class CurrencySO;
namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class CurrencyUI : public engine::Component {
 public:
  engine::Event<CurrencyType> OnBuyMoreCurrencyBtnClicked;

  /// The balance less the hidden value.
  virtual float ActualAmount() const;
  engine::RectTransform* CurrencyIcon() const;
  float DisplayedAmount() const { return m_DisplayedAmount; }
  /// Stores the amount (0 for a negative one) and shows it, whatever the balance says.
  void SetDisplayedAmount(float amount);
  bool IsTextUpdateEnabled() const { return m_IsTextUpdateEnabled; }
  /// Off freezes the label; on shows the actual amount at once.
  void SetIsTextUpdateEnabled(bool enabled);

  /// Raises OnBuyMoreCurrencyBtnClicked with the currency; the buy-more button's click.
  void BuyMoreCurrency();

  virtual void HandleAmountChanged();
  virtual void HandleAmountChanged(Kestrune::Events::ValueDataChanged<float> change);
  /// The short number text of the amount rounded half to even: "9,999", "12.34K"; "0" below zero.
  virtual void UpdateText(float amount);

  CurrencySO* currencyManagerSO() const;
  Kestrune::GUI::TextAdapter& currencyText() { return m_CurrencyText; }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CurrencySO> m_CurrencyManagerSO;
  Kestrune::GUI::TextAdapter m_CurrencyText;
  engine::Ref<engine::RectTransform> m_CurrencyIcon;  // optional; its image shows the currency's icon
  engine::Ref<engine::Button> m_BuyMoreBtn;           // optional
  float m_DisplayedAmount = 0;                        // the amount last shown
  bool m_IsTextUpdateEnabled = true;
};
