#pragma once
// Turns a button into a rewarded-video offer: a click checks the connection, asks the ads facade's
// service for a video at the button's placement and, once the video was watched, announces the reward.
// What the reward is belongs to whoever listens. Holding R while clicking grants it without an ad, as a
// development shortcut that is kept on purpose.

#include <string>
#include <vector>

#include "engine/canvas/selectable.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "services/shared_codes.h"

namespace TarnwickGames::Monetization {

/// What OnRewardGranted carries: nothing yet.
struct RewardGrantedEventData {};

class RVButtonBehavior : public engine::Component {
 public:
  static constexpr const char* kFreeRewardKey = "R";

  engine::Event<> OnStartWatchAds;
  engine::Event<RewardGrantedEventData> OnRewardGranted;

  void Serialize(engine::Archive& archive) override;

  AdsLocation Location() const { return location; }
  void SetLocation(AdsLocation value) { location = value; }
  const std::vector<std::string>& Params() const { return parameters; }
  void SetParams(std::vector<std::string> value) { parameters = std::move(value); }
  bool interactable() const { return button->interactable(); }
  void setInteractable(bool value) { button->setInteractable(value); }

  virtual void HandleButtonClicked();
  void GrantReward();

  engine::Ref<engine::Button> button;
  AdsLocation location = AdsLocation::None;
  std::vector<std::string> parameters;

 protected:
  void OnCreate() override;

 private:
  void OnVideoAvailable(bool available);
};

}  // namespace TarnwickGames::Monetization

/// Asks the ads facade for an interstitial on every click; the facade shows none.
class InterstitialAdButton : public engine::Component {
 protected:
  void OnStart() override;

 private:
  void OnClicked();
};
