#pragma once
// ShopBuyButton: shows one product (price, contents with their struck-through amounts and discounts,
// icon) and acts when clicked. Labels whose authored text holds the binding key keep that text as a
// template into which each value is put. A button binds to its product when enabled or through
// OverrideSetup, and lets go when disabled. A locked button keeps its look whatever happens.

#include <string>
#include <unordered_map>

#include "economy/items/item_so.h"
#include "economy/shop/shop_product_so.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"
#include "framework/data/pref_variables.h"
#include "framework/data/serialized_dictionary.h"
#include "services/shared_codes.h"

class ShopBuyButton : public engine::Component {
 public:
  /// The labels of one amount: what is given, what is struck through, the discount. Each may be absent.
  struct DiscountableValueText {
    engine::Ref<engine::RichText> valueText;
    engine::Ref<engine::RichText> originalValueText;
    engine::Ref<engine::RichText> discountRateText;
    void Serialize(engine::Archive& archive) {
      archive.Field("valueText", valueText);
      archive.Field("originalValueText", originalValueText);
      archive.Field("discountRateText", discountRateText);
    }
  };
  struct CurrencyDiscountableValueText : DiscountableValueText {
    bool isShowCurrencyIcon = false;  // the currency's icon after the amount
    void Serialize(engine::Archive& archive) {
      DiscountableValueText::Serialize(archive);
      archive.Field("isShowCurrencyIcon", isShowCurrencyIcon);
    }
  };
  template <typename K, typename V>
  using Table = Kestrune::SerializedDataStructure::SerializedDictionary<K, V>;

  void Serialize(engine::Archive& archive) override;

  /// The button's interactable flag.
  virtual bool IsInteractiable() const;
  /// Nothing while locked; otherwise a change of the flag is made and announced.
  virtual void SetIsInteractiable(bool value);
  bool IsLockBtn() const { return isLockBtn; }
  void SetIsLockBtn(bool value);
  /// Binds the button to another product at run time; no product lets go of the old one and stops.
  virtual void OverrideSetup(ShopProductSO* product);
  /// Writes a label through its template, or `content` itself for a label without one.
  void SetText(engine::RichText* label, const std::string& content);

  const Table<CurrencyType, engine::Ref<engine::RectTransform>>& CurrencyEmitPoints() const {
    return currencyEmitPoints;
  }
  ShopProductSO* product() const { return shopProductSO.get(); }
  bool HasSetup() const { return hasSetup; }

  engine::InspectorEvent<bool> OnInteractiveChanged;
  engine::InspectorEvent<ShopProductSO*> OnSetupView;

  std::string bindingKey = "{value}";
  engine::Ref<ShopProductSO> shopProductSO;
  engine::Ref<engine::Button> button;
  Table<CurrencyType, engine::Ref<engine::RectTransform>> currencyEmitPoints;  // where icons may start
  engine::Ref<engine::Image> productIcon;
  DiscountableValueText priceTxt;
  Table<CurrencyType, CurrencyDiscountableValueText> currencyItemValueTxtDic;
  Table<engine::Ref<ItemSO>, DiscountableValueText> generalItemValueTxtDic;
  Table<engine::Ref<PPrefIntVariable>, DiscountableValueText> consumableItemValueTxtDic;

 protected:
  virtual void SetupView();
  virtual void OnButtonClicked() {}
  /// Records the label templates.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();
  virtual void CheckButtonInteractive() {}

  /// The percent label: the localised parameter when the label has one, else "{0}%".
  void SetDiscountRate(engine::RichText* label, int32_t percent);

  bool hasSetup = false;
  bool isLockBtn = false;

 private:
  void RecordTemplate(const engine::Ref<engine::RichText>& label);
  void RecordTemplates(const DiscountableValueText& texts);
  template <typename K, typename V>
  void ShowContents(const Table<K, V>& labels, const ShopProductSO::Contents<K>& contents);

  std::unordered_map<engine::Ref<engine::RichText>, std::string> customizedTextDic;
};
