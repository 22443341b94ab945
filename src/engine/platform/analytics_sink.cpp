/*
 * Turns each record into one JSON line, appends it to a size-capped file and keeps the latest
 * records in memory. A write builds the line first, then takes the lock and does both steps under
 * it, so file and memory hold records in the same order. The cap, the kept records and the
 * once-only warning share one process-wide state. A failure on disk ends in that warning, and the
 * record is still kept in memory.
 */
#include "engine/platform/analytics_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/clock_access.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::vector<AnalyticsRecord> kept;
  uintmax_t capBytes = AnalyticsSink::kDefaultCapBytes;
  bool warned = false;
};

State& Shared() {
  static State state;
  return state;
}

// Keys keep the order they are set in, so time, service and event lead the line. A field with one
// of those keys replaces that entry; of repeated keys the last value stays, whereas Find returns
// the first.
std::string ToLine(const AnalyticsRecord& record) {
  nlohmann::ordered_json line;
  line["time"] = SystemTime::UtcNow().ToString();
  line["service"] = record.service;
  line["event"] = record.event;
  for (const AnalyticsField& field : record.fields) {
    std::visit([&](const auto& value) { line[field.key] = value; }, field.value);
  }
  // Invalid UTF-8 in a text is replaced rather than refused: a record is never lost for its spelling.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Expects the caller to hold the state's mutex. The flag covers every reason together: after one
// warning, other failures stay silent until Reset.
void WarnOnce(State& state, const std::filesystem::path& file, std::string_view reason) {
  if (state.warned) return;
  state.warned = true;
  Log::Warningf("Analytics records are not written to {}: {}", file.string(), reason);
}

/// Appends one line with one write, rotating first when the line would pass the cap.
void Append(State& state, const std::string& line) {
  const std::string& folder = Application::persistentDataPath();
  if (folder.empty()) return;
  const std::filesystem::path file = std::filesystem::path(folder) / AnalyticsSink::kFileName;
  // Such a line would not fit even in an empty file. Testing it before the rotation keeps it from
  // pushing out the older file for nothing.
  if (line.size() > state.capBytes) {
    WarnOnce(state, file, "a record is larger than the file's cap");
    return;
  }
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // With a cap of 100 and 80 bytes on disk, a 20-byte line still fits and a 21-byte line rotates.
  // When no file exists yet, file_size sets the error and rotation is skipped.
  if (!error && size + line.size() > state.capBytes) {
    std::filesystem::path previous = file;
    previous += ".1";
    std::filesystem::rename(file, previous, error);
    if (error) return WarnOnce(state, file, error.message());
  }
  std::filesystem::create_directories(folder, error);
  // A folder that could not be created shows up here as a failed open. After a rotation this
  // creates the fresh file, readable and writable by its owner only.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return WarnOnce(state, file, std::strerror(errno));
  const ssize_t written = ::write(fd, line.data(), line.size());
  // Saved before close, which may overwrite errno.
  const int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    WarnOnce(state, file, written < 0 ? std::strerror(writeError) : "the disk is full");
  }
}

}  // namespace

const AnalyticsValue* AnalyticsRecord::Find(std::string_view key) const {
  for (const AnalyticsField& field : fields) {
    if (field.key == key) return &field.value;
  }
  return nullptr;
}

std::string AnalyticsRecord::Text(std::string_view key) const {
  const AnalyticsValue* value = Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string();
}

void AnalyticsSink::Write(AnalyticsRecord record) {
  State& state = Shared();
  const std::string line = ToLine(record);
  std::lock_guard lock(state.mutex);
  Append(state, line);
  // At the limit the oldest record goes first, so the list stays oldest first and never exceeds
  // kMaxKept.
  if (state.kept.size() >= kMaxKept) state.kept.erase(state.kept.begin());
  state.kept.push_back(std::move(record));
}

const std::vector<AnalyticsRecord>& AnalyticsSink::records() { return Shared().kept; }

void AnalyticsSink::ClearRecords() {
  std::lock_guard lock(Shared().mutex);
  Shared().kept.clear();
}

void AnalyticsSink::SetCapBytes(uintmax_t bytes) {
  std::lock_guard lock(Shared().mutex);
  Shared().capBytes = bytes;
}

uintmax_t AnalyticsSink::capBytes() { return Shared().capBytes; }

// Leaves the files on disk as they are.
void AnalyticsSink::Reset() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.kept.clear();
  state.capBytes = kDefaultCapBytes;
  state.warned = false;
}

}  // namespace engine
