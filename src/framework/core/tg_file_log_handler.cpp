#include "framework/core/tg_file_log_handler.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/locale.h"
#include "framework/core/game_data_so.h"
#include "framework/events/application_lifecycle_event_code.h"
#include "framework/events/game_event_handler.h"

namespace TarnwickGames::Log {
namespace {

constexpr const char* kLogFolder = "Log";
constexpr size_t kMinStackTraceLength = 2;

// Everything below is shared by the log's threads and the main thread: one lock around formatting and
// writing a message, flushing and closing.
struct State {
  std::mutex mutex;
  std::unique_ptr<std::fstream> m_StreamWriter;  // kept after closing, as the closed writer
  std::unique_ptr<char[]> buffer;                // the stream's own buffer
  std::string m_StringBuilder;                   // reused to format each line
  std::string path;
  LogConfig m_LogConfig;
  int callback = 0;
  std::shared_ptr<const engine::Clock> clock = std::make_shared<engine::SystemClock>();
};

State& Shared() {
  static State state;
  return state;
}

// The bus's listeners are lambdas owned by this tag.
struct BusOwner {};
BusOwner s_BusOwner;

const char* TypeName(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return "Error";
    case engine::LogType::Assert:
      return "Assert";
    case engine::LogType::Warning:
      return "Warning";
    case engine::LogType::Log:
      return "Log";
    case engine::LogType::Exception:
      return "Exception";
  }
  return "Log";
}

int FlagOf(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
      return static_cast<int>(StackTraceLogType::Error);
    case engine::LogType::Assert:
      return static_cast<int>(StackTraceLogType::Assert);
    case engine::LogType::Warning:
      return static_cast<int>(StackTraceLogType::Warning);
    case engine::LogType::Log:
      return static_cast<int>(StackTraceLogType::Log);
    case engine::LogType::Exception:
      return static_cast<int>(StackTraceLogType::Exception);
  }
  return 0;
}

// With the lock held.
std::string Format(State& state, std::string_view logMessage, std::string_view stackTrace,
                   engine::LogType type) {
  const std::string now = engine::FormatDateTime(state.clock->Now(), "G");
  state.m_StringBuilder.clear();
  fmt::format_to(std::back_inserter(state.m_StringBuilder), "{} - {}: {}", now, TypeName(type), logMessage);
  const int flags = static_cast<int>(state.m_LogConfig.saveStackTraceLogType());
  if (stackTrace.size() >= kMinStackTraceLength && (flags & FlagOf(type)) != 0) {
    fmt::format_to(std::back_inserter(state.m_StringBuilder), "\nStackTrace:\n{}",
                   stackTrace.substr(0, stackTrace.size() - 1));
  }
  return state.m_StringBuilder;
}

// With the lock held.
void CloseLocked(State& state) {
  if (!state.m_StreamWriter || !state.m_StreamWriter->is_open()) return;
  state.m_StreamWriter->flush();
  const bool flushed = static_cast<bool>(*state.m_StreamWriter);
  state.m_StreamWriter->close();
  if (!flushed) throw std::runtime_error(fmt::format("Cannot write the log file {}", state.path));
}

}  // namespace

void TGFileLogHandler::OnZorvelInitialized() {
  const GameDataSO* data = GameDataSO::Instance();
  if (data && data->isSaveLogFile()) Initialize(data->logConfig());
}

std::string TGFileLogHandler::LogFileName(std::string_view product, std::string_view version,
                                          std::string_view deviceName, std::string_view deviceModel,
                                          const engine::DateTime& localTime) {
  return fmt::format("{}_{}_{}_{}_{}.log", engine::SafeFileName(product), engine::SafeFileName(version),
                     engine::SafeFileName(deviceName), engine::SafeFileName(deviceModel),
                     engine::SafeFileName(engine::FormatDateTime(localTime, "ddMMHHmmsstt")));
}

void TGFileLogHandler::Initialize(const LogConfig& logConfig) {
  const std::string& dataPath = engine::Application::persistentDataPath();
  if (dataPath.empty())
    throw std::runtime_error("The log file needs the persistent data folder, which is not set");
  const std::filesystem::path folder = std::filesystem::path(dataPath) / kLogFolder;
  std::filesystem::create_directories(folder);

  State& state = Shared();
  if (state.callback) OnApplicationQuit();  // a second start replaces the first file
  {
    std::lock_guard lock(state.mutex);
    const std::filesystem::path path =
        folder / LogFileName(engine::Application::productName(), engine::Application::version(),
                             engine::DeviceName(), engine::DeviceModel(), state.clock->Now());
    // Opened for reading and writing without truncation, created when missing; writing starts at the
    // beginning.
    if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary);
    auto buffer = std::make_unique<char[]>(k_BufferSize);
    auto writer = std::make_unique<std::fstream>();
    writer->rdbuf()->pubsetbuf(buffer.get(), k_BufferSize);
    writer->open(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!writer->is_open())
      throw std::runtime_error(fmt::format("Cannot open the log file {}", path.string()));
    state.m_StreamWriter = std::move(writer);  // the old writer goes before the buffer it used
    state.buffer = std::move(buffer);
    state.path = path.string();
    state.m_StringBuilder.clear();
    state.m_StringBuilder.reserve(k_OneKb);
    state.m_LogConfig = logConfig;
  }
  state.callback = engine::Log::AddCallback(&OnLogMessageReceived);

  using Kestrune::Events::GameEventHandler;
  GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, &s_BusOwner,
                                   [] { OnApplicationPause(); });
  GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, &s_BusOwner,
                                   [] { OnApplicationQuit(); });
}

std::string TGFileLogHandler::FormatLogMessage(std::string_view logMessage, std::string_view stackTrace,
                                               engine::LogType type) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return Format(state, logMessage, stackTrace, type);
}

void TGFileLogHandler::OnLogMessageReceived(const engine::LogEntry& entry) {
  if (entry.message.empty()) return;
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  // An entry that was under way when the file closed is dropped.
  if (!state.m_StreamWriter || !state.m_StreamWriter->is_open()) return;
  *state.m_StreamWriter << Format(state, entry.message, entry.stackTrace, entry.type) << '\n';
}

void TGFileLogHandler::OnApplicationPause() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  if (!state.m_StreamWriter) return;
  if (!state.m_StreamWriter->is_open()) throw std::runtime_error("The log file is closed");
  if (!state.m_StreamWriter->flush())
    throw std::runtime_error(fmt::format("Cannot write the log file {}", state.path));
}

void TGFileLogHandler::OnApplicationQuit() {
  State& state = Shared();
  if (!state.m_StreamWriter) return;
  // Outside the lock: the log may be calling the callback on another thread right now.
  if (state.callback) engine::Log::RemoveCallback(std::exchange(state.callback, 0));
  std::lock_guard lock(state.mutex);
  CloseLocked(state);
}

void TGFileLogHandler::SetClock(std::shared_ptr<const engine::Clock> clock) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  state.clock = clock ? std::move(clock) : std::make_shared<engine::SystemClock>();
}

std::string TGFileLogHandler::filePath() {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return state.m_StreamWriter ? state.path : std::string();
}

void TGFileLogHandler::ResetStatics() {
  State& state = Shared();
  if (state.callback) engine::Log::RemoveCallback(std::exchange(state.callback, 0));
  std::lock_guard lock(state.mutex);
  try {
    CloseLocked(state);
  } catch (const std::exception&) {
    // A reset drops the file whatever state it is in.
  }
  state.m_StreamWriter.reset();
  state.buffer.reset();
  state.path.clear();
  state.m_LogConfig = LogConfig();
  state.clock = std::make_shared<engine::SystemClock>();
}

}  // namespace TarnwickGames::Log
