#pragma once
// What the platform's analytics services received, filtered for a test.

#include <string>
#include <vector>

#include "engine/platform/analytics_sink.h"

namespace testing_support {

inline std::vector<engine::AnalyticsRecord> AnalyticsRecords(const std::string& service,
                                                             const std::string& event) {
  std::vector<engine::AnalyticsRecord> found;
  for (const auto& record : engine::AnalyticsSink::records()) {
    if (record.service == service && record.event == event) found.push_back(record);
  }
  return found;
}

/// The design events' identifiers, in order.
inline std::vector<std::string> DesignEvents() {
  std::vector<std::string> ids;
  for (const auto& record : AnalyticsRecords("gameAnalytics", "design"))
    ids.push_back(record.Text("eventId"));
  return ids;
}

}  // namespace testing_support
