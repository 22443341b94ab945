#pragma once
// GachaCard: one card that a pack yields; what it does comes from its modules, and granting it grants its
// first reward module. Cards are copied from templates and compare as the kinds below define.

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "economy/items/image_item_module.h"
#include "economy/items/item_so.h"
#include "economy/items/reward_module.h"

namespace GachaSystem::Core {

/// What a card kind reads when it is copied; each kind documents its entries.
using CardParams = std::vector<std::any>;

class GachaCard : public ItemSO, public IReward {
 public:
  /// Grants the card's first reward module; nothing without one.
  void GrantReward() override;
  /// A new card of the same kind with the same fields and its own copies of every module, so that
  /// changing the copy never changes this card. The base ignores `params`.
  virtual std::shared_ptr<GachaCard> Clone(const CardParams& params) const;
  /// The thumbnail of the card's image module; none without one.
  std::shared_ptr<engine::Sprite> Icon() const;

  /// A plain card is equal to itself only; the kinds compare by what they grant.
  virtual bool Equals(const GachaCard& other) const { return this == &other; }
  virtual size_t Hash() const;
  virtual std::string ToString() const { return name(); }
};

using GachaCardList = std::vector<std::shared_ptr<GachaCard>>;

/// Hashing and equality through the cards' own Hash and Equals, for maps keyed by card.
struct GachaCardHash {
  size_t operator()(const std::shared_ptr<GachaCard>& card) const { return card->Hash(); }
};
struct GachaCardEqual {
  bool operator()(const std::shared_ptr<GachaCard>& a, const std::shared_ptr<GachaCard>& b) const {
    return a->Equals(*b);
  }
};

/// The parameter at `index` as a T; none when it is missing or holds something else.
template <typename T>
const T* CardParam(const CardParams& params, size_t index) {
  return index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
}

}  // namespace GachaSystem::Core
