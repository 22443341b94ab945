#pragma once
// The banner at the foot of an arena's section: the arena's picture, its number and the medals that
// unlock it; grey while the arena is locked.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class TextGraphic;
}  // namespace engine
class GrayscaleUI;

namespace TarnwickGames::PvP {
class PvPArenaSO;
}

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadArenaBannerUI : public engine::Component {
 public:
  virtual void SetLocked(bool locked);
  /// `height` in canvas units. Without unlock requirements the required amount's holder is hidden.
  virtual void Setup(float height, PvPArenaSO& arenaSO);

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<engine::Image> arenaBackgroundImage;
  engine::Ref<engine::Image> infoBackgroundImage;
  engine::Ref<engine::TextGraphic> arenaIndexText;
  engine::Ref<engine::TextGraphic> requiredAmountText;  // inside a holder object
  engine::Ref<GrayscaleUI> grayscaleUI;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
