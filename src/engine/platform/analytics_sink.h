#pragma once
// Where the analytics, attribution, social and publisher services put what they are given. A desktop has
// none of those services, so each record becomes one JSON line of `analytics.jsonl` in the data folder;
// nothing is sent anywhere. The file is capped: a line that would take it past the cap first moves the
// file to `analytics.jsonl.1` (replacing the previous one), so at most two caps' worth stay on disk.
// Without a data folder (tests, unless they set one) records are only kept in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One value of a record: text, a whole number, a number or a flag.
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

struct AnalyticsField {
  std::string key;
  AnalyticsValue value;
};
using AnalyticsFields = std::vector<AnalyticsField>;

/// One record as a service received it.
struct AnalyticsRecord {
  std::string service;  // "gameAnalytics", "attribution", "social", "publisher"
  std::string event;    // what the service was asked to do: "design", "progression", "appEvent", …
  AnalyticsFields fields;

  /// The value under `key`, or null.
  const AnalyticsValue* Find(std::string_view key) const;
  /// The text under `key`, or empty when there is none or it is no text.
  std::string Text(std::string_view key) const;
};

class AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr uintmax_t kDefaultCapBytes = 1 << 20;
  static constexpr size_t kMaxKept = 256;

  /// Appends the record to the data folder's file and keeps it in memory. A file that cannot be written
  /// is warned about once per run; the game goes on.
  static void Write(AnalyticsRecord record);

  /// The last records written (at most kMaxKept), oldest first; tests read them.
  static const std::vector<AnalyticsRecord>& records();
  static void ClearRecords();

  /// Bytes that the file may reach before it is rotated.
  static void SetCapBytes(uintmax_t bytes);
  static uintmax_t capBytes();

  /// Forgets the records, the cap and the warning, for a test or a simulated restart.
  static void Reset();
};

}  // namespace engine
