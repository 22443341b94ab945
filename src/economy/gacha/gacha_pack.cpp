#include "economy/gacha/gacha_pack.h"

#include "economy/items/descriptive_modules.h"

namespace GachaSystem::Core {

int GachaPack::GetGuaranteedCardsCount(RarityType rarity) const {
  for (const GuaranteedCardsCount& entry : guaranteedCardsCountList_) {
    if (entry.rarity == rarity) return entry.count;
  }
  return 0;
}

void GachaPack::SetGuaranteedCardsCount(RarityType rarity, int count) {
  for (GuaranteedCardsCount& entry : guaranteedCardsCountList_) {
    if (entry.rarity == rarity) {
      entry.count = count;
      return;
    }
  }
}

std::string GachaPack::GetDisplayName() const {
  auto name = GetModule<NameItemModule>();
  return name ? name->displayName() : "empty";
}

void GachaPack::Serialize(engine::Archive& archive) {
  ItemSO::Serialize(archive);
  archive.Field("totalCardsCount", totalCardsCount);
  archive.Field("guaranteedCardsCountList", guaranteedCardsCountList_);
}

}  // namespace GachaSystem::Core
