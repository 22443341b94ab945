#pragma once
// The actions of the item picked in a list: its name, its level and cards, and the ways to get it that
// its requirements offer: a price in currency, rewarded videos, or cards for its next level. Items that
// are won elsewhere (the bosses' skins) show as locked with no way to get them here.

#include <optional>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/widgets/text_adapter.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine
namespace TarnwickGames::Monetization {
class RVButtonBehavior;
struct RewardGrantedEventData;
}  // namespace TarnwickGames::Monetization
class ItemListSO;
class ItemListView;
class ItemSO;

namespace app {

/// Follows the selection of its list and shows, for the picked item: its picture and name; whether it is
/// in use; the level and the cards towards the next one when it is owned and upgrades; the price button while
/// it is locked and priced, the video button while it is locked and unlocks by videos, the upgrade button
/// while it is owned and below its last level (usable once the cards are there), or, for a locked item that
/// nothing here gets, the locked note. An item unlocked here is then picked again through the list, so that
/// the list takes it as owned (and, with auto-use, puts it in use). A price short of money opens the exchange
/// popup for what is missing.
class DVItemActionsUI : public engine::Component {
 public:
  using TextAdapter = Kestrune::GUI::TextAdapter;

  void Serialize(engine::Archive& archive) override;

  void Unlock();
  void Upgrade();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  /// What the panel shows of the picked item; drawn again whenever it changes.
  struct Look {
    const ItemSO* item = nullptr;
    bool unlocked = false, forSale = false, priced = false, byVideo = false, upgradable = false,
         maxed = false;
    bool canUpgrade = false, inUse = false;
    int level = 0, cards = 0, cardsNeeded = 0, watched = 0, videos = 0;
    std::string price;
    bool operator==(const Look&) const = default;
  };

  ItemSO* Picked() const;
  Look LookOf(const ItemSO* item) const;
  void Draw(const Look& look);
  void OnVideoWatched(TarnwickGames::Monetization::RewardGrantedEventData);
  /// Picks the cell again after an unlock, so that the list takes the item as owned.
  void PickAgain();
  static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
  static void Write(TextAdapter& label, const std::string& value);

  engine::Ref<ItemListView> m_ItemListView;
  engine::Ref<ItemListSO> m_NotForSale;  // won elsewhere: never offered here
  TextAdapter m_NameText;
  TextAdapter m_LevelText;                      // "{value}": the level
  TextAdapter m_CardsText;                      // "{value}": cards owned / cards for the next level
  engine::Ref<engine::SceneObject> m_Details;   // shown while an item is picked
  engine::Ref<engine::SceneObject> m_Hint;      // shown while none is
  engine::Ref<engine::Image> m_Preview;         // the picked item's picture, large
  engine::Ref<engine::SceneObject> m_Progress;  // the level and cards, for items that upgrade
  engine::Ref<engine::Button> m_UnlockButton;
  TextAdapter m_PriceText;  // "{value}": the price with its currency's icon
  engine::Ref<TarnwickGames::Monetization::RVButtonBehavior> m_VideoButton;
  TextAdapter m_VideoText;  // "{value}": videos watched / videos needed
  engine::Ref<engine::Button> m_UpgradeButton;
  engine::Ref<engine::SceneObject> m_LockedNote;
  engine::Ref<engine::SceneObject> m_MaxedNote;
  engine::Ref<engine::SceneObject> m_InUseNote;  // shown while the picked item is the one in use

  std::optional<Look> m_Drawn;
};

}  // namespace app
