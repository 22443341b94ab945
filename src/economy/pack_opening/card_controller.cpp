/*
 * Fills a card view from one group of equal cards in a single pass, picking the text, picture and
 * colour through ItemSOHelper. The missing images are skipped, so a view may leave either of them
 * unset.
 */
#include "economy/pack_opening/card_controller.h"

#include <fmt/format.h>

#include "economy/gacha/gacha_card_kinds.h"
#include "economy/items/item_so_helper.h"
#include "engine/render/sprite.h"
#include "framework/helpers/extension_methods.h"

namespace TarnwickGames::UnpackAnimation {

void CardController::Serialize(engine::Archive& archive) {
  archive.Field("m_BackgroundImage", m_BackgroundImage);
  archive.Field("m_ThumbnailImage", m_ThumbnailImage);
  archive.Field("m_TitleText", m_TitleText);
  archive.Field("m_CardQuantityText", m_CardQuantityText);
  archive.Field("m_BackgroundColorDictionary", m_BackgroundColorDictionary);
}

void CardController::Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool) {
  // Nothing here waits, so the flag is true again on return and a caller polling it sees the
  // reveal as finished at once.
  IsAnimationEnded = false;
  const GachaSystem::Core::GachaCard& card = *cardInfo.representativeCard;
  m_TitleText.SetText(ItemSOHelper::GetDisplayName(card));
  // The group's size multiplies the amount: 3 cards of 50 coins show the rounded text of 150, not
  // "x3".
  if (auto* currency = dynamic_cast<const GachaSystem::Core::GachaCard_Currency*>(&card)) {
    m_CardQuantityText.SetText("+" +
                               ExtensionMethods::ToRoundedText(cardInfo.cardsAmount * currency->Amount()));
  } else {
    m_CardQuantityText.SetText(fmt::format("x{}", cardInfo.cardsAmount));
  }
  if (m_ThumbnailImage) m_ThumbnailImage->setSprite(ItemSOHelper::GetThumbnailImage(card).get());
  if (m_BackgroundImage) {
    const RarityType rarity = ItemSOHelper::GetRarityType(card);
    // A rarity without an entry makes the background transparent.
    m_BackgroundImage->setColor(m_BackgroundColorDictionary.ContainsKey(rarity)
                                    ? m_BackgroundColorDictionary.Get(rarity)
                                    : engine::Color::Clear());
  }
  IsAnimationEnded = true;
}

}  // namespace TarnwickGames::UnpackAnimation
