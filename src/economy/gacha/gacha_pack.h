#pragma once
// GachaPack: a pack of cards, with the number of cards a roll aims at and the guaranteed counts by
// rarity, the templates its cards are copied from and its 3D model. The kinds that roll or list cards
// override GenerateCards.

#include <memory>
#include <string>
#include <vector>

#include "economy/gacha/gacha_card.h"
#include "economy/gacha/rarity_type.h"
#include "economy/items/item_so.h"
#include "economy/items/resource_location_provider.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"

namespace engine {
class Template;
}

namespace GachaSystem::Core {

class GachaCardTemplates;

struct GuaranteedCardsCount {
  RarityType rarity = RarityType::Common;
  int count = 0;

  void Serialize(engine::Archive& archive) {
    archive.Field("rarity", rarity);
    archive.Field("count", count);
  }
};

class GachaPack : public ItemSO {
 public:
  /// The templates its cards are copied from.
  GachaCardTemplates* cardTemplates() const;
  void setCardTemplates(GachaCardTemplates* templates);
  /// The object template of its 3D model, whose root carries an AbstractPack; none when unset.
  const engine::Template* PackPrefab() const;
  const std::string& packPrefabPath() const { return packPrefab; }
  void setPackPrefabPath(std::string path) { packPrefab = std::move(path); }
  virtual int TotalCardsCount() const { return totalCardsCount; }
  virtual void SetTotalCardsCount(int count) { totalCardsCount = count; }
  /// The analytics source given to the pack's currency cards; set by whoever grants the pack.
  virtual std::shared_ptr<IResourceLocationProvider> ResourceLocationProvider() const {
    return m_ResourceLocationProvider;
  }
  virtual void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
    m_ResourceLocationProvider = std::move(provider);
  }
  /// The count of the first entry of that rarity; 0 without one.
  virtual int GetGuaranteedCardsCount(RarityType rarity) const;
  /// Sets the first entry of that rarity; entries are never added by code.
  virtual void SetGuaranteedCardsCount(RarityType rarity, int count);
  /// New cards on every call, owned by the caller; the base pack has none.
  virtual GachaCardList GenerateCards() { return {}; }
  /// The name module's display name, or "empty".
  virtual std::string GetDisplayName() const;

  const std::vector<GuaranteedCardsCount>& guaranteedCardsCountList() const {
    return guaranteedCardsCountList_;
  }

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<GachaCardTemplates> cardTemplates_;
  std::string packPrefab;  // the content path of the model's object template
  int totalCardsCount = 0;
  std::vector<GuaranteedCardsCount> guaranteedCardsCountList_{{RarityType::Epic, 0},
                                                              {RarityType::Legendary, 0}};
  std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider;
};

}  // namespace GachaSystem::Core
