#pragma once
// AnalyticsService: the base of every analytics adapter, of the template's hub and of the game's. Each
// adapter passes events on to one analytics, attribution or social service of the platform.

#include <string>

#include "engine/core/component.h"
#include "engine/platform/analytics_sink.h"
#include "framework/core/internal_logger.h"

namespace TarnwickGames::Analytics {

/// The parameter table of a generic keyed event, in the order it was filled.
using EventData = engine::AnalyticsFields;

class AnalyticsService : public engine::Component {
 public:
  /// An adapter with false receives nothing from either hub.
  bool EnableAnalyticsLogging = true;

  /// The generic keyed event, for events whose typed interface the adapter does not implement.
  virtual void SendEventLog(const std::string& eventKey, const EventData& additionData) = 0;

  void Serialize(engine::Archive& archive) override;

 protected:
  TarnwickGames::InternalLogger logger;
};

}  // namespace TarnwickGames::Analytics
