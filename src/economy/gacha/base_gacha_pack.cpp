/*
 * Rolls the cards of a pack, and holds the setters and printouts for its drop tables.
 * GenerateCards shares out a number of slots: currency and booster cards take theirs first,
 * CalculateItemCardAmount turns the rest into counts by item type and rarity, and the gear and
 * character steps turn those counts into cards. Items come from adjusted copies of the authored
 * tables, which leave out items of later arenas and shift weight away from items at max upgrade
 * level. The steps hand results on through members, namely the available lists,
 * itemCardAmountByRarity and the adjusted tables, so their order matters.
 */
#include "economy/gacha/base_gacha_pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/helpers/extension_methods.h"

using GachaSystem::Core::GachaCard_Booster;
using GachaSystem::Core::GachaCard_Currency;
using GachaSystem::Core::GachaCard_GachaItem;

namespace {

/// The redistributing weighted pick over rows held in place: the chosen row, or none.
template <typename T>
const T* PickRow(const std::vector<T>& rows) {
  // Pointers instead of copies, so the result is an element of the caller's vector and stays valid
  // only as long as that vector is not changed or destroyed.
  std::vector<const T*> candidates;
  candidates.reserve(rows.size());
  for (const T& row : rows) candidates.push_back(&row);
  return ExtensionMethods::GetRandomRedistribute(candidates);
}

bool HasRarity(const std::vector<engine::Ref<GachaItemSO>>& items, RarityType rarity) {
  for (const engine::Ref<GachaItemSO>& item : items) {
    // Empty references are skipped, so a table row without an item never counts as a rarity on
    // offer.
    if (item && ItemSOHelper::GetRarityType(*item) == rarity) return true;
  }
  return false;
}

std::string RarityName(RarityType rarity) { return engine::EnumValue(rarity).Name(); }

/// Each maxed row keeps `downRatio` of its weight; the weight taken goes to the others in proportion to
/// theirs. Returns the weight taken. Others that weigh nothing in all take nothing.
template <typename Row>
float MoveWeightFromMaxed(const std::vector<Row*>& maxed, const std::vector<Row*>& others, float downRatio) {
  // Example with downRatio 0.2: a maxed row of 0.5 drops to 0.1 and frees 0.4. Two others of 0.25
  // total 0.5, so each is multiplied by 0.4 / 0.5 + 1 = 1.8 and becomes 0.45. The table still sums
  // to 1.
  float sum = 0;
  for (Row* row : maxed) {
    sum += row->probability * (1 - downRatio);
    row->probability *= downRatio;
  }
  float total = 0;
  for (Row* row : others) total += row->probability;
  // Guards the division. When there are no others, the freed weight simply leaves the rows, which
  // GetAdjustedGearDropRates relies on for a gear type that is maxed throughout.
  if (total > 0) {
    for (Row* row : others) row->probability *= sum / total + 1;
  }
  return sum;
}

}  // namespace

// --- nested rows ---

void BaseGachaPack::ItemCardCount::AddOne(RarityType rarityType) {
  switch (rarityType) {
    case RarityType::Common:
      ++commonCount;
      break;
    case RarityType::Epic:
      ++epicCount;
      break;
    case RarityType::Legendary:
      ++legendaryCount;
      break;
    // Other rarities have no counter, so a slot of such a rarity yields no card.
    default:
      break;
  }
}

void BaseGachaPack::BoosterCardRngInfo::Serialize(engine::Archive& archive) {
  archive.Field("boosterType", boosterType);
  archive.Field("probability", probability);
}

int BaseGachaPack::CurrencyRngInfo::GetRandomAmount() const {
  // The fraction is cut off: in a range of 10 to 20 a draw of 19.97 pays 19, and 20 could come
  // only from a draw of exactly 20.
  return static_cast<int>(std::trunc(engine::Random::Range(min, max)));
}

void BaseGachaPack::CurrencyRngInfo::Serialize(engine::Archive& archive) {
  archive.Field("min", min);
  archive.Field("max", max);
  archive.Field("probability", probability);
}

void BaseGachaPack::ItemCardRngInfo::Serialize(engine::Archive& archive) {
  archive.Field("rarity", rarity);
  archive.Field("probability", probability);
}

std::string BaseGachaPack::CharacterDropRate::ToString() const {
  const std::string name = CharacterSO ? ItemSOHelper::GetInternalName(*CharacterSO) : "";
  return fmt::format("{}{}%", name, probability * 100);
}

void BaseGachaPack::CharacterDropRate::Serialize(engine::Archive& archive) {
  archive.Field("CharacterSO", CharacterSO);
  archive.Field("probability", probability);
}

void BaseGachaPack::GearTypeDropRate::GearDropRate::Serialize(engine::Archive& archive) {
  archive.Field("ItemSO", ItemSO);
  archive.Field("probability", probability);
}

float BaseGachaPack::GearTypeDropRate::Probability() const {
  // The type has no weight of its own. Scaling all its rows by a factor therefore scales the type
  // by the same factor.
  float sum = 0;
  for (const GearDropRate& row : gearDropRates) sum += row.probability;
  return sum;
}

// To change a type's weight, scale its gearDropRates, as GetAdjustedGearTypeDropRates does.
void BaseGachaPack::GearTypeDropRate::setProbability(float) {
  throw std::logic_error("a gear type's weight is the sum of its rows and cannot be written");
}

const std::vector<engine::Ref<GachaItemSO>>& BaseGachaPack::GearTypeDropRate::AllItemSO() const {
  // Built on first use and reused while it holds anything, so it mirrors the rows as they stood at
  // that moment. A type without rows is scanned again on the next call.
  if (allItemSO.empty()) {
    for (const GearDropRate& row : gearDropRates) allItemSO.push_back(row.ItemSO);
  }
  return allItemSO;
}

std::string BaseGachaPack::GearTypeDropRate::ToString() const {
  const std::string name = GearTypeManagerSO ? GearTypeManagerSO->analyticsName() : "";
  return fmt::format("{}{}%", name, Probability() * 100);
}

void BaseGachaPack::GearTypeDropRate::Serialize(engine::Archive& archive) {
  archive.Field("GearTypeManagerSO", GearTypeManagerSO);
  archive.Field("gearDropRates", gearDropRates);
}

const std::vector<engine::Ref<GachaItemSO>>& BaseGachaPack::CharacterDropRateTable::AllItemSO() const {
  if (allItemSO.empty()) {
    for (const CharacterDropRate& row : dropRates) allItemSO.push_back(row.CharacterSO);
  }
  return allItemSO;
}

void BaseGachaPack::CharacterDropRateTable::Serialize(engine::Archive& archive) {
  archive.Field("rarity", rarity);
  DropRateTable::Serialize(archive);
}

// Gives one manager per gear type, not the single gear items; those are in each row's own
// AllItemSO.
const std::vector<engine::Ref<ItemManagerSO>>& BaseGachaPack::GearDropRateTable::AllItemSO() const {
  if (allItemSO.empty()) {
    for (const GearTypeDropRate& row : dropRates) allItemSO.push_back(row.GearTypeManagerSO);
  }
  return allItemSO;
}

// --- a roll ---

bool BaseGachaPack::IsAvailable(const GachaItemSO* item) const {
  // An item found from arena 3 on drops from packs of arena 3 or 4 but not of arena 2. A null item
  // counts as unavailable, which lets the adjusting code dereference every row that passes this
  // test.
  return item && item->foundInArena() <= foundInArena;
}

void BaseGachaPack::ReportOnce(const std::string& message) {
  // insert reports whether the message is new, so a fault that hits every slot is logged once. The
  // Generate methods that start a roll empty the set, so the next roll logs it again.
  if (m_Reported.insert(message).second) engine::Log::Error(message, this);
}

// With 10 slots, one money card, one gem card and two boosters leave 6 slots for items. The
// currency and booster steps lower remainAmount through the reference, so they must run before
// CalculateItemCardAmount, whose counts the last two steps then read.
BaseGachaPack::GachaCardList BaseGachaPack::GenerateCards() {
  m_Reported.clear();
  GachaCardList cards;
  int remainAmount = TotalCardsCount();
  // Both types start from zero counts. Otherwise a roll whose slots are used up before the item
  // step would deal out the item cards of the previous roll again.
  itemCardAmountByRarity = {{ItemType::Character, {}}, {ItemType::Gear, {}}};
  RandomMoneyCards(cards, remainAmount);
  RandomGemCards(cards, remainAmount);
  RandomBoosterCards(cards, remainAmount);
  CalculateItemCardAmount(remainAmount);
  RandomGearCards(cards);
  RandomCharacterCards(cards);
  return cards;
}

void BaseGachaPack::RandomMoneyCards(GachaCardList& cards, int& remainAmount) {
  RandomCurrencyCards(cards, remainAmount, CurrencyType::Standard, moneyCardRngInfos);
}

void BaseGachaPack::RandomGemCards(GachaCardList& cards, int& remainAmount) {
  RandomCurrencyCards(cards, remainAmount, CurrencyType::Premium, gemCardRngInfos);
}

// Adds at most one card, whose amount is drawn from the picked row.
void BaseGachaPack::RandomCurrencyCards(GachaCardList& cards, int& remainAmount, CurrencyType type,
                                        const std::vector<CurrencyRngInfo>& rows) {
  if (remainAmount <= 0) return;
  const CurrencyRngInfo* row = PickRow(rows);
  if (!row) return;  // an empty table gives no card and costs no slot
  const int amount = row->GetRandomAmount();
  GachaSystem::Core::GachaCardTemplates* templates = cardTemplates();
  auto card = templates ? templates->Generate<GachaCard_Currency>({amount, type, ResourceLocationProvider()})
                        : nullptr;
  // A failed card costs no slot either, so its place goes to a later step.
  if (!card) {
    ReportOnce("The pack's card templates hold no currency card");
    return;
  }
  cards.push_back(card);
  --remainAmount;
}

void BaseGachaPack::RandomBoosterCards(GachaCardList& cards, int& remainAmount) {
  if (remainAmount <= 0) return;
  // The draw has to exceed noBoosterProb: at 0.7 a draw of 0.65 gives no boosters, while 0.8 goes
  // on.
  if (engine::Random::value() <= noBoosterProb) return;
  // The upper bound of the whole-number Range is left out of the draw, hence the + 1: limits of 1
  // and 3 give 1, 2 or 3 boosters.
  const int count = engine::Random::Range(minBoosterCardsCount, maxBoosterCardsCount + 1);
  GachaSystem::Core::GachaCardTemplates* templates = cardTemplates();
  for (int i = 0; i < count; ++i) {
    const BoosterCardRngInfo* row = PickRow(boosterCardRngInfos);
    // A try without a row is lost, but its slot stays free for an item card.
    if (!row) continue;
    auto card = templates ? templates->Generate<GachaCard_Booster>({row->boosterType}) : nullptr;
    if (!card) {
      ReportOnce("The pack's card templates hold no booster card");
      continue;
    }
    // Not capped by the slots left: more boosters than slots leave no room for item cards.
    cards.push_back(card);
    --remainAmount;
  }
}

// Makes no cards, only counts. For each slot the item type is picked by weight first, then the
// rarity: guaranteed legendaries, then guaranteed epics, then the weights of that type. With 6
// slots, 1 legendary and 2 epics guaranteed, slot 0 asks for a legendary, slots 1 and 2 for epics,
// and slots 3 to 5 roll. Guarantees beyond the number of slots lapse.
void BaseGachaPack::CalculateItemCardAmount(int remainAmount) {
  // Boosters can push the number below zero, and then no item is counted at all.
  if (remainAmount <= 0) return;
  int epicLeft = GetGuaranteedCardsCount(RarityType::Epic);
  int legendaryLeft = GetGuaranteedCardsCount(RarityType::Legendary);
  const std::vector<ItemTypeRandom> itemTypes{
      {ItemType::Gear, &gearCardRngInfos, gearCardProbability},
      {ItemType::Character, &characterCardRngInfos, characterCardProbability}};
  const std::vector<GachaItemSO*> characters = GetAllAvailableCharacterSO();
  const std::vector<GachaItemSO*> gears = GetAllAvailableGearSO();
  // AddItemCard tests rarities against these two lists, so they have to be filled before the first
  // slot.
  availableCharacterSOList.assign(characters.begin(), characters.end());
  availableGearList.assign(gears.begin(), gears.end());

  for (int slot = 0; slot < remainAmount; ++slot) {
    const ItemTypeRandom* type = PickRow(itemTypes);
    if (!type) {
      // Weights that give nothing now give nothing on a retry either: the remaining slots stay empty.
      ReportOnce("RngInfos is null");
      return;
    }
    RarityType rarity;
    // The guarantee is used up here, before AddItemCard looks for a matching item. If neither type
    // has a legendary on offer, the slot falls to a lower rarity and the guarantee is not tried
    // again.
    if (legendaryLeft >= 1) {
      rarity = RarityType::Legendary;
      --legendaryLeft;
    } else if (epicLeft >= 1) {
      rarity = RarityType::Epic;
      --epicLeft;
    } else {
      const ItemCardRngInfo* picked = PickRow(*type->ItemCardRngInfos);
      if (!picked) {
        ReportOnce(fmt::format("The {} rarity weights give no rarity",
                               type->itemType == ItemType::Gear ? "gear" : "character"));
        // Only this slot is lost: the next one may pick the other item type, whose rarity weights
        // can still be usable.
        continue;
      }
      rarity = picked->rarity;
    }
    if (type->itemType == ItemType::Gear) {
      AddGearCard(rarity);
    } else {
      AddCharacterCard(rarity);
    }
  }
}

void BaseGachaPack::AddCharacterCard(RarityType rarity) { AddItemCard(rarity, ItemType::Character); }

void BaseGachaPack::AddGearCard(RarityType rarity) { AddItemCard(rarity, ItemType::Gear); }

// Prefers a change of item type to a lower rarity. A legendary gear slot first looks for legendary
// gear, then for a legendary character, and only then for epic gear, an epic character and so on
// down to common. This keeps the later steps from being asked for a rarity that neither type can
// deliver.
void BaseGachaPack::AddItemCard(RarityType rarity, ItemType first) {
  const ItemType second = first == ItemType::Gear ? ItemType::Character : ItemType::Gear;
  auto items = [this](ItemType type) -> const ItemList& {
    return type == ItemType::Gear ? availableGearList : availableCharacterSOList;
  };
  while (true) {
    for (ItemType type : {first, second}) {
      if (HasRarity(items(type), rarity)) {
        itemCardAmountByRarity[type].AddOne(rarity);
        return;
      }
    }
    // The rarity drops one step on each pass, so the loop ends after common at the latest.
    if (rarity == RarityType::Legendary) {
      rarity = RarityType::Epic;
    } else if (rarity == RarityType::Epic) {
      rarity = RarityType::Common;
    } else {
      return;  // the slot gives no card
    }
  }
}

void BaseGachaPack::RandomGearCards(GachaCardList& cards) {
  // Done anew on each roll, since the weights depend on which items are at max level at that
  // moment. The pick below reads the adjusted copy, so this must come first.
  AdjustGearDropRateTables();
  const ItemCardCount& gear = itemCardAmountByRarity[ItemType::Gear];
  for (auto [rarity, count] : {std::pair{RarityType::Common, gear.commonCount},
                               {RarityType::Epic, gear.epicCount},
                               {RarityType::Legendary, gear.legendaryCount}}) {
    // Cards come out from common to legendary. GenerateCards keeps this order and puts gear ahead
    // of characters.
    for (auto& card : GenerateGearCardByRarity(rarity, count)) cards.push_back(card);
  }
}

void BaseGachaPack::RandomCharacterCards(GachaCardList& cards) {
  AdjustCharacterDropRateTables();
  const ItemCardCount& character = itemCardAmountByRarity[ItemType::Character];
  for (auto [rarity, count] : {std::pair{RarityType::Common, character.commonCount},
                               {RarityType::Epic, character.epicCount},
                               {RarityType::Legendary, character.legendaryCount}}) {
    for (auto& card : GenerateCharacterCardByRarity(rarity, count)) cards.push_back(card);
  }
}

// Returns null when the pack has no templates or they give no item card; MakeItemCards then leaves
// out the whole group.
std::shared_ptr<GachaCard_GachaItem> BaseGachaPack::MakeItemCard(GachaItemSO* item) {
  GachaSystem::Core::GachaCardTemplates* templates = cardTemplates();
  auto card = templates ? templates->Generate<GachaCard_GachaItem>({item}) : nullptr;
  if (!card) ReportOnce("The pack's card templates hold no item card");
  return card;
}

// Deals cardCount cards as one or two groups, each group being copies of a single item. The
// vectors run in parallel: items[i] is the item of rows[i]. A picked row stays in the running, so
// both groups can land on the same item.
BaseGachaPack::ItemCardList BaseGachaPack::MakeItemCards(RarityType rarity, int cardCount,
                                                         const std::vector<const IRandomizable*>& rows,
                                                         const std::vector<GachaItemSO*>& items,
                                                         const char* itemType) {
  ItemCardList cards;
  if (cardCount <= 0) return cards;
  // Fewer than 6 cards stay together. From 6 on the draw is 1 or 2, and at 6 the second group gets
  // floor(3 * 0.5) = 1 to floor(3 * 1.5) = 4 cards, so neither group can end up empty.
  const int groupCount = cardCount < 6 ? 1 : engine::Random::Range(1, 3);
  std::vector<int> sizes(groupCount);
  float remaining = static_cast<float>(cardCount);
  // Sizes are drawn from the last group down. For 10 cards in two groups and r = 0.7, group 1 gets
  // floor(10 / 2 * 0.7) = 3 and 7 remain. Group 0 has r fixed at 1 and takes all 7, so the sizes
  // always add up to cardCount.
  for (int k = groupCount - 1; k >= 0; --k) {
    const float r = k == 0 ? 1.0f : engine::Random::Range(0.5f, 1.5f);
    sizes[k] = static_cast<int>(std::floor(remaining / static_cast<float>(k + 1) * r));
    remaining -= static_cast<float>(sizes[k]);
  }
  for (int k = 0; k < groupCount; ++k) {
    const IRandomizable* picked = ExtensionMethods::GetRandomRedistribute(rows);
    if (!picked) {
      ReportOnce(fmt::format("No {} {} item can drop", RarityName(rarity), itemType));
      // The cards of this group are not made up for elsewhere, so the result is shorter than
      // cardCount.
      continue;
    }
    GachaItemSO* item = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
      // The pick returns one of the pointers in rows, so comparing addresses finds its index even
      // when two rows have equal weights.
      if (rows[i] == picked) item = items[i];
    }
    auto card = MakeItemCard(item);
    if (!card) continue;
    for (int i = 0; i < sizes[k]; ++i) cards.push_back(card);  // one card object, counted size[k] times
  }
  return cards;
}

// Needs AdjustCharacterDropRateTables to have run. The row pointers lead into that member's tables
// and hold until the next adjustment clears them.
BaseGachaPack::ItemCardList BaseGachaPack::GenerateCharacterCardByRarity(RarityType rarity, int cardCount) {
  // Tested before the table lookup, so a rarity that was not rolled does not report a missing
  // table.
  if (cardCount <= 0) return {};
  const CharacterDropRateTable* table = GetCharacterDropRateTableByRarity(rarity);
  if (!table) {
    ReportOnce(fmt::format("The pack has no {} character table", RarityName(rarity)));
    return {};
  }
  std::vector<const IRandomizable*> rows;
  std::vector<GachaItemSO*> items;
  for (const CharacterDropRate& row : table->dropRates) {
    rows.push_back(&row);
    items.push_back(row.CharacterSO.get());
  }
  return MakeItemCards(rarity, cardCount, rows, items, "character");
}

// Gear needs no missing-table report of its own: a rarity without rows reaches MakeItemCards with
// empty lists and is reported there as having no item to drop.
BaseGachaPack::ItemCardList BaseGachaPack::GenerateGearCardByRarity(RarityType rarity, int cardCount) {
  if (cardCount <= 0) return {};
  std::vector<const IRandomizable*> rows;
  std::vector<GachaItemSO*> items;
  for (const GearDropRate* row : GetGearDropRateTableByRarity(rarity)) {
    rows.push_back(row);
    items.push_back(row->ItemSO.get());
  }
  return MakeItemCards(rarity, cardCount, rows, items, "gear");
}

const BaseGachaPack::CharacterDropRateTable* BaseGachaPack::GetCharacterDropRateTableByRarity(
    RarityType rarity) const {
  for (const CharacterDropRateTable& table : adjustedCharacterDropRateTables_) {
    // For characters the rarity written on the table decides, and the first table that matches is
    // used.
    if (table.rarity == rarity) return &table;
  }
  return nullptr;
}

// Gear tables are grouped by gear type and carry no rarity, so the rows of all types are filtered
// by the rarity of the item itself. The result points into the adjusted tables and is valid until
// they are rebuilt.
std::vector<const BaseGachaPack::GearDropRate*> BaseGachaPack::GetGearDropRateTableByRarity(
    RarityType rarity) const {
  std::vector<const GearDropRate*> rows;
  for (const GearDropRateTable& table : adjustedGearTypeDropRateTables_) {
    for (const GearTypeDropRate& gearType : table.dropRates) {
      for (const GearDropRate& row : gearType.gearDropRates) {
        if (row.ItemSO && ItemSOHelper::GetRarityType(*row.ItemSO) == rarity) rows.push_back(&row);
      }
    }
  }
  return rows;
}

// Reads the authored tables, not the adjusted ones, so it gives the right answer before any
// adjustment has run.
std::vector<GachaItemSO*> BaseGachaPack::GetAllAvailableCharacterSO() const {
  std::vector<GachaItemSO*> items;
  for (const CharacterDropRateTable& table : characterDropRateTables) {
    for (const CharacterDropRate& row : table.dropRates) {
      if (IsAvailable(row.CharacterSO.get())) items.push_back(row.CharacterSO.get());
    }
  }
  return items;
}

std::vector<GachaItemSO*> BaseGachaPack::GetAllAvailableGearSO() const {
  std::vector<GachaItemSO*> items;
  for (const GearDropRateTable& table : gearTypeDropRateTables) {
    for (const GearTypeDropRate& gearType : table.dropRates) {
      for (const GearDropRate& row : gearType.gearDropRates) {
        if (IsAvailable(row.ItemSO.get())) items.push_back(row.ItemSO.get());
      }
    }
  }
  return items;
}

// --- the weight adjustment ---

void BaseGachaPack::AdjustCharacterDropRateTables() {
  // The copies are rebuilt from the authored tables, which stay untouched. Adjusting the previous
  // copies instead would lower the maxed items further with every roll.
  adjustedCharacterDropRateTables_.clear();
  for (const CharacterDropRateTable& table : characterDropRateTables)
    adjustedCharacterDropRateTables_.push_back(GetAdjustedCharacterDropRates(table));
}

BaseGachaPack::CharacterDropRateTable BaseGachaPack::GetAdjustedCharacterDropRates(
    const CharacterDropRateTable& src) const {
  CharacterDropRateTable adjusted;
  adjusted.rarity = src.rarity;
  for (const CharacterDropRate& row : src.dropRates) {
    if (IsAvailable(row.CharacterSO.get()))
      adjusted.dropRates.emplace_back(row.CharacterSO.get(), row.probability);
  }
  // Pointers are taken only now that all rows are in place; an emplace_back after this could move
  // the rows and leave the pointers dangling.
  std::vector<CharacterDropRate*> maxed, others;
  for (CharacterDropRate& row : adjusted.dropRates)
    (ItemSOHelper::IsMaxUpgradeLevel(*row.CharacterSO) ? maxed : others).push_back(&row);
  // With every available item maxed, lowering them all would change nothing in the picks.
  if (maxed.empty() || maxed.size() == adjusted.dropRates.size()) return adjusted;
  MoveWeightFromMaxed(maxed, others, DownRatio);
  return adjusted;
}

void BaseGachaPack::AdjustGearDropRateTables() {
  adjustedGearTypeDropRateTables_.clear();
  for (const GearDropRateTable& table : gearTypeDropRateTables)
    adjustedGearTypeDropRateTables_.push_back(GetAdjustedGearTypeDropRates(table));
}

// Weight freed by maxed items stays within the gear type as long as one available item is not
// maxed, and gearOddRate is then 0. Otherwise gearOddRate tells the caller how much weight to give
// to the other types.
BaseGachaPack::GearTypeDropRate BaseGachaPack::GetAdjustedGearDropRates(const GearTypeDropRate& src,
                                                                        float& gearOddRate) const {
  GearTypeDropRate adjusted;
  adjusted.GearTypeManagerSO = src.GearTypeManagerSO;
  for (const GearDropRate& row : src.gearDropRates) {
    if (IsAvailable(row.ItemSO.get())) adjusted.gearDropRates.emplace_back(row.ItemSO.get(), row.probability);
  }
  std::vector<GearDropRate*> maxed, others;
  for (GearDropRate& row : adjusted.gearDropRates)
    (ItemSOHelper::IsMaxUpgradeLevel(*row.ItemSO) ? maxed : others).push_back(&row);
  gearOddRate = 0;
  // Also keeps a type without any available item from passing as wholly maxed, since both sizes
  // would be 0.
  if (!maxed.empty()) {
    // A gear type whose every available item is maxed hands its weight to the other gear types.
    if (maxed.size() == adjusted.gearDropRates.size()) gearOddRate = src.Probability() * (1 - DownRatio);
    MoveWeightFromMaxed(maxed, others, DownRatio);
  }
  return adjusted;
}

// Works in two passes, because the weight to hand out is known only after every type has been
// adjusted. Example with DownRatio 0.25 and all items available: a wholly maxed type of 0.4 falls
// to 0.1 and frees 0.3. The other type weighs 0.6, so its rows are multiplied by 0.3 / 0.6 + 1 =
// 1.5 and come to 0.9, and the sum is 1 again.
BaseGachaPack::GearDropRateTable BaseGachaPack::GetAdjustedGearTypeDropRates(
    const GearDropRateTable& src) const {
  GearDropRateTable adjusted;
  float sum = 0;
  // Holds indexes instead of pointers because dropRates is still growing while they are collected.
  std::vector<size_t> partial;
  for (const GearTypeDropRate& row : src.dropRates) {
    float odd = 0;
    adjusted.dropRates.push_back(GetAdjustedGearDropRates(row, odd));
    if (odd > 0) {
      sum += odd;
    } else {
      partial.push_back(adjusted.dropRates.size() - 1);
    }
  }
  float total = 0;
  for (size_t index : partial) total += adjusted.dropRates[index].Probability();
  // False when every type is wholly maxed: nobody can take the freed weight, and all rows have
  // been lowered by the same ratio.
  if (total > 0) {
    for (size_t index : partial) {
      for (GearDropRate& row : adjusted.dropRates[index].gearDropRates) row.probability *= sum / total + 1;
    }
  }
  return adjusted;
}

// --- one item type only ---

BaseGachaPack::ItemCardCount BaseGachaPack::PickRarities(ItemType type, int cardCount) {
  const bool characters = type == ItemType::Character;
  ItemCardCount counts;
  for (int i = 0; i < cardCount; ++i) {
    const ItemCardRngInfo* picked = PickRow(characters ? characterCardRngInfos : gearCardRngInfos);
    if (!picked) {
      ReportOnce(fmt::format("The {} rarity weights give no rarity", characters ? "character" : "gear"));
      // The weights do not change between passes, so further tries would fail as well. The counts
      // reached so far are returned.
      break;
    }
    counts.AddOne(characters ? ValidateRarity(picked->rarity) : picked->rarity);
  }
  return counts;
}

// Lowers the rarity until an available character has it: legendary becomes epic when no legendary
// is on offer. Unlike AddItemCard it cannot switch to gear or give up the slot, so having no
// common character either ends in an exception.
RarityType BaseGachaPack::ValidateRarity(RarityType rarity) const {
  while (!HasRarity(availableCharacterSOList, rarity)) {
    if (rarity == RarityType::Legendary) {
      rarity = RarityType::Epic;
    } else if (rarity == RarityType::Epic) {
      rarity = RarityType::Common;
    } else if (rarity == RarityType::Common) {
      throw std::runtime_error("There is no characters in list");
    } else {
      throw std::runtime_error(fmt::format("This rarity: {} is not contain in the game", RarityName(rarity)));
    }
  }
  return rarity;
}

BaseGachaPack::ItemCardList BaseGachaPack::GenerateCharacterCards(int cardCount) {
  m_Reported.clear();
  const std::vector<GachaItemSO*> available = GetAllAvailableCharacterSO();
  // Must precede PickRarities: with an outdated list a rarity could pass that the adjusted tables
  // cannot serve.
  availableCharacterSOList.assign(available.begin(), available.end());
  const ItemCardCount counts = PickRarities(ItemType::Character, cardCount);
  AdjustCharacterDropRateTables();
  ItemCardList cards;
  for (auto [rarity, count] : {std::pair{RarityType::Common, counts.commonCount},
                               {RarityType::Epic, counts.epicCount},
                               {RarityType::Legendary, counts.legendaryCount}}) {
    for (auto& card : GenerateCharacterCardByRarity(rarity, count)) cards.push_back(card);
  }
  return cards;
}

// A rarity rolled here may have no available gear. MakeItemCards then reports it, and the result
// holds fewer cards than asked for.
BaseGachaPack::ItemCardList BaseGachaPack::GenerateGearCards(int cardCount) {
  m_Reported.clear();
  const ItemCardCount counts = PickRarities(ItemType::Gear, cardCount);  // no test of availability
  AdjustGearDropRateTables();
  ItemCardList cards;
  for (auto [rarity, count] : {std::pair{RarityType::Common, counts.commonCount},
                               {RarityType::Epic, counts.epicCount},
                               {RarityType::Legendary, counts.legendaryCount}}) {
    for (auto& card : GenerateGearCardByRarity(rarity, count)) cards.push_back(card);
  }
  return cards;
}

// --- authoring ---

void BaseGachaPack::SetMoneyRange(float minAmount, float maxAmount) {
  // Replaces the whole money table by one row, so its weight of 1 has nothing to compete with.
  SetCurrencyAmount(CurrencyType::Standard, CurrencyRngInfo(minAmount, maxAmount, 1));
}

void BaseGachaPack::SetGemRange(float minAmount, float maxAmount) {
  SetCurrencyAmount(CurrencyType::Premium, CurrencyRngInfo(minAmount, maxAmount, 1));
}

void BaseGachaPack::SetCurrencyAmount(CurrencyType type, const CurrencyRngInfo& currencyRngInfo) {
  std::vector<CurrencyRngInfo>* rows = type == CurrencyType::Premium    ? &gemCardRngInfos
                                       : type == CurrencyType::Standard ? &moneyCardRngInfos
                                                                        : nullptr;
  // Currencies other than standard and premium have no table in the pack and are ignored.
  if (!rows) return;
  rows->clear();
  rows->push_back(currencyRngInfo);
}

// Weights are stored as given, unlike the item drop infos below, which are percentages and are
// divided by 100.
void BaseGachaPack::SetBoosterProbs(const std::vector<std::pair<PvPBoosterType, float>>& boosterProbs) {
  boosterCardRngInfos.clear();
  for (const auto& [type, probability] : boosterProbs) {
    BoosterCardRngInfo row;
    row.boosterType = type;
    row.probability = probability;
    boosterCardRngInfos.push_back(row);
  }
}

void BaseGachaPack::SetGuaranteeAmount(int epicAmount, int legendaryAmount) {
  SetGuaranteedCardsCount(RarityType::Epic, epicAmount);
  SetGuaranteedCardsCount(RarityType::Legendary, legendaryAmount);
}

void BaseGachaPack::SetGearRarityDropRate(float commonRate, float epicRate, float legendaryRate) {
  SetItemRarityDropRate(ItemType::Gear, {{RarityType::Common, commonRate},
                                         {RarityType::Epic, epicRate},
                                         {RarityType::Legendary, legendaryRate}});
}

void BaseGachaPack::SetCharacterRarityDropRate(float commonRate, float epicRate, float legendaryRate) {
  SetItemRarityDropRate(ItemType::Character, {{RarityType::Common, commonRate},
                                              {RarityType::Epic, epicRate},
                                              {RarityType::Legendary, legendaryRate}});
}

// Replaces the table of one type. Every type but Character ends up in the gear table.
void BaseGachaPack::SetItemRarityDropRate(ItemType type,
                                          const std::vector<ItemCardRngInfo>& itemCardRngInfos) {
  (type == ItemType::Character ? characterCardRngInfos : gearCardRngInfos) = itemCardRngInfos;
}

// Without a value the pack is left with no character tables; an old table never survives the call.
void BaseGachaPack::SetCharacterDropRateTable(
    const std::optional<std::vector<std::pair<GachaItemSO*, float>>>& characterDropInfos) {
  characterDropRateTables.clear();
  if (!characterDropInfos) return;
  characterDropRateTables = DropInfoToDropRateTable(*characterDropInfos);
}

void BaseGachaPack::SetGearDropRateTable(
    const std::optional<std::vector<std::pair<GearInfo, float>>>& gearDropInfos) {
  gearTypeDropRateTables.clear();
  if (!gearDropInfos) return;
  gearTypeDropRateTables.push_back(DropInfoToDropRateTable(*gearDropInfos));
}

std::vector<BaseGachaPack::CharacterDropRateTable> BaseGachaPack::DropInfoToDropRateTable(
    const std::vector<std::pair<GachaItemSO*, float>>& characterDropInfos) {
  std::vector<CharacterDropRateTable> tables;
  for (const auto& [item, percent] : characterDropInfos) {
    // A null item is filed under common and kept in the authored table, but IsAvailable leaves it
    // out of every roll.
    const RarityType rarity = item ? ItemSOHelper::GetRarityType(*item) : RarityType::Common;
    // Searched anew for each item, because adding a table may move the earlier ones and a kept
    // pointer would dangle.
    CharacterDropRateTable* table = nullptr;
    for (CharacterDropRateTable& existing : tables) {
      if (existing.rarity == rarity) table = &existing;
    }
    if (!table) {
      table = &tables.emplace_back();
      table->rarity = rarity;
    }
    table->dropRates.emplace_back(item, percent / 100);
  }
  return tables;
}

// All gear goes into one table, grouped by manager and not by rarity, which matches how
// GetGearDropRateTableByRarity filters the items later.
BaseGachaPack::GearDropRateTable BaseGachaPack::DropInfoToDropRateTable(
    const std::vector<std::pair<GearInfo, float>>& gearDropInfos) {
  GearDropRateTable table;
  for (const auto& [info, percent] : gearDropInfos) {
    GearTypeDropRate* gearType = nullptr;
    for (GearTypeDropRate& existing : table.dropRates) {
      // Managers are compared by address, so two entries share a gear type only when they name the
      // same manager object.
      if (existing.GearTypeManagerSO.get() == info.gearManagerSO) gearType = &existing;
    }
    if (!gearType) {
      gearType = &table.dropRates.emplace_back();
      gearType->GearTypeManagerSO = info.gearManagerSO;
    }
    gearType->gearDropRates.emplace_back(info.gearSO, percent / 100);
  }
  return table;
}

// --- diagnostics ---

void BaseGachaPack::PrintGroups(const GachaCardList& cards, bool onlyWithRarity) {
  std::vector<GachaSystem::Core::DuplicateGachaCardsGroup> groups =
      GachaSystem::Core::GachaSystemExtension::GroupDuplicate(cards);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.cardsAmount > b.cardsAmount; });
  auto counted = [onlyWithRarity](const GachaSystem::Core::DuplicateGachaCardsGroup& group) {
    return !onlyWithRarity || group.representativeCard->GetModule<RarityItemModule>() != nullptr;
  };
  // Stays 0 only if no group is counted, and then the loop below never reaches the division.
  float total = 0;
  for (const auto& group : groups) {
    if (counted(group)) total += static_cast<float>(group.cardsAmount);
  }
  std::string line;
  for (const auto& group : groups) {
    if (!counted(group)) continue;
    line += fmt::format("{} = {:.2f}% ", group.representativeCard->ToString(),
                        static_cast<float>(group.cardsAmount) / total * 100);
  }
  engine::Log::Info(line, this);
}

namespace {
// The labels below spell out this number, so both have to change together.
constexpr int kDiagnosticRolls = 50;
}

// Pairs each label with the member function it runs. The array size is part of the type, so a new
// command needs a larger count here and in the class.
const std::array<BaseGachaPack::DiagnosticCommand, 5> BaseGachaPack::kDiagnosticCommands{{
    {"Print generated cards 50 Times/Normal", &BaseGachaPack::PrintGeneratedCards},
    {"Print generated cards 50 Times/Character Only", &BaseGachaPack::PrintGeneratedCharacterCards},
    {"Print generated cards 50 Times/Gear Only", &BaseGachaPack::PrintGeneratedGearCards},
    {"Print adjusted drop Rate table/Gear", &BaseGachaPack::PrintAdjustedGearDropRateTable},
    {"Print adjusted drop Rate table/Character", &BaseGachaPack::PrintAdjustedCharacterDropRateTable},
}};

// Runs real rolls on this pack, so the counts and adjusted tables of the last roll are replaced.
// As each roll empties m_Reported, one setup error can be logged up to 50 times.
void BaseGachaPack::PrintGeneratedCards() {
  GachaCardList cards;
  for (int i = 0; i < kDiagnosticRolls; ++i) {
    for (auto& card : GenerateCards()) cards.push_back(card);
  }
  PrintGroups(cards, true);
}

// Every card is counted, as this roll yields item cards only. With no common character to fall
// back on, the exception of ValidateRarity passes through here.
void BaseGachaPack::PrintGeneratedCharacterCards() {
  GachaCardList cards;
  for (int i = 0; i < kDiagnosticRolls; ++i) {
    for (auto& card : GenerateCharacterCards(TotalCardsCount())) cards.push_back(card);
  }
  PrintGroups(cards, false);
}

void BaseGachaPack::PrintGeneratedGearCards() {
  GachaCardList cards;
  for (int i = 0; i < kDiagnosticRolls; ++i) {
    for (auto& card : GenerateGearCards(TotalCardsCount())) cards.push_back(card);
  }
  PrintGroups(cards, false);
}

void BaseGachaPack::PrintAdjustedGearDropRateTable() {
  // Rebuilt first, so the printout shows the current max levels even if the pack has not been
  // rolled yet.
  AdjustGearDropRateTables();
  std::string line;
  for (const GearDropRateTable& table : adjustedGearTypeDropRateTables_) {
    for (const GearTypeDropRate& gearType : table.dropRates) {
      for (const GearDropRate& row : gearType.gearDropRates) {
        line += fmt::format("{} {:.2f} /", row.ItemSO ? ItemSOHelper::GetDisplayName(*row.ItemSO) : "",
                            row.probability * 100);
      }
    }
  }
  engine::Log::Info(line, this);
}

void BaseGachaPack::PrintAdjustedCharacterDropRateTable() {
  AdjustCharacterDropRateTables();
  std::string line;
  // The shares are per rarity table, while a roll picks the rarity first; they are not the overall
  // chance of a character.
  for (const CharacterDropRateTable& table : adjustedCharacterDropRateTables_) {
    for (const CharacterDropRate& row : table.dropRates) {
      line +=
          fmt::format("{} {:.2f} /", row.CharacterSO ? ItemSOHelper::GetDisplayName(*row.CharacterSO) : "",
                      row.probability * 100);
    }
  }
  engine::Log::Info(line, this);
}

void BaseGachaPack::Serialize(engine::Archive& archive) {
  // The base class goes first, then the authored settings. The available lists, the card counts
  // and the adjusted tables are left out, since each roll works them out again.
  GachaPack::Serialize(archive);
  archive.Field("foundInArena", foundInArena);
  archive.Field("DownRatio", DownRatio);
  archive.Field("noBoosterProb", noBoosterProb);
  archive.Field("minBoosterCardsCount", minBoosterCardsCount);
  archive.Field("maxBoosterCardsCount", maxBoosterCardsCount);
  archive.Field("boosterCardRngInfos", boosterCardRngInfos);
  archive.Field("moneyCardRngInfos", moneyCardRngInfos);
  archive.Field("gemCardRngInfos", gemCardRngInfos);
  archive.Field("gearCardProbability", gearCardProbability);
  archive.Field("gearCardRngInfos", gearCardRngInfos);
  archive.Field("gearTypeDropRateTables", gearTypeDropRateTables);
  archive.Field("characterCardProbability", characterCardProbability);
  archive.Field("characterCardRngInfos", characterCardRngInfos);
  archive.Field("characterDropRateTables", characterDropRateTables);
}
