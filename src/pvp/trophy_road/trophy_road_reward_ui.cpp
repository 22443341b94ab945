/*
 * Builds the tiles of a milestone's reward and moves the view between its locked, claimable and
 * claimed looks. Setup takes over the milestone, subscribes to its claim event, makes the tiles
 * and then shows the state, in that order because the colouring works on tiles already made. Claim
 * only asks the milestone; the view changes when OnClaimed reaches HandleClaimed. Immediate and
 * animated updates share one routine and differ only in duration. RandomCardUI is the tile for an
 * entry shown just by rarity and amount.
 */
#include "pvp/trophy_road/trophy_road_reward_ui.h"

#include <algorithm>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/items/item_so_helper.h"
#include "economy/pack_opening/card_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/data/pref_variables.h"
#include "framework/helpers/extension_methods.h"

namespace {

// Linear in each channel, alpha included: from 0.2 to 0.6, t = 0.5 gives 0.4. t is not limited
// here, so the caller keeps it within 0 to 1.
engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

// --- RandomCardUI ---

void RandomCardUI::RarityBackgroundMapping::Serialize(engine::Archive& archive) {
  archive.Field("rarity", rarity);
  archive.Field("backgroundImage", backgroundImage);
}

// A rarity without a mapping leaves the present background; of several mappings for one rarity,
// the last wins.
void RandomCardUI::Setup(RarityType rarity, int amount) {
  for (const RarityBackgroundMapping& mapping : rarityBackgroundMappings) {
    if (mapping.rarity != rarity || !mapping.backgroundImage) continue;
    // Off before on: when the mapping names the image already in use, the reverse order would
    // leave it disabled.
    if (currentBackgroundImage) currentBackgroundImage->setEnabled(false);
    currentBackgroundImage = mapping.backgroundImage;
    currentBackgroundImage->setEnabled(true);
  }
  if (amountText) amountText->setText("x" + std::to_string(amount));
}

void RandomCardUI::Serialize(engine::Archive& archive) {
  archive.Field("rarityBackgroundMappings", rarityBackgroundMappings);
  archive.Field("amountText", amountText);
  archive.Field("currentBackgroundImage", currentBackgroundImage);
}

namespace TarnwickGames::PvP::TrophyRoad {

using GachaSystem::Core::DuplicateGachaCardsGroup;

void TrophyRoadRewardUI::Serialize(engine::Archive& archive) {
  archive.Field("backgroundImage", backgroundImage);
  archive.Field("leftBackgroundImage", leftBackgroundImage);
  archive.Field("lockImage", lockImage);
  archive.Field("claimText", claimText);
  archive.Field("canvasGroup", canvasGroup);
  archive.Field("checkImage", checkImage);
  archive.Field("lockedColorsSetup", lockedColorsSetup);
  archive.Field("unlockedColorsSetup", unlockedColorsSetup);
  archive.Field("claimedColorsSetup", claimedColorsSetup);
  archive.Field("cardControllerPrefab", cardControllerPrefab);
  archive.Field("randomCardPrefab", randomCardPrefab);
  archive.Field("cardScale", cardScale);
  archive.Field("leftCardAnchorBase", leftCardAnchorBase);
  archive.Field("rightCardAnchorBase", rightCardAnchorBase);
  archive.Field("lockedCardColor", lockedCardColor);
  archive.Field("updateUIAnimDuration", updateUIAnimDuration);
  archive.Field("PPrefFTUEClaimReward", PPrefFTUEClaimReward);
  archive.Field("tutorialHandPrefab", tutorialHandPrefab);
  archive.Field("animatorController", animatorController);
  archive.Field("handContainer", handContainer);
}

// A claimed milestone counts as unlocked whatever its own Unlocked says, so the tiles of a taken
// reward are not tinted as locked.
bool TrophyRoadRewardUI::Unlocked() const {
  return milestone && (milestone->Unlocked() || milestone->Claimed());
}

bool TrophyRoadRewardUI::Claimed() const { return milestone && milestone->Claimed(); }

void TrophyRoadRewardUI::OnCreate() { UpdateUIImmediately(); }

void TrophyRoadRewardUI::OnDestroy() { UnsubEvents(); }

void TrophyRoadRewardUI::UnsubEvents() {
  // The milestone is a record inside the road asset and goes with it, so once a known road is dead
  // the event must not be touched. When no road was given there is nothing to check, and the
  // unsubscribing goes ahead.
  if (!milestone || (m_Road && !engine::Object::IsAlive(m_Road))) return;
  milestone->OnClaimed.Unsubscribe(this, &TrophyRoadRewardUI::HandleClaimed);
}

void TrophyRoadRewardUI::HandleClaimed() { UpdateUIImmediately(); }

void TrophyRoadRewardUI::Setup(TrophyRoadSO::Milestone& value) {
  UnsubEvents();
  milestone = &value;
  // GenerateExplicitCards draws these cards and Claim passes the same ones to the milestone, so
  // they are fetched once, before either needs them.
  cards = milestone->GetCards();
  milestone->OnClaimed.Subscribe(this, &TrophyRoadRewardUI::HandleClaimed);
  GenerateCardsUI();
  UpdateUIImmediately();
}

void TrophyRoadRewardUI::Setup(TrophyRoadSO::Milestone& value, TrophyRoadSO& road) {
  UnsubEvents();
  m_Road = road.handle();
  Setup(value);
}

void TrophyRoadRewardUI::GenerateCardsUI() {
  GenerateExplicitCards();
  GenerateRandomCards();
}

// A tile gets an anchor on both sides, so that PlaceTiles can move it across without making
// anything new. Both bases have to be set.
void TrophyRoadRewardUI::CreateAnchorsBothSides() {
  for (auto [base, anchors] : {std::pair{&leftCardAnchorBase, &leftCardAnchors},
                               std::pair{&rightCardAnchorBase, &rightCardAnchors}}) {
    engine::SceneObject& copy = engine::Instantiate((*base)->sceneObject(), (*base)->parent());
    copy.SetActive(true);
    anchors->emplace_back(dynamic_cast<engine::RectTransform*>(&copy.transform()));
  }
}

// Makes a tile on the left, or returns null when the template is missing. It keeps three lists in
// step: tile i belongs to left anchor i and right anchor i.
engine::SceneObject* TrophyRoadRewardUI::AddTile(const std::string& prefab) {
  const engine::Template* made = engine::Content::FindTemplate(prefab);
  if (!made) return nullptr;
  // Only once the template is found: anchors without a tile would shift the pairing of all later
  // ones.
  CreateAnchorsBothSides();
  engine::SceneObject& tile = engine::Instantiate(*made, leftCardAnchors.back().get());
  tile.transform().setLocalPosition({0, 0, 0});
  tile.transform().setLocalScale(engine::Vector3(cardScale));
  cardControllers.emplace_back(dynamic_cast<engine::RectTransform*>(&tile.transform()));
  return &tile;
}

void TrophyRoadRewardUI::GenerateExplicitCards() {
  if (!cards) return;
  for (const DuplicateGachaCardsGroup& group :
       GachaSystem::Core::GachaSystemExtension::GroupDuplicate(*cards)) {
    engine::SceneObject* tile = AddTile(cardControllerPrefab);
    // All groups use one template, so when it is missing for one it is missing for the rest.
    if (!tile) return;
    if (auto* card = tile->GetComponent<UnpackAnimation::AbstractCardController>()) card->Setup(group, true);
  }
}

void TrophyRoadRewardUI::GenerateRandomCards() {
  ShopProductSO* product = milestone ? milestone->Reward() : nullptr;
  if (!product || product->generalItems.Count() == 0) return;
  for (const auto& [item, amount] : product->generalItems) {
    RarityType rarity = RarityType::Common;
    int count = 0;
    if (!TryGenerateRandomCardsInfo({item.get(), amount}, rarity, count)) continue;
    engine::SceneObject* tile = AddTile(randomCardPrefab);
    if (!tile) return;
    if (auto* random = tile->GetComponent<RandomCardUI>()) random->Setup(rarity, count);
  }
}

bool TrophyRoadRewardUI::TryGenerateRandomCardsInfo(
    const std::pair<ItemSO*, ShopProductSO::DiscountableValue>& entry, RarityType& rarity, int& count) {
  // An entry without an item is shown as Common; its amount is rounded to a whole count.
  rarity = entry.first ? ItemSOHelper::GetRarityType(*entry.first) : RarityType::Common;
  count = ExtensionMethods::RoundToInt(entry.second.value);
  return true;
}

void TrophyRoadRewardUI::UpdateUIImmediately() {
  // An animated update still waiting would otherwise go on to apply its own end state after this
  // one.
  StopAllRoutines();
  StartRoutine(CRPlayUpdatingUIAnimation(0));
}

engine::RoutineHandle TrophyRoadRewardUI::CRUpdateUIAnimation() {
  return StartRoutine(CRPlayUpdatingUIAnimation(updateUIAnimDuration));
}

void TrophyRoadRewardUI::Claim() {
  if (milestone) milestone->TryClaimCards(cards);
}

void TrophyRoadRewardUI::ClearTweens() {
  for (engine::Tween& tween : tweens) tween.Kill();
  tweens.clear();
}

void TrophyRoadRewardUI::PlaceTiles(bool onTheRight) {
  const std::vector<engine::Ref<engine::RectTransform>>& anchors =
      onTheRight ? rightCardAnchors : leftCardAnchors;
  for (size_t i = 0; i < cardControllers.size() && i < anchors.size(); ++i) {
    if (!cardControllers[i] || !anchors[i]) continue;
    engine::Transform& tile = *cardControllers[i];
    tile.SetParent(anchors[i].get(), false);
    tile.setLocalPosition({0, 0, 0});
    tile.setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    tile.setLocalScale(engine::Vector3(cardScale));
  }
}

engine::Routine TrophyRoadRewardUI::CRPlayUpdatingUIAnimation(float duration) {
  ClearTweens();
  // The lock and the tiles' tint go by unlocked or claimed; the claim text, the interaction and
  // the hand go by claimable, which ends with the claim.
  const bool claimable = milestone && milestone->Unlocked() && !milestone->Claimed();
  const bool unlockedOrClaimed = Unlocked();
  // The blend starts from the colours on screen, so an update that interrupts another does not
  // jump.
  const engine::Color background = backgroundImage ? backgroundImage->color() : engine::Color::White();
  const engine::Color left = leftBackgroundImage ? leftBackgroundImage->color() : engine::Color::White();
  const ColorsSetup& target = Claimed()                            ? claimedColorsSetup
                              : milestone && milestone->Unlocked() ? unlockedColorsSetup
                                                                   : lockedColorsSetup;

  engine::Tween blend = engine::DoFloat(0, 1, duration, [=, this](float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    if (backgroundImage) backgroundImage->setColor(Blend(background, target.backgroundColor, t));
    if (leftBackgroundImage) leftBackgroundImage->setColor(Blend(left, target.leftColor, t));
    // The share of full colour: tiles of an unlocked reward run from lockedCardColor to white,
    // those of a locked one the other way. At t = 0.25 that is 0.25 and 0.75.
    const float h = unlockedOrClaimed ? t : 1 - t;
    for (const engine::Ref<engine::RectTransform>& tile : cardControllers) {
      if (!tile) continue;
      for (engine::Image* image : tile->sceneObject().GetComponentsInChildren<engine::Image>()) {
        // Images without a sprite and those inside a label keep their own colour.
        if (!image->sprite() || image->sceneObject().GetComponentInParent<engine::TextGraphic>()) continue;
        image->setColor(Blend(lockedCardColor, engine::Color::White(), h));
      }
    }
    if (lockImage) lockImage->transform().setLocalScale(engine::Vector3(unlockedOrClaimed ? 1 - t : t));
    if (claimText) claimText->transform().setLocalScale(engine::Vector3(claimable ? t : 1 - t));
  });
  blend.SetLink(this);
  tweens.push_back(blend);
  YIELD(engine::WaitWhile([blend] { return blend.IsActive(); }));

  // Interaction, check mark and the tiles' side change only after the blend has ended.
  if (canvasGroup) canvasGroup->setInteractable(claimable);
  if (checkImage) checkImage->setEnabled(Claimed());
  // Claimed tiles move to the right. The side is read from the check mark, so without one they
  // stay on the left.
  PlaceTiles(checkImage && checkImage->enabled());

  if (claimable && PPrefFTUEClaimReward && !PPrefFTUEClaimReward->value()) {
    if (const engine::Template* hand = engine::Content::FindTemplate(tutorialHandPrefab)) {
      engine::SceneObject& made =
          engine::Instantiate(*hand, handContainer ? handContainer.get() : &transform());
      if (auto* animator = made.GetComponent<engine::Animator>())
        animator->setRuntimeAnimatorController(animatorController.get());
      handInstance = &made;
    }
    // While this flag holds, no later claimable reward makes another hand.
    PPrefFTUEClaimReward->setValue(true);
  } else if (!claimable && handInstance) {
    // The hand points at a claim, so it goes once an update finds nothing to claim.
    engine::Destroy(handInstance.get());
    handInstance = {};
  }
}

}  // namespace TarnwickGames::PvP::TrophyRoad
