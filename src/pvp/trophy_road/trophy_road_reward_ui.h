#pragma once
// TrophyRoadRewardUI: the reward of one milestone on the road's screen. Its cards show as small tiles;
// it takes one of three looks (locked, claimable, claimed) blended over an adjustable time, offers the
// claim control while the milestone is claimable, and points the first claimable reward ever seen out
// with a tutorial hand. A claim hands the very cards shown to the road, which starts the pack opening.
//
// RandomCardUI: the tile of a random card of a rarity, with how many of them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/gacha/gacha_card.h"
#include "economy/gacha/rarity_type.h"
#include "economy/shop/shop_product_so.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace engine {
class AnimatorController;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class TextGraphic;
}  // namespace engine
class PPrefBoolVariable;

class RandomCardUI : public engine::Component {
 public:
  struct RarityBackgroundMapping {
    RarityType rarity = RarityType::Common;
    engine::Ref<engine::Image> backgroundImage;

    void Serialize(engine::Archive& archive);
  };

  /// Shows the background of the rarity (the last mapping of it wins) and "x" with the amount.
  void Setup(RarityType rarity, int amount);

  void Serialize(engine::Archive& archive) override;

 private:
  std::vector<RarityBackgroundMapping> rarityBackgroundMappings;
  engine::Ref<engine::TextGraphic> amountText;
  engine::Ref<engine::Image> currentBackgroundImage;
};

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadRewardUI : public engine::Component {
 public:
  struct ColorsSetup {
    engine::Color backgroundColor = engine::Color::White();
    engine::Color leftColor = engine::Color::White();

    void Serialize(engine::Archive& archive) {
      archive.Field("backgroundColor", backgroundColor);
      archive.Field("leftColor", leftColor);
    }
  };

  /// A milestone is set and it is unlocked or claimed.
  bool Unlocked() const;
  /// A milestone is set and it is claimed.
  bool Claimed() const;
  float UpdateUIAnimDuration() const { return updateUIAnimDuration; }
  const std::vector<engine::Ref<engine::RectTransform>>& CardControllers() const { return cardControllers; }

  virtual void HandleClaimed();
  /// Made once with its milestone, whose cards are generated here and granted by a later claim. The
  /// milestone lives in the road asset, which outlives every screen.
  virtual void Setup(TrophyRoadSO::Milestone& milestone);
  /// The same, for a milestone of that road: the view lets go of the milestone only while the road is
  /// there, which at the end of a run may be gone first.
  void Setup(TrophyRoadSO::Milestone& milestone, TrophyRoadSO& road);
  /// The look of the milestone's present state, at once.
  virtual void UpdateUIImmediately();
  /// Blends to the look of the present state over `duration` seconds, then switches the controls.
  virtual engine::Routine CRPlayUpdatingUIAnimation(float duration);
  virtual void GenerateCardsUI();
  virtual void GenerateExplicitCards();
  virtual void GenerateRandomCards();
  /// The item's rarity and the amount rounded half to even; always succeeds.
  virtual bool TryGenerateRandomCardsInfo(const std::pair<ItemSO*, ShopProductSO::DiscountableValue>& entry,
                                          RarityType& rarity, int& count);

  /// The claim control's action.
  void Claim();
  /// Starts the blend over `updateUIAnimDuration`.
  engine::RoutineHandle CRUpdateUIAnimation();
  /// Kills every kept tween where it stands.
  void ClearTweens();
  void CreateAnchorsBothSides();
  void UnsubEvents();

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// A tile made from a template under the newest left anchor, placed and scaled.
  engine::SceneObject* AddTile(const std::string& prefab);
  void PlaceTiles(bool onTheRight);

  engine::Ref<engine::Image> backgroundImage, leftBackgroundImage, lockImage;
  engine::Ref<engine::TextGraphic> claimText;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> checkImage;
  ColorsSetup lockedColorsSetup, unlockedColorsSetup, claimedColorsSetup;
  std::string cardControllerPrefab;  // an AbstractCardController template
  std::string randomCardPrefab;      // a RandomCardUI template
  float cardScale = 1;
  engine::Ref<engine::RectTransform> leftCardAnchorBase, rightCardAnchorBase;
  engine::Color lockedCardColor = engine::Color::White();
  float updateUIAnimDuration = 0.5f;  // seconds
  engine::Ref<PPrefBoolVariable> PPrefFTUEClaimReward;
  std::string tutorialHandPrefab;
  engine::Ref<engine::AnimatorController> animatorController;
  engine::Ref<engine::RectTransform> handContainer;

  TrophyRoadSO::Milestone* milestone = nullptr;  // a record inside the road asset
  engine::ObjectHandle m_Road;                   // that asset, when known
  std::optional<GachaSystem::Core::GachaCardList> cards;
  std::vector<engine::Ref<engine::RectTransform>> cardControllers;
  std::vector<engine::Ref<engine::RectTransform>> leftCardAnchors, rightCardAnchors;
  engine::Ref<engine::SceneObject> handInstance;
  std::vector<engine::Tween> tweens;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
