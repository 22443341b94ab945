/*
 * Enters the analytics base class, the managers, the service adapters and the event emitters in
 * the engine's type registry, each under a fixed text name. It also hands over the two resets for
 * static state: one for AnalyticsManager, one for the platform services. No component is created
 * and no event is sent here. RegisterServices calls it once, after it has set the module name and
 * registered the shared codes.
 */
#include "services/analytics/register_analytics.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/platform/analytics_services.h"
#include "framework/core/run_statics.h"
#include "services/analytics/analytics_event_emitters.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/appsflyer_analytics_service.h"
#include "services/analytics/button_click_analytics_emitter.h"
#include "services/analytics/facebook_analytics_service.h"
#include "services/analytics/publisher_analytics_managers.h"
#include "services/analytics/qel_analytics_manager.h"
#include "services/analytics/qel_game_analytics_service.h"
#include "services/analytics/template_adapters.h"

namespace services {

// Has no guard of its own: a second call would add the static reset and the world stage again. The
// flag in RegisterServices keeps it to one run.
void RegisterAnalyticsTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::Analytics;

  TypeRegistry::Component<AnalyticsService>("TarnwickGames.Analytics.AnalyticsService");
  TypeRegistry::Component<AnalyticsManager>("TarnwickGames.Analytics.AnalyticsManager");
  // Only the function's address is handed over, so nothing is reset at this point.
  framework::AddStaticReset(&AnalyticsManager::ResetStatics);
  // The template's adapter, which turns level events into "Boss" progression events. The game's
  // own QelGameAnalyticsService is a separate type with its own entry further down, so the two
  // names must stay distinct.
  TypeRegistry::Component<GameAnalyticsService>("TarnwickGames.Analytics.GameAnalyticsService");
  TypeRegistry::Component<FacebookAnalyticsService>("TarnwickGames.Analytics.FacebookAnalyticsService");
  TypeRegistry::Component<AppsflyerAnalyticsService>("TarnwickGames.Analytics.AppsflyerAnalyticsService");
  TypeRegistry::Component<AppMetricaAnalyticsService>("TarnwickGames.Analytics.AppMetricaAnalyticsService");
  TypeRegistry::Component<AdjustAnalyticsService>("TarnwickGames.Analytics.AdjustAnalyticsService");
  TypeRegistry::Component<ZorvelAnalyticsService>("TarnwickGames.Analytics.ZorvelAnalyticsService");
  TypeRegistry::Component<DrelkAnalyticsService>("TarnwickGames.Analytics.DrelkAnalyticsService");
  TypeRegistry::Component<FlurryAnalyticsService>("TarnwickGames.Analytics.FlurryAnalyticsService");
  TypeRegistry::Component<NorvaneAnalyticsService>("TarnwickGames.Analytics.NorvaneAnalyticsService");
  TypeRegistry::Component<PellumAnalyticsManager>("TarnwickGames.Analytics.PellumAnalyticsManager");
  TypeRegistry::Component<NorvaneAnalyticsManager>("TarnwickGames.Analytics.NorvaneAnalyticsManager");
  TypeRegistry::Component<ThriskAnalyticsManager>("TarnwickGames.Analytics.ThriskAnalyticsManager");
  TypeRegistry::Component<CaldropAnalyticsManager>("TarnwickGames.Analytics.CaldropAnalyticsManager");
  TypeRegistry::Component<VornixAnalyticsManager>("TarnwickGames.Analytics.VornixAnalyticsManager");
  // Registered without the namespace prefix that the managers above carry. The text is the
  // registered name, so adding a prefix would make it a different one.
  TypeRegistry::Component<SkelbarAnalyticsManager>("SkelbarAnalyticsManager");
  TypeRegistry::Component<WendmoorAnalyticsManager>("WendmoorAnalyticsManager");

  // This manager registers itself through its own static function instead of the Component
  // template, as SoundManager does among the sound types.
  QelAnalyticsManager::RegisterType("QelAnalyticsManager");
  TypeRegistry::Component<QelGameAnalyticsService>("QelGameAnalyticsService");

  // The returned type info is kept because the handler below has to be attached to this type.
  engine::TypeInfo& clicks =
      TypeRegistry::Component<ButtonClickAnalyticsEmitter>("ButtonClickAnalyticsEmitter");
  // Makes the handler known by its text name. If the C++ method is renamed, the text has to stay
  // for content that refers to it.
  TypeRegistry::Method(clicks, "OnButtonClick", &ButtonClickAnalyticsEmitter::OnButtonClick);
  TypeRegistry::Component<EconomyAnalyticsEventEmitter>("EconomyAnalyticsEventEmitter");
  TypeRegistry::Component<QelGeneralAnalyticsEventEmitter>("QelGeneralAnalyticsEventEmitter");
  TypeRegistry::Component<QelGachaItemAnalyticsEventEmitter>("QelGachaItemAnalyticsEventEmitter");

  // The platform's analytics services keep their state and records in statics.
  engine::World::AddStage(engine::Stage::Reset, "analytics services",
                          [] { engine::ResetAnalyticsServices(); });
}

}  // namespace services
