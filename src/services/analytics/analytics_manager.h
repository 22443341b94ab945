#pragma once
// AnalyticsManager: the template's hub. It holds the adapters and gives each event to every enabled one,
// as a typed call where the adapter implements the event's interface, else as a generic keyed event.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/internal_logger.h"
#include "services/analytics/analytics_service.h"

namespace TarnwickGames::Analytics {

class AnalyticsManager : public engine::Component {
 public:
  /// The live hub, or null.
  static AnalyticsManager* Instance();

  /// In delivery order.
  std::vector<engine::Ref<AnalyticsService>> services;

  /// For each enabled adapter: `callbackWithRequiredService` with the adapter as T where `castFunc`
  /// finds it to be one, else `callbackWithDefaultService`. Either callback may be empty.
  template <typename T>
  void LogEvent(const std::function<T*(AnalyticsService&)>& castFunc,
                const std::function<void(T&)>& callbackWithRequiredService,
                const std::function<void(AnalyticsService&)>& callbackWithDefaultService) {
    for (const engine::Ref<AnalyticsService>& entry : services) {
      AnalyticsService& service = *entry;  // a missing adapter throws, as any missing object does
      if (!service.EnableAnalyticsLogging) continue;
      if (T* cast = castFunc(service)) {
        if (callbackWithRequiredService) callbackWithRequiredService(*cast);
      } else if (callbackWithDefaultService) {
        callbackWithDefaultService(service);
      }
    }
  }

  const TarnwickGames::InternalLogger& logger() const { return m_Logger; }

  void Serialize(engine::Archive& archive) override;
  static void ResetStatics();

 protected:
  /// A second hub destroys its own object at once; the first survives scene loads.
  void OnCreate() override;

 private:
  TarnwickGames::InternalLogger m_Logger;
  static inline engine::Ref<AnalyticsManager> s_Instance;
};

}  // namespace TarnwickGames::Analytics
