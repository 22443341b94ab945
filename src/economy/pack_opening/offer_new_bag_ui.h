#pragma once
// The panel that offers one more bag for a rewarded video, with a way to decline.

#include "engine/canvas/selectable.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "services/ads/rv_button_behavior.h"
#include "services/shared_codes.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"

namespace TarnwickGames::UnpackAnimation {

class OfferNewBagUI : public ComposeCanvasElementVisibilityController {
 public:
  /// The video was watched to its end.
  engine::Event<> OnRVWatched;
  engine::Event<> OnNoThanksButtonClicked;

  void Serialize(engine::Archive& archive) override;
  /// The placement the video is reported with.
  void Setup(AdsLocation adsLocation);

  engine::Ref<Monetization::RVButtonBehavior> rvButton;
  engine::Ref<engine::Button> noThanksButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleRewardGranted(Monetization::RewardGrantedEventData);
  void HandleNoThanks() { OnNoThanksButtonClicked.Raise(); }
};

}  // namespace TarnwickGames::UnpackAnimation
