/*
 * Ties the ads classes to the names by which the type registry knows them. The names are plain
 * strings that do not follow a renamed class or namespace, so the two have to be kept in step by
 * hand.
 */
#include "services/ads/register_ads.h"

#include "engine/core/type_registry.h"
#include "services/ads/abstract_ads_service.h"
#include "services/ads/ads_manager.h"
#include "services/ads/editor_ads_service.h"
#include "services/ads/rv_button_behavior.h"

namespace services {

void RegisterAdsTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::Monetization;

  TypeRegistry::Component<AbstractAdsService>("TarnwickGames.Monetization.AbstractAdsService");
  // This class is abstract through its pure Initialize, so only kinds that implement it, such as
  // the two ad networks below, can be created.
  TypeRegistry::Component<AbstractMobileAdsService>("TarnwickGames.Monetization.AbstractMobileAdsService");
  TypeRegistry::Value<Placements>("TarnwickGames.Monetization.Placements");
  TypeRegistry::Component<ZorvelAdsService>("TarnwickGames.Monetization.ZorvelAdsService");
  TypeRegistry::Component<KelvaneAdsService>("TarnwickGames.Monetization.KelvaneAdsService");
  TypeRegistry::Component<ATTPermissionRequest>("TarnwickGames.Monetization.ATTPermissionRequest");
  TypeRegistry::Component<EditorAdsService>("TarnwickGames.Monetization.EditorAdsService");
  AdsManager::RegisterType("TarnwickGames.Monetization.AdsManager");
  // The returned type info is kept because the two methods below are added to it by name.
  engine::TypeInfo& button =
      TypeRegistry::Component<RVButtonBehavior>("TarnwickGames.Monetization.RVButtonBehavior");
  TypeRegistry::Method(button, "HandleButtonClicked", &RVButtonBehavior::HandleButtonClicked);
  TypeRegistry::Method(button, "GrantReward", &RVButtonBehavior::GrantReward);
  // Registered without a namespace prefix, as the class is declared in the global namespace.
  TypeRegistry::Component<InterstitialAdButton>("InterstitialAdButton");
}

}  // namespace services
