#pragma once
// TGDebug: a tagged wrapper of the engine's log for debug and editor builds. Its six log operations are
// compiled only when the build defines TARNWICK_DEBUG or DUSKVANE_EDITOR; elsewhere they do nothing.

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
class Object;
}

class TGDebug {
 public:
  static constexpr const char* k_TarnwickDebugDefineSymbol = "TARNWICK_DEBUG";
  static constexpr const char* k_ZorvelEditorDefineSymbol = "DUSKVANE_EDITOR";

  /// "TARNWICKDEBUG_{tag}:: {message}".
  static std::string FormatLogMessage(std::string_view message, std::string_view tag) {
    return fmt::format("TARNWICKDEBUG_{}:: {}", tag, message);
  }

#if defined(TARNWICK_DEBUG) || defined(DUSKVANE_EDITOR)
  static void Log(std::string_view message, std::string_view tag = "Default",
                  const engine::Object* context = nullptr) {
    engine::Log::Info(FormatLogMessage(message, tag), context);
  }
  static void LogWarning(std::string_view message, std::string_view tag = "Default",
                         const engine::Object* context = nullptr) {
    engine::Log::Warning(FormatLogMessage(message, tag), context);
  }
  static void LogError(std::string_view message, std::string_view tag = "Default",
                       const engine::Object* context = nullptr) {
    engine::Log::Error(FormatLogMessage(message, tag), context);
  }
  template <typename... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Warningf(format, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Errorf(format, std::forward<Args>(args)...);
  }
  static void LogException(const std::exception& exception, const engine::Object* context = nullptr) {
    engine::Log::Exception(exception, context);
  }
#else
  static void Log(std::string_view, std::string_view = {}, const engine::Object* = nullptr) {}
  static void LogWarning(std::string_view, std::string_view = {}, const engine::Object* = nullptr) {}
  static void LogError(std::string_view, std::string_view = {}, const engine::Object* = nullptr) {}
  template <typename... Args>
  static void LogWarningFormat(fmt::format_string<Args...>, Args&&...) {}
  template <typename... Args>
  static void LogErrorFormat(fmt::format_string<Args...>, Args&&...) {}
  static void LogException(const std::exception&, const engine::Object* = nullptr) {}
#endif
};
