#pragma once
// BaseGachaPack: the pack that rolls new cards from drop-rate tables on every GenerateCards. A roll gives
// at most one money card, at most one gem card, some booster cards and item cards of gear (tables by gear
// type) and characters (tables by rarity). It honours the guaranteed Epic and Legendary counts, drops only
// items found at or before the pack's arena, and lowers the weight of items at their maximum level,
// handing the weight taken to the others.
//
// A roll always ends. A pick that no weight can serve (item types or rarities all at 0, a rarity without
// a table or an item) and a missing card template are logged once per roll and give no card.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/gacha/rarity_type.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "framework/helpers/randomizable.h"
#include "services/shared_codes.h"

class ItemManagerSO;

class BaseGachaPack : public GachaSystem::Core::GachaPack {
 public:
  using GachaCardList = GachaSystem::Core::GachaCardList;
  using ItemCardList = std::vector<std::shared_ptr<GachaSystem::Core::GachaCard_GachaItem>>;

  enum class ItemType { Gear = 0, Character = 1 };

  /// Item cards counted by rarity during a roll; rarities other than these three are not counted.
  struct ItemCardCount {
    int commonCount = 0;
    int epicCount = 0;
    int legendaryCount = 0;
    void AddOne(RarityType rarityType);
  };

  /// The key of the gear authoring dictionary.
  struct GearInfo {
    ItemManagerSO* gearManagerSO = nullptr;
    GachaItemSO* gearSO = nullptr;
  };

  struct BoosterCardRngInfo : IRandomizable {
    PvPBoosterType boosterType = PvPBoosterType::Attack;
    float probability = 0;
    float Probability() const override { return probability; }
    void setProbability(float value) override { probability = value; }
    void Serialize(engine::Archive& archive);
  };

  struct CurrencyRngInfo : IRandomizable {
    float min = 0, max = 0;
    float probability = 0;
    CurrencyRngInfo() = default;
    CurrencyRngInfo(float min, float max, float probability) : min(min), max(max), probability(probability) {}
    /// A uniform draw in [min, max] truncated toward zero.
    int GetRandomAmount() const;
    int amount() const { return GetRandomAmount(); }
    float Probability() const override { return probability; }
    void setProbability(float value) override { probability = value; }
    void Serialize(engine::Archive& archive);
  };

  struct ItemCardRngInfo : IRandomizable {
    RarityType rarity = RarityType::Common;
    float probability = 0;
    ItemCardRngInfo() = default;
    ItemCardRngInfo(RarityType rarity, float probability) : rarity(rarity), probability(probability) {}
    float Probability() const override { return probability; }
    void setProbability(float value) override { probability = value; }
    void Serialize(engine::Archive& archive);
  };

  /// One item type's weight and rarity weights; built during a roll.
  struct ItemTypeRandom : IRandomizable {
    ItemType itemType = ItemType::Gear;
    const std::vector<ItemCardRngInfo>* ItemCardRngInfos = nullptr;
    float probability = 0;
    ItemTypeRandom(ItemType type, const std::vector<ItemCardRngInfo>* rarities, float probability)
        : itemType(type), ItemCardRngInfos(rarities), probability(probability) {}
    float Probability() const override { return probability; }
    void setProbability(float value) override { probability = value; }
  };

  template <typename T>
  struct DropRateTable {
    std::vector<T> dropRates;
    void Serialize(engine::Archive& archive) { archive.Field("dropRates", dropRates); }
  };

  struct ItemDropRate {};

  struct CharacterDropRate : ItemDropRate, IRandomizable {
    engine::Ref<GachaItemSO> CharacterSO;
    float probability = 0;
    CharacterDropRate() = default;
    CharacterDropRate(GachaItemSO* item, float probability) : CharacterSO(item), probability(probability) {}
    float Probability() const override { return probability; }
    void setProbability(float value) override { probability = value; }
    /// "{internal name}{probability × 100}%".
    std::string ToString() const;
    void Serialize(engine::Archive& archive);
  };

  struct GearTypeDropRate : ItemDropRate, IRandomizable {
    struct GearDropRate : IRandomizable {
      engine::Ref<GachaItemSO> ItemSO;
      float probability = 0;
      GearDropRate() = default;
      GearDropRate(GachaItemSO* item, float probability) : ItemSO(item), probability(probability) {}
      float Probability() const override { return probability; }
      void setProbability(float value) override { probability = value; }
      void Serialize(engine::Archive& archive);
    };

    engine::Ref<ItemManagerSO> GearTypeManagerSO;
    std::vector<GearDropRate> gearDropRates;

    /// The sum of the rows' weights.
    float Probability() const override;
    /// A gear type's weight is its rows': writing it is not supported.
    [[noreturn]] void setProbability(float value) override;
    /// The rows' items in row order, cached once it holds an item.
    const std::vector<engine::Ref<GachaItemSO>>& AllItemSO() const;
    /// "{analytics name}{probability × 100}%".
    std::string ToString() const;
    void Serialize(engine::Archive& archive);

   private:
    mutable std::vector<engine::Ref<GachaItemSO>> allItemSO;
  };

  struct CharacterDropRateTable : DropRateTable<CharacterDropRate> {
    RarityType rarity = RarityType::Common;
    const std::vector<engine::Ref<GachaItemSO>>& AllItemSO() const;
    void Serialize(engine::Archive& archive);

   private:
    mutable std::vector<engine::Ref<GachaItemSO>> allItemSO;
  };

  struct GearDropRateTable : DropRateTable<GearTypeDropRate> {
    const std::vector<engine::Ref<ItemManagerSO>>& AllItemSO() const;

   private:
    mutable std::vector<engine::Ref<ItemManagerSO>> allItemSO;
  };

  using GearDropRate = GearTypeDropRate::GearDropRate;

  // --- rolling ---
  GachaCardList GenerateCards() override;
  /// Item cards of one type only, for balancing. Throws when a counted rarity no available character has.
  virtual ItemCardList GenerateCharacterCards(int cardCount);
  virtual void AdjustCharacterDropRateTables();
  virtual ItemCardList GenerateGearCards(int cardCount);
  /// `cardCount` cards of one rarity: one item below 6 cards, else one or two.
  virtual ItemCardList GenerateCharacterCardByRarity(RarityType rarity, int cardCount);
  virtual const CharacterDropRateTable* GetCharacterDropRateTableByRarity(RarityType rarity) const;
  virtual CharacterDropRateTable GetAdjustedCharacterDropRates(const CharacterDropRateTable& src) const;
  virtual ItemCardList GenerateGearCardByRarity(RarityType rarity, int cardCount);
  virtual void AdjustGearDropRateTables();
  /// Every adjusted gear row whose item has the rarity, in table, gear-type and row order.
  virtual std::vector<const GearDropRate*> GetGearDropRateTableByRarity(RarityType rarity) const;
  virtual std::vector<GachaItemSO*> GetAllAvailableCharacterSO() const;
  virtual std::vector<GachaItemSO*> GetAllAvailableGearSO() const;
  virtual GearDropRateTable GetAdjustedGearTypeDropRates(const GearDropRateTable& src) const;
  virtual GearTypeDropRate GetAdjustedGearDropRates(const GearTypeDropRate& src, float& gearOddRate) const;

  // --- authoring ---
  virtual void SetFoundInArena(int index) { foundInArena = index; }
  virtual void SetTotalCards(int amount) { SetTotalCardsCount(amount); }
  virtual void SetNoBoosterProb(float prob) { noBoosterProb = prob; }
  virtual void SetMinBoosterCardCount(int amount) { minBoosterCardsCount = amount; }
  virtual void SetMaxBoosterCardCount(int amount) { maxBoosterCardsCount = amount; }
  virtual void SetGearDropRate(float prob) { gearCardProbability = prob; }
  virtual void SetCharacterDropRate(float prob) { characterCardProbability = prob; }
  virtual void SetMoneyRange(float minAmount, float maxAmount);
  virtual void SetGemRange(float minAmount, float maxAmount);
  virtual void SetBoosterProbs(const std::vector<std::pair<PvPBoosterType, float>>& boosterProbs);
  virtual void SetGuaranteeAmount(int epicAmount, int legendaryAmount);
  virtual void SetGearRarityDropRate(float commonRate, float epicRate, float legendaryRate);
  virtual void SetCharacterRarityDropRate(float commonRate, float epicRate, float legendaryRate);
  /// Percentages by item, in the order given; one table per rarity in order of first appearance.
  virtual void SetCharacterDropRateTable(
      const std::optional<std::vector<std::pair<GachaItemSO*, float>>>& characterDropInfos);
  /// Percentages by gear, in the order given; one table with one gear type per manager.
  virtual void SetGearDropRateTable(
      const std::optional<std::vector<std::pair<GearInfo, float>>>& gearDropInfos);
  virtual void SetCurrencyAmount(CurrencyType type, const CurrencyRngInfo& currencyRngInfo);
  virtual void SetItemRarityDropRate(ItemType type, const std::vector<ItemCardRngInfo>& itemCardRngInfos);

  // --- balancing diagnostics: one log line each ---
  virtual void PrintGeneratedCards();
  virtual void PrintGeneratedCharacterCards();
  virtual void PrintGeneratedGearCards();
  virtual void PrintAdjustedGearDropRateTable();
  virtual void PrintAdjustedCharacterDropRateTable();

  /// A balancing command as the pack's context menu lists it: its label and what it runs.
  struct DiagnosticCommand {
    const char* menuLabel;
    void (BaseGachaPack::*run)();
  };
  static const std::array<DiagnosticCommand, 5> kDiagnosticCommands;

  int FoundInArena() const { return foundInArena; }
  float downRatio() const { return DownRatio; }
  const std::vector<GearDropRateTable>& adjustedGearTypeDropRateTables() const {
    return adjustedGearTypeDropRateTables_;
  }
  const std::vector<CharacterDropRateTable>& adjustedCharacterDropRateTables() const {
    return adjustedCharacterDropRateTables_;
  }

  void Serialize(engine::Archive& archive) override;

 private:
  using ItemList = std::vector<engine::Ref<GachaItemSO>>;

  bool IsAvailable(const GachaItemSO* item) const;
  /// Logs an error the first time it is reported in a roll.
  void ReportOnce(const std::string& message);

  // The steps of a roll, in the order GenerateCards takes them.
  void RandomMoneyCards(GachaCardList& cards, int& remainAmount);
  void RandomGemCards(GachaCardList& cards, int& remainAmount);
  void RandomCurrencyCards(GachaCardList& cards, int& remainAmount, CurrencyType type,
                           const std::vector<CurrencyRngInfo>& rows);
  void RandomBoosterCards(GachaCardList& cards, int& remainAmount);
  /// Counts the item cards of `remainAmount` slots by item type and rarity in itemCardAmountByRarity.
  void CalculateItemCardAmount(int remainAmount);
  /// Counts a card of that rarity for the characters, else for the gear, else tries one rarity lower;
  /// a Common that neither has gives no card.
  void AddCharacterCard(RarityType rarity);
  /// The same with the gear tried first.
  void AddGearCard(RarityType rarity);
  void AddItemCard(RarityType rarity, ItemType first);
  void RandomGearCards(GachaCardList& cards);
  void RandomCharacterCards(GachaCardList& cards);
  /// A rarity that some available character has: Legendary falls to Epic and Epic to Common; throws
  /// when even Common is missing, or for a rarity the rolls never give.
  RarityType ValidateRarity(RarityType rarity) const;
  /// One table per rarity, in the order of first appearance, each row a percentage over 100.
  static std::vector<CharacterDropRateTable> DropInfoToDropRateTable(
      const std::vector<std::pair<GachaItemSO*, float>>& characterDropInfos);
  /// One table holding one gear type per manager, in the order of first appearance.
  static GearDropRateTable DropInfoToDropRateTable(
      const std::vector<std::pair<GearInfo, float>>& gearDropInfos);

  ItemCardList MakeItemCards(RarityType rarity, int cardCount, const std::vector<const IRandomizable*>& rows,
                             const std::vector<GachaItemSO*>& items, const char* itemType);
  std::shared_ptr<GachaSystem::Core::GachaCard_GachaItem> MakeItemCard(GachaItemSO* item);
  /// Rarities picked `cardCount` times from one item type's weights; none counted when they give none.
  ItemCardCount PickRarities(ItemType type, int cardCount);
  void PrintGroups(const GachaCardList& cards, bool onlyWithRarity);

  int foundInArena = 1;
  float DownRatio = 0.2f;   // the share of its weight that a max-level item keeps
  float noBoosterProb = 0;  // 0..1
  int minBoosterCardsCount = 0;
  int maxBoosterCardsCount = 0;  // inclusive
  std::vector<BoosterCardRngInfo> boosterCardRngInfos;
  std::vector<CurrencyRngInfo> moneyCardRngInfos;
  std::vector<CurrencyRngInfo> gemCardRngInfos;
  float gearCardProbability = 0;  // 0..1
  std::vector<ItemCardRngInfo> gearCardRngInfos;
  std::vector<GearDropRateTable> gearTypeDropRateTables;
  float characterCardProbability = 0;  // 0..1
  std::vector<ItemCardRngInfo> characterCardRngInfos;
  std::vector<CharacterDropRateTable> characterDropRateTables;
  std::vector<GearDropRateTable> adjustedGearTypeDropRateTables_;        // run time: the last roll's
  std::vector<CharacterDropRateTable> adjustedCharacterDropRateTables_;  // run time: the last roll's
  // Run time, the working state of the last roll:
  std::map<ItemType, ItemCardCount> itemCardAmountByRarity;
  ItemList availableCharacterSOList;
  ItemList availableGearList;
  std::set<std::string> m_Reported;  // what this roll has logged
};
