/*
 * Draws one shop product on a set of labels and ties the button's click to OnButtonClicked.
 * OnCreate records the authored texts that hold the binding key, and SetText later builds each
 * label from that record. OnEnable and OverrideSetup both subscribe, draw the view and then set
 * hasSetup, which keeps OnEnable from subscribing twice. OnButtonClicked and
 * CheckButtonInteractive are empty hooks for derived classes, and SetupView leaves the price
 * labels alone.
 */
#include "economy/shop/shop_buy_button.h"

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "framework/helpers/extension_methods.h"

namespace {

// The localised discount text must use this parameter name to receive the number.
constexpr const char* kPercentParameter = "PERCENT";

}  // namespace

void ShopBuyButton::Serialize(engine::Archive& archive) {
  archive.Field("bindingKey", bindingKey);
  archive.Field("shopProductSO", shopProductSO);
  archive.Field("button", button);
  archive.Field("currencyEmitPoints", currencyEmitPoints);
  archive.Field("productIcon", productIcon);
  archive.Field("priceTxt", priceTxt);
  archive.Field("currencyItemValueTxtDic", currencyItemValueTxtDic);
  archive.Field("generalItemValueTxtDic", generalItemValueTxtDic);
  archive.Field("consumableItemValueTxtDic", consumableItemValueTxtDic);
  archive.Field("OnInteractiveChanged", OnInteractiveChanged);
  archive.Field("OnSetupView", OnSetupView);
  archive.Field("isLockBtn", isLockBtn);
}

// --- templates ---

void ShopBuyButton::RecordTemplate(const engine::Ref<engine::RichText>& label) {
  engine::RichText* text = label.get();
  // A label that appears in several tables is recorded once, with the text it had first.
  if (!text || customizedTextDic.contains(label)) return;
  if (text->text().find(bindingKey) != std::string::npos) customizedTextDic.emplace(label, text->text());
}

void ShopBuyButton::RecordTemplates(const DiscountableValueText& texts) {
  RecordTemplate(texts.valueText);
  RecordTemplate(texts.originalValueText);
  RecordTemplate(texts.discountRateText);
}

// Has to run before the first SetText: once a value is written, the key is gone from the label and
// its template can no longer be read.
void ShopBuyButton::OnCreate() {
  RecordTemplates(priceTxt);
  for (const auto& [currency, texts] : currencyItemValueTxtDic) RecordTemplates(texts);
  for (const auto& [item, texts] : generalItemValueTxtDic) RecordTemplates(texts);
  for (const auto& [counter, texts] : consumableItemValueTxtDic) RecordTemplates(texts);
}

void ShopBuyButton::SetText(engine::RichText* label, const std::string& content) {
  if (!label) return;
  auto recorded = customizedTextDic.find(label);
  if (recorded == customizedTextDic.end()) {
    label->setText(content);
    return;
  }
  // Starts from the recorded text, not the label's present one, so a label can be written again
  // and again. With the key "{value}", "Get {value}!" becomes "Get 50!" and later "Get 80!".
  std::string text = recorded->second;
  if (!bindingKey.empty()) {
    // The search goes on behind the inserted content, so content that itself holds the key is not
    // replaced again and the loop ends. An empty key would match everywhere, hence the test above.
    for (size_t at = text.find(bindingKey); at != std::string::npos;
         at = text.find(bindingKey, at + content.size()))
      text.replace(at, bindingKey.size(), content);
  }
  label->setText(std::move(text));
}

void ShopBuyButton::SetDiscountRate(engine::RichText* label, int32_t percent) {
  if (!label) return;
  // A localised label gets the bare number, since its own text supplies the wording; others get
  // "25%" for 25, put through their template if they have one.
  if (auto* localized = label->GetComponent<engine::LocalizedText>()) {
    localized->SetParameterValue(kPercentParameter, std::to_string(percent));
    return;
  }
  SetText(label, fmt::format("{}%", percent));
}

// --- binding ---

void ShopBuyButton::OnEnable() {
  // Already set up means OverrideSetup bound the button before this call; subscribing again would
  // register the click handler a second time.
  if (hasSetup || !shopProductSO) return;
  SubscribeEvents();
  SetupView();
  hasSetup = true;
}

void ShopBuyButton::OnDisable() {
  UnsubscribeEvents();
  // The product reference stays, so the next OnEnable binds to it again and redraws its amounts.
  hasSetup = false;
}

void ShopBuyButton::OverrideSetup(ShopProductSO* product) {
  UnsubscribeEvents();  // from the old product's currency
  shopProductSO = product;
  // Without a product the labels keep their last texts, but clicks no longer arrive, and OnEnable
  // does nothing until a product is set.
  if (!product) {
    hasSetup = false;
    return;
  }
  SubscribeEvents();
  SetupView();
  hasSetup = true;
}

void ShopBuyButton::SubscribeEvents() { button->onClick.Subscribe(this, &ShopBuyButton::OnButtonClicked); }

void ShopBuyButton::UnsubscribeEvents() {
  // A missing button is tolerated here, while SubscribeEvents needs one.
  if (engine::Button* clicked = button.get())
    clicked->onClick.Unsubscribe(this, &ShopBuyButton::OnButtonClicked);
}

// --- the view ---

template <typename K, typename V>
void ShopBuyButton::ShowContents(const Table<K, V>& labels, const ShopProductSO::Contents<K>& contents) {
  // The labels lead, not the contents: an amount without a label is not shown, and a label whose
  // key the product lacks keeps its text.
  for (const auto& [key, texts] : labels) {
    ShopProductSO::DiscountableValue amount;
    if (!contents.TryGetValue(key, amount)) continue;
    std::string given = ExtensionMethods::ToRoundedText(amount.value);
    // Compiled for the currency table alone, as the icon flag exists only in its label type and
    // the manager is looked up by currency.
    if constexpr (std::is_same_v<V, CurrencyDiscountableValueText>) {
      if (texts.isShowCurrencyIcon) {
        given += " ";
        if (CurrencyManager* manager = CurrencyManager::Instance()) {
          if (CurrencySO* currency = (*manager)[key]) given += currency->TMPSprite();
        }
      }
    }
    SetText(texts.valueText.get(), given);
    SetText(texts.originalValueText.get(), ExtensionMethods::ToRoundedText(amount.originalValue));
    SetDiscountRate(texts.discountRateText.get(), static_cast<int32_t>(amount.discountRate()));
  }
}

// Needs a product; both callers test for one first. OnSetupView is raised last, so its listeners
// find the amounts, the icon and the interactable state already set.
void ShopBuyButton::SetupView() {
  const ShopProductSO& product = *shopProductSO;
  ShowContents(currencyItemValueTxtDic, product.currencyItems);
  ShowContents(generalItemValueTxtDic, product.generalItems);
  ShowContents(consumableItemValueTxtDic, product.consumableItems);
  if (engine::Image* image = productIcon.get()) image->setSprite(product.icon.get());
  CheckButtonInteractive();
  OnSetupView.Invoke(shopProductSO.get());
}

// --- interactability ---

bool ShopBuyButton::IsInteractiable() const { return button->interactable(); }

void ShopBuyButton::SetIsInteractiable(bool value) {
  if (isLockBtn) return;
  // Setting the same state again raises no event.
  if (value == button->interactable()) return;
  button->setInteractable(value);
  OnInteractiveChanged.Invoke(value);
}

// Locking leaves the interactable flag as it is and only holds back later calls of
// SetIsInteractiable.
void ShopBuyButton::SetIsLockBtn(bool value) {
  if (value == isLockBtn) return;
  isLockBtn = value;
  if (IsInteractiable()) SetIsInteractiable(true);
}
