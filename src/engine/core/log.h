#pragma once
// The engine's log: entries of four levels with an optional context object, written to standard error
// and handed to every registered callback. A callback may be called from any thread.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
  LogType type;
  std::string message;
  std::string context;     // the path of the context object, or empty
  std::string stackTrace;  // empty where none is known
};

namespace Log {

using Callback = std::function<void(const LogEntry&)>;

/// Registers a callback for every entry; the returned id removes it again.
int AddCallback(Callback callback);
void RemoveCallback(int id);

void Write(LogType type, std::string_view message, const Object* context = nullptr);
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
void Exception(const std::exception& error, const Object* context = nullptr);

/// Errors and exceptions written since the last reset; the program's exit status looks at it.
int ErrorCount();
void ResetErrorCount();

/// Standard error is quiet while false (tests turn it off; callbacks still run).
void SetEchoToStandardError(bool echo);

template <typename... Args>
void Infof(fmt::format_string<Args...> format, Args&&... args) {
  Info(fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warningf(fmt::format_string<Args...> format, Args&&... args) {
  Warning(fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Errorf(fmt::format_string<Args...> format, Args&&... args) {
  Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// The one guard around every call from the engine into game code: an error is logged with the path of
/// the object that was called, and the engine goes on.
template <typename F>
bool Guarded(const Object* context, F&& call) noexcept {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, context);
  } catch (...) {
    Log::Write(LogType::Exception, "unknown error", context);
  }
  return false;
}

}  // namespace engine
