/*
 * Fills an arena's banner from its asset: Setup sets the height, picture, tint, number and
 * required medals, while SetLocked only switches the greyscale. The section view calls Setup while
 * it builds itself, and SetLocked each time it refreshes its locked state. The serialized parts
 * are checked before use, so a banner that lacks one still shows the others.
 */
#include "pvp/trophy_road/trophy_road_arena_banner_ui.h"

#include <memory>
#include <string>

#include "economy/items/image_item_module.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/requirement_currency.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/trophy_road/road_numbers.h"
#include "ui/widgets/grayscale_ui.h"

namespace TarnwickGames::PvP::TrophyRoad {

void TrophyRoadArenaBannerUI::Serialize(engine::Archive& archive) {
  archive.Field("arenaBackgroundImage", arenaBackgroundImage);
  archive.Field("infoBackgroundImage", infoBackgroundImage);
  archive.Field("arenaIndexText", arenaIndexText);
  archive.Field("requiredAmountText", requiredAmountText);
  archive.Field("grayscaleUI", grayscaleUI);
}

void TrophyRoadArenaBannerUI::SetLocked(bool locked) {
  if (grayscaleUI) grayscaleUI->SetGrayscale(locked);
}

void TrophyRoadArenaBannerUI::Setup(float height, PvPArenaSO& arenaSO) {
  // Only a RectTransform has a canvas size; with any other transform the height is ignored.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
  if (arenaBackgroundImage) arenaBackgroundImage->setSprite(ItemSOHelper::GetThumbnailImage(arenaSO).get());
  if (auto mono = arenaSO.GetModule<MonoImageItemModule>(); mono && infoBackgroundImage)
    infoBackgroundImage->setColor(mono->thumbnailTintColor());
  // The index counts from 0 and the label from 1, so index 0 shows as 1.
  if (arenaIndexText) arenaIndexText->setText(std::to_string(arenaSO.index() + 1));

  const std::optional<RequirementList> requirements = ItemSOHelper::GetUnlockRequirements(arenaSO);
  // Only an absent list hides the holder. A list without a medal requirement leaves the label as
  // it was.
  if (!requirements) {
    if (requiredAmountText && requiredAmountText->transform().parent())
      requiredAmountText->transform().parent()->sceneObject().SetActive(false);
    return;
  }
  // Requirements of other kinds fail the cast and are passed over, as are other currencies. Of
  // several medal requirements the last one is shown.
  for (const std::shared_ptr<Requirement>& requirement : *requirements) {
    auto currency = std::dynamic_pointer_cast<Requirement_Currency>(requirement);
    if (currency && currency->currencyType() == CurrencyType::Medal && requiredAmountText)
      requiredAmountText->setText(FloatText(currency->requiredAmountOfCurrency()));
  }
}

}  // namespace TarnwickGames::PvP::TrophyRoad
