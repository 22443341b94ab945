#pragma once
// TGFileLogHandler: in development builds, copies every entry of the engine's log into a file of its own
// for each run, under "Log" in the persistent data folder. Lines reach the file when its buffer fills, on
// every pause or resume event of the bus, and at quit. Entries may come from any thread.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "framework/core/log_config.h"

namespace TarnwickGames::Log {

class TGFileLogHandler {
 public:
  static constexpr int k_OneKb = 1024;        // the line buffer's initial capacity
  static constexpr int k_BufferSize = 16384;  // the file stream's buffer, in bytes

  /// The start-up hook, run before the splash screen: starts the file when the development flags ask.
  static void OnZorvelInitialized();
  /// Opens the run's file and starts copying the log into it. Throws when the file cannot be opened.
  static void Initialize(const LogConfig& logConfig);

  /// "{product}_{version}_{device name}_{device model}_{ddMMHHmmsstt}.log"; each piece is made safe as
  /// a file name, so that a device's name cannot point outside the folder.
  static std::string LogFileName(std::string_view product, std::string_view version,
                                 std::string_view deviceName, std::string_view deviceModel,
                                 const engine::DateTime& localTime);
  /// One message as the file holds it, without its line end.
  static std::string FormatLogMessage(std::string_view logMessage, std::string_view stackTrace,
                                      engine::LogType type);

  static void OnLogMessageReceived(const engine::LogEntry& entry);
  /// The bus's pause and resume: flushes the file.
  static void OnApplicationPause();
  /// The bus's quit: stops copying, flushes and closes the file.
  static void OnApplicationQuit();

  /// Where the local time comes from (the system clock unless a test sets another).
  static void SetClock(std::shared_ptr<const engine::Clock> clock);
  /// The open file's path, or empty.
  static std::string filePath();
  static void ResetStatics();
};

}  // namespace TarnwickGames::Log
