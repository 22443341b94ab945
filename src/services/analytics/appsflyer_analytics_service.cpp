/*
 * Turns hub events into calls on the attribution service, which OnStart configures and starts with
 * the serialized account settings. An achieved level takes the typed path, while the other events
 * pass through SendEventLog, where ToText flattens their values.
 */
#include "services/analytics/appsflyer_analytics_service.h"

#include <fmt/format.h>

#include <utility>
#include <variant>
#include <vector>

#include "engine/core/archive.h"
#include "engine/platform/analytics_services.h"

namespace TarnwickGames::Analytics {
namespace {

// Chooses the text by the type the variant holds: a string passes unchanged and a number goes
// through fmt, so 7 becomes "7".
std::string ToText(const engine::AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, bool>) {
          // Without this branch fmt would write the lowercase "true" or "false".
          return v ? "True" : "False";
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

}  // namespace

void AppsflyerAnalyticsService::Serialize(engine::Archive& archive) {
  AnalyticsService::Serialize(archive);
  archive.Field("DevKey", DevKey);
  archive.Field("AppId", AppId);
}

void AppsflyerAnalyticsService::OnStart() {
  // Debug mode and the account settings are handed over before Start is called.
  engine::Attribution::SetDebug(logger.IsEnabled());
  engine::Attribution::Init(DevKey, AppId);
  engine::Attribution::Start();
}

void AppsflyerAnalyticsService::LevelAchieved(int levelIndex) {
  logger.Log(fmt::format("Attribution level achieved {}", levelIndex));
  // The index is sent as received, so the first level in the list goes out as "0".
  engine::Attribution::SendEvent("af_level_achieved", {{"af_level", std::to_string(levelIndex)}});
}

// Started and failed levels also come this way, because the adapter implements only the achieved
// interface. Field order is kept.
void AppsflyerAnalyticsService::SendEventLog(const std::string& eventKey, const EventData& additionData) {
  logger.Log(fmt::format("Attribution event {}", eventKey));
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(additionData.size());
  for (const engine::AnalyticsField& field : additionData)
    values.emplace_back(field.key, ToText(field.value));
  engine::Attribution::SendEvent(eventKey, values);
}

void AppsflyerAnalyticsService::onConversionDataSuccess(std::string_view conversionData) {
  engine::Attribution::Log("onConversionDataSuccess", conversionData);
}

void AppsflyerAnalyticsService::onConversionDataFail(std::string_view error) {
  engine::Attribution::Log("onConversionDataFail", error);
}

void AppsflyerAnalyticsService::onAppOpenAttribution(std::string_view attributionData) {
  engine::Attribution::Log("onAppOpenAttribution", attributionData);
}

void AppsflyerAnalyticsService::onAppOpenAttributionFailure(std::string_view error) {
  engine::Attribution::Log("onAppOpenAttributionFailure", error);
}

}  // namespace TarnwickGames::Analytics
