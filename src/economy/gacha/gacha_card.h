#pragma once
// GachaCard: one card that a pack yields; what it does comes from its modules, and granting it grants its
// first reward module.

#include <memory>

#include "economy/items/image_item_module.h"
#include "economy/items/item_so.h"
#include "economy/items/reward_module.h"

namespace GachaSystem::Core {

class GachaCard : public ItemSO, public IReward {
 public:
  /// Grants the card's first reward module; nothing without one.
  void GrantReward() override {
    if (auto reward = GetModule<RewardModule>()) reward->GrantReward();
  }
  /// The thumbnail of the card's image module; none without one.
  std::shared_ptr<engine::Sprite> Icon() const {
    auto image = GetModule<ImageItemModule>();
    return image ? image->thumbnailImage() : nullptr;
  }
};

}  // namespace GachaSystem::Core
