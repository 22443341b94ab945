/*
 * Implements the currency, booster and item cards as views over their modules: what a card grants
 * is read from its reward module, and the setters bring the picture, and for items the name and
 * rarity, in line with it. Clone first lets the base copy the stored fields and modules, then
 * applies the params by position to the copy, so the template stays unchanged. Equals and Hash
 * read the same reward value, so equal cards hash alike. That value must not change while a card
 * is a key in a hash map, or lookups would miss it.
 */
#include "economy/gacha/gacha_card_kinds.h"

#include <functional>

#include "economy/gacha/gacha_item_so.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/image_item_module.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/resource_location_provider.h"
#include "economy/items/reward_modules.h"
#include "engine/core/type_registry.h"
#include "framework/data/pref_variables.h"

namespace GachaSystem::Core {

namespace {

/// The member name of an enum value ("Standard"), as the cards' text forms write it.
template <typename E>
std::string MemberName(E value) {
  return engine::EnumValue(value).Name();
}

}  // namespace

// --- currency ---

int GachaCard_Currency::Amount() const {
  auto reward = GetModule<CurrencyRewardModule>();
  return reward ? reward->Amount() : 0;
}

void GachaCard_Currency::SetAmount(int amount) {
  if (auto reward = GetModule<CurrencyRewardModule>()) reward->SetAmount(amount);
}

CurrencyType GachaCard_Currency::currencyType() const {
  auto reward = GetModule<CurrencyRewardModule>();
  // A card without a reward module reads as Standard, so it also equals and hashes like a real
  // Standard card.
  return reward ? reward->currencyType() : CurrencyType::Standard;
}

void GachaCard_Currency::setCurrencyType(CurrencyType type) {
  if (auto reward = GetModule<CurrencyRewardModule>()) reward->setCurrencyType(type);
  auto image = GetModule<MonoImageItemModule>();
  if (!image) return;
  // A currency without a picture keeps the card's current one: the mapping lacks an authored entry.
  for (const CurrencyTypeMap& entry : currencyTypeMapping_) {
    // The first entry for the currency wins; a later duplicate is never reached.
    if (entry.currencyType == type) {
      image->SetThumbnailSprite(entry.thumbnail);
      return;
    }
  }
}

void GachaCard_Currency::SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
  if (auto reward = GetModule<CurrencyRewardModule>())
    reward->setResourceLocationProvider(std::move(provider));
}

std::shared_ptr<GachaCard> GachaCard_Currency::Clone(const CardParams& params) const {
  std::shared_ptr<GachaCard> copy = GachaCard::Clone(params);
  auto* card = dynamic_cast<GachaCard_Currency*>(copy.get());
  if (!card) return copy;
  // The provider is set at run time and is not a stored field, so the copy takes it over by hand.
  if (auto reward = GetModule<CurrencyRewardModule>())
    card->SetResourceLocationProvider(reward->resourceLocationProvider());
  // The entry must hold exactly an int: a float 250.0f is passed over and the copy keeps the
  // template's amount.
  if (const int* amount = CardParam<int>(params, 0)) card->SetAmount(*amount);
  if (const CurrencyType* type = CardParam<CurrencyType>(params, 1)) card->setCurrencyType(*type);
  // A null provider counts as not given, so it cannot clear the one just taken over from this
  // card.
  if (auto provider = CardParam<std::shared_ptr<IResourceLocationProvider>>(params, 2); provider && *provider)
    card->SetResourceLocationProvider(*provider);
  return copy;
}

// The amount takes no part: Standard cards of 100 and 250 compare equal.
bool GachaCard_Currency::Equals(const GachaCard& other) const {
  auto* currency = dynamic_cast<const GachaCard_Currency*>(&other);
  return currency && currency->currencyType() == currencyType();
}

size_t GachaCard_Currency::Hash() const { return static_cast<size_t>(currencyType()); }

std::string GachaCard_Currency::ToString() const {
  // A Standard card of 250 reads "StandardCard250".
  return MemberName(currencyType()) + "Card" + std::to_string(Amount());
}

void GachaCard_Currency::Serialize(engine::Archive& archive) {
  GachaCard::Serialize(archive);
  // Clone copies a card by writing and reading its fields, so the mapping must be one of them: the
  // copy searches its own mapping when its currency is set.
  archive.Field("currencyTypeMapping", currencyTypeMapping_);
}

// --- booster ---

void BoosterTypeMap::Serialize(engine::Archive& archive) {
  archive.Field("boosterType", boosterType);
  archive.Field("icon", icon);
  archive.Field("boosterSavingSO", boosterSavingSO);
}

PvPBoosterType GachaCard_Booster::BoosterType() const {
  auto reward = GetModule<PvPBoosterRewardModule>();
  return reward ? reward->BoosterType() : PvPBoosterType::Attack;
}

void GachaCard_Booster::SetBoosterType(PvPBoosterType type) {
  auto reward = GetModule<PvPBoosterRewardModule>();
  // Unlike the currency setter, this one stops without a reward module, so the icon never changes
  // for a type the card could not take.
  if (!reward) return;
  reward->SetBoosterType(type);
  // Without an entry the reward keeps its counter and the card its icon: the mapping lacks an
  // authored entry for that type.
  std::optional<BoosterTypeMap> entry = FindBoosterByType(type);
  if (!entry) return;
  reward->SetBoosterSavingSO(entry->boosterSavingSO.get());
  if (auto image = GetModule<MonoImageItemModule>()) image->SetThumbnailSprite(entry->icon);
}

std::optional<BoosterTypeMap> GachaCard_Booster::FindBoosterByType(PvPBoosterType type) const {
  for (const BoosterTypeMap& entry : boosterTypeMapping_) {
    if (entry.boosterType == type) return entry;
  }
  return std::nullopt;
}

std::shared_ptr<engine::Sprite> GachaCard_Booster::GetIconByType() const {
  // The icon comes from the mapping, not from the image module: an unmapped type gives none even
  // while the card still shows an earlier picture.
  std::optional<BoosterTypeMap> entry = FindBoosterByType(BoosterType());
  return entry ? entry->icon : nullptr;
}

std::shared_ptr<GachaCard> GachaCard_Booster::Clone(const CardParams& params) const {
  std::shared_ptr<GachaCard> copy = GachaCard::Clone(params);
  auto* card = dynamic_cast<GachaCard_Booster*>(copy.get());
  if (!card) return copy;
  // The type is set on the copy after its mapping has been read back, since the setter needs that
  // mapping to find the counter and icon.
  if (const PvPBoosterType* type = CardParam<PvPBoosterType>(params, 0)) card->SetBoosterType(*type);
  return copy;
}

bool GachaCard_Booster::Equals(const GachaCard& other) const {
  auto* booster = dynamic_cast<const GachaCard_Booster*>(&other);
  return booster && booster->BoosterType() == BoosterType();
}

size_t GachaCard_Booster::Hash() const { return static_cast<size_t>(BoosterType()); }

std::string GachaCard_Booster::ToString() const { return "BoosterCard" + MemberName(BoosterType()); }

void GachaCard_Booster::Serialize(engine::Archive& archive) {
  GachaCard::Serialize(archive);
  archive.Field("boosterTypeMapping", boosterTypeMapping_);
}

// --- gacha item ---

GachaItemSO* GachaCard_GachaItem::gachaItemSO() const {
  auto reward = GetModule<GachaItemCardRewardModule>();
  return reward ? reward->GetGachaItemSO() : nullptr;
}

void GachaCard_GachaItem::setGachaItemSO(GachaItemSO* item) {
  if (auto reward = GetModule<GachaItemCardRewardModule>()) reward->SetGachaItemSO(item);
  // The helpers below need a real item, so a null one reaches only the reward module; name,
  // picture and rarity keep their values.
  if (!item) return;
  if (auto name = GetModule<NameItemModule>()) name->setDisplayName(ItemSOHelper::GetDisplayName(*item));
  if (auto image = GetModule<MonoImageItemModule>())
    image->SetThumbnailSprite(ItemSOHelper::GetThumbnailImage(*item));
  if (auto rarity = GetModule<RarityItemModule>()) {
    // Read back through the card: without a reward module the card holds no item and stays as it is.
    if (GachaItemSO* held = gachaItemSO()) rarity->setRarityType(ItemSOHelper::GetRarityType(*held));
  }
}

std::shared_ptr<GachaCard> GachaCard_GachaItem::Clone(const CardParams& params) const {
  std::shared_ptr<GachaCard> copy = GachaCard::Clone(params);
  auto* card = dynamic_cast<GachaCard_GachaItem*>(copy.get());
  if (!card || params.empty()) return copy;
  // The entry's static pointer type decides the branch: a gacha item passed as ItemSO* fails this
  // test and is recognised by the cast below. A null pointer, or an ItemSO that is no gacha item,
  // leaves the template's item in place.
  if (GachaItemSO* const* item = CardParam<GachaItemSO*>(params, 0); item && *item) {
    card->setGachaItemSO(*item);
  } else if (ItemSO* const* any = CardParam<ItemSO*>(params, 0)) {
    if (auto* gachaItem = dynamic_cast<GachaItemSO*>(*any)) card->setGachaItemSO(gachaItem);
  }
  return copy;
}

bool GachaCard_GachaItem::Equals(const GachaCard& other) const {
  auto* itemCard = dynamic_cast<const GachaCard_GachaItem*>(&other);
  if (!itemCard) return false;
  GachaItemSO* mine = gachaItemSO();
  GachaItemSO* theirs = itemCard->gachaItemSO();
  // Items match by internal name, so two assets sharing one count as equal. A card without an item
  // equals nothing, itself included, and GroupDuplicate therefore gives each such card its own
  // group.
  return mine && theirs && ItemSOHelper::GetInternalName(*mine) == ItemSOHelper::GetInternalName(*theirs);
}

size_t GachaCard_GachaItem::Hash() const {
  GachaItemSO* item = gachaItemSO();
  // Cards without an item all share the largest size_t as their hash; Equals still keeps them
  // apart.
  return item ? std::hash<std::string>()(ItemSOHelper::GetInternalName(*item)) : static_cast<size_t>(-1);
}

std::string GachaCard_GachaItem::ToString() const {
  GachaItemSO* item = gachaItemSO();
  return "GachaItemCard_" + (item ? ItemSOHelper::GetInternalName(*item) : std::string("Null"));
}

}  // namespace GachaSystem::Core
