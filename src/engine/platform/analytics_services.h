#pragma once
// The analytics, attribution, social-network and publisher services as the game calls them. A desktop
// has none of them: each call becomes one record of the analytics sink (analytics_sink.h) and nothing
// leaves the machine. Initialisation completes at once, so callbacks that wait for it run inside the
// call that starts it; a test can hold the social service's initialisation back to see a caller wait.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/analytics_sink.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, RewardReceived };
enum class AdType { Interstitial, RewardedVideo };

/// The game-analytics service: progression, design, resource and ad events.
class GameAnalytics {
 public:
  static void Initialize();
  static bool isInitialized();
  static void AddProgressionEvent(ProgressionStatus status, std::string_view progression);
  /// `eventId` is a colon-separated identifier: "Level:Start:Level_1".
  static void AddDesignEvent(std::string_view eventId);
  static void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                               std::string_view itemType, std::string_view itemId);
  static void AddAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);
};

/// The social network's app events.
class SocialNetwork {
 public:
  static bool isInitialized();
  /// Starts initialisation. `onInitialized` runs once it is done; `onHide` tells whether the game is
  /// shown (true) or hidden behind the service's overlay, which a desktop never shows.
  static void Init(std::function<void()> onInitialized, std::function<void(bool shown)> onHide);
  static void ActivateApp();
  static void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                          const AnalyticsFields& parameters);

  /// While held, Init leaves the service uninitialised; letting go completes a pending Init.
  static void HoldInitialization(bool hold);
};

/// The attribution service. The desktop has no install to attribute, so it never reports conversion data.
class Attribution {
 public:
  static void SetDebug(bool debug);
  /// The developer key is a setting of the caller's; it is never written out.
  static void Init(std::string_view devKey, std::string_view appId);
  static void Start();
  static void SendEvent(std::string_view name,
                        const std::vector<std::pair<std::string, std::string>>& values);
  /// The service's own log, written to the engine's log while debugging is on.
  static void Log(std::string_view method, std::string_view text);
};

/// The publisher's service: initialised without settings, it tells its ready listeners when it is ready.
class Publisher {
 public:
  static void AddReadyListener(std::function<void()> listener);
  static void Initialize();
  static bool isReady();
};

/// Forgets every service's state and the sink's records, for a test or a simulated restart.
void ResetAnalyticsServices();

}  // namespace engine
