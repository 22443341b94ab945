#pragma once
// QelAnalyticsManager: the game's analytics hub. An event reaches only the enabled adapters that
// implement its interface; there is no generic fallback, and an adapter's error reaches the sender.

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/singleton.h"
#include "services/analytics/analytics_service.h"

class QelAnalyticsManager : public Singleton<QelAnalyticsManager> {
 public:
  /// In delivery order.
  std::vector<engine::Ref<TarnwickGames::Analytics::AnalyticsService>> services;

  template <typename T>
  void LogEvent(const std::function<T*(TarnwickGames::Analytics::AnalyticsService&)>& castFunc,
                const std::function<void(T&)>& callbackWithRequiredService) {
    for (const auto& entry : services) {
      TarnwickGames::Analytics::AnalyticsService& service = *entry;
      if (!service.EnableAnalyticsLogging) continue;
      T* cast = castFunc(service);
      if (cast && callbackWithRequiredService) callbackWithRequiredService(*cast);
    }
  }

  /// The fan-out to every adapter that is a T.
  template <typename T>
  void Send(const std::function<void(T&)>& call) {
    LogEvent<T>(
        [](TarnwickGames::Analytics::AnalyticsService& service) { return dynamic_cast<T*>(&service); }, call);
  }

  void Serialize(engine::Archive& archive) override;
};
