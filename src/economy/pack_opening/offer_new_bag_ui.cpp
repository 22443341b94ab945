/*
 * Turns the video button's reward and the decline button's click into the panel's own two events,
 * so that listeners need not know the buttons. The subscriptions last from OnCreate to OnDestroy,
 * and either button may be unset.
 */
#include "economy/pack_opening/offer_new_bag_ui.h"

namespace TarnwickGames::UnpackAnimation {

void OfferNewBagUI::Serialize(engine::Archive& archive) {
  ComposeCanvasElementVisibilityController::Serialize(archive);
  archive.Field("rvButton", rvButton);
  archive.Field("noThanksButton", noThanksButton);
}

void OfferNewBagUI::Setup(AdsLocation adsLocation) {
  if (rvButton) rvButton->SetLocation(adsLocation);
}

void OfferNewBagUI::OnCreate() {
  if (rvButton) rvButton->OnRewardGranted.Subscribe(this, &OfferNewBagUI::HandleRewardGranted);
  if (noThanksButton) noThanksButton->onClick.Subscribe(this, &OfferNewBagUI::HandleNoThanks);
}

void OfferNewBagUI::OnDestroy() {
  if (rvButton) rvButton->OnRewardGranted.Unsubscribe(this, &OfferNewBagUI::HandleRewardGranted);
  if (noThanksButton) noThanksButton->onClick.Unsubscribe(this, &OfferNewBagUI::HandleNoThanks);
}

// The reward's data is dropped; listeners learn only that it was granted.
void OfferNewBagUI::HandleRewardGranted(Monetization::RewardGrantedEventData) { OnRVWatched.Raise(); }

}  // namespace TarnwickGames::UnpackAnimation
