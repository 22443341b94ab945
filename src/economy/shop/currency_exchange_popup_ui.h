#pragma once
// The exchange popup: offered when the player lacks money, it turns gems into exactly the money wanted.
// It is opened through the bus with the amount and an optional answer callback, shows the amount and
// its price in gems, and its button spends the gems and credits the money (both logged) when there are
// enough gems, answers the callback and closes. A request pays once: taps after the answer do nothing.
// The gem price of one unit of money comes from a float variable, normally derived from a money pack.

#include <functional>

#include "economy/items/resource_location_provider.h"
#include "economy/shop/shop_product_so.h"
#include "engine/canvas/selectable.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/data/variables.h"
#include "framework/events/object_array.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"
#include "ui/widgets/text_adapter.h"

/// Payloads: OnShowExchangeCurrencyPopupUI [float amount of money wanted, optionally an
/// std::function<void(bool)> answer]; OnHideExchangeCurrencyPopupUI [] (empty).
ENGINE_ENUM(CurrencyExchangePopupEventCode, int, OnShowExchangeCurrencyPopupUI = 0,
            OnHideExchangeCurrencyPopupUI = 1)

class CurrencyExchangePopupUI : public TarnwickGames::ComposeCanvasElementVisibilityController {
 public:
  using Answer = std::function<void(bool)>;

  void Serialize(engine::Archive& archive) override;

  /// The ratio times the amount, rounded up to a whole number of gems.
  virtual float CalcRequiredAmountOfPremiumCurrency(float exchangeAmountOfStandardCurrency) const;
  virtual void OnShowPopup(const Kestrune::Events::ObjectArray& parameters);
  virtual void OnHidePopup();
  virtual void OnExchangeButtonClicked();

  float exchangeAmount() const { return m_ExchangeAmountOfStandardCurrency; }

  engine::Ref<engine::Button> m_ExchangeButton;
  engine::Ref<VariableReference<float>> m_ExchangeRatio;  // gems per unit of money
  Kestrune::GUI::TextAdapter m_AmountOfStandardCurrencyText;
  Kestrune::GUI::TextAdapter m_AmountOfPremiumCurrencyText;
  ResourceLocationProvider m_ResourceLocationProvider;  // tags the logged spend and credit

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  float m_ExchangeAmountOfStandardCurrency = 0;
  Answer m_ExchangeResponseCallback;
  bool m_Answered = true;  // the stored request has had its answer
};

/// Gems per unit of money, from a money pack: its price over the money it gives; 1 without a pack.
/// Writing does nothing.
class ShopProductExchangeRatioVariable : public FloatVariableReference {
 public:
  float value() const override;
  void setValue(float) override {}

  void Serialize(engine::Archive& archive) override {
    FloatVariableReference::Serialize(archive);
    archive.Field("m_StandardPackProduct", m_StandardPackProduct);
  }

  engine::Ref<CurrencyProductSO> m_StandardPackProduct;
};
