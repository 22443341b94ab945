#pragma once
// The view of one group of equal cards: in the opening, one card at a time, and in the summary's grid.
// It shows the card's name, picture and count on a background of its rarity's colour.

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/gacha/rarity_type.h"
#include "engine/canvas/image.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/data/serialized_dictionary.h"
#include "ui/widgets/text_adapter.h"

namespace TarnwickGames::UnpackAnimation {

class AbstractCardController : public engine::Component {
 public:
  /// The card's reveal has finished.
  bool IsAnimationEnded = false;

  virtual void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) = 0;
};

class CardController : public AbstractCardController {
 public:
  void Serialize(engine::Archive& archive) override;
  /// A currency group shows "+" and its summed amount, any other "x" and its count.
  void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) override;

  engine::Ref<engine::Image> m_BackgroundImage;
  engine::Ref<engine::Image> m_ThumbnailImage;
  Kestrune::GUI::TextAdapter m_TitleText;
  Kestrune::GUI::TextAdapter m_CardQuantityText;
  Kestrune::SerializedDataStructure::SerializedDictionary<RarityType, engine::Color>
      m_BackgroundColorDictionary;
};

}  // namespace TarnwickGames::UnpackAnimation
