/*
 * Answers a pack's guaranteed counts, model template and display name from its authored data, and
 * saves that data but not the analytics source, which has to be set again after loading.
 */
#include "economy/gacha/gacha_pack.h"

#include "economy/gacha/gacha_card_templates.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/model_prefab_item_module.h"

namespace GachaSystem::Core {

GachaCardTemplates* GachaPack::cardTemplates() const { return cardTemplates_.get(); }

void GachaPack::setCardTemplates(GachaCardTemplates* templates) { cardTemplates_ = templates; }

const engine::Template* GachaPack::PackPrefab() const {
  return model_prefab_detail::FindTemplate(packPrefab);
}

int GachaPack::GetGuaranteedCardsCount(RarityType rarity) const {
  for (const GuaranteedCardsCount& entry : guaranteedCardsCountList_) {
    if (entry.rarity == rarity) return entry.count;
  }
  return 0;
}

// A rarity without an entry is ignored silently: on the default list of Epic and Legendary,
// setting Common to 2 changes nothing and GetGuaranteedCardsCount still gives 0 for it.
void GachaPack::SetGuaranteedCardsCount(RarityType rarity, int count) {
  for (GuaranteedCardsCount& entry : guaranteedCardsCountList_) {
    if (entry.rarity == rarity) {
      entry.count = count;
      return;
    }
  }
}

std::string GachaPack::GetDisplayName() const {
  // The fallback covers a missing module only; a module with a blank name gives the blank name.
  auto name = GetModule<NameItemModule>();
  return name ? name->displayName() : "empty";
}

void GachaPack::Serialize(engine::Archive& archive) {
  ItemSO::Serialize(archive);
  archive.Field("cardTemplates", cardTemplates_);
  archive.Field("packPrefab", packPrefab);
  archive.Field("totalCardsCount", totalCardsCount);
  archive.Field("guaranteedCardsCountList", guaranteedCardsCountList_);
}

}  // namespace GachaSystem::Core
