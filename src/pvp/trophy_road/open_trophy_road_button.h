#pragma once
// OpenTrophyRoadButton: the road's button on the main screen. It shows the medal count, two fills
// towards the next arena and a badge with the number of claimable milestones, and refreshes them after
// start and whenever the road's screen closes.

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "pvp/trophy_road/trophy_road_so.h"
#include "ui/widgets/text_adapter.h"

namespace TarnwickGames::PvP::TrophyRoad {

class OpenTrophyRoadButton : public engine::Component {
 public:
  static constexpr float kRefreshDelay = 0.1f;  // seconds of scaled time, then one frame more

  virtual void UpdateView();
  void HandleTrophyRoadClosed() { UpdateView(); }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;

 private:
  engine::Routine RefreshAfterDelay();

  Kestrune::GUI::TextAdapter currentMedalsText;  // its authored text holds "{value}"
  engine::Ref<engine::Image> currentProgressImage;
  engine::Ref<engine::Image> highestAchievedProgressImage;
  engine::Ref<TrophyRoadSO> trophyRoadSO;
  engine::Ref<engine::TextGraphic> claimableCountText;  // its parent object is the badge
};

}  // namespace TarnwickGames::PvP::TrophyRoad
