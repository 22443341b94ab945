/*
 * Keeps a panel in step with the item picked in a list, and carries out its unlock, video and
 * upgrade buttons. Every late frame the picked item is summed up as a Look, and the widgets are
 * redrawn only when it differs from the one last drawn. The button handlers work out a fresh Look
 * instead of relying on what is on screen, so a press that no longer applies does nothing. A
 * successful unlock selects the cell again, while an upgrade simply shows up through the next late
 * frame.
 */
#include "app/screens/item_actions.h"

#include <algorithm>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_so.h"
#include "economy/items/item_list_view.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/requirement.h"
#include "economy/shop/currency_exchange_popup_ui.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"
#include "services/ads/rv_button_behavior.h"

namespace app {

void DVItemActionsUI::Serialize(engine::Archive& archive) {
  archive.Field("m_ItemListView", m_ItemListView);
  archive.Field("m_NotForSale", m_NotForSale);
  archive.Field("m_NameText", m_NameText);
  archive.Field("m_LevelText", m_LevelText);
  archive.Field("m_CardsText", m_CardsText);
  archive.Field("m_Details", m_Details);
  archive.Field("m_Hint", m_Hint);
  archive.Field("m_Preview", m_Preview);
  archive.Field("m_Progress", m_Progress);
  archive.Field("m_UnlockButton", m_UnlockButton);
  archive.Field("m_PriceText", m_PriceText);
  archive.Field("m_VideoButton", m_VideoButton);
  archive.Field("m_VideoText", m_VideoText);
  archive.Field("m_UpgradeButton", m_UpgradeButton);
  archive.Field("m_LockedNote", m_LockedNote);
  archive.Field("m_MaxedNote", m_MaxedNote);
  archive.Field("m_InUseNote", m_InUseNote);
}

void DVItemActionsUI::OnCreate() {
  // A label of type None is left uninitialized, and Write then skips it, so a panel may do without
  // some of its texts.
  for (TextAdapter* label : {&m_NameText, &m_LevelText, &m_CardsText, &m_PriceText, &m_VideoText}) {
    if (label->textType() != TextAdapter::TextType::None) label->Init();
  }
  if (m_UnlockButton) m_UnlockButton->onClick.Subscribe(this, &DVItemActionsUI::Unlock);
  if (m_UpgradeButton) m_UpgradeButton->onClick.Subscribe(this, &DVItemActionsUI::Upgrade);
  if (m_VideoButton) m_VideoButton->OnRewardGranted.Subscribe(this, &DVItemActionsUI::OnVideoWatched);
}

// Mirrors the subscriptions of OnCreate one for one, so that no button calls into a destroyed
// panel.
void DVItemActionsUI::OnDestroy() {
  if (m_UnlockButton) m_UnlockButton->onClick.Unsubscribe(this, &DVItemActionsUI::Unlock);
  if (m_UpgradeButton) m_UpgradeButton->onClick.Unsubscribe(this, &DVItemActionsUI::Upgrade);
  if (m_VideoButton) m_VideoButton->OnRewardGranted.Unsubscribe(this, &DVItemActionsUI::OnVideoWatched);
}

ItemSO* DVItemActionsUI::Picked() const {
  ItemCell* cell = m_ItemListView ? m_ItemListView->currentSelectedCell() : nullptr;
  return cell ? cell->item() : nullptr;
}

// Callers pass what Picked returned, so an item that is not null implies that m_ItemListView is
// set; the in-use test at the end relies on this. Fields that do not apply to the item keep their
// initial values, which keeps two Looks comparable.
DVItemActionsUI::Look DVItemActionsUI::LookOf(const ItemSO* item) const {
  Look look;
  look.item = item;
  if (!item) return look;
  look.unlocked = ItemSOHelper::IsUnlocked(*item);
  // Without a list everything is for sale. An item on the list gets neither a price nor a video
  // offer, so while locked it shows the locked note.
  look.forSale =
      !m_NotForSale || std::none_of(m_NotForSale->begin(), m_NotForSale->end(),
                                    [item](const engine::Ref<ItemSO>& entry) { return entry.get() == item; });
  look.priced = look.forSale && !look.unlocked && ItemSOHelper::IsPricedItem(*item);
  if (look.priced) {
    const CurrencyManager* manager = CurrencyManager::Instance();
    const CurrencySO* currency =
        manager ? manager->GetCurrencySO(ItemSOHelper::GetCurrencyType(*item)) : nullptr;
    // When the manager or the currency is not found, the price still shows, just without its
    // sprite.
    look.price = ExtensionMethods::ToRoundedText(ItemSOHelper::GetPrice(*item)) + " " +
                 (currency ? currency->TMPSprite() : "");
  }
  look.byVideo = look.forSale && !look.unlocked && ItemSOHelper::IsRVItem(*item);
  if (look.byVideo) {
    look.watched = ItemSOHelper::GetRVWatchedCount(*item);
    look.videos = ItemSOHelper::GetRequiredRVCount(*item);
  }
  // The level and cards of an item that upgrades, once it is owned.
  look.upgradable = look.unlocked && item->GetModule<UpgradableItemModule>() != nullptr;
  if (look.upgradable) {
    look.level = ItemSOHelper::GetCurrentUpgradeLevel(*item);
    look.maxed = ItemSOHelper::IsMaxUpgradeLevel(*item);
    look.cards = ItemSOHelper::GetNumOfCards(*item);
    std::shared_ptr<Requirement_GachaCard> next;
    // At the top level no requirement is asked for, and Draw then writes the card count alone.
    if (!look.maxed && ItemSOHelper::TryGetCurrentUpgradeRequirement(*item, next)) {
      look.cardsNeeded = next->requiredNumOfCards();
    }
    look.canUpgrade = ItemSOHelper::IsUpgradable(*item);
  }
  // Only a list that puts its picks in use has an item in use.
  look.inUse = look.unlocked && m_ItemListView->m_AutoUseWhenSelect && m_ItemListView->itemManagerSO() &&
               m_ItemListView->itemManagerSO()->currentItemInUse().get() == item;
  return look;
}

// Polling picks up changes made elsewhere, such as cards gained, without an event for each. The
// first call draws in any case because m_Drawn is still empty. Anything new that Draw should keep
// current has to be part of Look and its comparison, or its change goes unnoticed.
void DVItemActionsUI::OnLateFrame() {
  const Look look = LookOf(Picked());
  if (m_Drawn && *m_Drawn == look) return;
  Draw(look);
  m_Drawn = look;
}

void DVItemActionsUI::Draw(const Look& look) {
  Show(m_Details, look.item != nullptr);
  Show(m_Hint, look.item == nullptr);
  if (m_Preview) Show(&m_Preview->sceneObject(), look.item != nullptr);
  // With nothing picked, the widgets below keep what they last showed.
  if (!look.item) return;
  if (m_Preview) ItemSOHelper::CreateIconImage(*look.item, *m_Preview);
  Write(m_NameText, ItemSOHelper::GetDisplayName(*look.item));
  Show(m_Progress, look.upgradable);
  if (look.upgradable) {
    Write(m_LevelText, std::to_string(look.level));
    // Seven cards of ten needed read "7/10"; at the top level the same seven read "7".
    Write(m_CardsText, look.maxed ? std::to_string(look.cards)
                                  : std::to_string(look.cards) + "/" + std::to_string(look.cardsNeeded));
  }
  if (m_UnlockButton) Show(&m_UnlockButton->sceneObject(), look.priced);
  if (look.priced) Write(m_PriceText, look.price);
  if (m_VideoButton) {
    Show(&m_VideoButton->sceneObject(), look.byVideo);
    // The placement of this kind's rewarded unlocks.
    if (ItemManagerSO* manager = m_ItemListView->itemManagerSO())
      m_VideoButton->SetLocation(manager->adsLocation());
  }
  if (look.byVideo) Write(m_VideoText, std::to_string(look.watched) + "/" + std::to_string(look.videos));
  if (m_UpgradeButton) {
    // The button stays visible but cannot be pressed while the item has levels left and canUpgrade
    // is false; at the top level it gives way to the maxed note.
    Show(&m_UpgradeButton->sceneObject(), look.upgradable && !look.maxed);
    m_UpgradeButton->setInteractable(look.canUpgrade);
  }
  Show(m_MaxedNote, look.upgradable && look.maxed);
  Show(m_InUseNote, look.inUse);
  // The note is for what remains: a locked item that offers neither a price nor a video.
  Show(m_LockedNote, !look.unlocked && !look.priced && !look.byVideo);
}

void DVItemActionsUI::Unlock() {
  ItemSO* item = Picked();
  ItemManagerSO* manager = m_ItemListView ? m_ItemListView->itemManagerSO() : nullptr;
  if (!item || !manager || !LookOf(item).priced) return;
  // The purchase is tried first, and only its failure leads on to the exchange offer below.
  if (manager->TryUnlockByCurrency(*item)) {
    PickAgain();
    return;
  }
  CurrencyManager* wallet = CurrencyManager::Instance();
  if (!wallet || ItemSOHelper::IsUnlocked(*item) ||
      ItemSOHelper::GetCurrencyType(*item) != CurrencyType::Standard)
    return;  // gems buy money only
  // The unlock spends the price in force as its requirement does.
  const float missing = ItemSOHelper::GetPrice(*item) - wallet->Balance(CurrencyType::Standard);
  // With a price of 500 and a balance of 320 the popup is asked for 180. If nothing is missing,
  // the unlock failed for another reason and no exchange is offered.
  if (missing > 0) {
    Kestrune::Events::GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                                               missing);
  }
}

// The reward goes to the item picked when it is granted. If the item does not unlock yet, a
// changed watch count still reaches the panel through OnLateFrame.
void DVItemActionsUI::OnVideoWatched(TarnwickGames::Monetization::RewardGrantedEventData) {
  ItemSO* item = Picked();
  ItemManagerSO* manager = m_ItemListView ? m_ItemListView->itemManagerSO() : nullptr;
  if (!item || !manager || !LookOf(item).byVideo) return;
  if (manager->TryUnlockByRewardedAd(*item)) PickAgain();
}

void DVItemActionsUI::Upgrade() {
  ItemSO* item = Picked();
  if (item && LookOf(item).canUpgrade) ItemSOHelper::TryUpgrade(*item, true);
}

// The cell is fetched before the list is refreshed and its current cell reset, then selected
// again, so the item just unlocked goes through selection once more, now as an unlocked one. Both
// callers have already made sure that the list exists.
void DVItemActionsUI::PickAgain() {
  ItemCell* cell = m_ItemListView->currentSelectedCell();
  m_ItemListView->UpdateView();
  m_ItemListView->ResetCurrentItemCell();
  m_ItemListView->OnItemSelected(cell, true);
}

void DVItemActionsUI::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  // An unset reference is ignored, and SetActive is called only for a real change.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void DVItemActionsUI::Write(TextAdapter& label, const std::string& value) {
  if (!label.isInitialized()) return;
  // When the blueprint yields no text, the label keeps its old one.
  if (std::optional<std::string> text = label.FillBlueprint(value)) label.SetText(*text);
}

}  // namespace app
