#pragma once
// The card kinds a pack yields: an amount of one currency, one PvP booster, one more card of a gacha
// item. Each reads and writes its reward module and keeps the display modules in step; without the
// module a kind reads a neutral value and ignores writes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/gacha/gacha_card.h"
#include "economy/gacha/rarity_type.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "services/shared_codes.h"

class GachaItemSO;
class IResourceLocationProvider;
class PPrefIntVariable;

namespace GachaSystem::Core {

struct CurrencyTypeMap {
  CurrencyType currencyType = CurrencyType::Standard;
  std::shared_ptr<engine::Sprite> thumbnail;

  void Serialize(engine::Archive& archive) {
    archive.Field("currencyType", currencyType);
    archive.Field("thumbnail", thumbnail);
  }
};

/// Params: [0] int amount, [1] CurrencyType, [2] shared_ptr<IResourceLocationProvider>.
class GachaCard_Currency : public GachaCard {
 public:
  int Amount() const;
  void SetAmount(int amount);
  CurrencyType currencyType() const;
  /// Also shows the currency's picture when the card has a mono image module.
  void setCurrencyType(CurrencyType type);
  /// Tags the currency change in analytics when the card is granted.
  void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider);
  const std::vector<CurrencyTypeMap>& currencyTypeMapping() const { return currencyTypeMapping_; }

  std::shared_ptr<GachaCard> Clone(const CardParams& params) const override;
  /// Equal to any currency card of the same currency, whatever the amounts.
  bool Equals(const GachaCard& other) const override;
  size_t Hash() const override;
  /// "StandardCard50".
  std::string ToString() const override;

  void Serialize(engine::Archive& archive) override;

 private:
  std::vector<CurrencyTypeMap> currencyTypeMapping_;
};

struct BoosterTypeMap {
  PvPBoosterType boosterType = PvPBoosterType::Attack;
  std::shared_ptr<engine::Sprite> icon;
  engine::Ref<PPrefIntVariable> boosterSavingSO;  // the stored count of that booster

  void Serialize(engine::Archive& archive);
};

/// Params: [0] PvPBoosterType.
class GachaCard_Booster : public GachaCard {
 public:
  PvPBoosterType BoosterType() const;
  /// Points the reward at the booster's stored count and shows its icon.
  void SetBoosterType(PvPBoosterType type);
  /// The first mapping entry of that type, or none.
  std::optional<BoosterTypeMap> FindBoosterByType(PvPBoosterType type) const;
  /// The icon of the current booster type; none without a mapping entry.
  std::shared_ptr<engine::Sprite> GetIconByType() const;
  const std::vector<BoosterTypeMap>& boosterTypeMapping() const { return boosterTypeMapping_; }

  std::shared_ptr<GachaCard> Clone(const CardParams& params) const override;
  bool Equals(const GachaCard& other) const override;
  size_t Hash() const override;
  /// "BoosterCardAttack".
  std::string ToString() const override;

  void Serialize(engine::Archive& archive) override;

 private:
  std::vector<BoosterTypeMap> boosterTypeMapping_;
};

/// Params: [0] GachaItemSO*, or an ItemSO* that is a gacha item.
class GachaCard_GachaItem : public GachaCard {
 public:
  virtual GachaItemSO* gachaItemSO() const;
  /// Also copies the item's display name, thumbnail and rarity onto the card's modules.
  virtual void setGachaItemSO(GachaItemSO* item);

  std::shared_ptr<GachaCard> Clone(const CardParams& params) const override;
  /// Equal when both cards have items of the same internal name; a card without an item equals
  /// nothing, not even itself.
  bool Equals(const GachaCard& other) const override;
  size_t Hash() const override;
  /// "GachaItemCard_" and the item's internal name, or "Null".
  std::string ToString() const override;
};

}  // namespace GachaSystem::Core
